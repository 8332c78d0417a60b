/*
 * Builds the texts for initial volumes and equaliser settings and writes the replies back to the
 * unit and amplifier tables. The volumes fit in one text, filled by position from the same
 * amplifier list that the parser later walks. The equaliser goes amplifier by amplifier, so its
 * rows stay in two static lists between calls, one for building and one for parsing. Both sides
 * identify an amplifier by its number from gfn_GetAmpNoEX and translate band gains with
 * fn_CnvGain.
 */
#include "comm/messages/MsgAudio.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "comm/messages/MsgShapes.h"
#include "comm/messages/MsgWidths.h"
#include "data/model/Lookups.h"
#include "data/tables/TableAccess.h"

namespace {

std::vector<typAmp> s_EqRows;
std::vector<typAmp> s_EqReplyRows;

constexpr int16_t kUnitInputs = 11;
constexpr int16_t kBands = 9;

// The amplifiers the variant carries: those of SF units 1 to S, in key order.
std::vector<typAmp> fn_AmpList() {
    std::vector<typAmp> amps;
    if (gfn_AmpSelectRs(1, 0, amps, gfn_Widths().SfUnits) < 1) {
        amps.clear();
    }
    return amps;
}

int16_t fn_AppendEq(const typAmp& amp, int16_t position) {
    // The result -1 means that nothing was written for this row: its EQ is not 1, or the single
    // send of the EQ dialog is running and this is not the chosen row.
    if (amp.EQ != 1 || (g_CommKind == kCommEq && position != g_EqSendRow)) {
        return -1;
    }
    const auto n = static_cast<int16_t>(s_EqRows.size());
    gsb_SetDataL(gfn_GetAmpNoEX(s_EqRows, n, amp.SFId, amp.SFSlotNo, 0));
    gsb_SetDataL(amp.EQBypass);
    for (int16_t k = 0; k < kBands; ++k) {
        gsb_SetDataL(fn_CnvGain(amp.EQBand[static_cast<size_t>(k)], 0));
    }
    return 0;
}

// The row of the n-th regular amplifier of the list (the number the download gave it), or
// nullptr.
typAmp* fn_AmpOfNumber(std::vector<typAmp>& rows, int32_t n) {
    const auto count = static_cast<int16_t>(rows.size());
    for (typAmp& amp : rows) {
        if (amp.StandbyFlg == 0 && gfn_GetAmpNoEX(rows, count, amp.SFId, amp.SFSlotNo, 0) == n) {
            return &amp;
        }
    }
    return nullptr;
}

}  // namespace

int32_t fn_CnvGain(int32_t value, int16_t direction) {
    if (direction == 0) {
        if (value == 0) {
            return 0;
        }
        // Halves the gain and adds 8 for a negative one: 12 dB gives 6, -2 dB gives 9 and -12 dB
        // gives 14. Under the default rounding mode nearbyint takes a half to the even number, so
        // 5 dB (2.5) gives 2.
        const double half = std::abs(value) / 2.0 + (value < 0 ? 8.0 : 0.0);
        return static_cast<int32_t>(std::nearbyint(half));
    }
    if (value >= 1 && value <= 6) {
        return 2 * value;
    }
    // Code 9 gives -2 dB and 14 gives -12 dB; codes outside both ranges, such as 0, 7 and 8, give
    // 0 dB.
    if (value >= 9 && value <= 14) {
        return 16 - 2 * value;
    }
    return 0;
}

int16_t gfn_IniVolTextLen(uint8_t variant) {
    return static_cast<int16_t>(2 + kUnitInputs + gfn_VariantWidths(variant).AmpEntries);
}

int16_t fn_BldIniVol() {
    return gfn_BldKind("fn_BldIniVol", -1, []() -> int16_t {
        // A count of -1 marks a kind not yet started; both counts become 1 because a single text
        // holds all volumes.
        if (g_RecCnt == -1) {
            g_RecCnt = 1;
            g_KindFrames = 1;
        }
        std::vector<typKz> kz;
        const bool hasUnit = gfn_KZSelectRs(g_CommUnitNo, kz) > 0 && !kz.empty();
        for (int16_t k = 0; k < kUnitInputs; ++k) {
            // Volumes are sent as magnitudes, and fn_SprIniVol puts the minus sign back.
            gsb_SetDataL(hasUnit ? std::abs(kz[0].InitVol[static_cast<size_t>(k)]) : 0);
        }
        const std::vector<typAmp> amps = fn_AmpList();
        const int16_t l = gfn_Widths().AmpEntries;
        for (int16_t i = 0; i < l; ++i) {
            const auto at = static_cast<size_t>(i);
            // Places without an amplifier are filled with 0, so the text keeps its length.
            gsb_SetDataL(at < amps.size() ? std::abs(amps[at].InitVol) : 0);
        }
        ++g_RecIdx;
        return 0;
    });
}

bool fn_SprIniVol(uint8_t& errCode) {
    return gfn_SprKind("fn_SprIniVol", errCode, [&] {
        std::vector<typKz> kz;
        if (gfn_KZSelectRs(g_CommUnitNo, kz) > 0 && !kz.empty()) {
            for (int16_t k = 0; k < kUnitInputs; ++k) {
                kz[0].InitVol[static_cast<size_t>(k)] = -gfn_Pay(k);
            }
            if (!fn_Stored([&] { return gfn_KZUpDateRs(kz[0]); }, errCode)) {
                return false;
            }
        }
        std::vector<typAmp> amps = fn_AmpList();
        // Amplifier volumes follow the 11 unit inputs, so the first amplifier reads payload 11.
        // fn_AmpList gives the same order as in fn_BldIniVol.
        for (size_t i = 0; i < amps.size() && i < static_cast<size_t>(gfn_Widths().AmpEntries);
             ++i) {
            amps[i].InitVol = -gfn_Pay(static_cast<int>(kUnitInputs + i));
            if (!fn_Stored([&] { return gfn_AmpUpDateRs(amps[i]); }, errCode)) {
                return false;
            }
        }
        return true;
    });
}

int16_t fn_BldEq() {
    const int16_t l = gfn_Widths().AmpEntries;
    return gfn_BldKind("fn_BldEq", l, [l]() -> int16_t {
        int16_t result = gfn_BldRows(
            s_EqRows, l,
            [](auto& rows) {
                rows = fn_AmpList();
                return static_cast<int16_t>(rows.size());
            },
            [](const typAmp& amp) { return fn_AppendEq(amp, g_RecIdx); });
        if (g_CommKind == kCommEq) {
            // One text only: the amplifier the EQ dialog chose.
            g_RecIdx = g_RecCnt;
            s_EqRows.clear();
        }
        return result;
    });
}

void gsb_ForgetEqRows() {
    s_EqRows.clear();
    s_EqReplyRows.clear();
}

bool fn_SprEq(uint8_t& errCode) {
    return gfn_SprKind("fn_SprEq", errCode, [&] {
        const uint8_t n = gfn_Pay(0);
        // Number 0 ends the replies before all requested records have come, and the cached rows
        // are no longer needed.
        if (n == 0) {
            gsb_EarlyEnd((g_RecCnt - g_ReqRecNo) * 10);
            s_EqReplyRows.clear();
            return true;
        }
        if (gfn_RecNo(n, errCode) == enmRecNo::Wrong) {
            return false;
        }
        // The rows are loaded at the first request and kept for the later ones; an emptied list is
        // loaded again.
        if (g_ReqRecNo == 1 || s_EqReplyRows.empty()) {
            s_EqReplyRows.clear();
            if (gfn_AmpSelectRs(0, 0, s_EqReplyRows, 0) < 1) {
                errCode = 203;
                return false;
            }
        }
        // The number is the one the download gave: the n-th regular amplifier.
        typAmp* amp = fn_AmpOfNumber(s_EqReplyRows, n);
        // A number without an amplifier, or an amplifier whose EQ is 0, is accepted without
        // storing anything.
        if (amp != nullptr && amp->EQ != 0) {
            amp->EQ = 1;
            amp->EQBypass = gfn_Pay(1);
            for (int16_t k = 0; k < kBands; ++k) {
                amp->EQBand[static_cast<size_t>(k)] = fn_CnvGain(gfn_Pay(2 + k), 1);
            }
            if (!fn_Stored([&] { return gfn_AmpUpDateRs(*amp); }, errCode)) {
                return false;
            }
        }
        if (g_ReqRecNo == gfn_Widths().AmpEntries) {
            s_EqReplyRows.clear();
        }
        return true;
    });
}
