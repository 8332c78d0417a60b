#pragma once
// The report of a comparison of two projects: one row per difference, grouped by the window
// that shows the setting (window, place, setting, the value on each side: the other file's or
// the unit's, then this project's), under the title, the two sides, the project's name and the
// date printed, with the column headers of the comparison's own caption table (CmpResult).
//
// No text is cut: the columns share the width of the page by what they hold, and a text still
// wider than its column wraps, its row growing by a line for each line it adds
// (TextColumns.h, RptSection::HeightField); so do the column headers and the paths above them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/compare/ProjectCompare.h"
#include "shell/compare/CmpSides.h"

struct typCompareReport {
    std::vector<typSettingDiff> Diffs;  // in the order they print
    // The caption rows of CmpResult (gfn_CmpCaptions) and the two sides compared.
    std::vector<std::string> Captions;
    typCmpSides Sides;
};

// Runs the report frame for the differences (print mode 2 shows it); its result.
int16_t gfn_PrintCompare(const typCompareReport& report);
