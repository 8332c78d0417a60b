/*
 * Maps check list rows to bits of a byte map and changes those bits singly or for a whole list,
 * flipping a bit only after its present state is known.
 */
#include "settings/CheckListBits.h"
#include "platform/IndexCast.h"

int32_t gfn_ListBit(int32_t row, int32_t count, int32_t adj, int32_t lastBit, const typInvRow& inv,
                    int32_t KZId, bool greyed) {
    const int32_t bit = row + adj;
    if (row < 1 || row > count || bit > lastBit) {
        return 0;
    }
    // A row past the end of RowState counts as not greyed and keeps its bit.
    if (greyed && gfn_Index(row) <= inv.RowState.size() &&
        inv.RowState[gfn_Index(row - 1)] != KZId) {
        return 0;
    }
    return bit;
}

void gsb_FlipBit(MapBytes map, int32_t n) {
    const int16_t e = gfn_GetBitArrayIdx(n);
    const uint8_t mask = static_cast<uint8_t>(1U << static_cast<unsigned>((n - 1) % 8));
    // The step takes the bit out (-1) when it is set and puts it in (1) when clear; for bit 21 the
    // mask is 16.
    const int16_t v = (map[gfn_Index(e)] & mask) != 0 ? -1 : 1;
    map[gfn_Index(e)] = static_cast<uint8_t>(gfn_GetBitArrayData(n, map, e, v));
}

int16_t gfn_SetAllListBits(MapBytes map, int32_t rows, const std::function<int32_t(int32_t)>& bitOf,
                           bool on) {
    int16_t changed = 0;
    for (int32_t r = 1; r <= rows; ++r) {
        const int32_t n = bitOf(r);
        if (n == 0) {
            continue;  // greyed, or beyond the map
        }
        // The state is tested first because gsb_FlipBit toggles: a bit already as wanted would be
        // inverted.
        const bool set = (map[gfn_Index((n - 1) / 8)] >> ((n - 1) % 8) & 1) != 0;
        if (set != on) {
            gsb_FlipBit(map, n);
            ++changed;
        }
    }
    return changed;
}
