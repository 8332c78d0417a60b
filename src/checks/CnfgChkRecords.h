#pragma once
// The project side of the configuration check: what the open project says the unit should
// report, as the byte records the reply parser compares with the unit's.
#include <cstdint>

#include "comm/messages/CheckMsgs.h"

// The project records under the names of the configuration check dialog.
inline typCnfgChkKz& g_CnfgChkKz = g_CnfgChkPrjKz;
inline std::array<typCnfgChkSf, kCnfgChkRecords>& g_CnfgChkSf = g_CnfgChkPrjSf;
inline std::array<typCnfgChkRm, kCnfgChkRecords>& g_CnfgChkRm = g_CnfgChkPrjRm;

// The check code the unit reports for an SF module kind.
uint8_t gfn_CnfgChkModuleCode(int32_t module);

// Rebuilds the three project records from the model and the RM and amplifier tables. A slot
// or amplifier row the project lacks leaves its code at 254 (no value); units and RMs past
// the eight the grids show are left out. False, with message 99/110 (RM) or 99/100
// (amplifier) reported, when a table cannot be read: the comparison would then show every
// unit RM or state as a difference.
bool gfn_BuildCnfgChkRecords();
