#pragma once
// The settings a take could not write, said as the user knows the two files.
//
// A take writes, besides the differences ticked, every setting of the rows it adds or adds
// again (a KZ unit that comes, or goes and comes back because its SF units move). Those it
// finds after each round of structure, and says them as the project stood then: under the
// names a new row gets before the take gives it the other side's ("Local2" for a KZ unit 3),
// with the values the row had just been given. When one of them cannot be written, the take
// is refused, and the refusal says each setting again as the user knows it:
//
//     ticked                                   as the list showed it
//     of a row the project holds, and the      as the comparison lists it: the project's
//       project's value is not the other's       value, under the project's names
//     of a row the project holds, and both     only what follows from another refused
//       sides hold the same value                setting of that row (the use of a pattern
//                                                whose source cannot be set on a unit added
//                                                again): left out when that one is said,
//                                                else as the take leaves the row, under the
//                                                project's names
//     of a row the take adds                   as the take leaves the project: the new
//                                                row's value under the name it gives it
#include <vector>

#include "data/compare/ProjectCompare.h"

class clsProjectRows;

// unwritten: the refused settings, ticked or found on the way; ticked: those the user ticked,
// as listed; before, now: the project before the take and as the take leaves it; other: the
// other side. Every setting in the same order as unwritten, with the other side's value
// first (as the result window lists them).
std::vector<typSettingDiff> gfn_RefusalsAsListed(const std::vector<typSettingDiff>& unwritten,
                                                 const std::vector<typSettingDiff>& ticked,
                                                 clsProjectRows& before, clsProjectRows& now,
                                                 clsProjectRows& other);
