#include "shell/ProjectPathCheck.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <filesystem>

#include "data/app/DspMsg.h"
#include "data/app/OwnFileProblem.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/TextUtil.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectCopy.h"
#include "platform/MessagePresenter.h"
#include "shell/FileDialogService.h"
#include "shell/MainController.h"
#include "shell/ShellGlobals.h"
#include "shell/lifecycle/CtrlNew.h"
#include "ui/common/SaveGate.h"

namespace {

constexpr int16_t kMsgReplaced = 203;
constexpr int16_t kMsgGone = 204;
constexpr int16_t kMsgChangesLost = 205;
constexpr int16_t kMsgSaveAsTitle = 207;
// How often a file to open waits for the windows to close.
constexpr int kWaitMs = 50;

// True while a window of the program other than the main window is open: a dialog, or a box.
bool fn_WindowOpen() {
    if (QApplication::activeModalWidget() != nullptr) {
        return true;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && qobject_cast<const QDialog*>(w) != nullptr;
    });
}

// Opens path as a file named to the program is opened, once no other window is open and the
// main window is not busy.
void sb_OpenWhenFree(const std::string& path) {
    QTimer::singleShot(kWaitMs, qApp, [path] {
        MainController* main = g_frmMain.Get();
        if (main == nullptr) {
            return;
        }
        if (fn_WindowOpen() || main->BusyState() != 0) {
            sb_OpenWhenFree(path);
            return;
        }
        main->OpenGivenFile(path);
    });
}

// The first request of the dialog that names the copy: beside the file, for project files.
typFileDialogRequest fn_SaveAsRequest(const std::string& path) {
    gfn_CaptionSelectRsEN("CmnDlgEN");
    typMsgRec title;
    gfn_MsgCtrlSelectRs(0, kMsgSaveAsTitle, title);
    typFileDialogRequest request;
    request.Title = title.Text;
    request.Filter = g_CaptionEN.size() > 1 ? g_CaptionEN[1] : std::string();
    request.InitDir = std::filesystem::path(path).parent_path().string();
    request.FileName = "*.md2";
    return request;
}

// The held project written under a name the user gives, and made the open project; False when
// the user cancelled the dialog. A name it cannot be written under is told, and the dialog
// comes back.
bool fn_SaveHeldAs(const std::string& path) {
    typFileDialogRequest request = fn_SaveAsRequest(path);
    std::string file;
    while (gfn_ChooseNewProjectFile(request, file)) {
        if (const int error = gfn_CopyOpenProject(g_ProjectDb, file); error != 0) {
            gfn_DspMsg(0, kMsgFileNotCreated, kTrue, file, gfn_SystemReason(error), "");
            continue;
        }
        // The copy holds what the model and the diagram show: only the file changes.
        if (g_ProjectDb.OpenDB(file) == kTrue) {
            g_ProjectPath = file;
            gsb_DspFileName(file);
            return true;
        }
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    return false;
}

enmPathChoice fn_OpenInstead(const std::string& path, const std::string& window) {
    if (!window.empty() && gfn_DspMsg(0, kMsgChangesLost, kTrue, window, "", "") != kResultYes) {
        return enmPathChoice::Kept;
    }
    sb_OpenWhenFree(path);
    return enmPathChoice::Opening;
}

enmPathChoice fn_SavedAsOrKept(const std::string& path) {
    return fn_SaveHeldAs(path) ? enmPathChoice::SavedAs : enmPathChoice::Kept;
}

}  // namespace

enmPathChoice gfn_CheckProjectPath(const std::string& window) {
    const enmHeldPath held = g_ProjectDb.HeldPath();
    if (held == enmHeldPath::Held) {
        return enmPathChoice::Held;
    }
    g_ProjectDb.NotePathLossTold();
    const std::string path = g_ProjectDb.FileName();
    if (held == enmHeldPath::Gone) {
        return gfn_DspMsg(0, kMsgGone, kTrue, path, "", "") == kResultYes ? fn_SavedAsOrKept(path)
                                                                          : enmPathChoice::Kept;
    }
    switch (gfn_DspMsg(0, kMsgReplaced, kTrue, path, "", "")) {
        case kResultYes:
            return fn_OpenInstead(path, window);
        case kResultNo:
            return fn_SavedAsOrKept(path);
        default:
            return enmPathChoice::Kept;
    }
}

bool gfn_ProjectPathHeld() {
    const enmPathChoice choice = gfn_CheckProjectPath("");
    return choice == enmPathChoice::Held || choice == enmPathChoice::SavedAs;
}

void gsb_CheckProjectPathOnActivate() {
    if (g_ProjectDb.PathLossTold() || fn_WindowOpen()) {
        return;
    }
    gfn_CheckProjectPath("");
}

void gsb_InstallSaveGate() {
    gfn_SaveGate() = [](const std::string& window) {
        switch (gfn_CheckProjectPath(window)) {
            case enmPathChoice::Held:
            case enmPathChoice::SavedAs:
                return enmSaveGate::Go;
            case enmPathChoice::Opening:
                return enmSaveGate::Drop;
            case enmPathChoice::Kept:
                break;
        }
        return enmSaveGate::Stop;
    };
}
