#pragma once
// The history log's text export: the listed records as comma-separated lines in the ANSI
// code page, and the file written whole or not at all.
#include <string>
#include <vector>

#include "data/records/SettingRecords.h"

// One line per record, numbered from 0: the eight texts of the viewer's row, each followed
// by a comma, then CR LF; in CP932, a character it lacks written "?". Nothing is quoted.
std::string gfn_LogExportText(const std::vector<typLog>& recs);
// The same lines in UTF-8, before the conversion.
std::string gfn_LogExportLines(const std::vector<typLog>& recs);

// Writes bytes as the file path: into a new file beside it that then replaces it, so a
// failure leaves an existing file as it was. Throws RuntimeFault naming the failure.
void gsb_WriteFileWhole(const std::string& path, const std::string& bytes);
