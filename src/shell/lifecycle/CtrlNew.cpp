#include "shell/lifecycle/CtrlNew.h"

#include <filesystem>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "platform/Seam.h"
#include "platform/qt/MousePointer.h"
#include "shell/CommandRegistry.h"
#include "shell/DiagramHost.h"
#include "shell/FileDialogService.h"
#include "shell/MainController.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ProjectPathCheck.h"
#include "shell/ShellGlobals.h"
#include "shell/lifecycle/frmProperty1.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "ui/common/PathsAndLists.h"

std::string g_NewFilePath;

namespace {

constexpr const char* kExtension = "md2";

std::string NewCaption(const std::vector<std::string>& captions, size_t i) {
    return i < captions.size() ? captions[i] : std::string();
}

// The first request of the save dialog.
typFileDialogRequest fn_NewFileRequest(int16_t mode) {
    typFileDialogRequest request;
    request.InitDir = gfn_GetPath();
    request.FileName = std::string("*.") + kExtension;
    request.Title = NewCaption(g_Caption, mode == 0 ? 2 : 3);
    request.Filter = NewCaption(g_CaptionEN, 1);
    return request;
}

}  // namespace

bool gfn_ChooseNewProjectFile(typFileDialogRequest& request, std::string& accepted) {
    for (;;) {
        const typFileDialogResult chosen = gfn_FileDialog().ShowSave(request);
        if (chosen.Cancelled) {
            return false;
        }
        request.InitDir = chosen.FileName;
        request.FileName = chosen.FileTitle;
        const std::string ext = gfn_GetFileExtension(chosen.FileName);
        std::string candidate = chosen.FileName;
        if (ext.empty()) {
            candidate += std::string(".") + kExtension;
        }
        if (!ext.empty() && ext != kExtension) {
            gfn_DspMsg(0, 5, -1, "", "", "");
        } else if (std::filesystem::exists(candidate)) {
            gfn_DspMsg(0, 6, -1, "", "", "");
        } else {
            accepted = candidate;
            return true;
        }
    }
}

namespace {

void ReopenPrevious() {
    if (!g_ProjectPath.empty()) {
        g_ProjectDb.OpenDB(g_ProjectPath);
    }
}

// The save dialog and the making of the new file, until a file is made (and open) or the
// dialog is cancelled (the previous project open again). A name the file could not be made
// under (its folder cannot be written to, the disk is full) was told by the maker and the
// dialog comes back, as after a name refused before anything was made.
bool fn_MakeNewFile(int16_t mode, std::string& file) {
    typFileDialogRequest request = fn_NewFileRequest(mode);
    // The new file is marked from the start (UploadMark.h): a program ended while the system
    // information dialog is open leaves a file that the open check refuses by name, as a new
    // project that was never stored or as an upload that did not finish.
    const auto make = mode == 0 ? gfn_NewProjectMdb : gfn_NewUploadMdb;
    while (gfn_ChooseNewProjectFile(request, file)) {
        g_ProjectDb.CloseDB();
        if (make(file, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") == kTrue) {
            return true;
        }
        ReopenPrevious();
    }
    return false;
}

void SetWait(bool wait) {
    if (gfn_NewProjectSeam().SetWait) {
        gfn_NewProjectSeam().SetWait(wait);
    }
}

// Set once the new project is the open one.
bool s_Loaded = false;

void RunNew(int16_t mode) {
    // The open project is closed while the new file is made, and opened again by its path
    // when no new project comes of it.
    if (!gfn_ProjectPathHeld()) {
        g_DlgResult = -3;
        return;
    }
    gfn_CaptionSelectRs("CmnDlg");
    gfn_CaptionSelectRsEN("CmnDlgEN");
    std::string file;
    if (!fn_MakeNewFile(mode, file)) {
        g_DlgResult = -3;
        return;
    }
    g_DspCtrlInf.g_NewForUpload = mode == 0 ? 0 : 1;
    g_NewFilePath = file;
    SetWait(true);
    g_DlgResult = -3;
    gfn_NewProjectSeam().ShowSystemInf();
    if (g_DlgResult != -3) {
        if (gfn_ProjectModel().ReadData() != 0) {
            g_ProjectDb.CloseDB();
            ReopenPrevious();
            g_DlgResult = -3;
            gsb_ShowReopened();
            return;
        }
        g_ProjectPath = file;
        s_Loaded = true;
        gfn_DiagramHost().ForgetEdits();
        gsb_DspFileName(file);
        gsb_SetInitState();
    }
    if (g_DlgResult == -4) {
        IDiagramHost& host = gfn_DiagramHost();
        g_ScrollExtH = host.CanvasWidth() - 5000;
        host.DspCmd();
        host.SetScbStateH(0);
        host.SetScbStateV(0);
    }
    if (g_DlgResult == -3) {
        g_ProjectDb.CloseDB();
        ReopenPrevious();
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    g_NewUploadFile = 0;
}

}  // namespace

// After the new project could not be read: the previous project is read and shown again, or,
// when there was none (or it cannot be read), nothing is shown.
void gsb_ShowReopened() {
    IDiagramHost& host = gfn_DiagramHost();
    if (g_ProjectDb.IsOpen() && gfn_ProjectModel().ReadData() == 0) {
        g_ScrollExtH = host.CanvasWidth() - 5000;
        host.DspControls();
        gsb_DspFileName(g_ProjectPath);
    } else {
        host.UnloadControl();
        gsb_SetTopology(typTopology{});
        gsb_DspFileName("");
    }
    gsb_SetInitState();
}

namespace {

// Filled when the lifecycle commands are registered.
static_assert(gfn_MemberCount<typNewProjectSeam>() == 2,
              "probe the new member of typNewProjectSeam here");
clsSeam<typNewProjectSeam> g_NewProjectSeam{
    kSeamAtStart, {"gfn_NewProjectSeam"}, [](const typNewProjectSeam& seam) {
        return seam.ShowSystemInf && seam.SetWait;
    }};

}  // namespace

typNewProjectSeam& gfn_NewProjectSeam() {
    return g_NewProjectSeam.Edit();
}

void gsb_CtrlNew(int16_t& mode) {
    s_Loaded = false;
    const bool ran = gfn_Guard("gsb_CtrlNew", false, [&] {
        RunNew(mode);
        return true;
    });
    if (!ran && !s_Loaded) {
        g_DlgResult = -3;
    }
    SetWait(false);
}

void gsb_RegisterLifecycleCommands(QWidget* parent) {
    gfn_NewProjectSeam().ShowSystemInf = [parent] {
        frmSystemInf dialog(parent);
        dialog.ShowModal();
    };
    gfn_NewProjectSeam().SetWait = [](bool wait) { gsb_SetHourglass(wait); };
    CommandRegistry& commands = gfn_Commands();
    commands.Register(kCmdShell, 0, kShellNew, [] {
        int16_t mode = 0;
        gsb_CtrlNew(mode);
    });
    commands.Register(kCmdShell, 0, kShellNewForUpload, [] {
        int16_t mode = 1;
        gsb_CtrlNew(mode);
    });
    commands.Register(kCmdShell, 0, kShellProperty, [parent] { gsb_CtrlProperty(1, parent); });
}

void gsb_UnregisterLifecycleCommands() {
    CommandRegistry& commands = gfn_Commands();
    for (const auto command : {kShellNew, kShellNewForUpload, kShellProperty}) {
        commands.Unregister(kCmdShell, 0, command);
    }
    gfn_NewProjectSeam() = typNewProjectSeam{};
}
