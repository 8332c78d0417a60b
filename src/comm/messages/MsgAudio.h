#pragma once
// Builders and parsers of the initial volumes and the equaliser, and the gain code.
#include <cstdint>

int16_t fn_BldIniVol();
bool fn_SprIniVol(uint8_t& errCode);
int16_t fn_BldEq();
bool fn_SprEq(uint8_t& errCode);
// Forgets the amplifier rows the equaliser's builder and parser keep between texts.
void gsb_ForgetEqRows();

// Direction 0: a gain in dB (-12 to +12) to its code; any other direction: a code to dB.
int32_t fn_CnvGain(int32_t value, int16_t direction);

// Text length of the initial volumes in a variant: 13 + L.
int16_t gfn_IniVolTextLen(uint8_t variant);
