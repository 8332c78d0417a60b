#pragma once
// The history log's text export: the listed records as comma-separated lines, and the file
// written whole or not at all.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/SettingRecords.h"
#include "platform/RuntimeFault.h"

// One line per record, numbered from 0: the eight texts of the viewer's row, each followed
// by a comma, then CR LF. Nothing is quoted. In Japanese (langIdx 0) the file is in CP932, the
// code page Japanese spreadsheets read such files in: a Latin letter of a name that CP932
// lacks is written as its base letter ("ü" as "u"), any other character it lacks as "?". In
// every other language it is UTF-8 behind a byte-order mark, which spreadsheets recognise by
// themselves and which keeps every letter of the program's words and the names; UTF-16 would
// be recognised too, but a spreadsheet reads a UTF-16 text as tab-separated and the commas
// would no longer part the fields.
std::string gfn_LogExportText(const std::vector<typLog>& recs, int16_t langIdx);
// The same lines in UTF-8, before the conversion.
std::string gfn_LogExportLines(const std::vector<typLog>& recs);

// The failure of gsb_WriteFileWhole: the failure report's number and text, and the system's
// error number, for gfn_FileWriteWords.
class clsFileWriteFault : public RuntimeFault {
  public:
    clsFileWriteFault(int number, const std::string& description, int err)
        : RuntimeFault(number, description), m_Errno(err) {}
    int Errno() const { return m_Errno; }

  private:
    int m_Errno;
};

// Writes bytes as the file path: into a new file beside it that then replaces it, so a
// failure leaves an existing file as it was. Throws clsFileWriteFault naming the failure.
void gsb_WriteFileWhole(const std::string& path, const std::string& bytes);

// Why a file could not be written, in the user's words, for a system error number.
std::string gfn_FileWriteWords(int err);
