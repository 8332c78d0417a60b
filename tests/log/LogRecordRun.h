#pragma once
// One history-log record from arbitrary bytes, through what stores it and what shows it: the
// harness of the seeded log-record test and of the libFuzzer target. The first byte picks
// the way in (bit 0):
//
// - 0, from the unit: the rest is the text of a received 'A' frame, handed to the log read's
//   parser, which stores it in the project's log_tbl. A text the parser takes must read back
//   as the record it carried; a text it refuses stores nothing.
// - 1, from a project file: the rest fills one log_tbl row as a file may hold it: Id from
//   four bytes, LogMvMode, LogCode and LogData0 to 7 from two bytes each (signed), then
//   LogDate and LogTime texts of a length byte and that many bytes. A row the table's
//   checks refuse is left out.
//
// Every row of the log then goes through the viewer's decoder (the grid's texts, both byte
// formatters) with the log text lists and a small project loaded.
#include <cstddef>
#include <cstdint>

#include "LogFixture.h"

class LogRecordRun : public LogTextTest {
  public:
    void Start();
    void Stop() { TearDown(); }
    // Runs one input; false on a record that does not read back as it was stored.
    bool Feed(const uint8_t* data, size_t size);

  private:
    void TestBody() override {}
    bool fn_FromUnit(const uint8_t* data, size_t size);
    void sb_FromFile(const uint8_t* data, size_t size);
};
