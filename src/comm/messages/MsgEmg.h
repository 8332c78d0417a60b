#pragma once
// Builders and parsers of the emergency kinds: the emergency sequence, the emergency, alarm
// and evacuation pattern blocks, the emergency control outputs and the after-message setting.
#include <cstdint>

int16_t fn_BldEmgSeq();
bool fn_SprEmgSeq(uint8_t& errCode);
int16_t fn_BldEmgPat();
bool fn_SprEmgPat(uint8_t& errCode);
int16_t fn_BldWarPat();
bool fn_SprWarPat(uint8_t& errCode);
int16_t fn_BldEvaPat();
bool fn_SprEvaPat(uint8_t& errCode);
int16_t fn_BldEmgCout();
bool fn_SprEmgCout(uint8_t& errCode);
int16_t fn_BldEmgZone();
bool fn_SprEmgZone(uint8_t& errCode);

// Text lengths of the pattern blocks in a variant.
int16_t gfn_EmgPatTextLen(uint8_t variant);
int16_t gfn_WarPatTextLen(uint8_t variant);  // also the evacuation patterns
