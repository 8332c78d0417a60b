#pragma once
// Builders and parsers of the calendar kinds: day programs (two halves each), week
// programs, holidays and summer time.
#include <cstdint>

int16_t fn_BldDay();
bool fn_SprDay(uint8_t& errCode);
int16_t fn_BldWeek();
bool fn_SprWeek(uint8_t& errCode);
int16_t fn_BldHoliday();
bool fn_SprHoliday(uint8_t& errCode);
int16_t fn_BldSummer();
bool fn_SprSummer(uint8_t& errCode);
