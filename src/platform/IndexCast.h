#pragma once
#include <cstddef>
#include <cstdint>

// The position in a container of the program's signed whole-number index. The caller has
// checked the range; the cast only changes the type.
inline std::size_t gfn_Index(int64_t i) {
    return static_cast<std::size_t>(i);
}
