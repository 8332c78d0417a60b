/*
 * Packs the supervision settings and the supervision-factor patterns into message bytes and takes
 * them back from replies. The settings are one record held in g_CommSystem; the patterns are rows
 * that gfn_BldRows walks one per call. The byte order in a builder and the payload offsets in its
 * parser describe one layout, and gfn_SvFactTextLen counts the pattern's bytes, so a changed field
 * has to change in all of them. Widths come from gfn_Widths, and an older variant is sent a
 * reduced copy of each pattern.
 */
#include "comm/messages/MsgSv.h"

#include <cmath>
#include <vector>

#include "comm/messages/CommDateTime.h"
#include "comm/messages/MsgLookups.h"
#include "comm/messages/MsgShapes.h"
#include "comm/messages/MsgWidths.h"
#include "data/model/Lookups.h"
#include "data/model/SelectionBits.h"
#include "data/model/SelectionMasks.h"
#include "data/model/SvFactUpkeep.h"
#include "data/tables/TableAccess.h"

namespace {

// Lives across calls because each data call sends one pattern; gfn_BldRows fills it on the first
// call and clears it after the last row.
std::vector<typSavPF> s_FactRows;

// Battery-check interval codes that use the cycle.
constexpr int32_t kBatWeekly = 3;
constexpr int32_t kBatMonthly = 4;
constexpr int32_t kUnitHours = 1;
// The bits of SF units 1 to 5 in the SF and standby bytes, and of their DS ports.
constexpr uint8_t kOldUnitSfBits = 0x1F;
constexpr uint8_t kOldUnitDsHigh = 0x03;

// An interval as minutes in two bytes, high byte first.
void sb_AppendInterval(int32_t value, int32_t unit) {
    const int32_t minutes = unit == 0 ? value : value * 60;
    if (unit == 0) {
        sb_SetDataB(0);
        gsb_SetDataL(minutes);
    } else {
        // Five hours are 300 minutes and travel as 1, 44.
        gsb_SetDataL(minutes / 256);
        gsb_SetDataL(minutes % 256);
    }
}

// Two payload bytes read as minutes, unsigned: the unit sends up to 65535.
void sb_TakeInterval(int at, int32_t& value, int32_t& unit) {
    const int32_t m = gfn_Pay(at) * 256 + gfn_Pay(at + 1);
    if (m < 60) {
        value = m;
        unit = 0;
    } else {
        // From 60 minutes on, the value is kept in whole hours, so odd minutes are lost: 100
        // becomes 2 hours. In the default rounding mode a half goes to the even hour, so 90 and
        // 150 both give 2.
        value = static_cast<int32_t>(std::nearbyint(m / 60.0));
        unit = kUnitHours;
    }
}

void sb_AppendTime(const std::string& text) {
    typCommDateTime t;
    sb_CnvTime(text, t);
    sb_SetDataB(t.Hour);
    sb_SetDataB(t.Minute);
}

// The older unit knows SF units 1 to 5 only; the working copy loses the rest.
void sb_AdaptFact(typSavPF& f) {
    const typVariantWidths& w = gfn_Widths();
    f.SF &= kOldUnitSfBits;
    f.SAmp &= kOldUnitSfBits;
    for (auto* map : {&f.Amp, &f.Sp_Open, &f.Sp_Short, &f.Sp_Ground}) {
        gfn_LookMaskAmp(*map, w.SfUnits);
    }
    // DS[0] stays whole; with the two low bits of DS[1] that leaves ten port bits for the five
    // units.
    f.DS[1] &= kOldUnitDsHigh;
    f.CinFault.fill(0);
    if (!w.SvExtFault) {
        f.ExtFaultCin.fill(0);
    }
    // Use is judged again after the masking: a pattern that referred only to dropped parts becomes
    // unused, and fn_AppendFact then skips it.
    f.Use = gfn_GetUseStateSvFact(f) != 0 ? 1 : 0;
}

// Takes the row by value, so that the masking for an older unit never reaches the loaded rows.
int16_t fn_AppendFact(typSavPF f) {
    const typVariantWidths& w = gfn_Widths();
    if (w.SvAdapted) {
        sb_AdaptFact(f);
    }
    // This must precede the first append, since -1 makes the walk try the next row within the same
    // text.
    if (f.Use != 1) {
        return -1;
    }
    const auto& couts = gfn_LookCOuts();
    const int16_t n = std::max<int16_t>(couts.Count, 0);
    gsb_SetDataL(f.SvFactID / 256);
    gsb_SetDataL(f.SvFactID % 256);
    sb_SetDataB(1);
    for (uint8_t b : {f.RM, f.EV, f.KZ, f.SF}) {
        sb_SetDataB(b);
    }
    gsb_SetMap(f.Amp, w.SvMapBytes);
    sb_SetDataB(f.SAmp);
    gsb_SetMap(f.Sp_Open, w.SvMapBytes);
    gsb_SetMap(f.Sp_Short, w.SvMapBytes);
    gsb_SetMap(f.Sp_Ground, w.SvMapBytes);
    gsb_SetMap(f.DS, 2);
    // The control output travels as its place in the output list, counted from 1. fn_SprSvFact
    // turns it back into keys with c - 1, so both lists must have the same order.
    gsb_SetDataL(gfn_GetCOutNo(couts.Rows, n, f.KZId, f.SFId, f.SFSlotNo, f.TermNo, -1) + 1);
    if (w.SvExtFault) {
        gsb_SetMap(f.ExtFaultCin, 16);
        gsb_SetMap(f.CinFault, 16);
    }
    return 0;
}

}  // namespace

int16_t gfn_SvFactTextLen(uint8_t variant) {
    const typVariantWidths& w = gfn_VariantWidths(variant);
    // 13 is two codes, two number bytes, Use, the four bytes RM to SF, SAmp, two DS bytes and the
    // control output. Variant 0 gives 13 + 40 + 32 = 85, variant 2 gives 13 + 28 = 41.
    return static_cast<int16_t>(13 + 4 * w.SvMapBytes + (w.SvExtFault ? 32 : 0));
}

int16_t fn_BldSv() {
    return gfn_BldKind("fn_BldSv", -1, []() -> int16_t {
        if (g_RecCnt == -1) {
            g_RecCnt = 1;
            g_KindFrames = 1;
        }
        const typSystem& s = g_CommSystem;
        gsb_SetDataL(s.BatIntvl);
        // The cycle travels twice, here counted from 1 and after the battery time counted from 0.
        // fn_SprSv reads this byte for a monthly check and the later one for a weekly check.
        gsb_SetDataL(s.BatCycle + 1);
        sb_AppendTime(s.BatTime);
        gsb_SetDataL(s.BatCycle);
        sb_AppendTime(s.ImpTime);
        sb_AppendInterval(s.ImpIntv, s.ImpUnit);
        sb_AppendInterval(s.StbySvInterval, s.StbySvUnit);
        ++g_RecIdx;
        return 0;
    });
}

bool fn_SprSv(uint8_t& errCode) {
    return gfn_SprKind("fn_SprSv", errCode, [&] {
        // The settings are stored from unit 1's reply; another unit's reply of the right length is
        // accepted without storing anything.
        if (g_CommUnitNo != 1) {
            return true;
        }
        typSystem& s = g_CommSystem;
        s.BatIntvl = gfn_Pay(0);
        if (s.BatIntvl == kBatWeekly) {
            s.BatCycle = gfn_Pay(4);
        } else if (s.BatIntvl == kBatMonthly) {
            s.BatCycle = gfn_Pay(1) - 1;
        }
        s.BatTime = fn_GetTime(gfn_Pay(2), gfn_Pay(3), 255);
        s.ImpTime = fn_GetTime(gfn_Pay(5), gfn_Pay(6), 255);
        sb_TakeInterval(7, s.ImpIntv, s.ImpUnit);
        sb_TakeInterval(9, s.StbySvInterval, s.StbySvUnit);
        return fn_Stored([] { return gfn_SystemUpDateRs(g_CommSystem); }, errCode);
    });
}

int16_t fn_BldSvFact() {
    // Does not go through gfn_BldKind because a pattern number needs two bytes: pattern 315 is
    // asked for as 1, 59.
    return gfn_Guard("fn_BldSvFact", int16_t{-2}, []() -> int16_t {
        switch (g_FCode) {
            case 0x20:
                gsb_SetDataL((g_RecIdx + 1) / 256);
                gsb_SetDataL((g_RecIdx + 1) % 256);
                ++g_RecIdx;
                g_RecCnt = kSvFactPatterns;
                return 0;
            case 0x21:
                return gfn_BldRows(
                    s_FactRows, kSvFactPatterns,
                    [](auto& rows) { return gfn_SerSelectRs(0, rows); }, fn_AppendFact);
            case 0x22:
                return 0;
            default:
                return -2;
        }
    });
}

bool fn_SprSvFact(uint8_t& errCode) {
    return gfn_SprKind("fn_SprSvFact", errCode, [&] {
        const typVariantWidths& w = gfn_Widths();
        const int32_t number = gfn_Pay(0) * 256 + gfn_Pay(1);
        // Number 0 has no "nothing here" meaning for patterns, so gfn_RecNo is not used.
        if (number != g_ReqRecNo) {
            errCode = 202;
            return false;
        }
        std::vector<typSavPF> rows;
        // The reply is laid over the stored row, so what it does not carry keeps its stored value.
        if (gfn_SerSelectRs(number, rows) < 1) {
            errCode = 203;
            return false;
        }
        typSavPF& f = rows[0];
        f.Use = gfn_Pay(2);
        if (f.Use == 1) {
            f.Name = "SAVPF-" + std::to_string(f.SvFactID);
        }
        const int16_t n = w.SvMapBytes;
        f.RM = gfn_Pay(3);
        f.EV = gfn_Pay(4);
        f.KZ = gfn_Pay(5);
        f.SF = gfn_Pay(6);
        gsb_GetMap(f.Amp, 7, n);
        f.SAmp = gfn_Pay(7 + n);
        gsb_GetMap(f.Sp_Open, 8 + n, n);
        gsb_GetMap(f.Sp_Short, 8 + 2 * n, n);
        gsb_GetMap(f.Sp_Ground, 8 + 3 * n, n);
        // With n = 10, at is 48: DS at 48 and 49, the output at 50, the external faults from 51
        // and the control-input faults from 67 to 82.
        const int at = 8 + 4 * n;  // the DS ports, then the control output and the inputs
        gsb_GetMap(f.DS, at, 2);
        const uint8_t c = gfn_Pay(at + 2);
        std::vector<typCOut> couts;
        const int16_t count = gfn_CtrOutSelectRs(0, 0, 0, couts);
        if (count < 1) {
            errCode = 203;
            return false;
        }
        // A number outside the list, 0 included, leaves the stored output keys as they are.
        if (c >= 1 && c <= count) {
            const typCOut& out = couts[static_cast<size_t>(c - 1)];
            f.KZId = out.KZId;
            f.SFId = out.SFId;
            f.SFSlotNo = out.SFSlotNo;
            f.TermNo = out.TermNo;
        }
        if (w.SvExtFault) {
            gsb_GetMap(f.ExtFaultCin, at + 3, 16);
        }
        // Variant 1 carries these 16 bytes but they are not taken: sb_AdaptFact sends them as 0,
        // and reading them back would wipe the project's own faults.
        if (w.SvCinFault) {
            gsb_GetMap(f.CinFault, at + 19, 16);
        }
        return fn_Stored([&] { return gfn_SerUpDateRs(f); }, errCode);
    });
}
