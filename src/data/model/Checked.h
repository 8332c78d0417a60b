#pragma once
// Checked access for the configuration model's scans. A row count may be larger than the
// array it is scanned over, and the 16-bit counts and counters of the working lists may
// overflow; both are run-time failures that the routine's guard reports, never undefined
// behaviour.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/RuntimeFault.h"

[[noreturn]] inline void gsb_ThrowSubscript() {
    throw RuntimeFault(kFaultSubscript, "Subscript out of range");
}

[[noreturn]] inline void gsb_ThrowOverflow() {
    throw RuntimeFault(kFaultOverflow, "Overflow");
}

// Element i of a span or vector, or a subscript failure.
template <class C>
auto& gfn_At(C& rows, int64_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= rows.size()) {
        gsb_ThrowSubscript();
    }
    return rows[static_cast<std::size_t>(i)];
}

// A 16-bit row count or counter: the value, or an overflow failure outside -32768..32767.
inline int16_t gfn_Int16(int64_t v) {
    if (v < INT16_MIN || v > INT16_MAX) {
        gsb_ThrowOverflow();
    }
    return static_cast<int16_t>(v);
}

// The number of rows a scan bounded by a 16-bit count visits. A count of -32768 cannot be
// turned into its last index (count - 1) and fails as an overflow; any other count below 1
// visits nothing.
inline int32_t gfn_ScanCount(int16_t n) {
    if (n == INT16_MIN) {
        gsb_ThrowOverflow();
    }
    return n < 0 ? 0 : n;
}
