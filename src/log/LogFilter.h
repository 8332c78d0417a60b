#pragma once
// The viewer's display conditions and the WHERE text they give log_tbl.
#include <array>
#include <cstdint>
#include <string>

// The values of the option pair and the five boxes (1 ticked, 0 clear). The boxes keep their
// values while disabled, and only the selection option reads them.
struct typLogFilter {
    int16_t Option = 0;                 // optLog: 0 all records, 1 selection by the boxes
    std::array<int16_t, 3> SelData{};   // chkSelData: control events, supervision faults, errors
    std::array<int16_t, 2> SelEvent{};  // chkSelEvent: business modes, emergency mode
};

// The WHERE text of a filter: empty for all records; otherwise the ticked kinds joined by
// " or ", the control events narrowed by the ticked modes, for example
// "(LogCode=0 and (LogMvMode=4)) or (LogCode=2)".
std::string fn_GetSqlWhr(const typLogFilter& filter);
