#pragma once
// The settings of the large sample beyond its units and their default rows: the system's
// supervision and summer time, the volumes and EQs, the microphones' keys, the control
// inputs, every kind of pattern, the emergency sequence, the supervision factors and the
// timer programs. Each is set on KZ unit 1 (the one unit the link talks to) and on the SF
// units, so that a download followed by an upload must give every one of them back, and the
// rest of the table keeps the value of a new project: every column holds at least two
// values across its rows, and a setting lost on the way shows as a changed cell.
//
// A column that cannot vary is listed in gfn_SampleFixedColumns() with its reason; a table
// of one row (system_tbl, emr_tbl) varies against the row of a new project instead.
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

// The slots of SF unit 1 (on KZ unit 1) that hold control inputs and control outputs in the
// large sample instead of amplifiers.
inline constexpr int32_t kSampleModuleSf = 1;
inline constexpr int32_t kSampleCinSlot = 8;
inline constexpr int32_t kSampleCoutSlot = 10;

// Columns of the large sample that hold one value in every row: Column alone, or the run
// Column<First> to Column<Last> when Last is not 0.
struct typFixedColumn {
    const char* Table;
    const char* Column;
    int16_t First;
    int16_t Last;
    const char* Reason;
};
const std::vector<typFixedColumn>& gfn_SampleFixedColumns();
bool gfn_IsSampleFixedColumn(const std::string& table, const std::string& column);

// Writes the settings into a sample whose units, sources, amplifiers, patterns and timer
// programs are in place; runs inside the sample's compound edit (gsb_Step). Slots 8 and 10 of
// SF unit 1 then hold control inputs and control outputs instead of amplifiers.
void gsb_AddSampleSettings();

}  // namespace demo
