/*
 * Puts repeating timers on the virtual clock by booking one expiry at a time, and gives the check
 * dialogs such timers and a recorded hourglass for the length of a test.
 */
#include "CheckFixture.h"

#include "comm/CommState.h"

void VirtualCheckTimer::Start(int32_t intervalMs, std::function<void()> tick) {
    Stop();
    m_IntervalUs = int64_t{intervalMs} * 1000;
    m_Tick = std::move(tick);
    Arm();
}

void VirtualCheckTimer::Stop() {
    if (m_Id != 0) {
        m_Clock.Cancel(m_Id);
        m_Id = 0;
    }
}

void VirtualCheckTimer::Arm() {
    m_Id = m_Clock.After(m_IntervalUs, [this] {
        // The next expiry is booked before the tick runs, so that a Stop inside the tick cancels
        // it; booked afterwards, it would revive a timer the tick had just stopped.
        m_Id = 0;
        Arm();
        // The tick may stop or restart the timer.
        m_Tick();
    });
}

void CheckTest::SetUp() {
    SeqTest::SetUp();
    g_CheckRunState = 0;
    gfn_CheckEnv().Timers = [this] { return std::make_unique<VirtualCheckTimer>(clock); };
    gfn_CheckEnv().Hourglass = [this](bool on) { hourglass = on; };
}

void CheckTest::TearDown() {
    gfn_CheckEnv() = {};
    g_CheckRunState = 0;
    g_GenChkKind = 0;
    SeqTest::TearDown();
}

bool CheckTest::RunToMessage(int64_t limitUs) {
    const size_t before = Presenter.Boxes.size();
    return clock.RunUntil([&] { return Presenter.Boxes.size() > before; }, limitUs);
}

int64_t CheckTest::RunTimed(const std::function<bool()>& cond, int64_t limitUs) {
    const int64_t start = clock.Now();
    clock.RunUntil(cond, limitUs);
    return clock.Now() - start;
}
