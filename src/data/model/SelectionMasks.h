#pragma once
// Masks that clear, just before a map is sent to the unit, the positions of zones or
// amplifiers the installation does not have: those beyond the rows of SF units 1 to sfCount
// in the project (at least one position is kept). Elements 10 to 13 are untouched.
#include <cstdint>

#include "data/model/SelectionBits.h"

int16_t gfn_MaskStateZone(MapBytes map, int16_t sfCount);
// The same mask for a count of rows already read (a select's result: below 1 keeps one).
int16_t gfn_MaskStateRows(MapBytes map, int32_t rows);
int16_t gfn_MaskStateAmp(MapBytes map, int16_t sfCount);
