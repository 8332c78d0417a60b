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

// A box's value as the time reads it: at most two digits.
std::string BoxValue(const std::string& text) {
    return gfn_TwoDigits(DigitsOnly(text).substr(0, 2));
}

bool Is2400(const std::string& hhmm) {
    return hhmm == "2400";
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

bool gfn_ValidHhmm(const std::string& hhmm) {
    if (hhmm.size() != 4 || DigitsOnly(hhmm).size() != 4) {
        return false;
    }
    const int hour = std::stoi(hhmm.substr(0, 2));
    const int minute = std::stoi(hhmm.substr(2, 2));
    return hour <= 23 && minute <= 59;
}

typTimeKey gfn_TimeKeyFilter(const std::string& text, int32_t selStart, int32_t selLength,
                             int32_t key, int16_t box, const std::string& other) {
    typTimeKey out;
    if (key == 8) {
        out.Pass = true;
        return out;
    }
    if (key == 13) {
        return out;
    }
    const auto len = static_cast<int32_t>(text.size());
    const int32_t start = std::clamp(selStart, 0, len);
    const int32_t end = std::clamp(start + std::max(selLength, 0), start, len);
    std::string rest = text.substr(0, static_cast<std::size_t>(start)) +
                       text.substr(static_cast<std::size_t>(end));
    if (rest.size() > 1 || key < '0' || key > '9') {
        return out;
    }
    rest.insert(
        static_cast<std::size_t>(std::min<int32_t>(start, static_cast<int32_t>(rest.size()))), 1,
        static_cast<char>(key));
    const std::string time = box == kTimeBoxHour ? gfn_TwoDigits(rest) + BoxValue(other)
                                                 : BoxValue(other) + gfn_TwoDigits(rest);
    if (gfn_ValidHhmm(time)) {
        out.Pass = true;
        return out;
    }
    if (time.substr(0, 2) == "24") {
        out.MinuteTo00 = true;
        out.Pass = box == kTimeBoxHour;  // "24" followed by minutes 00 is 2400
    }
    return out;
}

typTimeChange gfn_TimeChangeRule(const std::string& hour, const std::string& minute, int16_t box) {
    typTimeChange out;
    out.Hour = hour;
    out.Minute = minute;
    std::string& changed = box == kTimeBoxHour ? out.Hour : out.Minute;
    // Pasted text keeps its first two digits only.
    if (DigitsOnly(changed) != changed || changed.size() > 2) {
        changed = DigitsOnly(changed).substr(0, 2);
    }
    if (changed.empty()) {
        changed = "00";
        out.SelectAll = true;
    }
    const std::string otherValue = BoxValue(box == kTimeBoxHour ? out.Minute : out.Hour);
    auto build = [&] {
        return box == kTimeBoxHour ? gfn_TwoDigits(changed) + otherValue
                                   : otherValue + gfn_TwoDigits(changed);
    };
    out.Time = build();
    if (!gfn_ValidHhmm(out.Time) && !Is2400(out.Time)) {
        changed = "00";
        out.SelectAll = true;
        out.Time = build();
    }
    const int limit = box == kTimeBoxHour ? 2 : 5;
    if (changed.size() == 2) {
        out.SelectAll = true;
    } else if (std::stoi(changed) > limit) {
        changed = gfn_TwoDigits(changed);
        out.SelectAll = true;
    }
    return out;
}
