#pragma once
// The values of runs that select a set (zones, control outputs), composed for every table that
// holds such a run, as the windows that edit them list what is selected.
#include <string>

#include "data/compare/SettingViews.h"

// The zones a run of zone bytes (the entry's Column is the run's prefix) selects.
std::string gfn_ShowZoneSet(const clsShowContext& ctx);
// The control outputs a run of control-output bytes selects.
std::string gfn_ShowCoutSet(const clsShowContext& ctx);
