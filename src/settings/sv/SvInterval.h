#pragma once
// A repeat interval with its unit, as the supervision dialogs show it: a list of the numbers
// 1 to 60 (minutes, unit 0) or 1 to 24 (hours, unit 1) and two unit options. The component
// keeps the list index the dialog last stored and applies the corrections of loading and the
// dialog's own rule for a unit change to the two fields of the caller's record:
//
//     load  interval 90, unit 0   ->  60 (list index 59)       interval 7, unit 5 -> 7, unit 1
//     unit change 0 -> 1, interval 45:
//         kKeepClamped   interval 24, list index 23   (10 would stay 10)
//         kResetToMax    interval 24, list index 23   (10 would become 24 as well)
//
// An interval below 1 leaves the list without a selection (index -1) until an item is picked.
#include <cstdint>

enum class enmUnitSwitch : int16_t {
    kKeepClamped,  // the interval stays, cut to the new maximum
    kResetToMax,   // the interval becomes the new maximum
};

class clsSvInterval {
  public:
    explicit clsSvInterval(enmUnitSwitch rule) : m_Rule(rule) {}

    // 60 for minutes (unit 0), 24 otherwise.
    static int32_t Max(int32_t unit) { return unit == 0 ? 60 : 24; }

    // The corrections of loading: a unit other than 0 becomes 1, an interval beyond the
    // maximum becomes the maximum; the list index follows the interval.
    void Load(int32_t& interval, int32_t& unit);
    // Another unit option (0 or 1); False when it is the unit already set.
    bool SetUnit(int32_t& interval, int32_t& unit, int32_t newUnit);
    // A list item picked; False when it is the index already stored.
    bool Pick(int32_t& interval, int16_t listIdx);

    int16_t ListIdx() const { return m_ListIdx; }

  private:
    void Clamp(int32_t& interval, int32_t unit);

    enmUnitSwitch m_Rule;
    int16_t m_ListIdx = -1;
};
