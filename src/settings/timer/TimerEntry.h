#pragma once
// The rules of the four two-digit boxes of the event time entry (start hour and minute, end
// hour and minute), without widgets. A time is "hhmm" from "0000" to "2359", or "2400".
//
// The key filter decides on each typed character from the box's text and selection: at most
// two digits, and only a candidate that still makes a valid time with the other box of its
// pair; an hour of 24 passes and forces that pair's minute to "00":
//
//     hour "", key '2' -> passes        hour "2" (no selection), key '4' -> passes, minute "00"
//     hour "2", key '5' -> refused      hour "15" (no selection), key '1' -> refused
//
// The change rule runs on every change of a box's text (typed, pasted or composed text alike)
// and brings both boxes back to a valid pair: an empty or invalid box becomes "00"; a box
// holding two characters is selected, so the next digit replaces both; a first digit that no
// second digit can follow (above 2 for hours, above 5 for minutes) completes the box at once
// ("3" -> "03"). Text that is not two digits is cut to its digits first, so the time always
// stays a four-digit "hhmm".
#include <cstdint>
#include <string>

enum enmTimeBox : int16_t { kTimeBoxHour = 0, kTimeBoxMinute = 1 };

// "0#": a number or a text of digits as at least two digits ("7" -> "07", "" -> "00").
std::string gfn_TwoDigits(const std::string& digits);
// True when hhmm is a time 00:00 to 23:59.
bool gfn_ValidHhmm(const std::string& hhmm);

struct typTimeKey {
    bool Pass = false;
    bool MinuteTo00 = false;  // the pair's minute box becomes "00" (an hour of 24)
};

// The key filter of box `box` holding text with selection [selStart, selStart + selLength),
// other being the text of the pair's other box. Backspace (8) passes; Enter (13) is refused.
typTimeKey gfn_TimeKeyFilter(const std::string& text, int32_t selStart, int32_t selLength,
                             int32_t key, int16_t box, const std::string& other);

struct typTimeChange {
    std::string Hour;  // the texts the two boxes end with
    std::string Minute;
    bool SelectAll = false;  // the changed box's whole text is selected
    std::string Time;        // the pair's time, "hhmm"
};

// The change rule after box `box` of a pair changed to the given texts.
typTimeChange gfn_TimeChangeRule(const std::string& hour, const std::string& minute, int16_t box);
