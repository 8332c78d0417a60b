#pragma once
// The mechanism behind the in-memory list upkeep: a dialog's working list is a vector of
// table rows with a separate 16-bit row count; the count, not the vector's size, bounds every
// scan, and a list whose count drops to 0 holds no elements at all.
//
// Rows leave a list by being marked: a key that sorts behind every real id (KZId 8 on the
// KZ side, SFId 9 on the SF side) is written into them, the list is exchange-sorted on its
// keys, and the count is cut by the number marked, so the marked rows fall off the end.
// Rows join a list by growing it at the end and sorting. Example, an RM list of slots 2 and 5
// after the slot 2 RM is removed and one for slot 3 added:
//
//     (1,2,1) (1,5,1)                    mark slot 2 -> (8,2,1) (1,5,1)
//     grow    -> (8,2,1) (1,5,1) (1,3,1)  sort        -> (1,3,1) (1,5,1) (8,2,1)
//     cut one -> (1,3,1) (1,5,1)
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/model/Checked.h"

inline constexpr int32_t kKzMarker = 8;  // larger than every KZId
inline constexpr int32_t kSfMarker = 9;  // larger than every SFId

// When the first n rows' keys all differ, puts the rows in ascending order of their keys (the
// order an exchange sort ends in, as any sort does) and returns true; otherwise leaves them.
template <class Row, class Keys>
bool gfn_SortDistinctKeys(std::vector<Row>& rows, int32_t n, Keys keys) {
    if (n < 2 || static_cast<std::size_t>(n) > rows.size()) {
        return n < 2;
    }
    using Key = decltype(keys(rows[0]));
    std::vector<std::pair<Key, int32_t>> order;
    order.reserve(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        order.emplace_back(keys(rows[static_cast<std::size_t>(i)]), i);
    }
    std::sort(order.begin(), order.end());
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (!(order[i - 1].first < order[i].first)) {
            return false;  // two rows share their keys: their order is the exchange sort's
        }
    }
    std::vector<Row> sorted;
    sorted.reserve(order.size());
    for (const auto& [key, at] : order) {
        sorted.push_back(std::move(rows[static_cast<std::size_t>(at)]));
    }
    std::move(sorted.begin(), sorted.end(), rows.begin());
    return true;
}

// The exchange sort of the working lists: for each position j and each later position k, the
// two rows swap when row k's keys (a tuple of signed integers, compared in order) are smaller.
// The runs of 16 control-input or control-output rows of one slot, which share their keys,
// keep their terminal order.
// Rows whose keys all differ are sorted in n log n (gfn_SortDistinctKeys).
template <class Row, class Keys>
void gsb_ExchangeSort(std::vector<Row>& rows, int16_t count, Keys keys) {
    const int32_t n = gfn_ScanCount(count);
    if (gfn_SortDistinctKeys(rows, n, keys)) {
        return;
    }
    for (int32_t j = 0; j < n; ++j) {
        for (int32_t k = j + 1; k < n; ++k) {
            if (keys(gfn_At(rows, k)) < keys(gfn_At(rows, j))) {
                std::swap(rows[k], rows[j]);
            }
        }
    }
}

// Appends add rows, each starting with every number 0 and every text empty and then given
// init(row, i) for i from 0. The new count is checked against the 16-bit limit before the
// list changes.
template <class Row, class Init>
void gsb_GrowList(std::vector<Row>& rows, int16_t& count, int32_t add, Init init) {
    const int16_t newCount = gfn_Int16(static_cast<int64_t>(gfn_ScanCount(count)) + add);
    const int32_t first = gfn_ScanCount(count);
    rows.resize(static_cast<std::size_t>(newCount));
    for (int32_t i = 0; i < add; ++i) {
        Row& row = rows[static_cast<std::size_t>(first + i)];
        row = Row{};
        init(row, i);
    }
    count = newCount;
}

// Marks every row 0 to count - 1 that pred accepts with mark(row) and returns how many.
template <class Row, class Pred, class Mark>
int32_t gfn_MarkRows(std::vector<Row>& rows, int16_t count, Pred pred, Mark mark) {
    const int32_t n = gfn_ScanCount(count);
    int32_t marked = 0;
    for (int32_t i = 0; i < n; ++i) {
        Row& row = gfn_At(rows, i);
        if (pred(row)) {
            mark(row);
            ++marked;
        }
    }
    return marked;
}

// Cuts the marked rows off the end of a sorted list; a list left with no rows is released.
template <class Row>
void gsb_CutMarked(std::vector<Row>& rows, int16_t& count, int32_t marked) {
    if (marked == 0) {
        return;
    }
    count = gfn_Int16(count - marked);
    if (count <= 0) {
        count = 0;
        std::vector<Row>().swap(rows);
    } else {
        rows.resize(static_cast<std::size_t>(count));
    }
}
