#include "shell/Startup.h"

#include <filesystem>

#include "data/app/DspMsg.h"
#include "data/app/OwnFileProblem.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/QtTranslation.h"
#include "shell/IniSettings.h"
#include "shell/MainController.h"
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
    if (opened) {
        gsb_TakeMsgTitle();
    }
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
    gsb_TakeMsgTitle();
    gsb_TellOwnFileProblem(enmOwnFileRole::Lock, lockPath, typOwnFileFault{.Holds = holds});
    g_MasterDb.CloseDB();
}

namespace {

// The words of the refusal when the master text database cannot give them.
const char* const kAlreadyStartingText = "This System is starting already.";
constexpr int16_t kMsgAlreadyStarting = 163;

// The refusal's words in the settings' language, read without taking the master text database
// as the program's own: the running copy has it open.
std::string fn_AlreadyStartingWords() {
    const std::string master = gfn_ProgramFile(enmProgramFiles::Shipped, "Teron.mdb");
    std::error_code ec;
    const std::string text = std::filesystem::is_regular_file(master, ec)
                                 ? gfn_MsgTextInFile(master, 0, kMsgAlreadyStarting)
                                 : std::string();
    return text.empty() ? kAlreadyStartingText : gfn_ComposeMsg(text, "", "", "");
}

}  // namespace

void gsb_TellAlreadyStarting() {
    IniFileRead(gfn_IniFilePath());
    gfn_UseQtTranslation(g_LangIdx);
    gfn_Presenter().Show("Teron", fn_AlreadyStartingWords(), kStyleCritical + kStyleOkOnly);
}
