// libFuzzer target: a project file from arbitrary bytes through File, Open, the table readers
// and two compound edits (ProjectFileRun.h). A file changed by its refusal, an internal error
// in a box or an edit that is not all or nothing is a finding.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ProjectFileRun.h"

namespace {

ProjectFileRun* g_Run = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (g_Run == nullptr) {
        // The diagram's pictures need an application object; no screen is needed.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "fuzz_project_file";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        g_Run = new ProjectFileRun();
    }
    if (!g_Run->Feed(data, size)) {
        std::fprintf(stderr, "finding: %s\n", g_Run->Finding.c_str());
        std::abort();
    }
    return 0;
}
