#pragma once
#include <array>
#include <cstdint>
#include <span>

// Byte records of the configuration check, project side or unit side. A result byte still
// at kCnfgChkNoResult has had no result yet.
inline constexpr std::uint8_t kCnfgChkNoResult = 254;

// KZ unit: byte 0, byte 1 the unit code, bytes 2 to 9 the slot codes, byte 10 spare.
struct typCnfgChkKz : std::array<std::uint8_t, 11> {};
// SF unit: byte 0 the unit code, bytes 1 to 11 module codes, bytes 12 to 22 state codes.
struct typCnfgChkSf : std::array<std::uint8_t, 23> {};
// RM: byte 0 the state, byte 1 the device code, byte 2 the unit code.
struct typCnfgChkRm : std::array<std::uint8_t, 3> {};

// Number of SF and RM records a check set holds.
inline constexpr std::size_t kCnfgChkRecords = 9;

// Clears a set of check records: in each, byte 0 becomes 0 and every result byte 254.
// The SF and RM arrays are cleared for records 0 to 8; a shorter array is cleared to its
// end and the shortfall is then reported as a failure.
void gsb_InitChkInf(typCnfgChkKz& kz, std::span<typCnfgChkSf> sf, std::span<typCnfgChkRm> rm);
