#pragma once
// Builder and parser of the RM keys: one text per key, asked for by RM ordinal and key
// number in an upload.
#include <cstdint>

int16_t fn_BldRmSw();
bool fn_SprRmSw(uint8_t& errCode);
// Forgets the key and RM rows the builder and parser keep between texts.
void gsb_ForgetRmSwRows();

// Requests the key kind plans in one upload: 8 RMs of 105 key positions.
inline constexpr int16_t kRmSwRequests = 840;
// Key positions of one RM and RM ordinals of a unit.
inline constexpr int32_t kRmSwKeys = 105;
inline constexpr int32_t kRmSwRms = 8;
// The key-text length of a variant: 27 + Z.
int16_t gfn_RmSwTextLen(uint8_t variant);
