// libFuzzer target: arbitrary unit bytes into the receiver and the sequencer's reply
// handling (UnitBytesRun.h). An operation that does not end is a finding.
#include <cstdlib>

#include "UnitBytesRun.h"

namespace {

UnitBytesRun* g_Run = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (g_Run == nullptr) {
        g_Run = new UnitBytesRun();
        g_Run->Start();
    }
    if (!g_Run->Feed(data, size)) {
        std::abort();
    }
    return 0;
}
