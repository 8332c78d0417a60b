#include "shell/ShellMain.h"

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgramFolder.h"
#include "shell/IniSettings.h"
#include "shell/MasterDbStartup.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"

enmStartOutcome Main(SingleInstance& instance) {
    return gfn_Guard("Main", enmStartOutcome::End, [&] {
        if (!instance.Acquire(gfn_ProgramFolder())) {
            gfn_Presenter().Show("Teron", "This System is starting already.",
                                 kStyleCritical + kStyleOkOnly);
            return enmStartOutcome::End;
        }
        g_StartupState = 2;
        g_SplashCloseOk = 0;
        IniFileLoad(gfn_IniFilePath());
        gsb_InitDspCtrlInf(g_DspCtrlInf);
        gsb_InitKZStatus(g_KzStatus);
        g_RmClipFlag = 0;
        g_DbErrFlag = 1;
        g_SetMode = kModeConfig;
        g_CommState = 0;
        g_NewUploadFileKeep = 0;
        g_NewUploadFile = 0;
        if (!gfn_OpenMasterDb(gfn_ProgramFile("Teron.mdb"))) {
            return enmStartOutcome::End;
        }
        return enmStartOutcome::ShowSplash;
    });
}
