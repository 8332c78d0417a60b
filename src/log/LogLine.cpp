#include "log/LogLine.h"

#include <cstdio>

#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "log/LogDecode.h"

namespace {

// U+FF65 HALFWIDTH KATAKANA MIDDLE DOT.
const std::string kNoChar = "\xEF\xBD\xA5";

// A single CP932 byte that stands for a character on its own, in UTF-8; empty when it does
// not (lead bytes 0x81-0x9F and 0xE0-0xFC, undefined 0x80, 0xA0, 0xFD-0xFF).
std::string fn_Cp932Char(uint8_t b) {
    if (b < 0x80) {
        return std::string(1, static_cast<char>(b));
    }
    if (b >= 0xA1 && b <= 0xDF) {
        // Half-width katakana: U+FF61 to U+FF9F.
        const unsigned cp = 0xFF61u + (b - 0xA1u);
        return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                static_cast<char>(0x80 | (cp & 0x3F))};
    }
    return {};
}

}  // namespace

typLogLine gfn_LogLineTexts(const typLog& rec, int32_t number) {
    typLogLine line;
    std::array<std::string, 2> texts;
    line[0] = std::to_string(number);
    line[1] = gfn_CnvStrToDate(rec.LogDate);
    line[2] = gfn_CnvStrToTime(rec.LogTime, -1);
    line[3] = gfn_SetLogInf(rec.LogMvMode, 0);
    line[4] = gfn_SetLogInf(rec.LogCode, 1);
    line[5] = gfn_SprAddInf(rec.LogData, texts);
    line[6] = texts[0];
    line[7] = texts[1];
    return line;
}

std::string fn_BldDataStr(const std::array<uint8_t, 9>& data) {
    return gfn_Guard("fn_BldDataStr", std::string(), [&] {
        std::string text;
        for (size_t i = 0; i < 8; ++i) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(data[i]));
            text += (i == 0 ? "" : " ") + std::string(buf);
        }
        return text;
    });
}

std::string fn_BldChrDataStr(const std::array<uint8_t, 9>& data) {
    return gfn_Guard("fn_BldChrDataStr", std::string(), [&] {
        std::string text;
        for (size_t i = 0; i < 8; ++i) {
            const uint8_t b = data[i];
            const bool hidden = b == 0x00 || b == 0x08 || (b >= 0x80 && b <= 0x8F);
            const std::string c = hidden ? std::string() : fn_Cp932Char(b);
            text += c.empty() ? kNoChar : c;
        }
        return text;
    });
}
