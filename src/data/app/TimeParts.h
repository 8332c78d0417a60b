#pragma once
// The rule of a date or a time typed part by part into boxes: the clock to send of the
// options dialog, the event times of the timer dialog and the time picker of the supervision
// dialogs keep what the user typed and check it only where the entry ends.
//
// A part's text is its number when it holds digits and nothing else, one or two of them
// (a year four); a part of one digit shows its leading zero once the entry is left. The end
// of the entry names the first part, from the year to the minute, that holds no number of its
// range, with that range, so that the form can say which and give the part back to the user:
//
//     gfn_TimePartNumber("7")  7      "07" 7     "7x" -1    "" -1    "123" -1
//     gfn_PaddedTimePart("7")  "07"   "x" "x"    "25" "25"
//     gfn_CheckHourMinute("25", "00", 23)  ->  hour, 0 to 23
//     gfn_CheckHourMinute("24", "30", 24)  ->  minute, 0 to 0, after hour 24
//     gfn_CheckHourMinute("24", "00", 24)  ->  none: 24:00 ends the day
//
// The messages that name a range, and the refusal that gives the part back, are the widgets'
// (ui/common/TimePartRefusal.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

// The parts of a date and time, in the order an entry checks them.
enum enmTimePart : int16_t {
    kPartNone = -1,
    kPartYear,
    kPartMonth,
    kPartDay,
    kPartHour,
    kPartMinute
};

// The first part that holds no number of its range, with that range; Part kPartNone when the
// parts form a date or a time.
struct typTimePartFault {
    enmTimePart Part = kPartNone;
    int Low = 0;
    int High = 0;
    // The minute after hour 24, which ends the day: only 00 may follow (Low and High 0).
    bool AfterHour24 = false;

    bool Found() const { return Part != kPartNone; }
};

// The number a part's text holds: digits and nothing else, one to maxDigits of them; -1
// otherwise.
int gfn_TimePartNumber(const std::string& text, std::size_t maxDigits = 2);

// A part of one digit with its leading zero ("7" -> "07"); any other text as it is.
std::string gfn_PaddedTimePart(const std::string& text);

// The range a part takes: year 2002 to 2999 (the years the unit keeps), month 1 to 12, day
// 1 to 31 (a month's own days narrow it), hour 0 to 23, minute 0 to 59.
std::pair<int, int> gfn_TimePartRange(enmTimePart part);

// The fault of one part whose text holds no number of low to high (of at most maxDigits
// digits), or none.
typTimePartFault gfn_CheckTimePart(enmTimePart part, const std::string& text, int low, int high,
                                   std::size_t maxDigits = 2);

// The hour, then the minute, of a time: the hour 0 to lastHour (23, or 24 where 24:00 ends
// the day), the minute 0 to 59, and after hour 24 only 00.
typTimePartFault gfn_CheckHourMinute(const std::string& hour, const std::string& minute,
                                     int lastHour);
