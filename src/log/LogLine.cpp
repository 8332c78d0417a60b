/*
 * Builds a record's eight texts in one string and notes where each ends. The export uses that
 * string directly, while the grid has it cut at the noted ends, so both show the same texts. Two
 * separate formatters show the raw data bytes as hexadecimal and as characters.
 */
#include "log/LogLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/db/TextChars.h"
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
        // Three-byte UTF-8: 0xB1 gives U+FF71, written EF BD B1.
        return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                static_cast<char>(0x80 | (cp & 0x3F))};
    }
    return {};
}

}  // namespace

typLogLine gfn_LogLineTexts(const typLog& rec, int32_t number) {
    clsLogLineWriter writer;
    return writer.Line(rec, number);
}

void clsLogLineWriter::Append(std::string& out, const typLog& rec, int32_t number) {
    // out may already hold earlier records, so ends count from this record's start.
    const size_t start = out.size();
    const auto end = [&](size_t field) {
        m_Ends[field] = out.size() - start;
        out += ',';
    };
    // Twelve characters hold any int32_t, sign included; to_chars writes no terminator, so its end
    // pointer bounds the append.
    char buf[12];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, number).ptr);
    end(0);
    // yyyy/mm/dd and hh:mm:ss from the stored yyyymmdd and hhmmss.
    gsb_AppendStrDate(out, rec.LogDate);
    end(1);
    gsb_AppendStrTime(out, rec.LogTime, kTrue);
    end(2);
    gsb_AppendLogInf(out, rec.LogMvMode, 0);
    end(3);
    gsb_AppendLogInf(out, rec.LogCode, 1);
    end(4);
    // This call writes the comma after field 5 itself and returns its offset, so end(5) must not
    // be called. The name text waits in m_Name until the comma of field 6 is out.
    m_Ends[5] = gfn_AppendAddInf(rec.LogData, out, m_Name) - start;
    end(6);
    out += m_Name;
    end(7);
}

const typLogLine& clsLogLineWriter::Line(const typLog& rec, int32_t number) {
    m_Text.clear();
    Append(m_Text, rec, number);
    size_t from = 0;
    for (size_t i = 0; i < m_Line.size(); ++i) {
        // Cutting by the noted ends keeps a comma inside a name in its field. For number 12 the
        // first end is 2, so the date starts at 3, past the comma.
        m_Line[i].assign(m_Text, from, m_Ends[i] - from);
        from = m_Ends[i] + 1;
    }
    return m_Line;
}

std::string fn_BldDataStr(const std::array<uint8_t, 9>& data) {
    return gfn_Guard("fn_BldDataStr", std::string(), [&] {
        std::string text;
        // The array has nine bytes; the last, index 8, is not shown.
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
            // 0x00 and 0x08 need this test, as fn_Cp932Char would return them as they are; it
            // already gives nothing for 0x80 to 0x8F.
            const bool hidden = b == 0x00 || b == 0x08 || (b >= 0x80 && b <= 0x8F);
            const std::string c = hidden ? std::string() : fn_Cp932Char(b);
            text += c.empty() ? kNoChar : c;
        }
        return text;
    });
}
