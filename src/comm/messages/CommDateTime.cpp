/*
 * Converts between digit texts and the single bytes of a message date or time. sb_CnvDate and
 * sb_CnvTime cut fixed-width fields out of the text, and each field passes through gfn_FieldValue
 * and a range check before it becomes a byte. A failed check throws inside the guard, which ends
 * the conversion at that field. fn_GetDate and fn_GetTime go the other way and join zero-padded
 * numbers.
 */
#include "comm/messages/CommDateTime.h"

#include <cstdint>
#include <cstdio>

#include "data/app/Guard.h"
#include "platform/RuntimeFault.h"

namespace {

// The characters at 1-based positions first to first + width - 1, fewer at the end.
std::string fn_Field(const std::string& text, size_t first, size_t width) {
    // Without this test substr would throw for a start beyond the end. The empty text is later
    // read as 0, so "0830" has 0 seconds.
    if (first - 1 >= text.size()) {
        return "";
    }
    return text.substr(first - 1, width);
}

int64_t fn_FieldIn(const std::string& text, size_t first, size_t width, int64_t max) {
    const int64_t v = gfn_FieldValue(fn_Field(text, first, width));
    // Callers must run under a guard, since a value outside 0 to max is thrown, not clipped.
    if (v < 0 || v > max) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return v;
}

uint8_t fn_ByteField(const std::string& text, size_t first) {
    return static_cast<uint8_t>(fn_FieldIn(text, first, 2, 255));
}

std::string fn_Padded(int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

}  // namespace

int64_t gfn_FieldValue(const std::string& text) {
    int64_t whole = 0;
    std::string fraction;
    bool negative = false;
    bool seenSign = false;
    bool seenDigit = false;
    bool seenPoint = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        if ((c == '+' || c == '-') && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            negative = c == '-';
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (seenPoint) {
                fraction += c;
            } else if (whole < INT32_MAX) {
                // Digits stop counting once whole reaches INT32_MAX, so the 64-bit value cannot
                // overflow on a long text.
                whole = whole * 10 + (c - '0');
            }
        } else {
            break;
        }
    }
    // Round the fraction: above one half up, exactly one half to the even neighbour.
    const size_t nonZero = fraction.find_first_not_of('0', 1);
    // With the sign put on last, "2.5" gives 2, "3.5" gives 4, "2.51" gives 3 and "-3.5" gives -4.
    if (!fraction.empty() && fraction[0] >= '5') {
        const bool exactHalf = fraction[0] == '5' && nonZero == std::string::npos;
        if (!exactHalf || whole % 2 == 1) {
            ++whole;
        }
    }
    return negative ? -whole : whole;
}

void sb_CnvDate(const std::string& text, typCommDateTime& rec) {
    gsb_Guard("sb_CnvDate", [&] {
        const int64_t year = fn_FieldIn(text, 1, 4, 65535);
        // 2024 splits into 7 and 232, as 7 * 256 + 232 = 2024.
        rec.YearH = static_cast<uint8_t>(year / 256);
        rec.YearL = static_cast<uint8_t>(year % 256);
        rec.Month = fn_ByteField(text, 5);
        rec.Day = fn_ByteField(text, 7);
        rec.Hour = fn_ByteField(text, 9);
        rec.Minute = fn_ByteField(text, 11);
        rec.Second = fn_ByteField(text, 13);
    });
}

void sb_CnvTime(const std::string& text, typCommDateTime& rec) {
    gsb_Guard("sb_CnvTime", [&] {
        rec.Hour = fn_ByteField(text, 1);
        rec.Minute = fn_ByteField(text, 3);
        rec.Second = fn_ByteField(text, 5);
    });
}

std::string fn_GetDate(uint8_t yearH, uint8_t yearL, uint8_t month, uint8_t day) {
    return gfn_Guard("fn_GetDate", std::string(), [&] {
        // A high byte of 128 starts at 32768, one above the signed 16-bit range.
        if (yearH >= 128) {
            throw RuntimeFault(kFaultOverflow, "Overflow");
        }
        return fn_Padded(yearH * 256 + yearL, 4) + fn_Padded(month, 2) + fn_Padded(day, 2);
    });
}

std::string fn_GetTime(uint8_t hour, uint8_t minute, uint8_t second) {
    std::string text = fn_Padded(hour, 2) + fn_Padded(minute, 2);
    if (second != 255) {
        text += fn_Padded(second, 2);
    }
    return text;
}
