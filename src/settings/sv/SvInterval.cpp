/*
 * Corrects an interval and its unit inside the caller's record and keeps the list index in step.
 * Load and SetUnit both end in Clamp, which derives the index anew, while Pick goes the other way
 * and derives the interval from the index.
 */
#include "settings/sv/SvInterval.h"

namespace {

int16_t IndexOf(int32_t interval, int32_t unit) {
    return interval >= 1 && interval <= clsSvInterval::Max(unit)
               ? static_cast<int16_t>(interval - 1)
               : int16_t{-1};
}

}  // namespace

void clsSvInterval::Clamp(int32_t& interval, int32_t unit) {
    if (unit != 0) {
        unit = 1;
    }
    // Only the upper end is cut; 0 stays 0 and gets index -1.
    if (interval > Max(unit)) {
        interval = Max(unit);
    }
    m_ListIdx = IndexOf(interval, unit);
}

void clsSvInterval::Load(int32_t& interval, int32_t& unit) {
    if (unit != 0) {
        unit = 1;
    }
    Clamp(interval, unit);
}

bool clsSvInterval::SetUnit(int32_t& interval, int32_t& unit, int32_t newUnit) {
    newUnit = newUnit == 0 ? 0 : 1;
    if (newUnit == unit) {
        return false;
    }
    unit = newUnit;
    if (m_Rule == enmUnitSwitch::kResetToMax) {
        interval = Max(unit);
    }
    Clamp(interval, unit);
    return true;
}

bool clsSvInterval::Pick(int32_t& interval, int16_t listIdx) {
    if (listIdx == m_ListIdx || listIdx < 0) {
        return false;
    }
    m_ListIdx = listIdx;
    interval = listIdx + 1;
    return true;
}
