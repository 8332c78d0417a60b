#include "shell/Startup.h"

#include "data/app/OwnFileProblem.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/QtTranslation.h"
#include "shell/IniSettings.h"
#include "shell/MasterDbStartup.h"

bool gfn_StartUp() {
    IniFileLoad(gfn_IniFilePath());
    // Qt's own texts of every box from here on (its buttons) follow the settings' language.
    gfn_UseQtTranslation(g_LangIdx);
    gsb_InitDspCtrlInf(g_DspCtrlInf);
    gsb_InitKZStatus(g_KzStatus);
    g_DbErrFlag = 1;
    g_SetMode = kModeConfig;
    const bool opened = gfn_OpenMasterDb(gfn_ProgramFile(enmProgramFiles::Shipped, "Teron.mdb"));
    // What the settings file met before the master text database was open, in its words.
    gsb_TellHeldOwnFileProblems();
    return opened;
}

void gsb_TellStartRefused(const std::string& lockPath, enmOwnFileHolds holds) {
    IniFileRead(gfn_IniFilePath());
    gfn_UseQtTranslation(g_LangIdx);
    if (!gfn_OpenMasterDb(gfn_ProgramFile(enmProgramFiles::Shipped, "Teron.mdb"))) {
        return;
    }
    gsb_TellOwnFileProblem(enmOwnFileRole::Lock, lockPath, holds, "");
    g_MasterDb.CloseDB();
}
