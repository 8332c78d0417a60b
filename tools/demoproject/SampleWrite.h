#pragma once
// How a sample writes the rows it edited: whole, as a dialog that kept no rows as read writes
// them. A writer that also takes the rows as read is given none.
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "data/model/TableWriters.h"

namespace demo {

template <class Write, class Row>
int16_t WriteWhole(Write write, std::vector<Row>& rows, int16_t n, ChgFlags flags, int32_t key) {
    constexpr int16_t kMsgNo = 0;
    if constexpr (std::is_invocable_v<Write, std::vector<Row>&, int16_t, ChgFlags, int32_t,
                                      int16_t, std::span<const Row>>) {
        return write(rows, n, flags, key, kMsgNo, std::span<const Row>{});
    } else {
        return write(rows, n, flags, key, kMsgNo);
    }
}

}  // namespace demo
