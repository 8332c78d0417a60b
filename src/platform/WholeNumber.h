#pragma once
#include <cstdint>

// Whole numbers from fractional values the way the program's arithmetic rounds them: to the
// nearest whole number, a half to the even neighbour (35 * 0.5 = 17.5 gives 18, 16.5 gives 16).
// A result outside the target type, or a value that is not a number, is run-time fault 6
// (Overflow, thrown as RuntimeFault).

// 16-bit whole number (-32768 to 32767).
int16_t gfn_CInt(double value);
// 32-bit whole number.
int32_t gfn_CLng(double value);
