#pragma once
// A take over run on the open project (g_ProjectDb, its model read by gfn_ReadData): the
// differences a plan takes (TakePlan.h) written through their windows' models (TakeWriters.h)
// in one transaction, all or none.
//
//     begin
//       supervision, impedance, summer time   each window model loaded, set, saved
//       initial volumes, EQ                   (each save nests as a savepoint)
//       read back: does every taken setting now hold the other side's value, and did
//       nothing else change (a window's upkeep that renames rows, say)?
//     commit                                  or roll back everything when a model refused
//                                             a value, a save failed or a box was shown
//
// The models' boxes are not shown while it runs: their texts are kept, and a box means the
// take did not go as a user would have it (a refusal, a failed write), so it is undone.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/compare/ProjectCompare.h"

class clsProjectRows;

struct typTakeOutcome {
    // 0 taken and committed (inside a caller's transaction: written once that commits); 1 a
    // setting was not written as the other side holds it (Unwritten names it); 2 a setting not
    // taken changed with them (Extra, as the project before against after); -2 a model failed
    // or showed a box (Boxes), or a window's model refused without one (Failed: the settings
    // that window was given, as listed). Other than 0, nothing was written.
    int16_t Result = -2;
    std::vector<typSettingDiff> Unwritten;
    std::vector<typSettingDiff> Extra;
    std::vector<std::string> Boxes;
    std::vector<typSettingDiff> Failed;
};

// What a take does with the settings it changes beyond those taken: a command refuses the
// take (Result 2, nothing written); the result window keeps them (Result 0, Extra filled) and
// asks the user before its own transaction commits.
enum class enmTakeExtra : uint8_t { Refuse, Keep };

// Takes the other side's values of taken (each a difference the plan takes) into the open
// project; other holds the other side's rows, before the project's rows as the plan read them.
// Rows the take adds get the other side's names when rowNames (a file's), else the names the
// program gives new rows (the unit's, which holds none).
// listsAgain builds the unit and zone lists the windows' models look up again, after each
// round of structure (the diagram where one is drawn, else the lists alone).
typTakeOutcome gfn_RunTake(const std::vector<typSettingDiff>& taken, clsProjectRows& other,
                           clsProjectRows& before, const std::function<void()>& listsAgain,
                           enmTakeExtra extra = enmTakeExtra::Refuse, bool rowNames = true);
