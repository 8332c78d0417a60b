#pragma once
// The report of a comparison of two projects: one line per difference, grouped by the window
// that shows the setting (window, place, setting, the value on each side), under the title
// and column headers of the comparison's own caption table (CmpResult).
#include <cstdint>
#include <string>
#include <vector>

#include "data/compare/ProjectCompare.h"

struct typCompareReport {
    std::vector<typSettingDiff> Diffs;  // in the order they print
    // The caption rows of CmpResult (gfn_CmpCaptions) and whether the second side is the
    // unit (its column headed "KZ main unit") or another file.
    std::vector<std::string> Captions;
    bool WithUnit = false;
};

// Runs the report frame for the differences (print mode 2 shows it); its result.
int16_t gfn_PrintCompare(const typCompareReport& report);
