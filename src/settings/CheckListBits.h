#pragma once
// The map bits behind the rows of a check list (zones, control outputs, amplifiers): row r
// (from 1) stands for bit r + the list's offset, unless the row lies outside the list, its
// bit beyond the map, or its item belongs to another unit (a greyed row).
//
//     rows 3, offset 20, greyed row 2:   row 1 -> bit 21, row 2 -> 0, row 4 -> 0
#include <cstdint>
#include <functional>

#include "data/model/SelectionBits.h"
#include "ui/common/InvalidRows.h"

// The map bit of list row, 0 when the row takes no toggle. greyed: the list greys the rows
// whose state is not KZId.
int32_t gfn_ListBit(int32_t row, int32_t count, int32_t adj, int32_t lastBit, const typInvRow& inv,
                    int32_t KZId, bool greyed);

// Flips bit n (from 1) of a map.
void gsb_FlipBit(MapBytes map, int32_t n);

// Sets (on) or clears the bit of every row 1..rows that bitOf gives one for: the number of
// bits changed.
int16_t gfn_SetAllListBits(MapBytes map, int32_t rows, const std::function<int32_t(int32_t)>& bitOf,
                           bool on);
