#pragma once
#include <memory>

// Local calendar time, as the program shows and logs it.
struct LocalDateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// The clock the program reads. Tests install a fixed or stepping clock.
class IClock {
  public:
    virtual ~IClock() = default;
    virtual LocalDateTime Now() const = 0;
};

// The system's local time.
class SystemClock : public IClock {
  public:
    LocalDateTime Now() const override;
};

const IClock& gfn_Clock();
// Installs a clock; nullptr returns to the system clock. The caller keeps ownership.
void gsb_SetClock(const IClock* clock);
