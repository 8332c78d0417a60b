#include "shell/Startup.h"

#include <filesystem>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/app/OwnFileProblem.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "platform/LineBreaks.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/QtTranslation.h"
#include "shell/IniSettings.h"
#include "shell/MasterDbStartup.h"
#include "shell/MsgTitleCaptions.h"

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

void gsb_TellStartRefused(const std::string& lockPath, enmOwnFileHolds holds, int error) {
    IniFileRead(gfn_IniFilePath());
    gfn_UseQtTranslation(g_LangIdx);
    if (!gfn_OpenMasterDb(gfn_ProgramFile(enmProgramFiles::Shipped, "Teron.mdb"))) {
        return;
    }
    gsb_TakeMsgTitle();
    gsb_TellOwnFileProblem(
        enmOwnFileRole::Lock, lockPath,
        typOwnFileFault{.Holds = holds, .Error = gfn_IsNoFile(holds) ? 0 : error});
    g_MasterDb.CloseDB();
}

namespace {

constexpr int16_t kMsgAlreadyStarting = 163;
// The file of a second start was not handed over: the running copy did not answer in time;
// something other than a socket stands under the socket's name; its name is too long.
constexpr int16_t kMsgHandOverNoAnswer = 166;
constexpr int16_t kMsgHandOverNotASocket = 167;
constexpr int16_t kMsgHandOverNameTooLong = 168;

// The English words of each message of a second start, as the master text database has them:
// what the box says when that database cannot be read, so that a file that was not handed over
// is never told as a start refused.
struct typSecondStartFallback {
    int16_t MsgNo;
    const char* Text;
};
constexpr typSecondStartFallback kSecondStartFallbacks[] = {
    {kMsgAlreadyStarting, "This System is starting already."},
    {kMsgHandOverNoAnswer,
     "The program is running already and is busy: the project file ** was not handed over to "
     "it.//Open the file again once the program is free."},
    {kMsgHandOverNotASocket,
     "The program is running already, but the project file ** could not be handed over to it: "
     "** is **, not a socket.//Open the file in the running program with File, Open."},
    {kMsgHandOverNameTooLong,
     "The program is running already, but the project file ** could not be handed over to it: "
     "the name ** is too long for a socket.//Open the file in the running program with File, "
     "Open."},
};

std::string fn_SecondStartFallback(int16_t msgNo) {
    for (const typSecondStartFallback& fallback : kSecondStartFallbacks) {
        if (fallback.MsgNo == msgNo) {
            return fallback.Text;
        }
    }
    return {};
}

// A message of form 0 in the settings' language, read without taking the master text database
// as the program's own: the running copy has it open. Empty when it cannot be read.
std::string fn_SecondStartText(int16_t msgNo) {
    const std::string master = gfn_ProgramFile(enmProgramFiles::Shipped, "Teron.mdb");
    std::error_code ec;
    return std::filesystem::is_regular_file(master, ec) ? gfn_MsgTextInFile(master, 0, msgNo)
                                                        : std::string();
}

// The message with its inserts, in its English words when it cannot be read.
std::string fn_SecondStartWords(int16_t msgNo, const std::vector<std::string>& inserts) {
    const std::string text = fn_SecondStartText(msgNo);
    return gfn_ComposeMsg(text.empty() ? fn_SecondStartFallback(msgNo) : text, inserts);
}

}  // namespace

void gsb_TellAlreadyStarting() {
    IniFileRead(gfn_IniFilePath());
    gfn_UseQtTranslation(g_LangIdx);
    // The running copy's window has just come to the front; the box stands before it.
    gfn_Presenter().Show("Teron", fn_SecondStartWords(kMsgAlreadyStarting, {}),
                         kStyleCritical + kStyleOkOnly + kStyleForeground);
}

void gsb_TellNotHanded(const std::string& file, const std::string& socketPath,
                       const typHandOver& handed) {
    IniFileRead(gfn_IniFilePath());
    gfn_UseQtTranslation(g_LangIdx);
    // A long path breaks only after a separator, never inside a name.
    const std::string fileShown = gfn_PathInBox(file);
    const std::string socketShown = gfn_PathInBox(socketPath);
    std::string words;
    switch (handed.Result) {
        case enmHandOver::NotASocket:
            words = fn_SecondStartWords(
                kMsgHandOverNotASocket,
                {fileShown, socketShown, fn_SecondStartText(gfn_HoldsWordsMsgNo(handed.Holds))});
            break;
        case enmHandOver::NameTooLong:
            words = fn_SecondStartWords(kMsgHandOverNameTooLong, {fileShown, socketShown});
            break;
        default:
            words = fn_SecondStartWords(kMsgHandOverNoAnswer, {fileShown});
            break;
    }
    // The running copy may take the file and come to the front while the box stands.
    gfn_Presenter().Show("Teron", words, kStyleExclamation + kStyleOkOnly + kStyleForeground);
}
