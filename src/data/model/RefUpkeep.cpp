#include "data/model/RefUpkeep.h"

#include <map>
#include <utility>
#include <vector>

#include "data/model/BitRenumber.h"
#include "data/model/Checked.h"
#include "data/model/CompoundEdit.h"
#include "data/model/PtnUpkeep.h"
#include "data/model/SvFactUpkeep.h"
#include "data/model/UpdData.h"
#include "data/tables/PriEvMsgTables.h"
#include "data/tables/SvFactReach.h"
#include "data/tables/SvFactTable.h"
#include "platform/ProgressSink.h"
#include "platform/RuntimeFault.h"

namespace {

// The bit of device number n (1 to 8) in a supervision-factor byte.
uint8_t fn_DeviceBit(int32_t n) {
    if (n < 1 || n > 8) {
        gsb_ThrowOverflow();
    }
    return static_cast<uint8_t>(1U << (n - 1));
}

int16_t fn_Dir(int16_t mode) {
    return mode == 0 ? int16_t{0} : int16_t{1};
}

// Moves the bit of device n in the supervision-factor byte that field names.
int16_t fn_MoveDeviceBit(const char* name, uint8_t typSvFactMove::*field, int32_t n, int16_t mode) {
    return gfn_CompoundEdit(name, kDbFailure, [&] {
        typSvFactMove m;
        m.*field = fn_DeviceBit(n);
        m.Dir = fn_Dir(mode);
        return sb_UpdReldatSvFact(m);
    });
}

// The progress of the pattern upkeeps that follow zones or outputs leaving the maps.
constexpr int32_t kZonePatternSteps =
    kEmrPtnSteps + kIntPtnSteps + kEvPtnSteps + kBasePtnSteps + kVolPtnSteps;
constexpr int32_t kCoutPatternSteps =
    kEmrPtnSteps + kOutPtnSteps + kIntPtnSteps + kEvPtnSteps + kBasePtnSteps;

void fn_RefUpkeepProgress(double steps) {
    gsb_UpdMainProgress(steps, 2, 0);
}

// Clears an EV number range from one column of the RM keys of the unit: the keys lose the
// number, their function and their name.
void fn_ClearRmSwEv(const char* column, int32_t lo, int32_t hi, int32_t KZId) {
    gsb_Step(gsb_UpdData("rmsw_tbl", column, lo, hi, kUpdFunction + kUpdName, -1, 0, 0, KZId));
}

// EV messages lo..hi of the unit lose name and kind, their priority rows kind, Pri and rule.
void fn_ClearEvMessages(int32_t lo, int32_t hi, int32_t KZId) {
    gsb_Step(gsb_UpdData("evmsg_tbl", "EVNo", lo, hi, kUpdName + kUpdKind, 0, 0, 0, KZId));
    fn_RefUpkeepProgress(1);
    gsb_Step(
        gsb_UpdData("pri_tbl", "EVNo", lo, hi, kUpdKind + kUpdPri + kUpdPriStyle, 0, 0, 0, KZId));
    fn_RefUpkeepProgress(1);
}

// The zone-position maps of the supervision factors, kinds Amp to Sp_Ground.
void fn_MoveZoneFactors(int32_t p, int16_t mode) {
    for (uint8_t kind : {kSvFactAmp, kSvFactSpOpen, kSvFactSpShort, kSvFactSpGround}) {
        typSvFactMove m;
        m.ZonePos = p;
        m.Kind = kind;
        m.Dir = fn_Dir(mode);
        gsb_Step(sb_UpdReldatSvFact(m));
    }
}

}  // namespace

int16_t gsb_UpdReldatRm(int32_t n, int16_t mode) {
    return fn_MoveDeviceBit("gsb_UpdReldatRm", &typSvFactMove::RM, n, mode);
}

int16_t gsb_UpdReldatSAmp(int32_t n, int16_t mode) {
    return fn_MoveDeviceBit("gsb_UpdReldatSAmp", &typSvFactMove::SAmp, n, mode);
}

int16_t gsb_UpdReldatSf(int32_t SFId, int16_t mode) {
    const clsSvFactReachScope reach;  // three runs, one read
    return gfn_CompoundEdit("gsb_UpdReldatSf", kDbFailure, [&]() -> int16_t {
        if (mode != 0) {
            return 0;
        }
        typSvFactMove sf;
        sf.SF = fn_DeviceBit(SFId);
        gsb_Step(sb_UpdReldatSvFact(sf));
        gsb_Step(gsb_UpdReldatSAmp(SFId, 0));
        typSvFactMove ds;
        ds.DsSf = SFId;
        ds.Kind = kSvFactDs;
        return sb_UpdReldatSvFact(ds);
    });
}

int16_t gsb_UpdReldatCin(int32_t firstInput, int16_t mode) {
    const clsSvFactReachScope reach;
    return gfn_CompoundEdit("gsb_UpdReldatCin", kDbFailure, [&]() -> int16_t {
        for (uint8_t kind : {kSvFactExtFaultCin, kSvFactCinFault}) {
            typSvFactMove m;
            m.CinPos = firstInput;
            m.Kind = kind;
            m.Dir = fn_Dir(mode);
            gsb_Step(sb_UpdReldatSvFact(m));
        }
        return 0;
    });
}

int16_t gsb_UpdReldatSvFact(std::span<const int32_t> oldUse, std::span<const typSavPF> rows) {
    return gfn_CompoundEdit("gsb_UpdReldatSvFact", kDbFailure, [&]() -> int16_t {
        std::vector<int32_t> dropped;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (gfn_At(oldUse, static_cast<int64_t>(i)) == 1 && rows[i].Use == 0) {
                dropped.push_back(rows[i].SvFactID);
            }
        }
        // Every key that named one of them gets the same reset, so one range statement per run
        // of consecutive pattern ids does what a statement per pattern did.
        for (const typIdRun& run : gfn_IdRuns(std::move(dropped))) {
            int32_t last = run.Last;
            gsb_Step(gsb_UpdData("rmsw_tbl", "SvFactID", run.First, last, kUpdFunction + kUpdName,
                                 -1, 0, 0));
        }
        return 0;
    });
}

int16_t sb_UpdReldatEmgSeq(int32_t lo, int32_t& hi) {
    if (hi == -1) {
        hi = lo;
    }
    int32_t top = hi;
    return gfn_CompoundEdit("sb_UpdReldatEmgSeq", kDbFailure, [&]() -> int16_t {
        for (const char* column : {"Phase1_EVNo", "Phase2_EVNo"}) {
            gsb_Step(gsb_UpdData("emr_tbl", column, lo, top, 0, -1, 0, 0));
        }
        fn_RefUpkeepProgress(150);
        return 0;
    });
}

int16_t gsb_UpdReldatEvOpt(const typKz& unit, int32_t oldOption, int32_t newOption) {
    return gfn_CompoundEdit("gsb_UpdReldatEvOpt", kDbFailure, [&]() -> int16_t {
        if (oldOption == newOption || oldOption == 0) {
            return 0;
        }
        const int32_t k = unit.KZId;
        if (oldOption == 1 && newOption == 3) {
            // Evacuation messages of the first list become the second list's business.
            std::vector<typEvMsg> msgs;
            gsb_StepAs(gfn_EvMsgSelectRs(k, 0, 2, msgs) == kDbFailure ? kDbFailure : 0, kDbFailure);
            for (const typEvMsg& msg : msgs) {
                if (msg.EVNo > 8) {
                    continue;
                }
                int32_t n = msg.EVNo;
                fn_ClearEvMessages(n, n, k);
                gsb_Step(sb_UpdReldatEmgSeq(n, n));
                fn_ClearRmSwEv("EVNo_Eva", n, n, k);
                fn_RefUpkeepProgress(1);
            }
            return 0;
        }
        const int32_t lo = oldOption == 3 && newOption == 1 ? 9 : 1;
        int32_t hi = 16;
        fn_ClearEvMessages(lo, hi, k);
        gsb_Step(sb_UpdReldatEmgPtnEv(oldOption));
        gsb_Step(sb_ResetEmgSeq());
        if (oldOption == 1) {
            gsb_Step(sb_UpdReldatEmgSeq(lo, hi));
        } else if (oldOption == 3) {
            gsb_Step(sb_UpdReldatEmgPtn(lo, hi));
        }
        gsb_Step(sb_UpdReldatEvPtn(k, lo, hi, kPtnUpkeepSource));
        if (newOption == 0) {
            typSvFactMove ev;
            ev.EV = 1;
            gsb_Step(sb_UpdReldatSvFact(ev));
        }
        for (const char* column : {"EVNo", "EVNo_War", "EVNo_Eva", "EVNo_Res"}) {
            fn_ClearRmSwEv(column, lo, hi, k);
        }
        fn_RefUpkeepProgress(1);
        return 0;
    });
}

int16_t gsb_UpdReldatEvMsg(std::span<const int32_t> oldKinds, std::span<const typEVMsg> rows) {
    return gfn_CompoundEdit("gsb_UpdReldatEvMsg", kDbFailure, [&]() -> int16_t {
        // The business messages that changed kind, per unit: their EV patterns and RM keys are
        // kept up once per unit after the loop. The file ends as with one run per message in
        // its place: those runs write the EV patterns, the references to them and the keys'
        // EVNo, which the other kinds' steps neither read nor write, and each sets fixed values
        // in the rows naming its message or its patterns.
        std::map<int32_t, std::vector<int32_t>> business;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int32_t old = gfn_At(oldKinds, static_cast<int64_t>(i));
            const typEVMsg& msg = rows[i];
            if (old == msg.Kind || old == 0) {
                continue;
            }
            int32_t n = msg.EVNo;
            int32_t hi = -1;
            switch (old) {
                case 1:
                    business[msg.KZId].push_back(n);
                    break;
                case 2:
                case 3:
                    gsb_Step(sb_UpdReldatEmgSeq(n, hi));
                    hi = -1;
                    gsb_Step(sb_UpdReldatEmgPtn(n, hi));
                    fn_ClearRmSwEv(old == 2 ? "EVNo_Eva" : "EVNo_War", n, n, msg.KZId);
                    break;
                case 5:
                    gsb_Step(sb_UpdReldatEmgSeq(n, hi));
                    fn_ClearRmSwEv("EVNo_Res", n, n, msg.KZId);
                    break;
                default:
                    break;
            }
        }
        for (const auto& [KZId, evNos] : business) {
            gsb_Step(sb_UpdReldatEvPtnOf(KZId, evNos));
            for (const typIdRun& run : gfn_IdRuns(evNos)) {
                fn_ClearRmSwEv("EVNo", run.First, run.Last, KZId);
            }
        }
        return 0;
    });
}

int16_t gsb_UpdReldatMusic(int32_t KZId, int32_t KZSlotNo, int16_t mode) {
    return gfn_CompoundEdit("gsb_UpdReldatMusic", kDbFailure, [&]() -> int16_t {
        if (mode == 0) {
            gsb_Step(sb_UpdReldatIntPtn(KZId, KZSlotNo, kPtnUpkeepSource));
            gsb_Step(sb_UpdReldatVolPtn(KZId, KZSlotNo, kPtnUpkeepSource));
        }
        return sb_UpdReldatBasePtn(KZId, KZSlotNo);
    });
}

int16_t gsb_UpdReldatZone(int32_t SFId, int32_t SFSlotNo, int32_t p, int16_t mode,
                          bool patternsKeptUp) {
    const clsSvFactReachScope reach;  // a run for each of the four zone maps, one read
    return gfn_CompoundEdit("gsb_UpdReldatZone", kDbFailure, [&]() -> int16_t {
        if (mode == 0) {
            if (patternsKeptUp) {
                fn_RefUpkeepProgress(kZonePatternSteps);
            } else {
                int32_t hi = -1;
                gsb_Step(sb_UpdReldatEmgPtnEX());
                gsb_Step(sb_UpdReldatIntPtn(0, 0, kPtnUpkeepZones));
                gsb_Step(sb_UpdReldatEvPtn(0, 0, hi, kPtnUpkeepZones));
                gsb_Step(sb_UpdReldatBasePtn(0, 0));
                gsb_Step(sb_UpdReldatVolPtn(0, 0, kPtnUpkeepZones));
            }
            gsb_Step(sb_UpdReldatCin(SFId, SFSlotNo, 0, 0));
            gsb_Step(sb_UpdReldatRmSw(SFId, SFSlotNo));
        } else {
            gsb_StepAs(fnc_AmpBitAdd(p - 1) == -1 ? 0 : kDbFailure, kDbFailure);
        }
        fn_MoveZoneFactors(p, mode);
        return 0;
    });
}

int16_t gsb_UpdReldatCout(int32_t SFId, int32_t SFSlotNo, int32_t firstOutput, int16_t mode,
                          int32_t firstTermNo, bool patternsKeptUp) {
    return gfn_CompoundEdit("gsb_UpdReldatCout", kDbFailure, [&]() -> int16_t {
        if (mode == 0) {
            if (patternsKeptUp) {
                fn_RefUpkeepProgress(kCoutPatternSteps);
            } else {
                int32_t hi = -1;
                gsb_Step(sb_UpdReldatEmgPtnEX());
                gsb_Step(sb_UpdReldatCoutPtn(0));
                gsb_Step(sb_UpdReldatIntPtn(0, 0, kPtnUpkeepCout));
                gsb_Step(sb_UpdReldatEvPtn(0, 0, hi, kPtnUpkeepCout));
                gsb_Step(sb_UpdReldatBasePtn(0, 0));
            }
            gsb_Step(sb_UpdReldatSvFactEX(SFId, SFSlotNo, firstTermNo));
        }
        return sb_UpdReldatCin(SFId, SFSlotNo, firstOutput, mode);
    });
}
