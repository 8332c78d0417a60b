#pragma once
// Builders and parsers of the control-output, interrupt, EV, base and volume pattern kinds.
#include <cstdint>

int16_t fn_BldCoutPat();
bool fn_SprCoutPat(uint8_t& errCode);
int16_t fn_BldIntPat();
bool fn_SprIntPat(uint8_t& errCode);
int16_t fn_BldEvPat();
bool fn_SprEvPat(uint8_t& errCode);
int16_t fn_BldBasePat();
bool fn_SprBasePat(uint8_t& errCode);
int16_t fn_BldVolPat();
bool fn_SprVolPat(uint8_t& errCode);

// Text lengths of the pattern kinds in a variant.
int16_t gfn_IntPatTextLen(uint8_t variant);  // also the EV patterns
int16_t gfn_BasePatTextLen(uint8_t variant);
int16_t gfn_VolPatTextLen(uint8_t variant);
