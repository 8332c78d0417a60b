#pragma once
#include <cstdint>

// Enables the 20 command buttons of a KZ unit for the setting mode and their function codes.
void gsb_SetBtnEnabled(int32_t KZId);
// The rule alone: whether a button of that code on that unit is enabled in that mode.
bool gfn_KzBtnRule(int16_t mode, int32_t code, int32_t KZId);
// Enables the unit's priority button in system mode when it has RMs, music or EV messages.
void gsb_SetPriBtnEnabled(int32_t KZId);
// Enables or disables one button of a unit, found by its function code (slot 1).
void gsb_SetKzBtnEnabled(int32_t KZId, int32_t code, bool enabled);
