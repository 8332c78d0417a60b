/*
 * Works out, for a typed character or a deletion, the volume that the box's text would then stand
 * for, or nothing when the edit is refused. Both entry points build or take the whole resulting
 * text and hand it to one range check, so keys and deletions obey the same limits. No state is
 * kept between calls.
 */
#include "settings/vol/VolKeyFilter.h"

#include <cctype>

namespace {

// An optional leading minus followed by one or more digits, within the range.
std::optional<int32_t> fn_RangeValue(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // An empty text or a lone minus has no digits and gives nothing; both callers deal with a lone
    // minus before they get here.
    if (text.size() == start || text.size() > 3) {
        return std::nullopt;
    }
    int32_t magnitude = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (text[i] - '0');
    }
    const int32_t value = start == 1 ? -magnitude : magnitude;
    if (value < kInitVolMin || value > kInitVolMax) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int32_t> gfn_VolKeyValue(const std::string& text, int32_t selStart, int32_t selLen,
                                       char ch) {
    const auto size = static_cast<int32_t>(text.size());
    // The selection must lie inside the text, or the substr calls below could throw.
    if (selStart < 0 || selLen < 0 || selStart + selLen > size) {
        return std::nullopt;
    }
    const auto s = static_cast<std::size_t>(selStart);
    // The key replaces the selection: with "-15", start 1, length 2 and key '7', rest is "-" and
    // the candidate "-7".
    const std::string rest = text.substr(0, s) + text.substr(s + static_cast<std::size_t>(selLen));
    const bool minus = ch == '-' || rest.find('-') != std::string::npos;
    if (static_cast<int32_t>(rest.size()) >= (minus ? 3 : 2)) {
        return std::nullopt;
    }
    if (ch != '-' && std::isdigit(static_cast<unsigned char>(ch)) == 0) {
        return std::nullopt;
    }
    if ((s == 0 && rest == "-") || (ch == '-' && s != 0)) {
        return std::nullopt;
    }
    std::string candidate = rest;
    candidate.insert(s, 1, ch);
    // A lone minus is tested as "-0", so it passes with the value 0.
    return fn_RangeValue(candidate == "-" ? "-0" : candidate);
}

std::optional<int32_t> gfn_VolDeletionValue(const std::string& text) {
    if (text.empty() || text == "-") {
        return 0;
    }
    return fn_RangeValue(text);
}
