#include "shell/compare/CompareRun.h"

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "comm/CommEnd.h"
#include "comm/CommKinds.h"
#include "comm/CommLink.h"
#include "comm/CommLoopback.h"
#include "comm/CommState.h"
#include "comm/CommUi.h"
#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/app/OwnFileProblem.h"
#include "data/compare/ProjectCompare.h"
#include "data/compare/ProjectFileRead.h"
#include "data/db/DbGlobals.h"
#include "data/db/FileStamp.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/DspCtrlInf.h"
#include "platform/MessagePresenter.h"
#include "platform/PrivateTemp.h"
#include "shell/CommandRegistry.h"
#include "shell/FileDialogService.h"
#include "shell/MainController.h"
#include "shell/MainMenuState.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"
#include "shell/compare/CmpCaptions.h"
#include "shell/compare/CmpTake.h"
#include "shell/compare/frmCmpResult.h"
#include "shell/lifecycle/SystemInfWriter.h"
#include "ui/common/PathsAndLists.h"

namespace {

constexpr int16_t kMsgCompareWithUnit = 181;
// The ends of a comparison with the unit that compared nothing: the read of the unit
// cancelled, or failed, or the open project could not be put through the loopback.
constexpr int16_t kMsgUnitReadCancelled = 182;
constexpr int16_t kMsgUnitReadFailed = 183;
constexpr int16_t kMsgNoLoopback = 184;
constexpr int16_t kMsgCompareFailed = 187;
// The two temporary files in their private folder: the upload of the unit and the loopback
// of the open project.
constexpr const char* kUnitTempName = "unit.md2";
constexpr const char* kLoopbackTempName = "loopback.md2";
constexpr const char* kProjectWildcard = "*.md2";
// The icon of File, Open's refusals (0/110, 0/112): exclamation.
constexpr int32_t kRefusalIcon = 2;

// The comparison's outcome refused the other file: its gate's words in File, Open's box.
bool fn_Refused(const typCompareOutcome& outcome) {
    if (outcome.Refused == 0) {
        return false;
    }
    // The reason is the gate's whole message, as File, Open shows it (0/110 or 0/112).
    std::string text = outcome.Reason;
    for (char& c : text) {
        if (c == '\n') {
            c = '\r';
        }
    }
    gfn_Presenter().Beep();
    gfn_Presenter().Show(g_MsgTitle, text, gfn_MsgStyle(kRefusalIcon, 0));
    return true;
}

// The comparison could not be completed: why, in message 0/187; its empty list is no result
// and is not shown.
bool fn_Failed(const typCompareOutcome& outcome) {
    if (outcome.Failure.empty()) {
        return false;
    }
    gfn_DspMsg(0, kMsgCompareFailed, kTrue, outcome.Failure, "", "");
    return true;
}

// The other side a file is: its rows are the file's, compared again as at first. The private
// copy the comparison read is kept while the list shows what it holds, and a take reads it:
// while the file's stamp is the one taken before the comparison (AsCompared), the copy holds
// the file's bytes, which the open's gate has passed once. Measured gain (bench_take, the large
// sample taken into the medium one): the gate's second copy and check, some 130 M of 670 M
// instructions, a take of 57 ms against 75 ms.
class clsFileSide : public ICmpOtherSide {
  public:
    // stamp: the file's as it was before it was compared; compared: the copy it was read from.
    clsFileSide(std::string path, const typFileStamp& stamp,
                std::unique_ptr<clsProjectFileRead> compared)
        : m_Path(std::move(path)), m_Stamp(stamp), m_Compared(std::move(compared)) {}
    std::string RowsFile() const override { return m_Path; }
    std::string Name() const override { return gfn_GetFileName(m_Path); }
    bool CompareAgain(std::vector<typSettingDiff>& diffs) override {
        m_Stamp = gfn_FileStamp(m_Path);
        typCompareOutcome outcome = gfn_CompareWithOpenProject(m_Path, m_Compared);
        if (fn_Failed(outcome) || fn_Refused(outcome)) {
            return false;
        }
        diffs = std::move(outcome.Diffs);
        return true;
    }
    bool AsCompared() const override { return gfn_SameFileState(m_Stamp, gfn_FileStamp(m_Path)); }
    sqlite3* ComparedCopy() const override { return m_Compared ? m_Compared->Handle() : nullptr; }

  private:
    std::string m_Path;
    typFileStamp m_Stamp;
    std::unique_ptr<clsProjectFileRead> m_Compared;
};

void fn_CompareWithFile(QWidget* parent) {
    if (g_ProjectPath.empty() || !g_ProjectDb.IsOpen()) {
        return;
    }
    typFileDialogRequest request;
    gsb_Guard("sb_CtrlCompareFile", [&] {
        request = MainController::ProjectFileRequest();
        // Titled for what it does: the file chosen is compared, not opened.
        request.Title = gfn_CmpCaptions()[kCmpResFileDialog];
    });
    for (;;) {
        const typFileDialogResult chosen = gfn_FileDialog().ShowOpen(request);
        if (chosen.Cancelled) {
            return;
        }
        request.FileName = chosen.FileName;
        const std::string& path = chosen.FileName;
        // File, Open's checks and boxes; a refused file lets the user choose again.
        if (!MainController::MayBeChosenProject(path)) {
            request.FileName = kProjectWildcard;
            continue;
        }
        // The open's gate runs in the comparison, on a copy of the file: its refusal comes
        // back in File, Open's words, and the file itself is never written, not even to
        // roll back a save left unfinished beside it.
        typCompareOutcome outcome;
        bool compared = false;
        std::unique_ptr<clsProjectFileRead> copy;
        const typFileStamp stamp = gfn_FileStamp(path);
        gsb_Guard("sb_CtrlCompareFile", [&] {
            outcome = gfn_CompareWithOpenProject(path, copy);
            compared = true;
        });
        // A failure the guard has reported left no outcome: nothing to show as one.
        if (!compared || fn_Failed(outcome)) {
            return;
        }
        if (fn_Refused(outcome)) {
            request.FileName = kProjectWildcard;
            continue;
        }
        gsb_ShowCmpResult({std::move(outcome.Diffs), gfn_CmpSides(g_ProjectPath, path),
                           std::make_unique<clsFileSide>(path, stamp, std::move(copy))},
                          parent);
        return;
    }
}

// The temporary file name's path in the comparison's private folder (platform/PrivateTemp.h),
// which keeps it from other users and is removed with it; the folder is made at the first call.
// Empty, the user told why, when no such folder can be made.
std::string fn_TempName(std::unique_ptr<clsPrivateTempFolder>& folder, const char* name) {
    if (!folder) {
        folder = std::make_unique<clsPrivateTempFolder>(gfn_CompareTempFolder());
    }
    if (!folder->Made()) {
        gfn_DspMsg(0, kMsgCompareFailed, kTrue, gfn_PrivateFolderWords(*folder), "", "");
        folder.reset();
        return "";
    }
    return folder->File(name);
}

// Makes a new file at path as an upload's file is made, its system row and units described as
// the open project's system describes them (what the unit does not carry then compares
// equal), and leaves it open on the project connection. False when it could not be made.
bool fn_MakeUploadFile(const std::string& path, const typSystem& system,
                       const clsPrivateTempFolder& folder, const char* name) {
    bool made = false;
    gsb_Guard("sb_CtrlCompareUnit", [&] {
        if (gfn_NewUploadMdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
            return;
        }
        // Before it holds anything of the unit or the project: the engine makes its files
        // readable by all, and the passwords of the remote microphones come into it.
        folder.KeepPrivate(name);
        // The file an upload's system information dialog writes.
        typSystemInfWork work;
        gsb_InitSystemInfWork(work);
        typSystemInfInput input;
        input.RunTypeIdx = static_cast<int16_t>(system.RunType);
        input.KzNames = {work.Kz[0].Name, work.Kz[1].Name, work.Kz[2].Name, work.Kz[3].Name};
        sb_SetDBUpdData(work, input);
        work.System = system;
        work.SysChanged = work.CntChanged = work.NameChanged = true;
        made = sb_CtrlUpdDB(work) == 0;
    });
    return made;
}

// Deletes a temporary file of the comparison and its journal, if there are any.
void fn_RemoveTemp(const std::string& path) {
    if (path.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(path + "-journal", ignored);
}

// Puts the open project at path back on the project connection and reads it into the model
// again: an upload's replies go into the model as they come.
void fn_PutBackOpenProject(const std::string& path) {
    gsb_Guard("sb_CtrlCompareUnit", [&] {
        if (g_ProjectDb.InTransaction()) {
            g_ProjectDb.Rollback();
        }
        g_ProjectDb.CloseDB();
        if (!path.empty() && g_ProjectDb.OpenDB(path) == kTrue) {
            gfn_ProjectModel().ReadData();
        }
    });
}

// Message 0/msgNo with the words an end of communication with code gives (100/code and its
// inserts) as its insert: why the comparison could not be made.
void fn_ShowWithEndWords(int16_t msgNo, uint8_t code, const std::string& insert,
                         const std::string& insert2) {
    typMsgRec rec;
    std::string words;
    if (gfn_MsgCtrlSelectRs(100, code, rec) == 0) {
        words = gfn_ComposeMsg(rec.Text, insert, insert2, "");
    }
    gfn_DspMsg(0, msgNo, kTrue, words, "", "");
}

class clsUnitCompare;
// The run under way; kept until its upload has ended.
std::unique_ptr<clsUnitCompare> s_Run;

// A comparison with the unit: the upload's run into a temporary file, in place of the
// program's upload host while it runs, the open project's file closed; then, once the
// communication dialog has gone, the loopback of the open project into a second temporary
// file (CommLoopback.h) and the comparison of the two.
class clsUnitCompare : public ICommProjectHost {
  public:
    // ended runs once the operation has ended and its dialog has gone, for an upload whose
    // dialog was not modal.
    clsUnitCompare(QWidget* parent, std::function<void()> ended)
        : m_Parent(parent), m_Ended(std::move(ended)) {}
    ~clsUnitCompare() override {
        fn_RemoveTemp(m_Upload);
        fn_RemoveTemp(m_Loopback);
    }
    clsUnitCompare(const clsUnitCompare&) = delete;
    clsUnitCompare& operator=(const clsUnitCompare&) = delete;

    // Makes the upload's temporary file and puts it on the project connection; False (the
    // open project open again, nothing left behind) when it could not be made.
    bool Start() {
        m_Open = g_ProjectPath;
        m_System = g_System;
        m_Upload = fn_TempName(m_Folder, kUnitTempName);
        if (m_Upload.empty()) {
            return false;
        }
        g_ProjectDb.CloseDB();
        if (!fn_MakeUploadFile(m_Upload, m_System, *m_Folder, kUnitTempName)) {
            Finish();
            return false;
        }
        m_Host = gfn_CommUi().Project;
        gfn_CommUi().Project = this;
        return true;
    }

    void ReloadAfterUpload() override {
        m_Stored = true;
        // A download to this unit would go out in the code set the upload found.
        m_Variant = g_FwVariant;
        Finish();
        fn_EndLater();
    }
    // An upload that follows a failed operation reopens the project first: the temporary
    // file, which holds nothing of the unit yet.
    void ReopenProject() override {
        gsb_Guard("ReopenProject", [&] {
            g_ProjectDb.CloseDB();
            g_ProjectDb.OpenDB(m_Upload);
        });
    }
    void ReopenAfterFailedUpload() override {
        Finish();
        fn_EndLater();
    }
    // The end speaks of the comparison: a success says nothing (the result window follows
    // once the communication dialog has gone), a cancel or a failure says that nothing was
    // compared.
    bool ShowUploadEnd(uint8_t result, const std::string& insert,
                       const std::string& insert2) override {
        if (result == kCommCancel) {
            gfn_DspMsg(0, kMsgUnitReadCancelled, kTrue, "", "", "");
        } else if (result != kCommOk) {
            fn_ShowWithEndWords(kMsgUnitReadFailed, result, insert, insert2);
        }
        return true;
    }

    // Puts the open project back; runs once. A temporary file with nothing to compare goes.
    void Finish() {
        if (m_Finished) {
            return;
        }
        m_Finished = true;
        if (gfn_CommUi().Project == this) {
            gfn_CommUi().Project = m_Host;
        }
        fn_PutBackOpenProject(m_Open);
        if (!m_Stored) {
            fn_RemoveTemp(m_Upload);
        }
    }

    // Compares the upload, when it was stored, with the loopback of the open project, and
    // deletes the loopback. True when there is an outcome to show: the upload is then kept,
    // for a take over and to compare again, until this goes (the result window closes);
    // otherwise it goes with its folder now.
    bool Compare() {
        Finish();
        bool compared = false;
        if (m_Stored && g_ProjectDb.IsOpen()) {
            compared = CompareAgain(m_Outcome);
        }
        if (!compared) {
            fn_RemoveTemp(m_Upload);
            m_Folder.reset();
            m_Upload.clear();
        }
        return compared;
    }
    // The open project's loopback compared with the upload kept: no second upload.
    bool CompareAgain(typCompareOutcome& outcome) {
        bool compared = false;
        if (fn_Loopback()) {
            gsb_Guard("sb_CtrlCompareUnit", [&] {
                outcome = gfn_CompareWithUnitUpload(m_Loopback, m_Upload);
                compared = !fn_Failed(outcome) && !fn_Refused(outcome);
            });
        }
        fn_RemoveTemp(m_Loopback);
        m_Loopback.clear();
        return compared;
    }
    const std::string& Upload() const { return m_Upload; }

    bool Finished() const { return m_Finished; }
    typCompareOutcome& Outcome() { return m_Outcome; }
    const std::string& Open() const { return m_Open; }
    QWidget* Parent() const { return m_Parent; }

  private:
    // The open project put through the download's builders and the upload's parsers into
    // the second temporary file, made as the upload's was; the open project back on the
    // connection afterwards, whatever the end. False, after saying why, when it could not be.
    bool fn_Loopback() {
        typLoopbackRecords records;
        uint8_t code = kCommSendFail;
        gsb_Guard("sb_CtrlCompareUnit", [&] { code = gfn_LoopbackDownload(m_Variant, records); });
        if (code != kCommOk) {
            fn_ShowWithEndWords(kMsgNoLoopback, code, "", "");
            return false;
        }
        m_Loopback = fn_TempName(m_Folder, kLoopbackTempName);
        if (m_Loopback.empty()) {
            return false;
        }
        g_ProjectDb.CloseDB();
        std::string fault;
        const bool made = fn_MakeUploadFile(m_Loopback, m_System, *m_Folder, kLoopbackTempName);
        if (made) {
            code = kCommDbFail;
            gsb_Guard("sb_CtrlCompareUnit", [&] { code = gfn_LoopbackUpload(records, fault); });
        }
        fn_PutBackOpenProject(m_Open);
        if (made && code != kCommOk) {
            fn_ShowWithEndWords(kMsgNoLoopback, code, fault, "");
        }
        return made && code == kCommOk && g_ProjectDb.IsOpen();
    }

    // After the upload's end and its dialog: the comparison, unless the caller is still
    // waiting for the modal dialog to return.
    void fn_EndLater() {
        if (m_Ended) {
            QTimer::singleShot(0, [ended = m_Ended] {
                if (s_Run != nullptr && g_CommDlgLoaded == 0) {
                    ended();
                }
            });
        }
    }

    QWidget* m_Parent;
    std::function<void()> m_Ended;
    ICommProjectHost* m_Host = nullptr;
    std::string m_Open;
    std::unique_ptr<clsPrivateTempFolder> m_Folder;
    std::string m_Upload;
    std::string m_Loopback;
    typSystem m_System;
    uint8_t m_Variant = 0;
    bool m_Stored = false;
    bool m_Finished = false;
    typCompareOutcome m_Outcome;
};

// The other side the unit is: its rows are the upload's, kept with its folder while this
// lives; compared again with a new loopback of the open project.
class clsUnitSide : public ICmpOtherSide {
  public:
    explicit clsUnitSide(std::unique_ptr<clsUnitCompare> run) : m_Run(std::move(run)) {}
    std::string RowsFile() const override { return m_Run->Upload(); }
    std::string Name() const override { return gfn_CmpCaptions()[kCmpResColUnit]; }
    bool HoldsNames() const override { return false; }
    bool CompareAgain(std::vector<typSettingDiff>& diffs) override {
        typCompareOutcome outcome;
        if (!m_Run->CompareAgain(outcome)) {
            return false;
        }
        diffs = std::move(outcome.Diffs);
        return true;
    }

  private:
    std::unique_ptr<clsUnitCompare> m_Run;
};

void fn_ShowUnitResult() {
    std::unique_ptr<clsUnitCompare> run = std::move(s_Run);
    if (!run->Compare()) {
        return;
    }
    std::vector<typSettingDiff> diffs = std::move(run->Outcome().Diffs);
    typCmpSides sides = gfn_CmpSides(run->Open(), "");
    QWidget* parent = run->Parent();
    gsb_ShowCmpResult(
        {std::move(diffs), std::move(sides), std::make_unique<clsUnitSide>(std::move(run))},
        parent);
}

void fn_CompareWithUnit(QWidget* parent) {
    if (s_Run && !s_Run->Finished()) {
        return;
    }
    s_Run.reset();
    if (g_ProjectPath.empty() || !g_ProjectDb.IsOpen() || !gfn_UnitLink().Supports(kCommUpload)) {
        return;
    }
    if (gfn_DspMsg(0, kMsgCompareWithUnit, kFalse, "", "", "") != 1) {
        return;
    }
    s_Run = std::make_unique<clsUnitCompare>(parent, [] { fn_ShowUnitResult(); });
    if (!s_Run->Start()) {
        s_Run.reset();
        return;
    }
    uint8_t kind = kCommUpload;
    int32_t unit = 1;
    gsb_Guard("sb_CtrlCompareUnit", [&] { gfn_UnitLink().CtrlComm(kind, unit); });
    // The communication dialog is modal: the upload has mostly ended once it returns. One
    // that never started is put back here; one still under way ends through the host.
    if (s_Run && g_CommState == 1 && g_CommDlgLoaded == 0) {
        fn_ShowUnitResult();
    }
}

}  // namespace

std::string gfn_CompareTempFolder() {
    return gfn_TempBase();
}

void gsb_RegisterCompareCommands(QWidget* parent) {
    CommandRegistry& commands = gfn_Commands();
    commands.Register(kCmdMenu, kMenuFile, kFileCompare, [parent] { fn_CompareWithFile(parent); });
    commands.Register(kCmdMenu, kMenuComm, kCommCompare, [parent] { fn_CompareWithUnit(parent); });
}

void gsb_UnregisterCompareCommands() {
    CommandRegistry& commands = gfn_Commands();
    commands.Unregister(kCmdMenu, kMenuFile, kFileCompare);
    commands.Unregister(kCmdMenu, kMenuComm, kCommCompare);
}
