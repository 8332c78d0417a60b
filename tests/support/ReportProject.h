#pragma once
// The project every report test and the report benchmark print: rows in every table a report
// reads, written straight into the project open in g_ProjectDb, then loaded
// with gfn_ReadData.
//
// Rich: two KZ units (the second without a name), three SF units (the second with nine slot
// rows only), names with apostrophes and empty names, codes outside their text lists, set
// texts with their first and last positions set, 50 control outputs, priorities of equal
// value and missing sources, four history-log records.
// Maximal: seven KZ units with eight input slots each, every source with every zone and
// output set, 28 SF units of ten slots, 128 outputs and inputs per unit, 16 EV messages and
// all priorities per unit, every pattern with everything set, 55 keys per RM, a history log
// of 1000 records.
#include <string>

enum class ReportProjectSize { Rich, Maximal };

// Fills the open project and loads it. Throws std::runtime_error on a statement that fails.
void gsb_FillReportProject(ReportProjectSize size);

// Runs one statement on the open project; throws std::runtime_error when it fails.
void gsb_ExecProject(const std::string& sql);
