#include "comm/sim/SimKinds.h"

#include <cmath>

namespace {

using K = enmSimKey;
using M = enmSimMissing;

// clang-format off
const std::array<typSimKind, 27> kSimKinds = {{
    // old   new  new in  lengths v0, v1, v2   key        missing
    {0x20, 0,    0, {8, 8, 8},       K::Single, M::Factory},    // KZ unit
    {0x21, 0x61, 1, {33, 30, 30},    K::Byte0,  M::Factory},    // KZ slots
    {0x3C, 0x7C, 1, {64, 64, 64},    K::Byte0,  M::Nothing},    // SF units
    {0x3D, 0x7D, 1, {162, 102, 102}, K::Single, M::Factory},    // amplifiers
    {0x22, 0,    0, {14, 14, 14},    K::Byte0,  M::Nothing},    // RMs
    {0x23, 0,    0, {50, 50, 50},    K::Single, M::Factory},    // EV messages
    {0x24, 0x64, 2, {7, 7, 7},       K::Byte0,  M::Nothing},    // control inputs
    {0x25, 0x65, 1, {93, 63, 63},    K::Single, M::Factory},    // initial volumes
    {0x26, 0,    0, {13, 13, 13},    K::Single, M::Factory},    // supervision settings
    {0x27, 0x67, 2, {85, 85, 41},    K::Word0,  M::Factory},    // supervision factors
    {0x28, 0,    0, {6, 6, 6},       K::Single, M::Factory},    // emergency sequence
    {0x29, 0x69, 1, {13, 13, 13},    K::Byte0,  M::Amplifier},  // equaliser
    {0x2A, 0x6A, 1, {196, 196, 196}, K::Pair,   M::Nothing},    // day programs
    {0x2B, 0,    0, {9, 9, 9},       K::Single, M::Factory},    // week programs
    {0x2C, 0,    0, {12, 12, 12},    K::Byte0,  M::Nothing},    // holidays
    {0x2D, 0,    0, {16, 16, 16},    K::Single, M::Factory},    // summer time
    {0x32, 0x72, 2, {37, 37, 34},    K::Pair,   M::RmKey},      // RM keys
    {0x33, 0,    0, {19, 19, 19},    K::Byte0,  M::Nothing},    // control-output patterns
    {0x34, 0x74, 1, {30, 27, 27},    K::Byte0,  M::Nothing},    // interrupt patterns
    {0x35, 0x75, 1, {30, 27, 27},    K::Byte0,  M::Nothing},    // EV patterns
    {0x36, 0x76, 1, {107, 83, 83},   K::Byte0,  M::Nothing},    // base patterns
    {0x37, 0x77, 1, {16, 13, 13},    K::Byte0,  M::Nothing},    // volume patterns
    {0x38, 0x78, 1, {55, 49, 49},    K::Byte0,  M::Nothing},    // emergency patterns
    {0x39, 0x79, 1, {30, 27, 27},    K::Byte0,  M::Nothing},    // alarm patterns
    {0x3A, 0x7A, 1, {30, 27, 27},    K::Byte0,  M::Nothing},    // evacuation patterns
    {0x3B, 0,    0, {18, 18, 18},    K::Single, M::Factory},    // emergency control outputs
    {0x4B, 0,    0, {3, 3, 3},       K::Single, M::Factory},    // after-message setting
}};
// clang-format on

}  // namespace

uint8_t gfn_SimVariant(uint8_t major, uint8_t minor) {
    const auto tenths = static_cast<int>(std::nearbyint(minor / 10.0));
    if (((major == 1 || major == 5) && tenths <= 9) || (major == 2 && tenths <= 6)) {
        return 2;
    }
    if ((major == 2 && tenths == 7) || (major == 0 && tenths == 0)) {
        return 1;
    }
    return 0;
}

const typSimKind* gfn_SimKindOf(uint8_t code, uint8_t variant) {
    for (const typSimKind& k : kSimKinds) {
        if (gfn_SimCode(k, variant) == code) {
            return &k;
        }
    }
    return nullptr;
}

uint8_t gfn_SimCode(const typSimKind& kind, uint8_t variant) {
    return kind.NewCode != 0 && variant < kind.NewIn ? kind.NewCode : kind.OldCode;
}

uint32_t gfn_SimKey(const typSimKind& kind, const std::vector<uint8_t>& p) {
    const auto at = [&p](size_t i) -> uint32_t { return i < p.size() ? p[i] : 0; };
    switch (kind.Key) {
        case enmSimKey::Single:
            return 0;
        case enmSimKey::Byte0:
            return at(0);
        case enmSimKey::Word0:
        case enmSimKey::Pair:
            return at(0) * 256 + at(1);
    }
    return 0;
}
