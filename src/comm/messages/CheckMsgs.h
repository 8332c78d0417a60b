#pragma once
// Request texts of the five on-line checks and the parsers of their result frames.
#include <array>
#include <cstdint>

#include "data/records/CnfgChkInf.h"

int16_t fn_BldSvIni();
int16_t fn_BldGenChk();
int16_t fn_BldSvChk();
int16_t fn_BldCnfgChk();
int16_t fn_BldCnctChk();
// errCode 1 when the result is complete, 0 when more frames follow.
bool fn_SprSvIni(uint8_t& errCode);
bool fn_SprSvChk(uint8_t& errCode);
bool fn_SprCnctChk(uint8_t& errCode);
bool fn_SprCnfgChk(uint8_t& errCode);

// SF units of the unit: 8 in variant 0, else 5.
int fn_ChkSfCount();

// Speaker-line faults of the connection check by kind 1 to 3, line 1 at entry 0.
extern std::array<std::array<uint8_t, 81>, 3> g_CnctSpFault;
// The project side of the configuration check, built by its dialog.
extern typCnfgChkKz g_CnfgChkPrjKz;
extern std::array<typCnfgChkSf, kCnfgChkRecords> g_CnfgChkPrjSf;
extern std::array<typCnfgChkRm, kCnfgChkRecords> g_CnfgChkPrjRm;
