#include "comm/messages/MsgWidths.h"

#include "comm/CommKinds.h"

namespace {

// clang-format off
constexpr std::array<typVariantWidths, 3> kWidths = {{
    // S  A   Z   amps base cin adapted, drops 28; key Z, rules; sv n, adapted, ext, cin; day
    {8, 80, 10, 80, 20, false, false, 10, 0, 10, false, true,  true,  false},
    {5, 50,  7, 50,  5, true,  false, 10, 1, 10, true,  true,  false, true},
    {5, 50,  7, 50,  5, true,  true,   7, 2,  7, true,  false, false, true},
}};
// clang-format on

}  // namespace

const typVariantWidths& gfn_VariantWidths(uint8_t variant) {
    return kWidths[variant < kWidths.size() ? variant : 0];
}

const typVariantWidths& gfn_Widths() {
    return gfn_VariantWidths(g_FwVariant);
}
