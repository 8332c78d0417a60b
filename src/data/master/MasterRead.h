#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/db/clsRecordSet.h"

// One read of the master text database: runs the query on g_MasterDb and hands every row,
// in the order returned, to onRow. Returns the result of SelectDB (0 rows, -1 none, -2 error).
// A failure inside onRow ends the read and reaches the caller.
int16_t gfn_MasterEachRow(const std::string& SqlSel, const std::string& SqlTbl,
                          const std::string& SqlWhr, const std::string& SqlOdr,
                          const std::function<void(const clsRecordSet&)>& onRow);

// Stores text at position n of a text list that ends in an empty element, keeping what it
// holds, and returns the next position. Positions are 16-bit: past 32767 it fails with an
// overflow after storing the text.
int16_t gfn_StoreListText(std::vector<std::string>& list, int16_t n, const DbValue& value);
