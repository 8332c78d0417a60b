#include "support/PostedWork.h"

namespace {
PostedWorkRunner g_Runner = nullptr;
bool g_Running = false;
PostedWorkListener* g_Listener = nullptr;
}  // namespace

void gsb_SetPostedWorkRunner(PostedWorkRunner runner) {
    g_Runner = runner;
}

void gsb_RunPostedWork() {
    if (g_Runner == nullptr || g_Running) {
        return;
    }
    g_Running = true;
    g_Runner();
    g_Running = false;
}

void gsb_AppendPostedWorkListener() {
    g_Listener = new PostedWorkListener;
    // The run's listeners own it.
    testing::UnitTest::GetInstance()->listeners().Append(g_Listener);
}

PostedWorkListener* gfn_PostedWorkListener() {
    return g_Listener;
}
