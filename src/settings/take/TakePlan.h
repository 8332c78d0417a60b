#pragma once
// Which differences a take over can write, and which refuse it: the differences of the open
// project (first) against the other side (second), sorted by their columns' rules
// (TakeRules.h) and by what the project's own rows allow. Nothing is read but the rows given,
// and nothing is written.
//
//     system_tbl ImpIntv 30 -> 10         Taken (the impedance window's model)
//     kz_tbl {1} Name "Hall" -> "Main"    Kept: the project's own
//     amp_tbl {2,1} EQBand3, EQ off       Refused in the EQ window: its row cannot be edited
//     sf_tbl {3} only on the other side   Refused in the SF window
//     system_tbl Sv                       Refused, no window changes it
//
// A take runs only when nothing is refused: then every Taken difference is written, or none.
#include <string>
#include <vector>

#include "data/compare/ProjectCompare.h"
#include "data/db/DbValue.h"
#include "settings/take/TakeRules.h"

class clsProjectRows;

struct typTakeRefusal {
    typSettingDiff Diff;
    bool NoWindow = false;  // no window of the program changes it
};

struct typTakePlan {
    std::vector<typSettingDiff> Taken;  // in the comparison's order
    std::vector<typTakeRefusal> Refused;
    size_t Kept = 0;  // differences of names, which stay the project's
};

// The plan for diffs, as the result window lists them: the other side first, the open project
// second, so that a row only in the project is Added (the take removes it) and a row only on
// the other side is Removed (the take adds it). project holds the project's rows, other the
// other side's.
typTakePlan gfn_PlanTake(const std::vector<typSettingDiff>& diffs, clsProjectRows& project,
                         clsProjectRows& other);

// The same differences said from the other side: Added and Removed swapped, and the values.
// A comparison of the project (first) against the other side turned into the plan's order.
std::vector<typSettingDiff> gfn_FromTheOtherSide(std::vector<typSettingDiff> diffs);

// Whether the take of a row difference adds the row (the other side holds it) rather than
// removing it.
bool gfn_TakeAddsRow(const typSettingDiff& diff);

// The columns a difference of a row both sides hold stands for: its own, and the columns of
// the row that make one setting with it (the same window and caption: the SF unit, slot and
// station of a monitored zone), which the list shows once. A map the list shows as one
// setting ("Zone") stands for the columns of its run as the file spells them (Zone1..Zone13).
std::vector<std::string> gfn_TakenColumns(const typSettingDiff& diff);

// The cell of column in the row of diff on one side; nullptr when the side lacks the row or
// the column.
const DbValue* gfn_TakeCell(clsProjectRows& rows, const typSettingDiff& diff,
                            const std::string& column);

// Whether both sides list the same items in the same places: the zones, the control outputs,
// the amplifiers (standby or not), the SF units, the remote microphones and the control
// inputs, by their keys. Then a map's bit means the same item on both sides.
bool gfn_SameItemLists(clsProjectRows& a, clsProjectRows& b);

// Whether a map's value on a side names no item: every column it stands for holds 0 (no
// zone, no output). Such a value means the same whatever items the two sides list.
bool gfn_TakeMapEmpty(clsProjectRows& side, const typSettingDiff& diff);

// The writer of a difference the plan takes.
enmTakeWriter gfn_TakeWriterOf(const typSettingDiff& diff);
