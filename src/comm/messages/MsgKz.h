#pragma once
// Builders and parsers of the KZ unit, KZ slot, RM and EV message kinds (the configuration
// of the main unit itself).
#include <cstdint>
#include <string>

int16_t fn_BldKz();
bool fn_SprKz(uint8_t& errCode);
int16_t fn_BldKzSlot();
bool fn_SprKzSlot(uint8_t& errCode);
int16_t fn_BldRm();
bool fn_SprRm(uint8_t& errCode);
int16_t fn_BldEv();
bool fn_SprEv(uint8_t& errCode);

// The name an uploaded KZ slot gets for its slot kind.
std::string gfn_KzSlotModelName(int32_t module, int32_t slotNo);
// The KZ-slot text length of a variant: 23 + Z.
int16_t gfn_KzSlotTextLen(uint8_t variant);
