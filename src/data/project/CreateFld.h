#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The program-wide field-definition list: three parallel lists of column definitions
// (name, field type code, size) over the positions 0 to kCreateFldLast. A caller fills it
// from position 0 with gsb_SetCreateFld and hands it with its count to
// clsDataBase::CreateField or clsDataBase::AddField. It is never cleared: positions beyond
// the caller's count keep what an earlier sequence left there.
inline constexpr int16_t kCreateFldLast = 300;

extern std::vector<std::string> g_CreateFldName;
extern std::vector<int16_t> g_CreateFldType;
extern std::vector<int16_t> g_CreateFldSize;

// Stores one definition at position index and advances index by one. A position outside
// 0..kCreateFldLast stores nothing, leaves index as it is and shows the common failure
// report.
void gsb_SetCreateFld(const std::string& name, int16_t type, int16_t size, int16_t& index);
