/*
 * Both conversions share one template that rounds first and tests the range on the rounded value.
 */
#include "platform/WholeNumber.h"

#include <cmath>
#include <limits>

#include "platform/RuntimeFault.h"

namespace {

template <class T>
T fn_RoundHalfEven(double value) {
    // Comparisons with NaN are false, so it would pass the range test below and reach the cast.
    if (std::isnan(value)) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    // nearbyint follows the current rounding mode, which is round-half-to-even by default.
    const double rounded = std::nearbyint(value);
    // For int16_t, 32767.4 rounds to 32767 and passes, while 32767.5 goes to the even 32768 and
    // throws; infinities throw too.
    if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<T>::max())) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<T>(rounded);
}

}  // namespace

int16_t gfn_CInt(double value) {
    return fn_RoundHalfEven<int16_t>(value);
}

int32_t gfn_CLng(double value) {
    return fn_RoundHalfEven<int32_t>(value);
}
