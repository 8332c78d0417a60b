#pragma once
// The check dialogs' models against the simulated unit on the virtual clock: the sequencer
// fixture with the real check display and the dialogs' timers on the same clock.
#include <memory>

#include "checks/CheckFrame.h"
#include "comm/SeqFixture.h"

class VirtualCheckTimer : public ICheckTimer {
  public:
    explicit VirtualCheckTimer(VirtualClock& clock) : m_Clock(clock) {}
    ~VirtualCheckTimer() override { Stop(); }
    void Start(int32_t intervalMs, std::function<void()> tick) override;
    void Stop() override;

  private:
    void Arm();
    VirtualClock& m_Clock;
    int64_t m_IntervalUs = 0;
    std::function<void()> m_Tick;
    uint64_t m_Id = 0;
};

class CheckTest : public SeqTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs the clock until the end message has been shown (or the limit passes).
    bool RunToMessage(int64_t limitUs = 200'000'000);
    // How long the clock ran until cond held.
    int64_t RunTimed(const std::function<bool()>& cond, int64_t limitUs = 400'000'000);

    bool hourglass = false;
};
