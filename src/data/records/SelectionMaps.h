#pragma once
#include <array>
#include <cstdint>

// Selection bitmaps as the table records hold them. Element k is stored in the column
// numbered k+1 of its run (Zone1.., Cout1.., Amp1..); the last element is kept in memory
// only. The records hold, copy and clear the bytes; the configuration model gives the bits
// their meaning (position n is bit (n-1) mod 8 of element (n-1) div 8).
using typZoneMap = std::array<std::uint8_t, 14>;  // stored in Zone1 to Zone13
using typCoutMap = std::array<std::uint8_t, 17>;  // stored in Cout1 to Cout16
using typAmpMap = std::array<std::uint8_t, 14>;   // stored in Amp1 to Amp13
