/*
 * Converts between the eight-character date texts of the records and their numbers, and fits the
 * day lists that show them. Parsing gives -1 for a part that is too short or not all digits, and
 * gfn_SplitDate passes the parts to gfn_IsRealDate, whose answer becomes the Valid flag that
 * gfn_FirstListYear relies on. The functions share no state, so they can be called in any order.
 */
#include "settings/timer/TimerCalendar.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// The number of characters [from, from + len) of text; -1 unless they are all digits.
int32_t DigitsValue(const std::string& text, std::size_t from, std::size_t len) {
    if (text.size() < from + len) {
        return -1;
    }
    int32_t n = 0;
    for (std::size_t i = from; i < from + len; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c) == 0) {
            return -1;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string TwoDigits(int32_t n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

bool gfn_IsRealDate(int32_t year, int32_t month, int32_t day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= gfn_DaysInMonth(year, month);
}

typDateParts gfn_SplitDate(const std::string& text) {
    typDateParts p;
    p.Year = DigitsValue(text, 0, 4);
    p.Month = DigitsValue(text, 4, 2);
    p.Day = DigitsValue(text, 6, 2);
    // The parts stay filled when the date is not real: "20040231" gives 2004, 2, 31 with Valid
    // false, so a caller can still show the year and month.
    p.Valid = gfn_IsRealDate(p.Year, p.Month, p.Day);
    return p;
}

std::string gfn_DateText(int32_t year, int32_t month, int32_t day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
    return buf;
}

int32_t gfn_FirstListYear(int32_t thisYear, const std::vector<typHolidayTimer>& programs,
                          int32_t count) {
    int32_t first = thisYear;
    // A negative count becomes 0 here, since the cast to an unsigned size would turn it into a
    // huge one.
    const auto n = static_cast<std::size_t>(std::max<int32_t>(count, 0));
    for (std::size_t k = 0; k < n && k < programs.size(); ++k) {
        const typDateParts p = gfn_SplitDate(programs[k].StrDate);
        if (p.Valid) {
            first = std::min(first, p.Year);
        }
    }
    return first;
}

typDayList gfn_FitDayList(typDayList list, int32_t year, int32_t month, bool keep) {
    const int32_t last = gfn_DaysInMonth(year, month);
    const int32_t oldCount = list.Count;
    // Going down lets a kept selection slide one day per step: 31 days with Sel 30, fitted to a
    // 28-day month, pass d = 31, 30, 29 and end with Count 28 and Sel 27. Without keep the first
    // hit sets -1, which matches no later step.
    for (int32_t d = oldCount; d >= 29; --d) {
        if (d <= last) {
            continue;
        }
        if (list.Sel == d - 1) {
            list.Sel = keep ? d - 2 : -1;
        }
        --list.Count;
    }
    if (list.Count == oldCount) {
        list.Count = std::max(list.Count, last);
    }
    return list;
}

std::string gfn_SummerDateEdit(const std::string& old, int32_t month, int32_t day) {
    const std::string tail = old.size() >= 12 ? old.substr(8, 4) : std::string("0000");
    return gfn_DateText(kSummerYear, month, day) + tail;
}

std::string gfn_SummerHourEdit(const std::string& old, int32_t hour) {
    std::string head = old.substr(0, std::min<std::size_t>(old.size(), 8));
    // A short old text is filled with zeros so that the hour still lands on characters 9 and 10:
    // "2004" becomes "20040000" before the hour is added.
    head.resize(8, '0');
    return head + TwoDigits(hour) + "00";
}

int32_t gfn_SummerHour(const std::string& text) {
    const int32_t h = DigitsValue(text, 8, 2);
    return h >= 0 && h <= 23 ? h : -1;
}
