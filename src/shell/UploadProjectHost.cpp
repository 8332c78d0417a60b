#include "shell/UploadProjectHost.h"

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "shell/DiagramHost.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellGlobals.h"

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
