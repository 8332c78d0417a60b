#pragma once
// The check results a simulated unit plays, read from a small text file:
//
//     # a comment
//     svini 0101000000000000   state codes of one supervision-initialisation frame, one
//                              byte per SF unit; the frames are played in file order
//     cnfg  0103...            the configuration check reply after its two codes (the unit
//                              answers the first request incompletely, then with this)
//     record 41FF...           a result record ('A' 0xFF ...) played in its own turn after
//                              the unit has acknowledged a supervision or connection check
//
// Hex bytes may be separated by spaces. An unanswered stop is a --replace of the stop
// command with an empty reply.
#include <string>

#include "comm/sim/SimKzUnit.h"

// Adds the file's results to the unit. False, with the line's number in error, for a line
// it cannot read or a missing file.
bool gfn_LoadCheckScript(const std::string& path, SimKzUnit& unit, std::string& error);
