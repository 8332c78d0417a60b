#pragma once
// The link flags of an SF unit: the SF property and supervision windows' saves and the
// addition of an SF unit keep them up.
#include <cstdint>

// Sets the link flags (Amp, StandbyAmp) of an SF unit of KZ unit 1 from the supervision
// setting and the preceding unit's watari module. The model changes only after the row was
// written: 0, or -2 when the write failed (logged; g_SfUnitTbl then unchanged).
int16_t gsb_UpdSFConnect(int32_t SFId);
