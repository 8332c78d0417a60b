#pragma once
// Builders and parsers of the SF unit, amplifier and control-input kinds.
#include <cstdint>

int16_t fn_BldSf();
bool fn_SprSf(uint8_t& errCode);
int16_t fn_BldAmp();
bool fn_SprAmp(uint8_t& errCode);
int16_t fn_BldCin();
bool fn_SprCin(uint8_t& errCode);
// Forgets the SF-unit and control-input rows the builders and parsers keep between texts.
void gsb_ForgetSfRows();

// Requests of the control-input kind in one upload.
inline constexpr int16_t kCinRequests = 128;
