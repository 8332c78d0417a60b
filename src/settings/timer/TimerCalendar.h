#pragma once
// Calendar rules of the timer dialog's holiday and summer-time pages, without widgets: real
// dates, the day list of a month, fitting a shown day list to a new year and
// month, the first year of the year lists, and the date texts the records hold (holiday
// dates yyyymmdd, summer-time moments yyyymmddhh00).
//
// A stored text need not be a real date (an old or damaged file): SplitDate says so, and
// the callers then show what they can and rewrite nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/SettingRecords.h"
#include "shell/OptionsModel.h"

// Summer-time dates written by a month or day edit carry this year (a leap year, so 29
// February can be chosen).
inline constexpr int32_t kSummerYear = 2004;
// The year lists run from the first list year F to F + kYearSpan.
inline constexpr int32_t kYearSpan = 20;

struct typDateParts {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    bool Valid = false;  // eight digits forming a real date
};

// A shown day list of Count items "01".."Count" with Sel selected (-1 none).
struct typDayList {
    int32_t Count = 0;
    int32_t Sel = -1;
};

// A real Gregorian date of the years 1 to 9999 (the month lengths are the options'
// gfn_DaysInMonth).
bool gfn_IsRealDate(int32_t year, int32_t month, int32_t day);

// The first eight characters of text as year, month and day.
typDateParts gfn_SplitDate(const std::string& text);
// yyyymmdd.
std::string gfn_DateText(int32_t year, int32_t month, int32_t day);

// The smaller of thisYear and the smallest start year of the first count programs, used or
// not; a start date that is no real date takes no part.
int32_t gfn_FirstListYear(int32_t thisYear, const std::vector<typHolidayTimer>& programs,
                          int32_t count);

// Fits a day list to year and month: days past the month's end go from the end down (a
// selected one moves to the day before it with keep, else leaves no selection), and a list
// that lost nothing grows up to the month's last day. A list shorter than 29 days only grows.
typDayList gfn_FitDayList(typDayList list, int32_t year, int32_t month, bool keep);

// A summer-time moment after a month or day edit: the year 2004, month and day, then the
// hour and "00" of the old text.
std::string gfn_SummerDateEdit(const std::string& old, int32_t month, int32_t day);
// After an hour edit: the old date, its year included, then hour as two digits and "00".
std::string gfn_SummerHourEdit(const std::string& old, int32_t hour);
// The hour of a summer-time moment (characters 9 and 10); -1 when they are no hour 0-23.
int32_t gfn_SummerHour(const std::string& text);
