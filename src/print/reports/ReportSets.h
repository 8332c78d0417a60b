#pragma once
// Set texts and slot texts of the report rows.
//
// A set text shows a bitmap (item n is bit (n - 1) % 8 of byte (n - 1) / 8) as group
// literals of fixed-width cells: a set item's number right-aligned in its cell, a clear item
// blanks. With ten items of width 3 to a group, zones 1, 3 and 12 give
//   '  1     3                     ','     12                       ',' ... ',
// so a number stands at the same place on every row when printed in a fixed-pitch face.
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/clsRecordSet.h"
#include "data/records/SelectionMaps.h"

// count blank values "' ',"; with noKey 0 the key first (counting as one value); with
// noParen 0 inside parentheses; drop -1 removes the last character before the parenthesis.
std::string fn_BldEmpty(int16_t count, int16_t noKey, int32_t key, int16_t noParen, int16_t drop);
// Zones 1 to 80: eight literals of ten cells of 3.
std::string fn_BldZoneSet(const typZoneMap& map, int16_t drop);
// The fields Amp1 to Amp13 of the current row as an amplifier map, shown like zones.
std::string fn_BldAmpSet(const clsRecordSet& rs, int16_t drop);
// Outputs 1 to 128 in cells of 4, group items to a literal (a multiple of 8).
std::string fn_BldCoutSet(const typCoutMap& map, int16_t drop, uint8_t group);
// Items 1 to count of a flag map, group items of width cells to a literal.
std::string fn_BldBitSet(const std::vector<uint8_t>& map, int16_t count, int16_t group,
                         int16_t width, int16_t drop);
// One literal per output 1 to 128: its name (fn_GetCoutName) when set, "' '" when clear.
int16_t fn_BldCoutSetEX(const typCoutMap& map, std::vector<std::string>& out);

// The 18 values of a KZ slot row of kzslot_tbl: source name, BGM text, 8 zone and 8 output
// literals, each followed by a comma. sizes[1] is the count of the BGM texts.
std::string fn_GetKzSlotData(const clsRecordSet& rs, const std::vector<int16_t>& sizes,
                             const std::vector<std::string>& bgm);
// The 6 values of an SF slot row of sfslot_tbl: module number, EQ text, attenuation text,
// name, first and last number. sizes[1] and sizes[2] count the EQ and attenuation texts.
std::string fn_GetSfSlotData(const clsRecordSet& rs, const std::vector<int16_t>& sizes,
                             const std::vector<std::string>& eq,
                             const std::vector<std::string>& att);
// The 4 fault-check literals of an SF unit's row of sf_tbl: control inputs by their position
// in the whole list, 32 cells of 4 to a literal.
std::string fn_GetCinFaultCheck(const clsRecordSet& rs);
