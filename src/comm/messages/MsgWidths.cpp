#include "comm/messages/MsgWidths.h"

#include "comm/CommKinds.h"

namespace {

// clang-format off
constexpr std::array<typVariantWidths, 3> kWidths = {{
    // S  A   Z   amps base  adapted drops28
    {8, 80, 10, 80, 20, false, false},
    {5, 50,  7, 50,  5, true,  false},
    {5, 50,  7, 50,  5, true,  true},
}};
// clang-format on

}  // namespace

const typVariantWidths& gfn_VariantWidths(uint8_t variant) {
    return kWidths[variant < kWidths.size() ? variant : 0];
}

const typVariantWidths& gfn_Widths() {
    return gfn_VariantWidths(g_FwVariant);
}
