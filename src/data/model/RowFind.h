#pragma once
// The one scan behind every lookup by key: rows 0 to n - 1 of a caller's array, first to
// last, bounded by the caller's 16-bit count and not by the array's size. A count larger than
// the array is a subscript failure, a count of -32768 an overflow; any other count below 1
// scans nothing.
//
// fn_FindRow answers -1 for "no row". The public lookups give their caller's not-found value
// on top of it, 0 unless the caller must tell a missing row from row 0:
//
//     int16_t gfn_GetAmpIdx(rows, n, SFId, SFSlotNo, notFound)
//         = fn_FindRow(rows, n, same SFId and SFSlotNo), or notFound when that is -1
#include <cstdint>
#include <vector>

#include "data/app/Guard.h"
#include "data/model/Checked.h"

template <class Row, class Pred>
int16_t fn_FindRow(const std::vector<Row>& rows, int32_t n, Pred pred) {
    const int32_t count = gfn_ScanCount(gfn_Int16(n));
    for (int32_t i = 0; i < count; ++i) {
        if (pred(gfn_At(rows, i))) {
            return static_cast<int16_t>(i);
        }
    }
    return -1;
}

// A public lookup: the first matching row's index, or notFound when none matches; a failure
// is reported under procName and gives notFound.
template <class Row, class Pred>
int16_t gfn_LookupRow(const char* procName, const std::vector<Row>& rows, int32_t n,
                      int16_t notFound, Pred pred) {
    return gfn_Guard(procName, notFound, [&] {
        const int16_t i = fn_FindRow(rows, n, pred);
        return i < 0 ? notFound : i;
    });
}

// Counts the rows 0 to n - 1 for which pred holds.
template <class Row, class Pred>
int16_t fn_CountRows(const std::vector<Row>& rows, int32_t n, Pred pred) {
    const int32_t count = gfn_ScanCount(gfn_Int16(n));
    int32_t hits = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (pred(gfn_At(rows, i))) {
            hits = gfn_Int16(hits + 1);
        }
    }
    return static_cast<int16_t>(hits);
}
