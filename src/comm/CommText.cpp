/*
 * Builds one outgoing message at a time in a shared buffer and passes it to the link driver.
 * gfn_SendData empties the buffer, writes the two codes, lets the data-kind builder append its
 * payload where one is needed, and then hands the text over. A failed append is remembered in a
 * flag that lasts until the buffer is next cleared.
 */
#include "comm/CommText.h"

#include "comm/CommKinds.h"
#include "comm/clsCommDrv.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "platform/RuntimeFault.h"

std::array<uint8_t, 256> g_SndText{};
int16_t g_SndTextLen = 0;
uint8_t g_FCode = kFCodeNone;
uint8_t g_SCode = kFCodeNone;
bool g_SndTextFault = false;

namespace {

// The order is the sending order, which gfn_NextPrepCode follows.
constexpr std::array<uint8_t, 6> kPrepCodes = {'C', 'S', 'T', 'U', 'V', 'W'};

bool fn_IsPrepCode(uint8_t fcode) {
    for (uint8_t c : kPrepCodes) {
        if (c == fcode) {
            return true;
        }
    }
    return false;
}

void sb_AppendByte(uint8_t value) {
    // Index 255 is the last one accepted; at length 256 nothing is written. The flag is set before
    // the throw so that gfn_SendData can still see the failure after the builder has returned.
    if (g_SndTextLen < 0 || static_cast<size_t>(g_SndTextLen) >= g_SndText.size()) {
        g_SndTextFault = true;
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    g_SndText[static_cast<size_t>(g_SndTextLen)] = value;
    ++g_SndTextLen;
}

int16_t fn_HandToDriver() {
    return g_CommDrv.Snd_Dat(g_SndText.data(), g_SndTextLen) == kTrue ? 0 : -2;
}

}  // namespace

void gsb_ClrSndText() {
    g_SndText.fill(0);
    g_SndTextLen = 0;
    g_SndTextFault = false;
}

void sb_SetDataB(uint8_t value) {
    gsb_Guard("sb_SetDataB", [&] { sb_AppendByte(value); });
}

void gsb_SetDataL(int32_t value) {
    gsb_Guard("gsb_SetDataL", [&] {
        // Checked before the cast, which would silently turn 256 into 0.
        if (value < 0 || value > 255) {
            g_SndTextFault = true;
            throw RuntimeFault(kFaultOverflow, "Overflow");
        }
        sb_AppendByte(static_cast<uint8_t>(value));
    });
}

uint8_t gfn_NextPrepCode(uint8_t fcode) {
    // 'S' at index 1 gives 'T'. The bound stops before 'W', so 'W' and codes outside the table
    // fall through to 0xFF.
    for (size_t i = 0; i + 1 < kPrepCodes.size(); ++i) {
        if (kPrepCodes[i] == fcode) {
            return kPrepCodes[i + 1];
        }
    }
    return kFCodeNone;
}

int16_t fn_BldLog() {
    return g_FCode == kFCodeLogRequest ? 0 : -2;
}

int16_t gfn_SendData() {
    return gfn_Guard("gfn_SendData", static_cast<int16_t>(-2), [&]() -> int16_t {
        gsb_ClrSndText();
        sb_SetDataB(g_FCode);
        sb_SetDataB(g_SCode);
        if (fn_IsPrepCode(g_FCode)) {
            // The text already holds the current code, so advancing here only affects the next
            // call: 'C' goes out and 'S' is left pending.
            g_FCode = gfn_NextPrepCode(g_FCode);
            return fn_HandToDriver();
        }
        if (g_FCode == kFCodeLogRequest) {
            if (fn_BldLog() != 0) {
                return -2;
            }
            return fn_HandToDriver();
        }
        const int16_t built = gfn_BuildKindText();
        // Passed on unchanged, so the caller can tell -1, no further record, from the failure -2.
        if (built != 0) {
            return built;
        }
        // A text that lost a byte would go out short or with stale content: it fails.
        if (g_SndTextFault) {
            return -2;
        }
        return fn_HandToDriver();
    });
}
