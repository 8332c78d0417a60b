/*
 * Adds and deletes whole KZ and SF units on the diagram. Each edit goes through gfn_RunEdit with a
 * function that changes the stored data and a second one that brings the in-memory lists and the
 * loaded controls into line. Adding lists the unit's panel and buttons first, then builds the
 * controls and places them. Deleting goes the other way: controls are unloaded while the lists can
 * still tell their indexes, and only then do the entries go. The progress totals are worked out
 * beforehand and have to agree with the steps reported along the way.
 */
#include "diagram/edit/UnitEdits.h"

#include <string>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/BitRenumber.h"
#include "data/model/LastUnitEdits.h"
#include "data/model/SfModules.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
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
// These are arguments that choose a count in gfn_GetReldatCnt, not step counts themselves.
constexpr int16_t kReldatZoneMaps = 100;
constexpr int16_t kReldatCoutMaps = 101;
constexpr int16_t kReldatZoneRefs = 11;
constexpr int16_t kReldatCoutRefs = 13;
constexpr int16_t kReldatSf = 14;

// A negative slot matches any slot of the unit.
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

// The last SF unit leaves the lists and the diagram.
void fn_ForgetSf(int32_t SFId) {
    // Has to come before the list updates: it looks up the unit's control indexes in the very
    // lists that are cut down next.
    gsb_UnloadControlSF(SFId);
    for (typSfMng* list : fn_SfLists()) {
        gsb_UpdSFMng(*list, SFId, true, false);
    }
}

// The new SF unit's panel and buttons in the lists (buttons numbered by list position).
void fn_ListSf(int32_t SFId) {
    typSfDtl panel;
    gsb_InitSFDtl(panel);
    panel.Key1 = SFId;
    panel.Key3 = gfn_GetRelationKZID(SFId);
    // Cutting the vector to Cnt drops spare entries behind the counted ones, so that the new panel
    // lands at index Cnt.
    g_SfMng.Dtl.resize(static_cast<std::size_t>(g_SfMng.Cnt));
    g_SfMng.Dtl.push_back(panel);
    ++g_SfMng.Cnt;
    g_SfMng.Dtl.back().CtlIdx = gfn_GetSFGapIndex(g_SfMng);
    g_SfCmdMng.Dtl.resize(static_cast<std::size_t>(g_SfCmdMng.Cnt));
    // Eleven entries: b = 0 is the one with Key6 0 and shares Key2 1 with b = 1; b = 1 to 10 stand
    // for the slots.
    for (int32_t b = 0; b <= kSfSlots; ++b) {
        typSfDtl e;
        gsb_InitSFDtl(e);
        e.Key1 = SFId;
        e.Key2 = b == 0 ? 1 : b;
        e.Key3 = panel.Key3;
        e.Key6 = b == 0 ? 0 : 1;
        e.Key7 = 1;
        // With 11 buttons listed the new ones get 12 to 22. gsb_UnloadControlSF counts on such an
        // unbroken run of eleven.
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
    // Twenty entries per unit: b = 0 has Key5 0, b = 1 to 8 are the slots with Key5 1, and b = 9
    // to 19 get Key5 2 to 12 with Key2 fixed at 1.
    for (int32_t b = 0; b < 20; ++b) {
        typKzDtl e;
        gsb_InitKZDtl(e);
        e.Key1 = KZId;
        e.Key2 = (b >= 1 && b <= kKzSlots) ? b : 1;
        e.Key5 = b == 0 ? 0 : (b <= kKzSlots ? 1 : b - 7);
        g_KzCmdMng.Dtl.push_back(e);
        // The entry is counted before its index is asked for, so the list passed to
        // gfn_GetKZGapIndex already includes it.
        ++g_KzCmdMng.Cnt;
        g_KzCmdMng.Dtl.back().CtlIdx = gfn_GetKZGapIndex(g_KzCmdMng);
    }
    gsb_EditStep(22);
}

}  // namespace

int32_t gfn_DelSFProgressTotal(int32_t SFId) {
    // The unit's own steps come first, then each of its slots adds the runs its module type needs;
    // a module outside the three branches adds none. A unit with no such module totals 280 plus
    // the kReldatSf count.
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
    // Both numbers follow the present counts and are fixed before the append runs, so the screen
    // update uses the same ones. A new KZ unit is listed together with a new SF unit.
    const int32_t KZId = g_KzStatus.KzCnt + 1;
    const int32_t SFId = g_KzStatus.SfCnt + 1;
    gfn_RunEdit(
        {"gsb_AddKZ", 240, 1},
        [&] {
            // The steps have to add up to the 240 given above: 40 here, 60 before the lists, 10 +
            // 22 in fn_ListKz, then 32 + 30 + 30 + 16. Adding or dropping one means changing the
            // total.
            gsb_EditStep(40);
            return fnc_KzUnitAppend();
        },
        [&] {
            gsb_EditStep(30);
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
    const int32_t SFId = g_KzStatus.SfCnt + 1;
    gfn_RunEdit(
        {"gsb_AddSF", 0, 0}, [] { return fnc_SfUnitAppend(); },
        [&] {
            fn_ListSf(SFId);
            gsb_BldSFCmdGroup(SFId);
            typKzTop top{};
            gsb_SetPosSF(g_ZoomFactor, top, SFId);
            frmMainChild_DspSFID();
        });
}

void gsb_DelSF(int32_t SFId, bool refuseLinked) {
    if (!gfn_IsLastSfUnit(SFId)) {
        return;
    }
    if (refuseLinked && gfn_SfUnitLinkedBefore(SFId)) {
        // Slot 1 decides the message: a zone there without an amplifier gives number 50, anything
        // else 51.
        const bool zoneWithoutAmp = fn_InList(g_ZoneMng, SFId, 1) && !fn_InList(g_AmpMng, SFId, 1);
        gfn_DspMsg(kSfForm, zoneWithoutAmp ? kMsgSfZoneLinked : kMsgSfLinked, kTrue, "", "", "");
        return;
    }
    gfn_RunEdit(
        {"gsb_DelSF", gfn_DelSFProgressTotal(SFId), 0}, [&] { return fnc_LastSfUnitDelete(SFId); },
        [&] {
            // This step and the 180 below make up kDelSfOwnSteps; the rest of the total belongs to
            // the upkeep runs.
            gsb_EditStep(100);
            fn_ForgetSf(SFId);
            g_LineSfPanel = 1;
            gsb_EditStep(180);
            frmMainChild_DspSFID();
        });
}

void gsb_DelKZ(int32_t KZId) {
    if (!gfn_KzUnitDeletable(KZId)) {
        return;
    }
    // Collected before the deletion, because the list is needed again afterwards to clear these
    // units from the diagram.
    const std::vector<int32_t> sfIds = gfn_SfUnitsOfKz(KZId);
    // The bar shows the upkeep runs of the SF units' modules.
    int32_t total = 0;
    for (int32_t SFId : sfIds) {
        // The own steps are taken off for each unit, since the update below reports none:
        // fn_ForgetSf makes no gsb_EditStep call.
        total += gfn_DelSFProgressTotal(SFId) - kDelSfOwnSteps;
    }
    gfn_RunEdit(
        {"gsb_DelKZ", total, 0}, [&] { return fnc_LastKzUnitDelete(KZId); },
        [&] {
            // As with the SF units, the controls go while the lists still hold their indexes.
            gsb_UnloadControlKZ(KZId);
            for (typKzMng* list : {&g_KzMng, &g_KzCmdMng, &g_RmMng, &g_MusicMng}) {
                gsb_UpdKZMng(*list, KZId, true);
            }
            for (int32_t SFId : sfIds) {
                fn_ForgetSf(SFId);
            }
            g_LineKzPanel = 1;
            g_LineSfPanel = 1;
        });
}

void gsb_UnloadControlKZ(int32_t KZId) {
    gsb_Guard("gsb_UnloadControlKZ", [&] {
        typMainChild& f = g_MainChild;
        const int16_t b = gfn_GetKZCmdIndex(g_KzCmdMng, KZId, 1, 0);
        // An index of 0 or less unloads no button. Otherwise the unit's twenty buttons are taken
        // as one unbroken run from b, matching the twenty that fn_ListKz adds.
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
        // The bound is inclusive: b and the ten after it, eleven buttons in all, as fn_ListSf
        // numbers them.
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
