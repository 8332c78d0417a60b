#include "diagram/edit/UnitEdits.h"

#include <string>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/BitRenumber.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/Lookups.h"
#include "data/model/RefUpkeep.h"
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
#include "diagram/DgmAccessors.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/EditFrame.h"

namespace {

constexpr int32_t kKzSlots = 8;
constexpr int32_t kSfSlots = 10;
constexpr int16_t kSfForm = 2;
constexpr int16_t kMsgSfZoneLinked = 50;
constexpr int16_t kMsgSfLinked = 51;

// Own steps of an SF deletion, and the upkeep runs of its modules (gfn_GetReldatCnt).
constexpr int32_t kDelSfOwnSteps = 280;
constexpr int16_t kReldatZoneMaps = 100;
constexpr int16_t kReldatCoutMaps = 101;
constexpr int16_t kReldatZoneRefs = 11;
constexpr int16_t kReldatCoutRefs = 13;
constexpr int16_t kReldatSf = 14;

bool fn_InList(const typSfMng& list, int32_t SFId, int32_t slot) {
    for (int16_t i = 0; i < list.Cnt; ++i) {
        const typSfDtl& e = list.Dtl[static_cast<std::size_t>(i)];
        if (e.Key1 == SFId && (slot < 0 || e.Key2 == slot)) {
            return true;
        }
    }
    return false;
}

std::vector<typSfMng*> fn_SfLists() {
    return {&g_SfMng,  &g_SfCmdMng, &g_SAmpMng,   &g_AmpMng,
            &g_CinMng, &g_CoutMng,  &g_WatariMng, &g_ZoneMng};
}

// The SF units of a KZ unit, last first.
std::vector<int32_t> fn_SfOfKz(int32_t KZId) {
    std::vector<int32_t> ids;
    for (auto it = g_SfUnitTbl.rbegin(); it != g_SfUnitTbl.rend(); ++it) {
        if (it->KZId == KZId) {
            ids.push_back(it->SFId);
        }
    }
    return ids;
}

// Masks the external-fault and input-fault factors again over the control inputs of KZ unit
// 1, which their maps count: the inputs of every SF module are among those, whatever KZ unit
// the deleted SF unit hung on. KZId names the unit in a report of a failed write.
void fn_MaskSvFact(int32_t KZId) {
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
    fn_MaskSvFact(KZId);
}

// The last SF unit leaves memory, lists and diagram.
void fn_ForgetSf(int32_t SFId, int32_t KZId) {
    gsb_UnloadControlSF(SFId);
    for (typSfMng* list : fn_SfLists()) {
        gsb_UpdSFMng(*list, SFId, true, false);
    }
    g_SfUnitTbl.pop_back();
    g_SfSlotTbl.resize(g_SfSlotTbl.size() >= kSfSlots ? g_SfSlotTbl.size() - kSfSlots : 0);
    --g_KzStatus.SfCnt;
    --g_KzStatus.KzSf.at(static_cast<std::size_t>(KZId - 1)).SfCnt;
    g_KzStatus.SfSlotCnt = static_cast<int16_t>(g_KzStatus.SfSlotCnt - kSfSlots);
}

// New records of an SF unit and its slots.
typSf fn_NewSf(int32_t SFId, int32_t KZId) {
    typSf sf;
    gsb_InitSF(sf, SFId);
    sf.KZId = KZId;
    sf.Name = "SF-" + std::to_string(SFId);
    return sf;
}

void fn_AppendSf(const typSf& sf) {
    g_SfUnitTbl.push_back(sf);
    if (sf.SFId == 1) {
        g_SfSlotTbl.clear();
    }
    for (int32_t n = 1; n <= kSfSlots; ++n) {
        typSfSlot slot;
        gsb_InitSFSlot(slot, sf, n);
        slot.Name = gfn_GetDefNm("Slot-", sf.SFId, n, "");
        g_SfSlotTbl.push_back(slot);
    }
    ++g_KzStatus.SfCnt;
    ++g_KzStatus.KzSf.at(static_cast<std::size_t>(sf.KZId - 1)).SfCnt;
    g_KzStatus.SfSlotCnt = static_cast<int16_t>(g_SfSlotTbl.size());
}

// The new SF unit's panel and buttons in the lists (buttons numbered by list position).
void fn_ListSf(int32_t SFId) {
    typSfDtl panel;
    gsb_InitSFDtl(panel);
    panel.Key1 = SFId;
    panel.Key3 = gfn_GetRelationKZID(SFId);
    g_SfMng.Dtl.resize(static_cast<std::size_t>(g_SfMng.Cnt));
    g_SfMng.Dtl.push_back(panel);
    ++g_SfMng.Cnt;
    g_SfMng.Dtl.back().CtlIdx = gfn_GetSFGapIndex(g_SfMng);
    g_SfCmdMng.Dtl.resize(static_cast<std::size_t>(g_SfCmdMng.Cnt));
    for (int32_t b = 0; b <= kSfSlots; ++b) {
        typSfDtl e;
        gsb_InitSFDtl(e);
        e.Key1 = SFId;
        e.Key2 = b == 0 ? 1 : b;
        e.Key3 = panel.Key3;
        e.Key6 = b == 0 ? 0 : 1;
        e.Key7 = 1;
        e.CtlIdx = static_cast<int16_t>(g_SfCmdMng.Dtl.size() + 1);
        g_SfCmdMng.Dtl.push_back(e);
    }
    g_SfCmdMng.Cnt = static_cast<int16_t>(g_SfCmdMng.Dtl.size());
}

void fn_ListKz(int32_t KZId) {
    typKzDtl panel;
    gsb_InitKZDtl(panel);
    panel.Key1 = KZId;
    g_KzMng.Dtl.resize(static_cast<std::size_t>(g_KzMng.Cnt));
    g_KzMng.Dtl.push_back(panel);
    ++g_KzMng.Cnt;
    g_KzMng.Dtl.back().CtlIdx = gfn_GetKZGapIndex(g_KzMng);
    gsb_EditStep(10);
    g_KzCmdMng.Dtl.resize(static_cast<std::size_t>(g_KzCmdMng.Cnt));
    for (int32_t b = 0; b < 20; ++b) {
        typKzDtl e;
        gsb_InitKZDtl(e);
        e.Key1 = KZId;
        e.Key2 = (b >= 1 && b <= kKzSlots) ? b : 1;
        e.Key5 = b == 0 ? 0 : (b <= kKzSlots ? 1 : b - 7);
        g_KzCmdMng.Dtl.push_back(e);
        ++g_KzCmdMng.Cnt;
        g_KzCmdMng.Dtl.back().CtlIdx = gfn_GetKZGapIndex(g_KzCmdMng);
    }
    gsb_EditStep(22);
}

}  // namespace

int32_t gfn_DelSFProgressTotal(int32_t SFId) {
    int32_t total = kDelSfOwnSteps + gfn_GetReldatCnt(kReldatSf);
    for (const typSfSlot& slot : g_SfSlotTbl) {
        if (slot.SFId != SFId) {
            continue;
        }
        if (gfn_IsAmpModule(slot.Module)) {
            total += gfn_GetReldatCnt(kReldatZoneMaps) + gfn_GetReldatCnt(kReldatZoneRefs);
        } else if (slot.Module == 3 || slot.Module == 5) {
            total += gfn_GetReldatCnt(kReldatZoneMaps);
        } else if (slot.Module == kSfModuleCout) {
            total += gfn_GetReldatCnt(kReldatCoutMaps) + gfn_GetReldatCnt(kReldatCoutRefs);
        }
    }
    return total;
}

void gsb_AddKZ() {
    const int32_t KZId = g_KzStatus.KzCnt + 1;
    const int32_t SFId = g_KzStatus.SfCnt + 1;
    const typKz kz = gfn_NewKz(KZId);
    const typSf sf = fn_NewSf(SFId, KZId);
    gfn_RunEdit(
        {"gsb_AddKZ", 240, 1},
        [&] {
            gsb_EditStep(40);
            gsb_Step(fnc_KzAddNamed(kz));
            gsb_Step(fnc_SfAdd(sf));
            return int16_t{0};
        },
        [&] {
            gsb_EditStep(30);
            g_KzUnitTbl.push_back(kz);
            for (int32_t n = 1; n <= kKzSlots; ++n) {
                typKzSlot slot;
                gsb_InitKZSlot(slot, kz, n);
                slot.Name = gfn_GetDefNm("Slot-", KZId, n, "");
                g_KzSlotTbl.push_back(slot);
            }
            ++g_KzStatus.KzCnt;
            g_KzStatus.KzSlotCnt = static_cast<int16_t>(g_KzSlotTbl.size());
            fn_AppendSf(sf);
            gsb_EditStep(30);
            fn_ListKz(KZId);
            fn_ListSf(SFId);
            gsb_EditStep(32);
            gsb_BldSFCmdGroup(SFId);
            gsb_EditStep(30);
            gfn_BldKZCmdGroup(KZId);
            gsb_EditStep(30);
            typKzTop top{};
            gsb_SetPosSF(g_ZoomFactor, top, SFId);
            gsb_SetPosKZ(g_ZoomFactor, top, KZId);
            gsb_EditStep(16);
        });
}

void gsb_AddSF() {
    if (g_KzMng.Cnt < 1) {
        return;
    }
    const int32_t KZId = g_KzMng.Dtl[static_cast<std::size_t>(g_KzMng.Cnt - 1)].Key1;
    const typSf sf = fn_NewSf(g_KzStatus.SfCnt + 1, KZId);
    gfn_RunEdit(
        {"gsb_AddSF", 0, 0},
        [&] {
            gsb_Step(fnc_SfAdd(sf));
            // The link flags follow the SF unit before it; they need the unit in memory.
            fn_AppendSf(sf);
            gsb_Step(gsb_UpdSFConnect(sf.SFId));
            return int16_t{0};
        },
        [&] {
            fn_ListSf(sf.SFId);
            gsb_BldSFCmdGroup(sf.SFId);
            typKzTop top{};
            gsb_SetPosSF(g_ZoomFactor, top, sf.SFId);
            frmMainChild_DspSFID();
        });
}

void gsb_DelSF(int32_t SFId, bool refuseLinked) {
    if (SFId < 1 || SFId != g_KzStatus.SfCnt ||
        static_cast<std::size_t>(SFId) != g_SfUnitTbl.size()) {
        return;
    }
    if (refuseLinked && fn_InList(g_WatariMng, SFId - 1, -1)) {
        const bool zoneWithoutAmp = fn_InList(g_ZoneMng, SFId, 1) && !fn_InList(g_AmpMng, SFId, 1);
        gfn_DspMsg(kSfForm, zoneWithoutAmp ? kMsgSfZoneLinked : kMsgSfLinked, kTrue, "", "", "");
        return;
    }
    const int32_t KZId = g_SfUnitTbl.back().KZId;
    gfn_RunEdit(
        {"gsb_DelSF", gfn_DelSFProgressTotal(SFId), 0},
        [&] {
            fn_DeleteSfRows(SFId, KZId);
            return int16_t{0};
        },
        [&] {
            gsb_EditStep(100);
            fn_ForgetSf(SFId, KZId);
            g_LineSfPanel = 1;
            gsb_EditStep(180);
            frmMainChild_DspSFID();
        });
}

void gsb_DelKZ(int32_t KZId) {
    if (KZId <= 1 || KZId != g_KzStatus.KzCnt ||
        static_cast<std::size_t>(KZId) != g_KzUnitTbl.size()) {
        return;
    }
    const std::vector<int32_t> sfIds = fn_SfOfKz(KZId);
    // The bar shows the upkeep runs of the SF units' modules.
    int32_t total = 0;
    for (int32_t SFId : sfIds) {
        total += gfn_DelSFProgressTotal(SFId) - kDelSfOwnSteps;
    }
    gfn_RunEdit(
        {"gsb_DelKZ", total, 0},
        [&] {
            for (int32_t SFId : sfIds) {
                fn_DeleteSfRows(SFId, KZId);
            }
            gsb_Step(fnc_KzDelete(KZId));
            gsb_Step(gsb_SetDefCinNm());
            gsb_Step(gsb_SetDefCoutNm());
            return int16_t{0};
        },
        [&] {
            gsb_UnloadControlKZ(KZId);
            for (typKzMng* list : {&g_KzMng, &g_KzCmdMng, &g_RmMng, &g_MusicMng}) {
                gsb_UpdKZMng(*list, KZId, true);
            }
            for (int32_t SFId : sfIds) {
                fn_ForgetSf(SFId, KZId);
            }
            g_KzUnitTbl.pop_back();
            g_KzSlotTbl.resize(g_KzSlotTbl.size() >= kKzSlots ? g_KzSlotTbl.size() - kKzSlots : 0);
            --g_KzStatus.KzCnt;
            g_KzStatus.KzSf.at(static_cast<std::size_t>(KZId - 1)).SfCnt = 0;
            g_KzStatus.KzSlotCnt = static_cast<int16_t>(g_KzSlotTbl.size());
            g_LineKzPanel = 1;
            g_LineSfPanel = 1;
        });
}

void gsb_UnloadControlKZ(int32_t KZId) {
    gsb_Guard("gsb_UnloadControlKZ", [&] {
        typMainChild& f = g_MainChild;
        const int16_t b = gfn_GetKZCmdIndex(g_KzCmdMng, KZId, 1, 0);
        for (int16_t i = b; b > 0 && i < b + 20; ++i) {
            f.cmdKZ.Unload(i);
        }
        std::vector<int16_t> idx;
        for (int16_t i = 0, n = gfn_SetKZIndex(g_RmMng, KZId, idx); i < n; ++i) {
            gsb_UnloadItem(gsb_SetRMObject(), idx[static_cast<std::size_t>(i)]);
        }
        for (int16_t i = 0, n = gfn_SetKZIndex(g_MusicMng, KZId, idx); i < n; ++i) {
            gsb_UnloadItem(gsb_SetMusicObject(), idx[static_cast<std::size_t>(i)]);
        }
        gsb_UnloadItem({&f.linKZUpper, &f.linKZLeft, &f.linKZRight, &f.linKZLower, &f.picKZBase},
                       gfn_GetKZPicIndex(g_KzMng, KZId));
    });
}

void gsb_UnloadControlSF(int32_t SFId) {
    gsb_Guard("gsb_UnloadControlSF", [&] {
        typMainChild& f = g_MainChild;
        const int16_t b = gfn_GetSFCmdIndex(g_SfCmdMng, SFId, 1, 0);
        for (int16_t i = b; b > 0 && i <= b + kSfSlots; ++i) {
            f.cmdSF.Unload(i);
        }
        gsb_ForEachSfItem(
            SFId, [](const typDgmArrays& arrays, int16_t index) { gsb_UnloadItem(arrays, index); });
        gsb_UnloadItem(
            {&f.linSFUpper, &f.linSFLeft, &f.linSFRight, &f.linSFLower, &f.picSFBase, &f.lblSfId},
            gfn_GetSFPicIndex(g_SfMng, SFId));
    });
}
