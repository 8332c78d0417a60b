#pragma once
// Bit operations on the selection bitmaps: zone maps, amplifier maps, control-output maps
// and every other byte run used as a map (emergency phase maps, the supervision-factor
// line maps and input-fault maps). One implementation works on a span of bytes, so it
// serves every map column alike.
//
// Bit order, the same for every map: position p (from 0) is the bit of value 2^(p mod 8)
// in element p / 8. Operations that take a bit number n counted from 1 address position
// n - 1. Worked example, a zone map with zones 0, 9 and 10 selected:
//
//     element:  0          1          2 ...
//     bits:     00000001   00000110   00000000
//
// Inserting two zones at position 3 (fn_ZoneBitAdd(map, 3, 2)) keeps 0 and moves 9 and 10
// to 11 and 12; deleting one zone at 9 (fn_ZoneBitDel(map, 9, 1)) then gives 0, 10 and 11.
//
// Zone and amplifier maps maintain 80 positions (elements 0 to 9); a control-output map
// holds 128 outputs in 8 blocks of 16 (elements 2b and 2b+1 for block b). Every operation
// reports a map shorter than the elements it works on as a run-time failure and returns its
// default result.
#include <cstdint>
#include <span>

using MapBytes = std::span<uint8_t>;
using ConstMapBytes = std::span<const uint8_t>;

inline constexpr int32_t kZonePositions = 80;  // positions kept in zone and amplifier maps
inline constexpr int32_t kCoutBlocks = 8;      // blocks of 16 outputs in a control-output map

// The element index of bit number n (1 to 128): 0 for 1..8, 1 for 9..16, ... 15 for
// 121..128, and 0 for any n outside 1..128.
int16_t gfn_GetBitArrayIdx(int32_t n);

// map[idx] with bit number n set (v = 1) or cleared (v = -1), as the new element value.
// The bit's present state is not looked at. 0 for idx below 0.
int16_t gfn_GetBitArrayData(int32_t n, ConstMapBytes map, int16_t idx, int16_t v);

// 1 when a tested element is not 0, else 0: elements 0 to 9 (zones or amplifiers),
// 0 to 15 (control outputs), or 0 to last.
int32_t gfn_GetUseStateZ(ConstMapBytes map);
int32_t gfn_GetUseStateC(ConstMapBytes map);
int32_t gfn_GetUseState(ConstMapBytes map, int16_t last);

// One element of a one-bit insertion (dir 1: bits move up) or deletion (any other dir: bits
// move down) at the bit that mask selects. carry 255 marks the element holding the edited
// bit; any other value shifts the whole element. On return carry holds the bit that left the
// element: 1 (bit 7 left, shifting up) or 128 (bit 0 left, shifting down), else 0.
uint8_t gfn_EdtBitdata(uint8_t data, uint8_t mask, int16_t dir, uint8_t& carry);

// Clears every bit number (from 1) from limit on within the first nBits bits, rounded up to
// whole elements; elements beyond are untouched. 0 done, -2 on failure.
int16_t gfn_MaskState(MapBytes map, int16_t nBits, int16_t limit);

// Opens n (1 to 5) positions at pos in a zone or amplifier map: the positions from pos
// move n places up and the top n positions are lost; element 10 becomes 0. -1 done, 0
// refused (map unchanged) unless pos + n < 80.
int16_t fn_ZoneBitAdd(MapBytes map, int32_t pos, int32_t n);
// Removes n (1 to 5) positions at pos: the positions above move n places down and the top n
// become 0; element 10 becomes 0. -1 done, 0 refused unless pos + n <= 80.
int16_t fn_ZoneBitDel(MapBytes map, int32_t pos, int32_t n);
// Opens control-output block `block` (1 to 7): later blocks move one block up and block 7
// is lost. -1 done, 0 refused for a block outside 0 to 7.
int16_t fn_CoutBitAdd(MapBytes map, int32_t block);
// Removes the block whose first output is position `first` (16 x block): later blocks move
// one block down and block 7 becomes empty. -1 done, 0 refused for a position that is not
// the start of a block.
int16_t fn_CoutBitDel(MapBytes map, int32_t first);
