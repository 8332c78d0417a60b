#pragma once
// Builders and parsers of the supervision settings and the supervision-factor patterns.
#include <cstdint>

int16_t fn_BldSv();
bool fn_SprSv(uint8_t& errCode);
int16_t fn_BldSvFact();
bool fn_SprSvFact(uint8_t& errCode);

// Supervision-factor patterns and requests of one upload.
inline constexpr int16_t kSvFactPatterns = 315;
// The pattern-text length of a variant.
int16_t gfn_SvFactTextLen(uint8_t variant);
