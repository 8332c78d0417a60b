/*
 * Reads and reshapes short display texts, counts change flags and finds where a zone line starts.
 * The time routines share one splitter, which takes the hour from the front of the text and the
 * minute from its end; they turn that pair into a slot number or a new four-digit text. Caption
 * cutting steps through UTF-8 bytes but measures in UTF-16 units. The line lookup reads
 * g_SfSlotTbl, so a topology must be loaded first. Work that may fail runs in a guard, whose
 * second argument is the result after a failure.
 */
#include "data/model/TextUtil.h"

#include <cmath>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Checked.h"
#include "data/model/SfModules.h"
#include "data/model/Topology.h"
#include "data/model/ViewPorts.h"

namespace {

// The leading number of a text piece, 0 when it does not begin with one (blanks skipped, an
// optional sign).
int32_t LeadingDigitsValue(const std::string& piece) {
    std::size_t i = 0;
    while (i < piece.size() && piece[i] == ' ') {
        ++i;
    }
    int32_t sign = 1;
    if (i < piece.size() && (piece[i] == '-' || piece[i] == '+')) {
        sign = piece[i] == '-' ? -1 : 1;
        ++i;
    }
    // No overflow check is made here: SplitTime passes pieces of at most two characters, so the
    // value stays within 99.
    int32_t value = 0;
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) {
        value = value * 10 + (piece[i] - '0');
    }
    return sign * value;
}

struct HourMinute {
    int32_t hour;
    int32_t minute;
};

HourMinute SplitTime(const std::string& text) {
    // "0930" gives 9 and 30. The two pieces overlap in texts shorter than four characters, so
    // "930" gives 93 and 30; an empty text gives 0 and 0. Ranges are not checked.
    const std::size_t take = std::min<std::size_t>(2, text.size());
    return {LeadingDigitsValue(text.substr(0, take)),
            LeadingDigitsValue(text.substr(text.size() - take))};
}

// Bytes of a UTF-8 lead byte's character, and its UTF-16 code units.
std::size_t CharBytes(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xF0) {
        return 4;
    }
    return lead >= 0xE0 ? 3 : 2;
}

// The "0#" format: at least two digits, a leading zero below 10.
std::string TwoDigits(int32_t v) {
    std::string s = std::to_string(v);
    return v >= 0 && v < 10 ? "0" + s : s;
}

}  // namespace

int32_t gfn_GetTimeGroup(const std::string& text, int16_t endFlag) {
    return gfn_Guard("gfn_GetTimeGroup", int32_t{0}, [&] {
        auto [hour, minute] = SplitTime(text);
        // An end on the full hour is rewritten as minute 60 of the hour before, so "0100" ends in
        // slot 3 and "2400" in slot 95. "0000" has no hour to borrow from and stays in slot 0.
        if (endFlag == 1 && hour > 0 && minute == 0) {
            hour -= 1;
            minute = 60;
        }
        int32_t quarter = 0;
        for (int32_t threshold : {15, 30, 45, 60}) {
            // For an end time each threshold moves up one minute: "0015" as a start passes 15 and
            // gives slot 1, as an end it misses 16 and gives slot 0.
            if (minute >= threshold + endFlag) {
                ++quarter;
            }
        }
        return hour * 4 + quarter;
    });
}

std::string gfn_EdtTimeData(const std::string& text) {
    return gfn_Guard("gfn_EdtTimeData", std::string{}, [&] {
        auto [hour, minute] = SplitTime(text);
        minute += 1;
        if (minute >= 60) {
            hour += 1;
            minute -= 60;
        }
        // "2359" becomes "2400", and "2400" itself stays there instead of becoming "2401".
        if (hour >= 24) {
            hour = 24;
            minute = 0;
        }
        return TwoDigits(hour) + TwoDigits(minute);
    });
}

int16_t gfn_ChkTmrAbi(int32_t code) {
    return (code == 2 || code == 3) ? kFalse : kTrue;
}

int16_t gfn_TimerAbiIdx(int32_t code, int32_t BasePtnID) {
    // This case must come before the general one, which would return 3 for the same code.
    if (code == 3 && BasePtnID == 0) {
        return 8;
    }
    return code >= 0 && code <= 9 ? static_cast<int16_t>(code) : int16_t{-1};
}

std::string gfn_GetCutName(const std::string& text, int16_t byteCount) {
    return gfn_Guard("gfn_GetCutName", std::string{}, [&] {
        // Walk the characters, counting two bytes per UTF-16 code unit; a character outside
        // the basic plane takes two units and is never split.
        std::size_t units = 0;
        // Byte position of the first character that no longer fits; it is set once, and the walk
        // goes on because the full length decides whether to cut at all.
        std::size_t cut = std::string::npos;
        // With byteCount 6 three units are kept: "ABCDE" becomes "ABC...", while "ABC" measures
        // exactly 6 and is returned whole. An odd count rounds down here.
        const std::size_t keepUnits = byteCount < 0 ? 0 : static_cast<std::size_t>(byteCount / 2);
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t len = CharBytes(static_cast<unsigned char>(text[i]));
            const std::size_t charUnits = len == 4 ? 2 : 1;
            if (cut == std::string::npos && units + charUnits > keepUnits) {
                cut = i;
            }
            units += charUnits;
            i += len;
        }
        if (static_cast<int64_t>(units * 2) <= byteCount) {
            return text;
        }
        return text.substr(0, cut == std::string::npos ? text.size() : cut) + "...";
    });
}

int16_t gfn_ChkNumeric(const std::string& text) {
    if (text.empty()) {
        return kFalse;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return kFalse;
        }
    }
    return kTrue;
}

int32_t gfn_GetChgCnt(std::span<const int16_t> flags, int16_t last) {
    return gfn_Guard("gfn_GetChgCnt", int32_t{0}, [&] {
        int32_t count = 0;
        // The index last is included, so a negative last counts nothing. The wider counter lets
        // the loop end even when last is 32767.
        for (int32_t i = 0; i <= last; ++i) {
            if (gfn_At(flags, i) == kTrue) {
                ++count;
            }
        }
        return count;
    });
}

void gsb_DspFileName(const std::string& path) {
    gsb_Guard("gsb_DspFileName", [&] {
        // The project paths of this platform use slashes; a backslash still separates too.
        const std::size_t slash = path.find_last_of("/\\");
        gsb_SetStatusPanelText(3, slash == std::string::npos ? path : path.substr(slash + 1));
    });
}

int32_t gfn_GetVLineParam(int32_t SFId, int32_t SFSlotNo, int32_t SSNo, int16_t& visible) {
    // Set ahead of the guard so that the caller has a defined value even when the lookup fails.
    visible = kTrue;
    return gfn_Guard("gfn_GetVLineParam", int32_t{0}, [&]() -> int32_t {
        // A slot missing from the table has no line of its own to hang from.
        const int16_t n = fn_FindSFSlotIdx(g_SfSlotTbl, SFId, SFSlotNo);
        if (n < 0) {
            return 0;
        }
        if (gfn_IsAmpModule(gfn_At(g_SfSlotTbl, n).Module) && SSNo == 1) {
            visible = kFalse;
            return 0;
        }
        // The rows are ordered by unit and slot, so walking down from the slot's own row meets the
        // nearest amplifier module first.
        for (int32_t i = n; i >= 0; --i) {
            const typSfSlot& slot = g_SfSlotTbl[static_cast<std::size_t>(i)];
            if (gfn_IsAmpModule(slot.Module)) {
                const int16_t ctl = gfn_GetZoneImgIndex(slot.SFId, slot.SFSlotNo, 1);
                const double y = std::nearbyint(static_cast<double>(gfn_ZoneLineY1(ctl)));
                // Converting a double outside the int32_t range is undefined in C++, so the range
                // is tested before the cast.
                if (y < INT32_MIN || y > INT32_MAX) {
                    gsb_ThrowOverflow();
                }
                return static_cast<int32_t>(y);
            }
        }
        return 0;
    });
}
