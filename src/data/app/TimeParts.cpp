/*
 * Reads the typed parts of a date or time as numbers and checks them against ranges.
 * gfn_TimePartNumber does the reading for all the checks, and its -1 for unusable text is what
 * lets them treat such text as out of range.
 */
#include "data/app/TimeParts.h"

#include <array>

namespace {

// Indexed by enmTimePart, so the rows keep its order; kPartNone has no row, and at() throws for
// it.
constexpr std::array<std::pair<int, int>, 5> kPartRanges = {
    {{2002, 2999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}}};

}  // namespace

int gfn_TimePartNumber(const std::string& text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) {
        return -1;
    }
    // Nothing guards against overflow but maxDigits, which must stay at 9 or less for a 32-bit
    // int.
    int value = 0;
    for (const char c : text) {
        // Digits of the ASCII range only: a part is typed, not read in a locale.
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string gfn_PaddedTimePart(const std::string& text) {
    return text.size() == 1 && gfn_TimePartNumber(text) >= 0 ? "0" + text : text;
}

std::pair<int, int> gfn_TimePartRange(enmTimePart part) {
    return kPartRanges.at(static_cast<std::size_t>(part));
}

typTimePartFault gfn_CheckTimePart(enmTimePart part, const std::string& text, int low, int high,
                                   std::size_t maxDigits) {
    const int value = gfn_TimePartNumber(text, maxDigits);
    // Text that is no number arrives as -1 and fails here as long as low is not negative.
    if (value < low || value > high) {
        return {part, low, high};
    }
    return {};
}

typTimePartFault gfn_CheckHourMinute(const std::string& hour, const std::string& minute,
                                     int lastHour) {
    if (typTimePartFault fault = gfn_CheckTimePart(kPartHour, hour, 0, lastHour); fault.Found()) {
        return fault;
    }
    // 24:00 is the end of the day; no minute follows it.
    const bool after24 = gfn_TimePartNumber(hour) == 24;
    typTimePartFault fault = gfn_CheckTimePart(kPartMinute, minute, 0, after24 ? 0 : 59);
    fault.AfterHour24 = fault.Found() && after24;
    return fault;
}
