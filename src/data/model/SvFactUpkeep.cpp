#include "data/model/SvFactUpkeep.h"

#include <algorithm>
#include <span>

#include "data/model/CompoundEdit.h"
#include "data/model/SelectionBits.h"
#include "data/model/UpdData.h"
#include "data/tables/SvFactReach.h"
#include "data/tables/SvFactTable.h"
#include "platform/ProgressSink.h"

namespace {

constexpr int32_t kPatterns = 315;
constexpr int32_t kZoneRunLast = 12;  // a zone-position run ends at column 13
constexpr int32_t kCinBits = 128;

void fn_SetBit(std::span<uint8_t> run, int32_t b, bool on) {
    auto& byte = run[static_cast<std::size_t>(b / 8)];
    const auto mask = static_cast<uint8_t>(1U << (b % 8));
    byte = static_cast<uint8_t>(on ? (byte | mask) : (byte & ~mask));
}

// Opens a 0 bit at position b of the run (bits above move up, the top bit is lost), or drops
// bit b (bits above move down, the top bit becomes 0), one byte at a time with the one-byte
// shift step: the byte that holds b is edited with the edit flag (its lower bits stay), every
// other byte is shifted whole, and the bit that left its neighbour lands in the bit the shift
// left empty. An insertion runs from b's byte up, a deletion from the last byte down.
void fn_MoveBit(std::span<uint8_t> run, int32_t b, bool insert) {
    const auto last = static_cast<int32_t>(run.size()) - 1;
    if (b < 0 || b > 8 * last + 7) {
        return;
    }
    const int32_t edited = b / 8;
    const auto mask = static_cast<uint8_t>(1U << (b % 8));
    const int16_t dir = insert ? 1 : 0;
    uint8_t handed = 0;  // the bit that left the previous byte of the walk
    for (int32_t step = 0; step <= last - edited; ++step) {
        const int32_t k = insert ? edited + step : last - step;
        uint8_t carry = k == edited ? 255 : 0;
        auto& byte = run[static_cast<std::size_t>(k)];
        byte = static_cast<uint8_t>(gfn_EdtBitdata(byte, mask, dir, carry) + handed);
        handed = carry;
    }
}

void fn_MoveMaskBit(uint8_t& byte, uint8_t mask, bool insert) {
    uint8_t carry = 255;
    byte = gfn_EdtBitdata(byte, mask, insert ? 1 : 0, carry);
}

std::span<uint8_t> fn_ZoneMapOf(typSavPF& r, uint8_t kind) {
    switch (kind) {
        case kSvFactAmp:
            return r.Amp;
        case kSvFactSpOpen:
            return r.Sp_Open;
        case kSvFactSpShort:
            return r.Sp_Short;
        case kSvFactSpGround:
            return r.Sp_Ground;
        default:
            return {};
    }
}

std::span<uint8_t> fn_CinMapOf(typSavPF& r, uint8_t kind) {
    switch (kind) {
        case kSvFactExtFaultCin:
            return r.ExtFaultCin;
        case kSvFactCinFault:
            return r.CinFault;
        default:
            return {};
    }
}

void fn_MovePattern(typSavPF& r, const typSvFactMove& m) {
    const bool insert = m.Dir == 1;
    if (m.RM != 0) {
        fn_MoveMaskBit(r.RM, m.RM, insert);
    }
    if (m.EV != 0) {
        r.EV = 0;
    }
    if (auto map = fn_ZoneMapOf(r, m.Kind);
        m.ZonePos != 0 && !map.empty() && gfn_GetUseStateZ(map) != 0) {
        fn_MoveBit(map.first(kZoneRunLast + 1), m.ZonePos - 1, insert);
    }
    if (m.DsSf != 0 && gfn_GetUseState(r.DS, 1) != 0) {
        // Two bits per SF unit over DS1 and DS2 taken as one map.
        fn_MoveBit(r.DS, 2 * m.DsSf - 2, insert);
        fn_MoveBit(r.DS, 2 * m.DsSf - 2, insert);
    }
    if (m.SF != 0) {
        fn_MoveMaskBit(r.SF, m.SF, insert);
    }
    if (m.SAmp != 0) {
        fn_MoveMaskBit(r.SAmp, m.SAmp, insert);
    }
    if (auto map = fn_CinMapOf(r, m.Kind);
        m.CinPos != 0 && !map.empty() && gfn_GetUseStateC(map) != 0) {
        fn_MoveBit(map, m.CinPos - 1, insert);
    }
}

// Takes a pattern without factors out of use and unlinks the RM keys that name it.
void fn_DropUnused(typSavPF& r) {
    if (gfn_GetUseStateSvFact(r) != 0) {
        return;
    }
    r.Use = 0;
    r.Name.clear();
    r.KZId = r.SFId = r.SFSlotNo = r.TermNo = 0;
    gsb_Step(gsb_UpdDataAt("rmsw_tbl", "SvFactID", r.SvFactID, kUpdFunction + kUpdName, -1));
}

void fn_ReadPatterns(const typSvFactMove& m, std::vector<typSavPF>& rows) {
    const int16_t read = gfn_SerSelectRsEX(m.RM, m.EV, m.Kind, rows, m.SF, m.SAmp);
    gsb_StepAs(read == kDbFailure ? kDbFailure : 0, kDbFailure);
}

std::vector<bool> fn_MaskCin(std::vector<typSavPF>& patterns, const std::vector<typCIn>& inputs,
                             bool (*qualifies)(const typCIn&), typSavPF::CinMap typSavPF::*map) {
    typSavPF::CinMap keep{};
    for (std::size_t i = 0; i < inputs.size() && i < static_cast<std::size_t>(kCinBits); ++i) {
        if (qualifies(inputs[i])) {
            fn_SetBit(keep, static_cast<int32_t>(i), true);
        }
    }
    std::vector<bool> changed(std::max<std::size_t>(kPatterns + 1, patterns.size()), false);
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        auto& bytes = patterns[k].*map;
        for (std::size_t j = 0; j < bytes.size(); ++j) {
            const auto masked = static_cast<uint8_t>(bytes[j] & keep[j]);
            if (masked != bytes[j]) {
                bytes[j] = masked;
                changed[k] = true;
            }
        }
        if (changed[k]) {
            patterns[k].Use = gfn_GetUseStateSvFact(patterns[k]);
        }
    }
    return changed;
}

}  // namespace

int16_t gfn_GetUseStateSvFact(const typSavPF& r) {
    const bool flags = r.RM != 0 || r.EV != 0 || r.KZ != 0 || r.SF_Bus_Pickup != 0 ||
                       r.KZ_Sf4_Bus != 0 || r.SF_Connect != 0 || r.SAmp != 0 || r.SF != 0;
    const bool maps = gfn_GetUseState(r.Sp_Pilot, 13) != 0 || gfn_GetUseState(r.Sp_Open, 13) != 0 ||
                      gfn_GetUseState(r.Sp_Short, 13) != 0 ||
                      gfn_GetUseState(r.Sp_Ground, 13) != 0 || gfn_GetUseState(r.DS, 1) != 0 ||
                      gfn_GetUseState(r.Amp, 13) != 0 || gfn_GetUseState(r.ExtFaultCin, 15) != 0 ||
                      gfn_GetUseState(r.CinFault, 15) != 0;
    return flags || maps ? 1 : 0;
}

int16_t sb_UpdReldatSvFact(const typSvFactMove& m) {
    const clsSvFactReachScope reach;
    return gfn_CompoundEdit("sb_UpdReldatSvFact", kDbFailure, [&]() -> int16_t {
        std::vector<typSavPF> rows;
        fn_ReadPatterns(m, rows);
        for (typSavPF& r : rows) {
            const typSavPF before = r;
            fn_MovePattern(r, m);
            fn_DropUnused(r);
            // Most rows the kind reaches hold no bit at or above the moved position: writing
            // them back would change no cell.
            if (!(r == before)) {
                gsb_Step(gfn_SerUpDateReached(r));
            }
            gsb_UpdMainProgress(1, 2, 0);
        }
        if (m.EV != 0) {
            gsb_Step(gsb_UpdDataAt("svfact_tbl", "EV", 1, 0, -1));
        }
        gsb_UpdMainProgress(kPatterns - static_cast<int32_t>(rows.size()), 2, 0);
        return 0;
    });
}

int16_t sb_UpdReldatSvFactEX(int32_t SFId, int32_t SFSlotNo, int32_t firstTermNo) {
    const clsSvFactReachScope reach;
    return gfn_CompoundEdit("sb_UpdReldatSvFactEX", kDbFailure, [&]() -> int16_t {
        const auto drives = [&](const typSavPF& r) {
            return r.SFId == SFId && r.SFSlotNo == SFSlotNo && r.TermNo >= firstTermNo &&
                   r.TermNo <= firstTermNo + 15;
        };
        std::vector<typSavPF> rows;
        // A pattern that drives an output of an SF unit's block names the unit: it is one of
        // the reach.
        const int16_t read =
            SFId != 0 ? gfn_SerSelectReached(drives, rows) : gfn_SerSelectRs(0, rows);
        gsb_StepAs(read == kDbFailure ? kDbFailure : 0, kDbFailure);
        for (typSavPF& r : rows) {
            if (drives(r)) {
                r.KZId = r.SFId = r.SFSlotNo = r.TermNo = 0;
                gsb_Step(gfn_SerUpDateReached(r));
            }
            gsb_UpdMainProgress(1, 2, 0);
        }
        gsb_UpdMainProgress(kPatterns - static_cast<int32_t>(rows.size()), 2, 0);
        return 0;
    });
}

std::vector<bool> gfn_MaskExtFaultCin(std::vector<typSavPF>& patterns,
                                      const std::vector<typCIn>& inputs) {
    return fn_MaskCin(
        patterns, inputs, [](const typCIn& in) { return in.Function == 28; },
        &typSavPF::ExtFaultCin);
}

std::vector<bool> gfn_MaskCinFault(std::vector<typSavPF>& patterns,
                                   const std::vector<typCIn>& inputs) {
    return fn_MaskCin(
        patterns, inputs, [](const typCIn& in) { return in.CinFaultCheck == 1; },
        &typSavPF::CinFault);
}
