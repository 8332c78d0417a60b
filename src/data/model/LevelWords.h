#pragma once
// How a level in dB (an initial volume, an EQ gain) reads: the volume windows show the number
// in their "Vol. (dB)" column, the comparison and the listing show it with its unit, a gain
// above 0 with its sign as the EQ window's scale marks it ("+12dB").
#include <cstdint>
#include <string>

// The number of a level as the volume windows show it: "-12", "0".
std::string gfn_LevelNumber(int64_t dB);

// The level with its unit word: "-12 dB", "0 dB", "+6 dB".
std::string gfn_LevelText(int64_t dB, const std::string& unit);
