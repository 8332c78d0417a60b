#pragma once
// The values of the pattern and timer settings that their windows compose in code, composed
// the same way for the comparison and the listing (PatternViews.cpp declares where each is
// read).
#include <string>

#include "data/compare/SettingViews.h"

// A volume pattern's target (InOut): 1 (or any other than 0) the output option of the pattern
// window's volume page, 0 its input option.
std::string gfn_ShowVolTarget(const clsShowContext& ctx);
// A timer event's function (Function, with the row's BasePtnID) as the timer window's event
// list names it: a base pattern event without a pattern is "Base Stop" (gfn_TimerAbiIdx); a
// code without a caption shows "(none)".
std::string gfn_ShowTimerFunction(const clsShowContext& ctx);
// A stored date "yyyymmdd" as "yyyy/mm/dd"; an empty one as "(none)".
std::string gfn_ShowStoredDate(const clsShowContext& ctx);
