#pragma once
// Builders and parsers of the SF unit, amplifier and control-input kinds.
#include <cstdint>
#include <vector>

int16_t fn_BldSf();
bool fn_SprSf(uint8_t& errCode);
int16_t fn_BldAmp();
bool fn_SprAmp(uint8_t& errCode);
int16_t fn_BldCin();
bool fn_SprCin(uint8_t& errCode);
// The amplifier modules an SF unit's record carries (its payload, the text less its codes):
// the slots whose module code is an amplifier's.
int16_t gfn_SfRecordAmps(const std::vector<uint8_t>& payload);
// Forgets the SF-unit and control-input rows the builders and parsers keep between texts.
void gsb_ForgetSfRows();

// Requests of the control-input kind in one upload.
inline constexpr int16_t kCinRequests = 128;
