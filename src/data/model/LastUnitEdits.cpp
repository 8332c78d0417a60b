#include "data/model/LastUnitEdits.h"

#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/Lookups.h"
#include "data/model/RefUpkeep.h"
#include "data/model/SfConnect.h"
#include "data/model/SfEdits.h"
#include "data/model/SfModules.h"
#include "data/model/SvFactUpkeep.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/CtrTables.h"
#include "data/tables/SfTables.h"
#include "data/tables/SvFactReach.h"
#include "data/tables/TableConditions.h"

namespace {

constexpr int32_t kUnitKzSlots = 8;
constexpr int32_t kUnitSfSlots = 10;

// Masks the external-fault and input-fault factors again over the control inputs of KZ unit
// 1, which their maps count: the inputs of every SF module are among those, whatever KZ unit
// the deleted SF unit hung on. KZId names the unit in a report of a failed write.
void fn_RemaskSvFact(int32_t KZId) {
    std::vector<typCIn> inputs;
    gfn_ReadCIn(inputs, kSfTerminalKzId, 200);
    std::vector<typSavPF> patterns;
    const int16_t n = gfn_ReadSavPFInputMapped(patterns, 0, 360);
    if (n <= 0) {
        return;
    }
    const std::vector<bool> ext = gfn_MaskExtFaultCin(patterns, inputs);
    const std::vector<bool> fault = gfn_MaskCinFault(patterns, inputs);
    std::vector<int16_t> flags(patterns.size(), 0);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const bool e = i < ext.size() && ext[i];
        const bool f = i < fault.size() && fault[i];
        flags[i] = (e || f) ? kTrue : int16_t{0};
    }
    gsb_Step(gsb_WriteSavPF(patterns, n, flags, KZId, 361));
}

// The rows of the last SF unit: every module taken out of the maps, last slot first, and its
// references kept up; then the unit's rows deleted together, its SF references and the default
// names. The module rows stay until then: the upkeep of a later slot may still change them (an
// input of the unit cleared or renumbered), but no change to a row that stays depends on them.
// The references a slot's module leaves when it goes: its amplifier's (ampNo > 0) or its
// output block's (first >= 0).
struct typSlotUpkeep {
    int32_t Slot;
    int32_t AmpNo;
    int16_t First;
};

// The upkeep of one slot's references; the pattern upkeeps of its kind run only the first
// time (kept: no map loses a position between the upkeeps of an SF unit's modules).
void fn_SlotUpkeep(int32_t SFId, const typSlotUpkeep& u, const std::vector<typCOut>& outs,
                   bool& zonePatternsKept, bool& coutPatternsKept) {
    if (u.AmpNo > 0) {
        gsb_Step(gsb_UpdReldatZone(SFId, u.Slot, u.AmpNo, 0, zonePatternsKept));
        zonePatternsKept = true;
    }
    if (u.First >= 0) {
        const int32_t term = outs[static_cast<std::size_t>(u.First)].TermNo;
        gsb_Step(gsb_UpdReldatCout(SFId, u.Slot, u.First + 1, 0, term, coutPatternsKept));
        coutPatternsKept = true;
    }
}

// The unit's modules leave the maps last slot first, each followed by the upkeep of the
// references it leaves. The upkeeps keep up patterns by whether their maps are empty, and maps
// only lose positions here, so the modules up to the last one with an upkeep leave the maps
// in one walk before those upkeeps (each pattern emptied among them is kept up by the first
// upkeep of its kind, as it was by one of them before), and the modules after it in a second
// walk with no upkeep after it.
void fn_DeleteSfRows(int32_t SFId, int32_t KZId) {
    const clsSvFactReachScope reach;  // every supervision-factor run of the deletion, one read
    std::vector<typAmp> amps;
    const int16_t nAmp = gfn_StepRows(gfn_AmpSelectRs(0, 0, amps, 0));
    std::vector<typCOut> outs;
    const int16_t nOut = gfn_StepRows(gfn_CtrOutSelectRs(kSfTerminalKzId, 0, 0, outs));
    std::vector<typSfSlot> slots;
    gfn_StepRows(gfn_SfSlotSelectRs(SFId, 0, slots));
    std::vector<int32_t> first;  // up to the last slot with an upkeep
    std::vector<int32_t> rest;
    std::vector<typSlotUpkeep> upkeeps;
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        const int32_t slot = it->SFSlotNo;
        const int32_t ampNo =
            gfn_IsAmpModule(it->Module) ? gfn_GetAmpNoEX(amps, nAmp, SFId, slot, 0) : 0;
        const int16_t firstOut =
            it->Module == kSfModuleCout
                ? gfn_GetCOutNo(outs, nOut, kSfTerminalKzId, SFId, slot, -1, -1)
                : int16_t{-1};
        rest.push_back(slot);
        if (ampNo > 0 || firstOut >= 0) {
            upkeeps.push_back({slot, ampNo, firstOut});
            first.insert(first.end(), rest.begin(), rest.end());
            rest.clear();
        }
    }
    gsb_Step(fnc_SfSlotsMapsOut(SFId, first));
    bool zonePatternsKept = false;
    bool coutPatternsKept = false;
    for (const typSlotUpkeep& u : upkeeps) {
        fn_SlotUpkeep(SFId, u, outs, zonePatternsKept, coutPatternsKept);
    }
    gsb_Step(fnc_SfSlotsMapsOut(SFId, rest));
    gsb_Step(fnc_SfDelete(SFId));
    gsb_Step(gsb_UpdReldatSf(SFId, 0));
    gsb_Step(gsb_SetDefCinNm());
    gsb_Step(gsb_SetDefCoutNm());
    fn_RemaskSvFact(KZId);
}

// A new SF unit's record.
typSf fn_NewSfUnit(int32_t SFId, int32_t KZId) {
    typSf sf;
    gsb_InitSF(sf, SFId);
    sf.KZId = KZId;
    sf.Name = "SF-" + std::to_string(SFId);
    return sf;
}

// A new unit's empty slots, each with its default name, after the topology's slots.
template <class Slot, class Unit>
void fn_TopologyAddSlots(std::vector<Slot>& slots, const Unit& unit, int32_t id, int32_t count,
                         void (*init)(Slot&, const Unit&, int32_t)) {
    for (int32_t n = 1; n <= count; ++n) {
        Slot slot;
        init(slot, unit, n);
        slot.Name = gfn_GetDefNm("Slot-", id, n, "");
        slots.push_back(slot);
    }
}

// The new SF unit and its slots in the topology.
void fn_TopologyAddSf(const typSf& sf) {
    g_SfUnitTbl.push_back(sf);
    if (sf.SFId == 1) {
        g_SfSlotTbl.clear();
    }
    fn_TopologyAddSlots(g_SfSlotTbl, sf, sf.SFId, kUnitSfSlots, gsb_InitSFSlot);
    ++g_KzStatus.SfCnt;
    ++g_KzStatus.KzSf.at(static_cast<std::size_t>(sf.KZId - 1)).SfCnt;
    g_KzStatus.SfSlotCnt = static_cast<int16_t>(g_SfSlotTbl.size());
}

// The last SF unit and its slots leave the topology.
void fn_TopologyDropSf(int32_t KZId) {
    g_SfUnitTbl.pop_back();
    g_SfSlotTbl.resize(g_SfSlotTbl.size() >= kUnitSfSlots ? g_SfSlotTbl.size() - kUnitSfSlots : 0);
    --g_KzStatus.SfCnt;
    --g_KzStatus.KzSf.at(static_cast<std::size_t>(KZId - 1)).SfCnt;
    g_KzStatus.SfSlotCnt = static_cast<int16_t>(g_KzStatus.SfSlotCnt - kUnitSfSlots);
}

void fn_TopologyAddKz(const typKz& kz) {
    g_KzUnitTbl.push_back(kz);
    fn_TopologyAddSlots(g_KzSlotTbl, kz, kz.KZId, kUnitKzSlots, gsb_InitKZSlot);
    ++g_KzStatus.KzCnt;
    g_KzStatus.KzSlotCnt = static_cast<int16_t>(g_KzSlotTbl.size());
}

void fn_TopologyDropKz(int32_t KZId) {
    g_KzUnitTbl.pop_back();
    g_KzSlotTbl.resize(g_KzSlotTbl.size() >= kUnitKzSlots ? g_KzSlotTbl.size() - kUnitKzSlots : 0);
    --g_KzStatus.KzCnt;
    g_KzStatus.KzSf.at(static_cast<std::size_t>(KZId - 1)).SfCnt = 0;
    g_KzStatus.KzSlotCnt = static_cast<int16_t>(g_KzSlotTbl.size());
}

}  // namespace

bool gfn_IsLastSfUnit(int32_t SFId) {
    return SFId >= 1 && SFId == g_KzStatus.SfCnt &&
           static_cast<std::size_t>(SFId) == g_SfUnitTbl.size();
}

bool gfn_KzUnitDeletable(int32_t KZId) {
    return KZId > 1 && KZId == g_KzStatus.KzCnt &&
           static_cast<std::size_t>(KZId) == g_KzUnitTbl.size();
}

bool gfn_SfUnitLinkedBefore(int32_t SFId) {
    return gfn_RowExists("watari_tbl", gfn_KeyTerm("SFId", SFId - 1)) != kDbNoRows;
}

std::vector<int32_t> gfn_SfUnitsOfKz(int32_t KZId) {
    std::vector<int32_t> ids;
    for (auto it = g_SfUnitTbl.rbegin(); it != g_SfUnitTbl.rend(); ++it) {
        if (it->KZId == KZId) {
            ids.push_back(it->SFId);
        }
    }
    return ids;
}

int16_t fnc_KzUnitAppend() {
    const typKz kz = gfn_NewKz(g_KzStatus.KzCnt + 1);
    const typSf sf = fn_NewSfUnit(g_KzStatus.SfCnt + 1, kz.KZId);
    const int16_t result = gfn_CompoundEdit("fnc_KzUnitAppend", int16_t{-2}, [&] {
        gsb_Step(fnc_KzAddNamed(kz));
        gsb_Step(fnc_SfAdd(sf));
        return int16_t{0};
    });
    if (result == 0) {
        fn_TopologyAddKz(kz);
        fn_TopologyAddSf(sf);
    }
    return result;
}

int16_t fnc_SfUnitAppend() {
    if (g_KzUnitTbl.empty()) {
        return -1;
    }
    const typSf sf = fn_NewSfUnit(g_KzStatus.SfCnt + 1, g_KzUnitTbl.back().KZId);
    bool added = false;
    const int16_t result = gfn_CompoundEdit("fnc_SfUnitAppend", int16_t{-2}, [&] {
        gsb_Step(fnc_SfAdd(sf));
        // The link flags follow the SF unit before it; they need the unit in memory.
        fn_TopologyAddSf(sf);
        added = true;
        gsb_Step(gsb_UpdSFConnect(sf.SFId));
        return int16_t{0};
    });
    if (result != 0 && added) {
        fn_TopologyDropSf(sf.KZId);
    }
    return result;
}

int16_t fnc_LastSfUnitDelete(int32_t SFId) {
    if (!gfn_IsLastSfUnit(SFId)) {
        return -1;
    }
    const int32_t KZId = g_SfUnitTbl.back().KZId;
    const int16_t result = gfn_CompoundEdit("fnc_LastSfUnitDelete", int16_t{-2}, [&] {
        fn_DeleteSfRows(SFId, KZId);
        return int16_t{0};
    });
    if (result == 0) {
        fn_TopologyDropSf(KZId);
    }
    return result;
}

int16_t fnc_LastKzUnitDelete(int32_t KZId) {
    if (!gfn_KzUnitDeletable(KZId)) {
        return -1;
    }
    const std::vector<int32_t> sfIds = gfn_SfUnitsOfKz(KZId);
    const int16_t result = gfn_CompoundEdit("fnc_LastKzUnitDelete", int16_t{-2}, [&] {
        for (int32_t SFId : sfIds) {
            fn_DeleteSfRows(SFId, KZId);
        }
        gsb_Step(fnc_KzDelete(KZId));
        gsb_Step(gsb_SetDefCinNm());
        gsb_Step(gsb_SetDefCoutNm());
        return int16_t{0};
    });
    if (result == 0) {
        for (std::size_t i = 0; i < sfIds.size(); ++i) {
            fn_TopologyDropSf(KZId);
        }
        fn_TopologyDropKz(KZId);
    }
    return result;
}
