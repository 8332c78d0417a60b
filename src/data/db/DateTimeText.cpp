/*
 * Cuts stored digit texts into pieces joined by separators for showing, and formats the program
 * clock's current time. The append functions do the cutting through one shared helper; the
 * functions that return a string wrap them in a guard.
 */
#include "data/db/DateTimeText.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/db/TextChars.h"
#include "platform/Clock.h"

namespace {

// The pieces (start from 1, length, in characters as gfn_CharMid counts them) of text joined
// by sep. Stored dates and times are digits, whose characters are their bytes.
void sb_AppendPieces(std::string& out, const std::string& text, char sep,
                     std::initializer_list<std::pair<size_t, size_t>> pieces) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    for (const auto& [start, len] : pieces) {
        // The separator depends on the piece's position, not on whether text is left, so "2024" as
        // a date becomes "2024//".
        if (start > 1) {
            out += sep;
        }
        // Bytes equal characters only in pure ASCII; other text goes through gfn_CharMid so that
        // no character is split.
        if (!ascii) {
            out += gfn_CharMid(text, start, len);
        } else if (start - 1 < text.size()) {
            // The test above keeps the subtraction from wrapping, and min shortens the last piece:
            // "091" gives "09:1".
            out.append(text.data() + start - 1, std::min(len, text.size() - (start - 1)));
        }
    }
}

}  // namespace

void gsb_AppendStrDate(std::string& out, const std::string& text) {
    sb_AppendPieces(out, text, '/', {{1, 4}, {5, 2}, {7, 2}});
}

void gsb_AppendStrTime(std::string& out, const std::string& text, int16_t secFlag) {
    if (secFlag == kTrue) {
        sb_AppendPieces(out, text, ':', {{1, 2}, {3, 2}, {5, 2}});
    } else {
        sb_AppendPieces(out, text, ':', {{1, 2}, {3, 2}});
    }
}

std::string gfn_CnvStrToDate(const std::string& text) {
    return gfn_Guard("gfn_CnvStrToDate", std::string(), [&] {
        std::string shown;
        gsb_AppendStrDate(shown, text);
        return shown;
    });
}

std::string gfn_CnvStrToTime(const std::string& text, int16_t secFlag) {
    return gfn_Guard("gfn_CnvStrToTime", std::string(), [&] {
        std::string shown;
        gsb_AppendStrTime(shown, text, secFlag);
        return shown;
    });
}

std::string gfn_NowShown() {
    // Read once, so date and time belong to the same moment.
    const LocalDateTime now = gfn_Clock().Now();
    char buf[32];
    // The remainders bound each field's width, so the text always fits buf; a year 12024 would
    // show as 2024.
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d", now.Year % 10000, now.Month % 100,
                  now.Day % 100, now.Hour % 100, now.Minute % 100);
    return buf;
}

std::string gfn_TodayText() {
    const LocalDateTime now = gfn_Clock().Now();
    char buf[16];
    // Eight digits and the terminator take 9 of the 16 bytes, in the form gsb_AppendStrDate cuts.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", now.Year % 10000, now.Month % 100,
                  now.Day % 100);
    return buf;
}
