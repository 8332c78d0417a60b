#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The two caption arrays. After a load of n rows (n >= 1) elements 0 to n-1 hold the texts
// in stored order and element n is the empty end marker; a load that stored nothing leaves
// the array without elements.
extern std::vector<std::string> g_Caption;
extern std::vector<std::string> g_CaptionEN;

// Loads the caption table named key, in the current g_NameCol, into g_Caption. 0 when at
// least one row was stored, -2 when none (missing or empty table, failed query).
int16_t gfn_CaptionSelectRs(const std::string& key);
// The same into g_CaptionEN, for a form's second caption table.
int16_t gfn_CaptionSelectRsEN(const std::string& key);
