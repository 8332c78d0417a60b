#pragma once
// Builders and parsers of the unit clock, unit mode, flash control, firmware version and
// history log messages.
#include <cstdint>

int16_t fn_BldTime();
int16_t fn_BldMode();
int16_t fn_BldFlash();
int16_t fn_BldVersion();
bool fn_SprKzTime(uint8_t& errCode);
bool fn_SprVersion(uint8_t& errCode);
bool fn_SprLog(uint8_t& errCode);
// The parser of an 'A' frame (kind 0xFF) by the running operation: the log read, the
// supervision check or the connection check.
bool fn_SprAFrame(uint8_t& errCode);
