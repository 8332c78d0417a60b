#pragma once
#include <cstdint>
#include <string>

// Font names, font size and program version from the master text database. The font
// readers use the current g_DatCol, so the fonts follow the chosen language.

// The font name of row Id of Font (1 grid headers, 2 grid data cells, 3 RM key-label
// sheet); "" when there is none. With several rows for Id the last one returned wins.
std::string gfn_GetFont(int16_t Id);

// The font size in points of row Id of FontSize; 11 when there is none, 0 when the stored
// value cannot be read as a 16-bit number.
int16_t gfn_GetFontSize(int16_t Id);

// "Major.Minor.Revision" of row 1 of Version; "" when there is none.
std::string gfn_GetVersion();
