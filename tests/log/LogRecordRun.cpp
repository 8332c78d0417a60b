/*
 * Turns arbitrary bytes into at most one row of log_tbl, reads the log back and runs every row
 * through the decoder. Start has to come before the first Feed and Stop after the last. All inputs
 * in between share one project file and one list of message boxes, so Feed empties the log before
 * an input and the boxes after it.
 */
#include "LogRecordRun.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "comm/CommState.h"
#include "comm/messages/UnitMsgs.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/tables/LogTable.h"
#include "log/LogLine.h"
#include "support/ProjectQuery.h"

namespace {

// Reads the input from its front; a spent input gives zeros.
class InputBytes {
  public:
    InputBytes(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    uint8_t Byte() { return m_Pos < m_Size ? m_Data[m_Pos++] : 0; }
    // The high byte comes first and is read in its own statement, because the order of two calls
    // within one expression is not fixed. FF FE gives -2.
    int16_t Word() {
        const uint8_t high = Byte();
        return static_cast<int16_t>(high << 8 | Byte());
    }
    int32_t Long() {
        const auto high = static_cast<uint16_t>(Word());
        // The low word passes through an unsigned type, or its sign would spread over the high
        // word: 00 01 FF FF gives 131071.
        return static_cast<int32_t>(static_cast<uint32_t>(high) << 16 |
                                    static_cast<uint16_t>(Word()));
    }
    // A text of a length byte and that many bytes, as an SQL literal of those bytes.
    std::string Text() {
        // Hex digits keep quotes, zero bytes and broken UTF-8 in the input from ending or changing
        // the SQL statement.
        std::string hex;
        // The length is a limit only: a length byte of 5 with two bytes left gives a text of two.
        for (uint8_t n = Byte(); n > 0 && m_Pos < m_Size; --n) {
            static const char digits[] = "0123456789ABCDEF";
            const uint8_t b = Byte();
            hex += digits[b >> 4];
            hex += digits[b & 15];
        }
        return "CAST(X'" + hex + "' AS TEXT)";
    }

  private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
};

}  // namespace

void LogRecordRun::Start() {
    // The test framework does not run this object itself, so the set-up is called by hand and a
    // failure is thrown.
    SetUp();
    if (Load() != 0 ||
        gfn_Newm_mdb(Folder.File("log.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        throw std::runtime_error("log-record run: set-up failed");
    }
}

bool LogRecordRun::fn_FromUnit(const uint8_t* data, size_t size) {
    g_RcvText.assign(data, data + size);
    g_RcvTextLen = static_cast<int16_t>(size);
    g_LogRecNo = 1;
    uint8_t code = 0;
    const bool taken = fn_SprLog(code);
    std::vector<typLog> rows;
    const int32_t count = gfn_LogSelectRs(rows, "");
    if (!taken) {
        // The select gives -1 for an empty log, which is what a refused text must leave behind.
        return count == -1;
    }
    // Byte 9 holds the mode in its upper half and the kind in its lower: 0x42 is mode 4, kind 2.
    // Bytes up to 17 are read from here on, so a text the parser takes must have at least 18.
    if (count != 1 || rows[0].Id != 1 || rows[0].LogMvMode != data[9] / 16 ||
        rows[0].LogCode != data[9] % 16) {
        return false;
    }
    for (size_t i = 0; i < 8; ++i) {
        if (rows[0].LogData[i] != data[10 + i]) {
            return false;
        }
    }
    return true;
}

void LogRecordRun::sb_FromFile(const uint8_t* data, size_t size) {
    InputBytes in(data, size);
    std::string values = std::to_string(in.Long());
    for (int i = 0; i < 10; ++i) {
        values += "," + std::to_string(in.Word());
    }
    // The date is read in its own statement so that it takes its bytes before the time does.
    const std::string date = in.Text();
    values += "," + date + "," + in.Text();
    gsb_ProjectExec(
        "INSERT OR IGNORE INTO log_tbl (Id, LogMvMode, LogCode, LogData0, LogData1, LogData2, "
        "LogData3, "
        "LogData4, LogData5, LogData6, LogData7, LogDate, LogTime) VALUES (" +
        values + ")");
}

bool LogRecordRun::Feed(const uint8_t* data, size_t size) {
    if (size == 0) {
        return true;
    }
    if (gfn_LogDeleteRs() != 0) {
        return false;
    }
    bool ok = true;
    if ((data[0] & 1) == 0) {
        ok = fn_FromUnit(data + 1, size - 1);
    } else {
        sb_FromFile(data + 1, size - 1);
    }
    // The viewer reads the log as it reads it from the file, and shows every row.
    std::vector<typLog> rows;
    // The result is not checked, since a refused input rightly leaves no rows.
    gfn_LogSelectRs(rows, "");
    int32_t number = 0;
    for (const typLog& rec : rows) {
        const typLogLine line = gfn_LogLineTexts(rec, ++number);
        // The decoder runs before ok is tested, so later rows are still decoded after a mismatch.
        ok = ok && line[0] == std::to_string(number);
        fn_BldDataStr(rec.LogData);
        fn_BldChrDataStr(rec.LogData);
    }
    // The only box a record may bring is the date's report of a year the unit cannot mean.
    for (const auto& box : Presenter.Boxes) {
        ok = ok && box.Text.find("Failure in fn_GetDate") != std::string::npos;
    }
    Presenter.Boxes.clear();
    return ok;
}
