#include "settings/timer/TimerEntry.h"

#include <algorithm>
#include <cctype>

namespace {

std::string DigitsOnly(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string gfn_TwoDigits(const std::string& digits) {
    std::string d = DigitsOnly(digits);
    // Leading zeros beyond two digits carry no value ("007" is 7).
    while (d.size() > 2 && d.front() == '0') {
        d.erase(0, 1);
    }
    if (d.size() < 2) {
        d.insert(0, 2 - d.size(), '0');
    }
    return d;
}

bool gfn_TimeKeyFilter(const std::string& text, int32_t selStart, int32_t selLength, int32_t key) {
    if (key == 8) {
        return true;
    }
    if (key < '0' || key > '9') {
        return false;
    }
    const auto len = static_cast<int32_t>(text.size());
    const int32_t start = std::clamp(selStart, 0, len);
    const int32_t end = std::clamp(start + std::max(selLength, 0), start, len);
    return len - (end - start) < 2;
}

typTimePartFault gfn_CheckTimeBoxes(const std::string& hour, const std::string& minute) {
    // An event may end at 24:00, the end of the day.
    return gfn_CheckHourMinute(hour, minute, 24);
}

typTimeChange gfn_TimeChangeRule(const std::string& hour, const std::string& minute, int16_t box) {
    typTimeChange out;
    // A full box is selected, so that the next key replaces both characters.
    out.SelectAll = (box == kTimeBoxHour ? hour : minute).size() == 2;
    out.ToMinute = box == kTimeBoxHour && out.SelectAll;
    if (!gfn_CheckTimeBoxes(hour, minute).Found()) {
        out.Time = gfn_PaddedTimePart(hour) + gfn_PaddedTimePart(minute);
    }
    return out;
}
