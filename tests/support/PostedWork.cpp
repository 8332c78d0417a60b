/*
 * Holds the installed event loop side and drives it around each test: timers are noted at the
 * start, posted work is run and timers are waited for at the end.
 */
#include "support/PostedWork.h"

namespace {
IPostedWork* g_Work = nullptr;
bool g_Running = false;
PostedWorkListener* g_Listener = nullptr;
}  // namespace

void gsb_SetPostedWork(IPostedWork* work) {
    // Only the pointer is kept, so the object must outlive its use here.
    g_Work = work;
}

void gsb_RunPostedWork() {
    if (g_Work == nullptr || g_Running) {
        return;
    }
    g_Running = true;
    g_Work->Run();
    g_Running = false;
}

void PostedWorkListener::OnTestStart(const testing::TestInfo&) {
    if (g_Work != nullptr) {
        g_Work->TestStarts();
    }
}

void PostedWorkListener::OnTestEnd(const testing::TestInfo&) {
    gsb_RunPostedWork();
    if (g_Work == nullptr || g_Running) {
        return;
    }
    // Set during the wait as well, so that a gsb_RunPostedWork called from a timer's handler
    // returns at once.
    g_Running = true;
    const std::vector<std::string> left = g_Work->WaitForTimers();
    g_Running = false;
    for (const std::string& timer : left) {
        ADD_FAILURE() << "The test left a timer running: " << timer
                      << " (stop it, or wait for it, before the test ends)";
    }
}

void gsb_AppendPostedWorkListener() {
    g_Listener = new PostedWorkListener;
    // The run's listeners own it.
    testing::UnitTest::GetInstance()->listeners().Append(g_Listener);
}

PostedWorkListener* gfn_PostedWorkListener() {
    return g_Listener;
}
