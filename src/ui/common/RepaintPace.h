#pragma once
#include <chrono>
#include <functional>
#include <utility>

// Paces the immediate repaints of a widget that a job redraws without returning to the event
// loop. A repaint costs a few tens of microseconds; a job of 750 quick steps that painted
// every new percentage spent more on its bar than on its work, while the eye sees nothing
// faster than a few tens of milliseconds. So a change is painted at once only when the last
// immediate paint lies the interval back on a monotonic clock; otherwise it waits for the
// next paint, which the event loop or a later due change brings.
//
// Example, interval 30 ms: a paint at 0 ms (the bar appears), changes at 5, 12 and 29 ms are
// left to later, the change at 31 ms is painted and starts the next interval.
class clsRepaintPace {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit clsRepaintPace(
        std::chrono::milliseconds interval,
        Clock clock = [] { return std::chrono::steady_clock::now(); });

    // True when a change now is painted at once: none was yet, or the interval has passed
    // since the last. A True answer counts as that paint.
    bool Due();
    // An immediate paint that is made regardless (the bar appears or ends): the interval
    // starts from it.
    void Painted();
    void SetClock(Clock clock) { m_Clock = std::move(clock); }

  private:
    std::chrono::milliseconds m_Interval;
    Clock m_Clock;
    bool m_Any = false;
    std::chrono::steady_clock::time_point m_Last{};
};
