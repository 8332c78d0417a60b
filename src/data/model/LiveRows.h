#pragma once
// The rows of the pattern and map tables that a map renumbering (BitRenumber.h) or a pattern
// upkeep (PtnUpkeep.h) can change, as one condition the engine tests on every row of the table
// it reads (no index serves it; the file's schema stays as it is). A map is in use when one of the
// bytes its use test reads is not 0 (the first 10 of a zone or amplifier map, the 16 of an output
// map); a NULL reads as 0.
//
// A renumbering reads the rows with a map of the kinds it shifts in use and nothing else, as a
// plain reader of those columns would; a pattern upkeep, which resets only patterns in use,
// reads those (kLiveUse). Each run still tests every row it gets, so the rows it changes are the
// same as when it read the whole table. The condition's text is fixed per table and kinds, so
// its prepared statement serves every later run on the connection.
//
//     gfn_LiveRows("intptn_tbl", kLiveZone)              "(coalesce(Zone1|...|Zone10,1)<>0)"
//     gfn_LiveRows("intptn_tbl", kLiveZone | kLiveCout)  "(coalesce(Zone1|...|Cout16,1)<>0)"
//     gfn_LiveRows("intptn_tbl", kLiveUse)               "(Use<>0)"
#include <string>

// The maps (and the pattern-in-use column) a condition looks at, combined with |.
enum enmLiveMaps : unsigned {
    kLiveZone = 1,
    kLiveCout = 2,
    kLiveAmp = 4,
    kLiveUse = 8,
    kLiveAny = 15,
};

// The condition over what maps names, in parentheses; empty for a table without any of it.
const std::string& gfn_LiveRows(const std::string& table, unsigned maps);
