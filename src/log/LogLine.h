#pragma once
// The texts of one history-log record as the viewer's grid, the text export and the log
// report show them, and the two byte formatters of the viewer form.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/records/SettingRecords.h"

// Number, date (yyyy/mm/dd), time (hh:mm:ss), operating mode, kind, detail text, additional
// information and name text. The grid numbers from 1, the export from 0.
using typLogLine = std::array<std::string, 8>;
typLogLine gfn_LogLineTexts(const typLog& rec, int32_t number);

// Makes the texts of record after record in buffers it keeps, so that listing or exporting
// thousands of records builds each record's texts once and no temporary text per field:
//
//     clsLogLineWriter w;
//     for (...) w.Append(text, rec, n), text += "\r\n";   // the export, all in one text
//     for (...) put(n, w.Line(rec, n));                    // the grid, eight texts a row
class clsLogLineWriter {
  public:
    // Appends the record's eight texts to out, each followed by a comma.
    void Append(std::string& out, const typLog& rec, int32_t number);
    // The record's eight texts, valid until the next call.
    const typLogLine& Line(const typLog& rec, int32_t number);

  private:
    std::string m_Text;
    std::string m_Name;
    // Where each text ends, from the start of the record's texts.
    std::array<size_t, 8> m_Ends{};
    typLogLine m_Line;
};

// Data bytes 0 to 7 as two-digit upper-case hexadecimal joined by single blanks.
std::string fn_BldDataStr(const std::array<uint8_t, 9>& data);
// Data bytes 0 to 7 as characters of the ANSI code page (CP932), without separator. A byte
// whose hexadecimal form is "0" or begins with "8" (0x00, 0x08, 0x80 to 0x8F), and a byte the
// code page cannot show on its own (a lead byte or an undefined code), becomes "･".
std::string fn_BldChrDataStr(const std::array<uint8_t, 9>& data);
