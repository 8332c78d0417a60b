// libFuzzer target: one history-log record from the unit or from a project file through the
// log read's parser, the log table and the viewer's decoder (LogRecordRun.h). A record that
// does not read back as it was stored is a finding.
#include <cstdlib>

#include "LogRecordRun.h"

namespace {

LogRecordRun* g_Run = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (g_Run == nullptr) {
        g_Run = new LogRecordRun();
        g_Run->Start();
    }
    if (!g_Run->Feed(data, size)) {
        std::abort();
    }
    return 0;
}
