#include "shell/UploadProjectHost.h"

#include <filesystem>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "shell/DiagramHost.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellGlobals.h"
#include "shell/lifecycle/CtrlNew.h"

void UploadProjectHost::ReloadAfterUpload() {
    // Each step is guarded on its own: a failing step is reported and the next one runs.
    auto step = [](auto&& body) { gsb_Guard("ReloadAfterUpload", body); };
    int16_t read = kDbFailure;
    step([&] { read = gfn_ProjectModel().ReadData(); });
    if (read == kDbDone) {
        step([] { g_ScrollExtH = gfn_DiagramHost().CanvasWidth() - 5000; });
        step([] { gfn_DiagramHost().DspControls(); });
    }
    g_NewUploadFile = 0;
    gfn_UploadNewFile() = {};
}

void UploadProjectHost::ReopenProject() {
    gsb_Guard("ReopenProject", [] {
        g_ProjectDb.CloseDB();
        if (g_ProjectPath.empty() || g_ProjectDb.OpenDB(g_ProjectPath) != kTrue) {
            return;
        }
        // The file is as it was before the upload; a failed read has shown its message and
        // left the model as it was.
        gfn_ProjectModel().ReadData();
    });
}

void UploadProjectHost::ReopenAfterFailedUpload() {
    typUploadNewFile& made = gfn_UploadNewFile();
    if (made.File.empty() || made.File != g_ProjectPath) {
        ReopenProject();
        return;
    }
    gsb_Guard("ReopenAfterFailedUpload", [&] {
        const std::string empty = made.File;
        g_ProjectPath = made.Previous;
        made = {};
        g_NewUploadFile = 0;
        g_ProjectDb.CloseDB();
        // The rollback left the file as it was made: the system row alone, nothing of the
        // unit. Only the program's own new file is deleted, never a file that was open.
        std::error_code ignored;
        std::filesystem::remove(empty, ignored);
        if (!g_ProjectPath.empty()) {
            g_ProjectDb.OpenDB(g_ProjectPath);
        }
        gsb_ShowReopened();
    });
}

typUploadNewFile& gfn_UploadNewFile() {
    static typUploadNewFile made;
    return made;
}
