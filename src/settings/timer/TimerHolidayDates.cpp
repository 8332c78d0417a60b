// The date lists of the holiday page: a program's dates shown as positions of the year,
// month and day lists, and the edits through the lists and the month views.
#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "platform/Clock.h"
#include "platform/IndexCast.h"
#include "settings/timer/TimerSetModel.h"

namespace {

// The entry of m_ListIdx for part (0 year, 1 month, 2 day) of a side.
std::size_t HolidayEntry(int32_t side, int32_t part) {
    // The start date owns entries 8 to 10 and the end date 11 to 13. fn_GetDateData computes the
    // same base (8 + 3 * side) on its own, so a change here has to be made there too.
    return gfn_Index(8 + 3 * side + part);
}

int16_t Pos(bool shown, int32_t pos) {
    return static_cast<int16_t>(shown ? pos : -1);
}

}  // namespace

// Shows both dates of program k without writing to its record. Each part is judged separately: a
// year outside the list gives -1 for the year, while a month from 1 to 12 is still selected.
void clsTimerSetModel::ShowHoliday(int32_t k) {
    gsb_Guard("sb_DspCtrlH", [&] {
        auto& w = m_W;
        if (k < 0 || k >= w.Cnt[3]) {
            return;
        }
        const typHolidayTimer& h = w.HolidayTimer[gfn_Index(k)];
        for (int32_t side = 0; side < 2; ++side) {
            const typDateParts p = gfn_SplitDate(side == 0 ? h.StrDate : h.EndDate);
            const bool year = p.Year >= w.FirstYear && p.Year <= w.FirstYear + kYearSpan;
            const bool month = p.Month >= 1 && p.Month <= 12;
            typDayList& days = w.HolidayDays[gfn_Index(side)];
            // The month's length is known only with a usable year and month. Otherwise the day
            // list keeps its former length, and the day is selected if it falls within that.
            if (year && month) {
                days.Count = gfn_DaysInMonth(p.Year, p.Month);
            }
            days.Sel = p.Day >= 1 && p.Day <= days.Count ? p.Day - 1 : -1;
            w.ListIdx[HolidayEntry(side, 0)] = Pos(year, p.Year - w.FirstYear);
            w.ListIdx[HolidayEntry(side, 1)] = Pos(month, p.Month - 1);
            w.ListIdx[HolidayEntry(side, 2)] = static_cast<int16_t>(days.Sel);
        }
    });
}

// Takes a user's choice in one of the three lists of a side, and rebuilds the whole date text from
// the list positions. Choosing the position already held counts as no edit, so it neither flags
// the program nor makes the dialog dirty.
bool clsTimerSetModel::EditHolidayCombo(int32_t side, int32_t part, int32_t idx) {
    return gfn_Guard("fn_CtrlCmbClick", false, [&] {
        auto& w = m_W;
        const int32_t k = w.HolidayRow - 1;
        if (k < 0 || k >= w.Cnt[3] || side < 0 || side > 1 || part < 0 || part > 2 || idx < 0 ||
            idx == w.ListIdx[HolidayEntry(side, part)]) {
            return false;
        }
        typDayList& days = w.HolidayDays[gfn_Index(side)];
        // The year list holds both ends of its span, hence 21 entries with positions 0 to 20.
        const int32_t limit = part == 0 ? kYearSpan + 1 : part == 1 ? 12 : days.Count;
        if (idx >= limit) {
            return false;
        }
        w.ListIdx[HolidayEntry(side, part)] = static_cast<int16_t>(idx);
        // Parts that select nothing move to their first entry, because fn_GetDateData gives an
        // empty string for position -1 and the stored text would come out shorter than eight
        // digits.
        for (int32_t q = 0; q < 3; ++q) {
            w.ListIdx[HolidayEntry(side, q)] =
                std::max<int16_t>(w.ListIdx[HolidayEntry(side, q)], 0);
        }
        days.Sel = w.ListIdx[HolidayEntry(side, 2)];
        // A year change matters to the day list only in February, which is position 1. Going from
        // 29 February 2004 to 2003 moves the day position from 28 to 27, and the text becomes
        // "20030228".
        if (part == 1 || (part == 0 && w.ListIdx[HolidayEntry(side, 1)] == 1)) {
            sb_CtrlRelationControl(side, true);
        }
        // The fitted day has to be copied back before the text is built, since fn_GetDateData
        // reads ListIdx and not the day list's Sel.
        w.ListIdx[HolidayEntry(side, 2)] = static_cast<int16_t>(days.Sel);
        typHolidayTimer& h = w.HolidayTimer[gfn_Index(k)];
        (side == 0 ? h.StrDate : h.EndDate) = fn_GetDateData(3, side, 0);
        w.HolidayChg[gfn_Index(k)] = kTrue;
        m_Dirty = true;
        return true;
    });
}

// Both list positions must be 0 or more here, as they are turned straight into a year and month.
// EditHolidayCombo raises them before it calls.
void clsTimerSetModel::sb_CtrlRelationControl(int32_t side, bool keep) {
    auto& w = m_W;
    typDayList& days = w.HolidayDays[gfn_Index(side)];
    days = gfn_FitDayList(days, w.FirstYear + w.ListIdx[HolidayEntry(side, 0)],
                          w.ListIdx[HolidayEntry(side, 1)] + 1, keep);
}

bool clsTimerSetModel::PickHolidayDate(int32_t side, int32_t year, int32_t month, int32_t day) {
    return gfn_Guard("mvwStr_SelChange", false, [&] {
        auto& w = m_W;
        const int32_t k = w.HolidayRow - 1;
        if (k < 0 || k >= w.Cnt[3] || side < 0 || side > 1 || year < w.FirstYear ||
            year > w.FirstYear + kYearSpan || !gfn_IsRealDate(year, month, day)) {
            return false;
        }
        typHolidayTimer& h = w.HolidayTimer[gfn_Index(k)];
        std::string& text = side == 0 ? h.StrDate : h.EndDate;
        const std::string picked = gfn_DateText(year, month, day);
        // Only the first eight characters are compared, so picking the date already stored leaves
        // the text as it is, with anything that follows the date.
        if (text.substr(0, std::min<std::size_t>(text.size(), 8)) == picked) {
            return false;
        }
        text = picked;
        // The picked date is known to be real, so the day list is set outright to the month's
        // length instead of being fitted.
        w.HolidayDays[gfn_Index(side)] = {gfn_DaysInMonth(year, month), day - 1};
        w.ListIdx[HolidayEntry(side, 0)] = static_cast<int16_t>(year - w.FirstYear);
        w.ListIdx[HolidayEntry(side, 1)] = static_cast<int16_t>(month - 1);
        w.ListIdx[HolidayEntry(side, 2)] = static_cast<int16_t>(day - 1);
        w.HolidayChg[gfn_Index(k)] = kTrue;
        m_Dirty = true;
        return true;
    });
}

// Gives a month view a date it can show: the program's own if it is real, else today's, then
// limited to the year lists. With FirstYear 2020, a date in 2045 becomes 31 December 2040 and one
// in 2019 becomes 1 January 2020.
typDateParts clsTimerSetModel::HolidayViewDate(int32_t side) const {
    const auto& w = m_W;
    typDateParts p;
    const int32_t k = w.HolidayRow - 1;
    if (k >= 0 && k < w.Cnt[3]) {
        const typHolidayTimer& h = w.HolidayTimer[gfn_Index(k)];
        p = gfn_SplitDate(side == 0 ? h.StrDate : h.EndDate);
    }
    if (!p.Valid) {
        const LocalDateTime now = gfn_Clock().Now();
        p = {now.Year, now.Month, now.Day, true};
    }
    if (p.Year < w.FirstYear) {
        return {w.FirstYear, 1, 1, true};
    }
    if (p.Year > w.FirstYear + kYearSpan) {
        return {w.FirstYear + kYearSpan, 12, 31, true};
    }
    return p;
}
