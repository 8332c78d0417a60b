#pragma once
// The simulated unit's own table of the configuration kinds, written from the unit's side of
// the protocol and not from the program's builders, so that a layout fault on either side
// shows as a difference: the codes of each kind and the code set that a firmware version
// selects, the text length in each variant, which bytes number a record, and what the unit
// answers for a record it does not hold (nothing here, a factory record, or the end of the
// kind).
//
// Example: under variant 1 a request 20 64 05 for control input 5 of a unit that holds four
// answers 21 64 00 00 00 00 00 (no further input), a request 20 21 03 for KZ slot 3 that was
// never written answers the factory slot 21 21 03 00 followed by 26 bytes 0, and a data text
// 21 61 ... is refused (00 00): 'a' is not a code of variant 1.
#include <array>
#include <cstdint>
#include <vector>

// How the unit numbers the records of a kind.
enum class enmSimKey : uint8_t {
    Single,  // one record
    Byte0,   // payload byte 0
    Word0,   // payload bytes 0 and 1, high byte first
    Pair,    // payload bytes 0 and 1 as two numbers (day program and half, RM and key)
};

// What the unit answers for a record it does not hold.
enum class enmSimMissing : uint8_t {
    Nothing,    // the record number 0: nothing here (or no further record)
    Factory,    // the record as the unit holds it from the factory
    Amplifier,  // a factory record up to the unit's last amplifier, then nothing
    RmKey,      // a factory record up to the last key of that RM, then nothing
};

struct typSimKind {
    uint8_t OldCode = 0;
    uint8_t NewCode = 0;              // 0: one code
    uint8_t NewIn = 0;                // the new code is used by variants below this number
    std::array<int16_t, 3> Length{};  // text length by variant
    enmSimKey Key = enmSimKey::Single;
    enmSimMissing Missing = enmSimMissing::Nothing;
};

// The variant a firmware version selects.
uint8_t gfn_SimVariant(uint8_t major, uint8_t minor);
// The kind of a data-kind code, recognised only by the code of the variant's set.
const typSimKind* gfn_SimKindOf(uint8_t code, uint8_t variant);
// The code of a kind in the variant's set.
uint8_t gfn_SimCode(const typSimKind& kind, uint8_t variant);
// The number of a record from its payload, or of the record a request asks for from the
// request's payload.
uint32_t gfn_SimKey(const typSimKind& kind, const std::vector<uint8_t>& payload);
