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

// The plan for diffs, project's rows in project (the first side of the comparison).
typTakePlan gfn_PlanTake(const std::vector<typSettingDiff>& diffs, clsProjectRows& project);

// The writer of a difference the plan takes.
enmTakeWriter gfn_TakeWriterOf(const typSettingDiff& diff);
