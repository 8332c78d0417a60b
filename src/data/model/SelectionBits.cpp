#include "data/model/SelectionBits.h"

#include <array>
#include <cmath>

#include "data/app/Guard.h"
#include "data/model/Checked.h"

namespace {

// Zone and amplifier maps are rewritten through element 10, the first element beyond the 80
// maintained positions, which the insert and delete operations clear.
constexpr int kZoneWorkBytes = 11;
constexpr int kCoutBytes = 16;

void RequireBytes(ConstMapBytes map, std::size_t count) {
    if (map.size() < count) {
        gsb_ThrowSubscript();
    }
}

bool BitAt(const uint8_t* bytes, int32_t pos) {
    return (bytes[pos / 8] >> (pos % 8)) & 1U;
}

void SetBit(MapBytes map, int32_t pos) {
    map[static_cast<std::size_t>(pos / 8)] |= static_cast<uint8_t>(1U << (pos % 8));
}

// Copies the first count elements out of the map and clears them there.
template <std::size_t N>
std::array<uint8_t, N> TakeBytes(MapBytes map) {
    std::array<uint8_t, N> old{};
    for (std::size_t i = 0; i < N; ++i) {
        old[i] = map[i];
        map[i] = 0;
    }
    return old;
}

int32_t UseState(ConstMapBytes map, int32_t last) {
    for (int32_t i = 0; i <= last; ++i) {
        if (gfn_At(map, i) != 0) {
            return 1;
        }
    }
    return 0;
}

// Rewrites the 80 positions with n positions opened (insert) or closed at pos. j walks the
// positions on the side that has the gap and jumps over it; k walks the other side one by
// one. Element 10 comes out 0.
void ShiftZones(MapBytes map, int32_t pos, int32_t n, bool insert) {
    RequireBytes(map, kZoneWorkBytes);
    const auto old = TakeBytes<kZoneWorkBytes>(map);
    for (int32_t j = 0, k = 0; j < kZonePositions; ++j, ++k) {
        if (j == pos) {
            j = pos + n;
            if (j == kZonePositions) {
                break;
            }
        }
        const int32_t from = insert ? k : j;
        if (BitAt(old.data(), from)) {
            SetBit(map, insert ? j : k);
        }
    }
}

}  // namespace

int16_t gfn_GetBitArrayIdx(int32_t n) {
    for (int32_t t = 8; t <= 128; t += 8) {
        if (n <= t) {
            return static_cast<int16_t>(t / 8 - 1);
        }
    }
    return 0;
}

int16_t gfn_GetBitArrayData(int32_t n, ConstMapBytes map, int16_t idx, int16_t v) {
    return gfn_Guard("gfn_GetBitArrayData", int16_t{0}, [&]() -> int16_t {
        if (idx < 0) {
            return 0;
        }
        double value = gfn_At(map, idx) + v * std::ldexp(1.0, n - 8 * idx - 1);
        // A whole number rounds to itself; a half (bit number below the element) goes to
        // the even neighbour, the way the value is stored back into a 16-bit result.
        return gfn_Int16(static_cast<int64_t>(std::nearbyint(value)));
    });
}

int32_t gfn_GetUseStateZ(ConstMapBytes map) {
    return gfn_Guard("gfn_GetUseStateZ", int32_t{0},
                     [&] { return UseState(map, kZonePositions / 8 - 1); });
}

int32_t gfn_GetUseStateC(ConstMapBytes map) {
    return gfn_Guard("gfn_GetUseStateC", int32_t{0}, [&] { return UseState(map, kCoutBytes - 1); });
}

int32_t gfn_GetUseState(ConstMapBytes map, int16_t last) {
    return gfn_Guard("gfn_GetUseState", int32_t{0}, [&] { return UseState(map, last); });
}

uint8_t gfn_EdtBitdata(uint8_t data, uint8_t mask, int16_t dir, uint8_t& carry) {
    const unsigned d = data;
    const unsigned m = mask;
    const bool up = dir == 1;
    unsigned result = 0;
    if (carry == 255) {
        // The edited element: the bits below the mask bit stay where they are.
        const unsigned low = d & (m - 1U);
        result = up ? (((d & 127U) & (256U - m)) << 1) + low
                    : (((d & 254U) & (256U - 2U * m)) >> 1) + low;
    } else {
        result = up ? (d & 127U) << 1 : (d & 254U) >> 1;
    }
    if (up) {
        carry = (d & 128U) != 0 ? 1 : 0;
    } else {
        carry = (d & 1U) != 0 ? 128 : 0;
    }
    return static_cast<uint8_t>(result & 255U);
}

int16_t gfn_MaskState(MapBytes map, int16_t nBits, int16_t limit) {
    return gfn_Guard("gfn_MaskState", int16_t{-2}, [&]() -> int16_t {
        const int32_t last = nBits % 8 == 0 ? nBits / 8 - 1 : nBits / 8;
        for (int32_t i = 0; i <= last; ++i) {
            unsigned keep = 0;
            for (int32_t j = 1; j <= 8; ++j) {
                if (8 * i + j < limit) {
                    keep |= 1U << (j - 1);
                }
            }
            gfn_At(map, i) &= static_cast<uint8_t>(keep);
        }
        return 0;
    });
}

int16_t fn_ZoneBitAdd(MapBytes map, int32_t pos, int32_t n) {
    return gfn_Guard("fn_ZoneBitAdd", int16_t{0}, [&]() -> int16_t {
        if (n < 1 || n > 5 || pos + n >= kZonePositions) {
            return 0;
        }
        ShiftZones(map, pos, n, true);
        return -1;
    });
}

int16_t fn_ZoneBitDel(MapBytes map, int32_t pos, int32_t n) {
    return gfn_Guard("fn_ZoneBitDel", int16_t{0}, [&]() -> int16_t {
        if (n < 1 || n > 5 || pos + n > kZonePositions) {
            return 0;
        }
        ShiftZones(map, pos, n, false);
        return -1;
    });
}

int16_t fn_CoutBitAdd(MapBytes map, int32_t block) {
    return gfn_Guard("fn_CoutBitAdd", int16_t{0}, [&]() -> int16_t {
        if (block < 0 || block >= kCoutBlocks) {
            return 0;
        }
        RequireBytes(map, kCoutBytes);
        const auto old = TakeBytes<kCoutBytes>(map);
        for (int32_t i = 0; i < 2 * block; ++i) {
            map[i] = old[i];
        }
        for (int32_t i = 2 * block; i <= kCoutBytes - 3; ++i) {
            map[i + 2] = old[i];
        }
        return -1;
    });
}

int16_t fn_CoutBitDel(MapBytes map, int32_t first) {
    return gfn_Guard("fn_CoutBitDel", int16_t{0}, [&]() -> int16_t {
        if (first < 0 || first % 16 != 0 || first / 16 >= kCoutBlocks) {
            return 0;
        }
        RequireBytes(map, kCoutBytes);
        const int32_t c = first / 8;
        const auto old = TakeBytes<kCoutBytes>(map);
        for (int32_t i = 0; i < c; ++i) {
            map[i] = old[i];
        }
        for (int32_t i = c; i <= kCoutBytes - 3; ++i) {
            map[i] = old[i + 2];
        }
        return -1;
    });
}
