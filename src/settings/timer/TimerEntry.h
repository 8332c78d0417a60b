#pragma once
// The rules of the four two-digit boxes of the event time entry (start hour and minute, end
// hour and minute), without widgets. A time is "hhmm" from "0000" to "2359", or "2400".
//
// A box holds what the user typed or pasted, at most two characters, and nothing is put back
// behind the user's back. The change rule runs on every change of a box's text: an hour
// holding two characters is whole and the keys go on to its minute, as the time picker's do
// (ui/common/TimePicker.h), so "2430" typed into the start hour gives 24:30; a minute holding
// two characters is selected, so the next key replaces both; a single digit gets its leading
// zero when the box is left ("3" -> "03"), not before, so that "30" typed into an hour stays
// "30". The pair's time follows the boxes whenever they form one; while they do not,
// the event keeps the last time they formed, and the end of the entry refuses the box that
// holds no number of its range, with that range (CheckTimeBoxes, by the rule of
// data/app/TimeParts.h with hours to 24):
//
//     hour "", key '2' -> "2"          hour "2", key '5' -> "25": refused at the end, 0 to 24
//     hour "24", minute "30"  -> the minute is refused: after hour 24 only 00
//     hour "15" (no selection), key '1' -> refused: the box is full
#include <cstdint>
#include <string>

#include "data/app/TimeParts.h"

enum enmTimeBox : int16_t { kTimeBoxHour = 0, kTimeBoxMinute = 1 };

// "0#": a number or a text of digits as at least two digits ("7" -> "07", "" -> "00").
std::string gfn_TwoDigits(const std::string& digits);

// The key filter of a box holding text with selection [selStart, selStart + selLength): a
// digit passes while the box keeps at most two characters; any other letter is refused as it
// is typed (the box hands a full-width digit on as its narrow one, platform/NarrowForms.h).
// Backspace (8) passes; Enter (13) is refused.
bool gfn_TimeKeyFilter(const std::string& text, int32_t selStart, int32_t selLength, int32_t key);

struct typTimeChange {
    bool SelectAll = false;  // the changed box's whole text is selected
    bool ToMinute = false;   // the changed box is a whole hour: the keys go on to its minute
    std::string Time;        // the pair's time, "hhmm"; empty while the boxes form none
};

// The change rule after box `box` of a pair changed to the given texts, which it keeps.
typTimeChange gfn_TimeChangeRule(const std::string& hour, const std::string& minute, int16_t box);

// The box of a pair (kPartHour or kPartMinute) that holds no number of its range, with that
// range; none when the pair forms a time. The hour's range is 0 to 24; after hour 24 the
// minute's is 0 to 0.
typTimePartFault gfn_CheckTimeBoxes(const std::string& hour, const std::string& minute);
