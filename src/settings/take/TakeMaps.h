#pragma once
// The zone, output and amplifier maps a take gives: a map is a run of columns (Zone1 to
// Zone13), one byte each, whose bit n (from 1) marks the nth item of its list. A writer marks
// the rows of a window's check list or link grid whose bits differ from the map the take gives.
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/SelectionBits.h"
#include "settings/take/TakeWriters.h"

// The map of a row as the take gives it: the run prefix1..prefixN, one byte per column.
template <class Map>
Map gfn_TakeMap(const clsTakeSource& other, const char* table, const std::vector<int64_t>& key,
                const char* prefix) {
    Map map{};
    // The last element is kept in memory only (SelectionMaps.h).
    for (std::size_t i = 0; i + 1 < map.size(); ++i) {
        map[i] = static_cast<uint8_t>(other.Long(table, key, prefix + std::to_string(i + 1)));
    }
    return map;
}

// Whether bit n (from 1) of a map is set.
inline bool gfn_MapBit(ConstMapBytes map, int32_t n) {
    if (n < 1) {
        return false;
    }
    const auto e = static_cast<std::size_t>(n - 1) / 8;
    return e < map.size() && ((map[e] >> ((n - 1) % 8)) & 1) != 0;
}
