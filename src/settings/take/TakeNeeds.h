#pragma once
// What a ticked difference cannot be taken without: the differences of the list, not ticked,
// that bring it or that it stands on.
//
//     EV message 3 only on the other side      needs   KZ unit 2's EV option
//     RM 2 of slot 5 only on the other side    needs   slot 5's module
//     a zone map while the units' zones differ needs   every module and unit that differs
//     a setting saved with another of its row  needs   that one (TakeRowNeeds.h)
//     KZ unit 7 only on the other side         needs   the units the other side holds
//                                                      before it, which the project lacks;
//                                                      every unit and module that differs
//                                                      when its patterns hold zones
//     SF unit 2 on another KZ unit             needs   the settings of the units that go
//                                                      and come back with it
//
// and what those need in turn (a slot of KZ unit 7 needs the unit, and so the units before it).
//
// The result window asks whether to take those as well; without them the take would be
// refused when the file is read back. Nothing is read but the rows given.
#include <vector>

#include "data/compare/ProjectCompare.h"

class clsProjectRows;

struct typTakeNeed {
    typSettingDiff Diff;                // ticked
    std::vector<typSettingDiff> Needs;  // listed, not ticked
};

// The needs of the ticked differences among listed (the whole list the window shows; ticked
// are some of them), project and other the two sides' rows.
std::vector<typTakeNeed> gfn_TakeNeeds(const std::vector<typSettingDiff>& ticked,
                                       const std::vector<typSettingDiff>& listed,
                                       clsProjectRows& project, clsProjectRows& other);
