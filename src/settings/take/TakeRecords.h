#pragma once
// What the writers of windows that edit whole records share: the run of a model once for each
// KZ unit the differences name (the first value of a difference's key is its unit), and a
// record given the take's values of the columns its window edits.
#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>

#include "settings/take/TakeWriters.h"

// take(kzId) for every unit the differences name, in order; -2 at the first that fails.
template <class Take>
int16_t gfn_TakeEachUnit(const typTakeDiffs& diffs, Take take) {
    std::set<int32_t> units;
    for (const typSettingDiff* diff : diffs) {
        units.insert(static_cast<int32_t>(diff->Key.at(0)));
    }
    for (const int32_t kzId : units) {
        if (take(kzId) != 0) {
            return -2;
        }
    }
    return 0;
}

// Each member of rec set to the take's value of its column in rec's row of table (at key).
template <class Rec>
using typTakeMembers = std::initializer_list<std::pair<const char*, int32_t Rec::*>>;

template <class Rec>
void gsb_TakeMembers(Rec& rec, const char* table, const std::vector<int64_t>& key,
                     const clsTakeSource& other, typTakeMembers<Rec> members) {
    for (const auto& [column, member] : members) {
        rec.*member = other.Long(table, key, column);
    }
}
