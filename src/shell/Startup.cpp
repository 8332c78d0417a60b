#include "shell/Startup.h"

#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "platform/ProgramFolder.h"
#include "shell/IniSettings.h"
#include "shell/MasterDbStartup.h"

bool gfn_StartUp() {
    IniFileLoad(gfn_IniFilePath());
    gsb_InitDspCtrlInf(g_DspCtrlInf);
    gsb_InitKZStatus(g_KzStatus);
    g_DbErrFlag = 1;
    g_SetMode = kModeConfig;
    return gfn_OpenMasterDb(gfn_ProgramFile(enmProgramFiles::Shipped, "Teron.mdb"));
}
