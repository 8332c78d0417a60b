#include "platform/Clock.h"

#include <ctime>

#include "platform/Seam.h"

LocalDateTime SystemClock::Now() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                         tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

namespace {
const SystemClock kSystemClock;
// The program keeps the system clock; tests put a clock of their own here.
clsSeam<const IClock*> g_Clock{
    kSeamAtStart, {"gsb_SetClock", "gfn_Clock"}, &kSystemClock, [](const IClock* const& c) {
        return c == &kSystemClock;
    }};
}  // namespace

const IClock& gfn_Clock() {
    return *g_Clock.Get();
}

void gsb_SetClock(const IClock* clock) {
    g_Clock.Fill(clock != nullptr ? clock : &kSystemClock);
}
