// File, Open: choosing a project file, bringing an older one up to date on a copy, and
// opening it in place of the open project.
//
// Every check and the conversion of an older file run while the open project is still
// open, so that a file that cannot be used leaves the user where they were:
//
//   dialog -> extension "md2" or "mdb" (exact case)? else 0/5, dialog again
//          -> file exists?                           else 0/7, dialog again
//          -> a regular file? else 0/115 naming the folder, device or pipe, dialog again
//          -> a usable project file of this program? else 0/110 or 0/112, dialog again
//          -> an older project (whatever the extension): confirm the free "md2" name, copy
//             and convert (Cancel: dialog again; a failed conversion has shown 0/111:
//             dialog again); when its whole converted copy lies beside it already, name that
//             copy and open it after the same check (ConvertProject.h)
//   close the open project, open the chosen one, bring a file of an earlier layout forward
//   (ProjectLayout.h), read its model and its diagram and bring its SF modules' control lines
//   under KZ unit 1 where an earlier upload keyed them otherwise, as one (SfTerminalKeys.h:
//   what the open changes is kept only once every read accepted the file)
//          -> read: it is the open project, drawn at 100 % in configuration mode
//          -> not opened, not read or its control lines not stored (read-only, held by
//             another program, rows it cannot show, a full disk; its message shown): the
//             file is as it was, the previous project is opened again, unchanged,
//             dialog again
//
// Whatever refused a file, the user chooses again from the same dialog, until a project
// opens or the dialog is cancelled.
//
// A file named on the command line, or handed over by a second start, takes the same checks
// and the same open without the dialog (OpenGivenFile): a refused file leaves the user where
// they were, and its refusal asks nothing of a dialog that is not open (kNamedRefusals). A handed
// file is checked first, and only a file that may be a project asks whether to close the open
// project (OpenHandedFile); the open project handed again asks nothing. Nothing is written
// before the user agrees: a handed file left by a save that did not end is checked, and
// brought back, only as it opens.

#include <filesystem>
#include <system_error>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/db/JournalPath.h"
#include "data/master/Caption.h"
#include "data/model/TextUtil.h"
#include "data/project/ConvertProject.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectLayout.h"
#include "platform/LineBreaks.h"
#include "platform/MessagePresenter.h"
#include "shell/DiagramHost.h"
#include "shell/FileDialogService.h"
#include "shell/MainController.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ProjectPathCheck.h"
#include "shell/ProjectPathKind.h"
#include "shell/ShellGlobals.h"
#include "shell/lifecycle/CtrlNew.h"
#include "ui/common/PathsAndLists.h"

namespace {

// The dialog's refusals, which ask the user to choose another file.
constexpr typPathRefusals kDialogRefusals = {5, 7, kMsgNotRegularFile};
// Those of a file named from outside the program (its command line, a second start): named,
// since the user did not pick it from the dialog, and nothing asks to choose, since no dialog
// is open.
constexpr typPathRefusals kNamedRefusals = {160, 164, kMsgNotRegularNamed};
// Whether to close the open project for the file a second start handed over.
constexpr int16_t kMsgCloseForHanded = 161;
constexpr const char* kProjectWildcard = "*.md2";

std::string fn_Row(const std::vector<std::string>& rows, size_t index) {
    return index < rows.size() ? rows[index] : std::string();
}

}  // namespace

bool MainController::fn_ChooseProjectFile(typFileDialogRequest& request, std::string& chosen) {
    for (;;) {
        const typFileDialogResult result = gfn_FileDialog().ShowOpen(request);
        if (result.Cancelled) {
            return false;
        }
        request.FileName = result.FileName;
        switch (fn_CheckGivenFile(result.FileName, chosen, kDialogRefusals)) {
            case enmGivenFile::Ready:
                return true;
            case enmGivenFile::Refused:
                request.FileName = kProjectWildcard;
                break;
            case enmGivenFile::NotConverted:
                break;
        }
    }
}

bool MainController::fn_MayBeProjectFile(const std::string& path, const typPathRefusals& refusals) {
    const std::string ext = gfn_GetFileExtension(path);
    if (ext != "mdb" && ext != "md2") {
        gfn_DspMsg(0, refusals.NotProject, kTrue, path, "", "");
        return false;
    }
    // A folder, device or pipe would block the reading or fail it: named for what it is.
    const enmPathKind kind = gfn_PathKind(path);
    if (kind != enmPathKind::Regular) {
        if (kind == enmPathKind::Missing) {
            gfn_DspMsg(0, refusals.Missing, kTrue, path, "", "");
        } else {
            gsb_DspNotRegularFile(path, kind, refusals.NotRegular);
        }
        return false;
    }
    return true;
}

MainController::enmGivenFile MainController::fn_CheckGivenFile(const std::string& path,
                                                               std::string& chosen,
                                                               const typPathRefusals& refusals) {
    if (!fn_MayBeProjectFile(path, refusals)) {
        return enmGivenFile::Refused;
    }
    bool refused = false;
    if (fn_ReadyProjectFile(path, chosen, refused)) {
        return enmGivenFile::Ready;
    }
    return refused ? enmGivenFile::Refused : enmGivenFile::NotConverted;
}

void MainController::OpenGivenFile(const std::string& path) {
    std::string chosen;
    enmGivenFile checked = enmGivenFile::Refused;
    gsb_Guard("OpenGivenFile", [&] { checked = fn_CheckGivenFile(path, chosen, kNamedRefusals); });
    if (checked == enmGivenFile::Ready) {
        fn_OpenChosenProject(chosen);
    }
    sb_SetWait(false);
    g_NewUploadFile = 0;
    m_Menu.Changed();
}

void MainController::OpenHandedFile(const std::string& path) {
    if (!g_ProjectPath.empty()) {
        std::error_code error;
        if (std::filesystem::equivalent(path, g_ProjectPath, error)) {
            // The open project's path handed again: it is the open project, unless another
            // program has put another file there, which the user is told of.
            gfn_CheckProjectPath("");
            return;
        }
        // Refused before anything is asked; a usable file is checked again as it opens. A
        // file left by a save that did not end is not looked into before the user agrees: the
        // look would bring it back to its state before that save, which writes it.
        bool usable = false;
        gsb_Guard("OpenHandedFile", [&] {
            usable = fn_MayBeProjectFile(path, kNamedRefusals) &&
                     (gfn_HasHotJournal(path) || gfn_CheckProjectFile(path) == kTrue);
        });
        // The open project closes only once the user agrees.
        if (!usable ||
            gfn_DspMsg(0, kMsgCloseForHanded, kFalse, g_ProjectPath, path, "") != kResultYes) {
            return;
        }
    }
    OpenGivenFile(path);
}

bool MainController::fn_ReadyProjectFile(const std::string& path, std::string& ready,
                                         bool& refused) {
    const typProjectFileVerdict verdict = gfn_CheckProjectFileVerdict(path);
    const enmProjectFileKind kind = verdict.Kind;
    refused = kind == enmProjectFileKind::NotProject || kind == enmProjectFileKind::Unusable;
    if (refused) {
        return false;
    }
    if (kind != enmProjectFileKind::Older) {
        ready = path;
        return true;
    }
    gfn_CaptionSelectRsEN("CmnDlgEN");
    // An older project that was converted already (a program ended before it kept the copy as
    // its last project): its whole converted copy is named and opened, not converted again
    // beside it.
    std::string copy;
    typOlderFileRead older;
    if (!gfn_FindConvertedCopy(path, &verdict, copy, &older)) {
        refused = true;
        return false;
    }
    if (!copy.empty()) {
        if (gfn_Presenter().Show(fn_Row(g_CaptionEN, 5),
                                 fn_Row(g_CaptionEN, 6) + "\r\n" + fn_Row(g_CaptionEN, 7) + "  " +
                                     gfn_PathInBox(copy),
                                 kStyleOkCancel + kStyleInformation) != kResultOk) {
            return false;
        }
        const enmProjectFileKind found = gfn_CheckProjectFileVerdict(copy).Kind;
        refused = found != enmProjectFileKind::Current && found != enmProjectFileKind::Locked;
        if (refused) {
            return false;
        }
        ready = copy;
        return true;
    }
    // An older project, whatever its extension: converted on a free copy once the user agrees.
    const std::string candidate = gfn_FreeMd2Name(path);
    const int answer = gfn_Presenter().Show(
        fn_Row(g_CaptionEN, 2),
        fn_Row(g_CaptionEN, 3) + "\r\n" + fn_Row(g_CaptionEN, 4) + "  " + gfn_PathInBox(candidate),
        kStyleOkCancel + kStyleInformation);
    if (answer != kResultOk) {
        return false;
    }
    // The older file stays as it is; a failed conversion leaves no copy behind.
    if (gfn_ConvOlderProject(path, candidate, &verdict, &older) != kTrue) {
        return false;
    }
    ready = candidate;
    return true;
}

typFileDialogRequest MainController::ProjectFileRequest() {
    gfn_CaptionSelectRs("CmnDlg");
    gfn_CaptionSelectRsEN("CmnDlgEN");
    typFileDialogRequest request;
    request.Filter =
        fn_Row(g_CaptionEN, 0) + "|" + fn_Row(g_CaptionEN, 1) + "|" + fn_Row(g_Caption, 0);
    request.InitDir = gfn_GetPath();
    return request;
}

bool MainController::MayBeChosenProject(const std::string& path) {
    return fn_MayBeProjectFile(path, kDialogRefusals);
}

void MainController::sb_CtrlOpen() {
    typFileDialogRequest request;
    gsb_Guard("sb_CtrlOpen", [&] { request = ProjectFileRequest(); });
    bool tried = false;
    for (;;) {
        std::string chosen;
        bool picked = false;
        gsb_Guard("sb_CtrlOpen", [&] { picked = fn_ChooseProjectFile(request, chosen); });
        if (!picked) {
            break;
        }
        tried = true;
        if (fn_OpenChosenProject(chosen)) {
            break;
        }
        request.FileName = kProjectWildcard;
    }
    sb_SetWait(false);
    if (tried) {
        g_NewUploadFile = 0;
        m_Menu.Changed();
    }
}

bool MainController::fn_OpenChosenProject(const std::string& chosen) {
    // Every step is guarded on its own: a failing step is reported and the opening goes on
    // with the next one.
    auto step = [](auto&& body) { gsb_Guard("sb_CtrlOpen", body); };
    // A project whose path names another file now (ProjectPathCheck.h) cannot be opened
    // again by its path: a file that does not open leaves none open.
    const bool lost = g_ProjectDb.PathLost();
    const std::string previous = lost ? std::string() : g_ProjectPath;
    step([] { g_ProjectDb.CloseDB(); });
    step([&] { g_ProjectDb.OpenDB(chosen); });
    step([&] { sb_SetWait(true); });
    // Every read of the open, the diagram's build of the file too, inside the move's
    // transaction: whatever refuses the file undoes the move, and the file never becomes the
    // open project.
    typKeyedRead read;
    bool shown = false;
    step([&] {
        if (g_ProjectDb.IsOpen()) {
            read = gfn_ReadBroughtForward([&] {
                return gfn_ReadAndShow(shown, [&] {
                    step([&] { g_ProjectPath = chosen; });
                    step([] { g_ScrollExtH = gfn_DiagramHost().CanvasWidth() - 5000; });
                    step([&] { SetInitState(); });
                    step([] { gfn_DiagramHost().DspControls(); });
                });
            });
        }
    });
    if (read.Result == enmKeyedRead::Read) {
        step([&] { gsb_DspFileName(chosen); });
        return true;
    }
    g_ProjectPath = previous;
    step([] { g_ProjectDb.CloseDB(); });
    step([&] {
        if (!g_ProjectPath.empty()) {
            g_ProjectDb.OpenDB(g_ProjectPath);
        }
        if (shown || read.ModelReplaced || lost) {
            // The refused file's units were read, and shown, before it was refused: the model
            // and the diagram are the previous project's again (none, for a lost one).
            gsb_ShowReopened();
        }
    });
    step([&] { sb_SetWait(false); });
    return false;
}
