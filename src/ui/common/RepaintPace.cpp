/*
 * Rations immediate repaints by comparing the clock with the last counted paint, which Due() and
 * Painted() both record.
 */
#include "ui/common/RepaintPace.h"

#include <utility>

clsRepaintPace::clsRepaintPace(std::chrono::milliseconds interval, Clock clock)
    : m_Interval(interval), m_Clock(std::move(clock)) {}

bool clsRepaintPace::Due() {
    const auto now = m_Clock();
    // A gap of exactly one interval is due.
    if (m_Any && now - m_Last < m_Interval) {
        return false;
    }
    m_Any = true;
    m_Last = now;
    return true;
}

void clsRepaintPace::Painted() {
    m_Any = true;
    m_Last = m_Clock();
}
