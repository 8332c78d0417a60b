#include "shell/compare/CompareRun.h"

#include <unistd.h>

#include <QDir>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "comm/CommUi.h"
#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/compare/ProjectCompare.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "platform/MessagePresenter.h"
#include "shell/CommandRegistry.h"
#include "shell/FileDialogService.h"
#include "shell/MainController.h"
#include "shell/MainMenuState.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"
#include "shell/compare/CmpCaptions.h"
#include "shell/compare/frmCmpResult.h"
#include "shell/lifecycle/SystemInfWriter.h"

namespace {

constexpr int16_t kMsgCompareWithUnit = 181;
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
        gsb_Guard("sb_CtrlCompareFile", [&] { outcome = gfn_CompareWithOpenProject(path); });
        if (fn_Refused(outcome)) {
            request.FileName = kProjectWildcard;
            continue;
        }
        gsb_ShowCmpResult({std::move(outcome.Diffs), gfn_CmpSides(g_ProjectPath, path)}, parent);
        return;
    }
}

// A free name for the temporary file in the temporary folder.
std::string fn_TempName() {
    const std::filesystem::path folder = gfn_CompareTempFolder();
    for (int n = 0;; ++n) {
        const std::filesystem::path candidate =
            folder / ("teron-unit-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".md2");
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
            return candidate.string();
        }
    }
}

class clsUnitCompare;
// The run under way; kept until its upload has ended.
std::unique_ptr<clsUnitCompare> s_Run;

// The upload's run into the temporary file: in place of the program's upload host while it
// runs, the open project's file closed.
class clsUnitCompare : public ICommProjectHost {
  public:
    // ended runs once the operation has ended and its dialog has gone, for an upload whose
    // dialog was not modal.
    clsUnitCompare(QWidget* parent, std::function<void()> ended)
        : m_Parent(parent), m_Ended(std::move(ended)) {}
    // Makes the temporary file and puts it on the project connection; False (the open
    // project open again, nothing left behind) when it could not be made.
    bool Start() {
        m_Open = g_ProjectPath;
        m_System = g_System;
        m_Temp = fn_TempName();
        g_ProjectDb.CloseDB();
        bool made = false;
        gsb_Guard("sb_CtrlCompareUnit", [&] {
            if (gfn_NewUploadMdb(m_Temp, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
                return;
            }
            // The file an upload's system information dialog writes, with the open
            // project's own description: what the unit does not carry compares equal.
            typSystemInfWork work;
            gsb_InitSystemInfWork(work);
            typSystemInfInput input;
            input.RunTypeIdx = static_cast<int16_t>(m_System.RunType);
            input.KzNames = {work.Kz[0].Name, work.Kz[1].Name, work.Kz[2].Name, work.Kz[3].Name};
            sb_SetDBUpdData(work, input);
            work.System = m_System;
            work.SysChanged = work.CntChanged = work.NameChanged = true;
            made = sb_CtrlUpdDB(work) == 0;
        });
        if (!made) {
            Finish();
            return false;
        }
        m_Host = gfn_CommUi().Project;
        gfn_CommUi().Project = this;
        return true;
    }

    void ReloadAfterUpload() override {
        m_Stored = true;
        Finish();
        fn_EndLater();
    }
    // An upload that follows a failed operation reopens the project first: the temporary
    // file, which holds nothing of the unit yet.
    void ReopenProject() override {
        gsb_Guard("ReopenProject", [&] {
            g_ProjectDb.CloseDB();
            g_ProjectDb.OpenDB(m_Temp);
        });
    }
    void ReopenAfterFailedUpload() override {
        Finish();
        fn_EndLater();
    }

    // Puts the open project back, compares it when the upload was stored, and deletes the
    // temporary file; runs once.
    void Finish() {
        if (m_Finished) {
            return;
        }
        m_Finished = true;
        if (gfn_CommUi().Project == this) {
            gfn_CommUi().Project = m_Host;
        }
        gsb_Guard("sb_CtrlCompareUnit", [&] {
            if (g_ProjectDb.InTransaction()) {
                g_ProjectDb.Rollback();
            }
            g_ProjectDb.CloseDB();
            if (!m_Open.empty() && g_ProjectDb.OpenDB(m_Open) == kTrue) {
                // The upload's replies went into the model as they came: the open
                // project's own again.
                gfn_ProjectModel().ReadData();
            }
        });
        if (m_Stored && g_ProjectDb.IsOpen()) {
            gsb_Guard("sb_CtrlCompareUnit", [&] {
                m_Outcome = gfn_CompareWithUnitUpload(m_Temp);
                m_Compared = !fn_Refused(m_Outcome);
            });
        }
        std::error_code ignored;
        std::filesystem::remove(m_Temp, ignored);
        std::filesystem::remove(m_Temp + "-journal", ignored);
    }

    bool Finished() const { return m_Finished; }
    bool Compared() const { return m_Compared; }
    typCompareOutcome& Outcome() { return m_Outcome; }
    const std::string& Open() const { return m_Open; }
    QWidget* Parent() const { return m_Parent; }

  private:
    // After the upload's result and its dialog: the window, unless the caller is still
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
    std::string m_Temp;
    typSystem m_System;
    bool m_Stored = false;
    bool m_Finished = false;
    bool m_Compared = false;
    typCompareOutcome m_Outcome;
};

void fn_ShowUnitResult() {
    std::unique_ptr<clsUnitCompare> run = std::move(s_Run);
    run->Finish();
    if (run->Compared()) {
        gsb_ShowCmpResult({std::move(run->Outcome().Diffs), gfn_CmpSides(run->Open(), "")},
                          run->Parent());
    }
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
    return QDir::tempPath().toStdString();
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
