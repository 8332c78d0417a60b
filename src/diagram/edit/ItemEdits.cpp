/*
 * Carries out the add and delete commands of the item popups on the currently selected slot. Each
 * command copies the selection globals into locals and hands gfn_RunEdit a database part and a
 * display part. The database part changes the rows and leaves freshly read lists in locals
 * captured by reference, from which the display part then draws; the standby amplifier needs no
 * such list, as it is a field of its unit in g_SfUnitTbl.
 */
#include "diagram/edit/ItemEdits.h"

#include <vector>

#include "data/model/BitRenumber.h"
#include "data/model/Counts.h"
#include "data/model/DefaultNames.h"
#include "data/model/EmptySlot.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/ListUpkeep.h"
#include "data/model/Lookups.h"
#include "data/model/PriRanges.h"
#include "data/model/RefUpkeep.h"
#include "data/model/RmChainEdits.h"
#include "data/model/SfEdits.h"
#include "data/model/TableWriters.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/KzTables.h"
#include "data/tables/MusicEqTables.h"
#include "data/tables/RmTable.h"
#include "data/tables/SfTables.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmHover.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmScroll.h"
#include "diagram/DgmState.h"
#include "diagram/edit/EditFrame.h"
#include "diagram/edit/RmWindows.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr int16_t kReldatRm = 6;
constexpr int16_t kReldatMusic = 7;
constexpr int16_t kItemReldatZoneRefs = 11;
constexpr int16_t kItemReldatZoneMaps = 100;

// Every flag True for n rows.
std::vector<int16_t> fn_AllChanged(int16_t n) {
    // A negative count is raised to 0 first, since as a size_t it would ask for a huge vector.
    // Three rows give {-1, -1, -1}.
    return std::vector<int16_t>(static_cast<std::size_t>(std::max<int16_t>(n, 0)), -1);
}

// The last RM number of a slot's chain in the diagram (0 for none).
int32_t fn_LastRmNo(int32_t KZId, int32_t slot) {
    // A later match overwrites an earlier one and no maximum is taken, so the result relies on
    // g_RmMng listing a chain in ascending RM number.
    int32_t last = 0;
    for (int16_t i = 0; i < g_RmMng.Cnt; ++i) {
        const typKzDtl& e = g_RmMng.Dtl[static_cast<std::size_t>(i)];
        if (e.Key1 == KZId && e.Key2 == slot) {
            last = e.Key3;
        }
    }
    return last;
}

void fn_FreeSfSlot(int32_t SFId, int32_t slot) {
    gfn_EmptySlot(g_SfSlotTbl, fn_FindSFSlotIdx(g_SfSlotTbl, SFId, slot), SFId, slot,
                  gfn_SfSlotUpDateRs);
}

// The slot button of a freed slot shows the slot's default name.
void fn_KzSlotCaption(int32_t KZId, int32_t slot) {
    const int16_t b = gfn_GetKZCmdIndex(g_KzCmdMng, KZId, slot, 1);
    if (b > 0 && g_MainChild.cmdKZ.IsLoaded(b)) {
        g_MainChild.cmdKZ(b).Caption = gfn_GetDefNm("Slot-", KZId, slot, "");
    }
}

}  // namespace

int32_t gfn_RmEditTotal() {
    // The display part of gsb_AddRM uses 20 of the 60 and that of gsb_DelRM 30; the rest is for
    // the database part, which gets gsb_EditStep as its callback. A changed step there means
    // changing this total.
    return 60 + gfn_GetReldatCnt(kReldatRm);
}

int32_t gfn_DelMusicTotal() {
    // The 50 are the steps of gsb_DelMusic itself: 20 + 20 + 10. The count added to them is for
    // the gsb_UpdReldatMusic run.
    return 50 + gfn_GetReldatCnt(kReldatMusic);
}

int32_t gfn_DelAmpTotal() {
    // The 120 are the steps of gsb_DelAmp itself: 10 + 30 in the database part and 20 + 20 + 30 +
    // 10 in the display part.
    return 120 + gfn_GetReldatCnt(kItemReldatZoneRefs) + gfn_GetReldatCnt(kItemReldatZoneMaps);
}

void gsb_AddRM() {
    const int32_t KZId = g_CurKzId;
    const int32_t slot = g_CurKzSlot;
    // A chain ending at 3 gives the new RM number 4, and a slot without RMs gives 1.
    const int32_t RMNo = fn_LastRmNo(KZId, slot) + 1;
    std::vector<typRm> rows;
    int16_t n = 0;
    const bool added = gfn_RunEdit(
        {"gsb_AddRM", gfn_RmEditTotal(), 0},
        [&] { return fnc_RmAppend(KZId, slot, RMNo, rows, n, gsb_EditStep); },
        [&] {
            gsb_DspRM(rows, n, KZId);
            gsb_EditStep(10);
            gsb_SetScbStateH(2);
            gsb_EditStep(10);
            // The new RM's picture is looked up only after gsb_DspRM has laid out the new rows,
            // and the selection then moves to it.
            gsb_SetKZCurSelect(g_RmMng, gfn_GetRMImgIndex(KZId, slot, RMNo));
        });
    // The window opens after gfn_RunEdit has returned, so the hourglass and the bar are already
    // gone, and it does not open for an RM that was rolled back.
    if (added) {
        gsb_CtrlRMOpen(0, 0, 0);
    }
}

void gsb_DelRM() {
    const int32_t KZId = g_CurKzId;
    const int32_t slot = g_CurKzSlot;
    // The RM deleted is the end of the chain, whichever RM of the slot is selected; the popup
    // enables the command only on the last one.
    const int32_t RMNo = fn_LastRmNo(KZId, slot);
    std::vector<typRm> rows;
    int16_t n = 0;
    gfn_RunEdit(
        {"gsb_DelRM", gfn_RmEditTotal(), 0},
        [&] { return fnc_RmRemoveLast(KZId, slot, RMNo, rows, n, gsb_EditStep); },
        [&] {
            gsb_DspRM(rows, n, KZId);
            gsb_EditStep(20);
            gsb_SetScbStateH(1);
            gsb_ResetEncloseShape();
            // The rows were read after the deletion, so this is true only when the chain's last
            // remaining RM went. Otherwise the slot keeps its caption.
            if (!gfn_SlotHasRm(rows, n, KZId, slot)) {
                fn_KzSlotCaption(KZId, slot);
            }
            gsb_EditStep(10);
        });
}

void gsb_DelMusic() {
    const int32_t KZId = g_CurKzId;
    const int32_t slot = g_CurKzSlot;
    std::vector<typMusic> rows;
    int16_t n = 0;
    gfn_RunEdit(
        {"gsb_DelMusic", gfn_DelMusicTotal(), 0},
        [&] {
            gsb_Step(fnc_KzSlotDelete(KZId, slot));
            gsb_EditStep(20);
            gsb_Step(gsb_UpdReldatMusic(KZId, slot, 0));
            gsb_EmptyKzSlot(KZId, slot);
            // Read last, so that the rows handed to the display part no longer hold the deleted
            // source.
            n = gfn_StepRows(gfn_MusicSelectRs(KZId, 0, rows));
            return int16_t{0};
        },
        [&] {
            gsb_ResetEncloseShape();
            gsb_DspMusic(rows, n, KZId);
            gsb_EditStep(20);
            fn_KzSlotCaption(KZId, slot);
            gsb_EditStep(10);
        });
}

void gsb_DelAmp() {
    const int32_t SFId = g_CurSfId;
    const int32_t slot = g_CurSfSlot;
    const int32_t KZId = g_CurKzId;
    std::vector<typAmp> amps;
    int16_t nAmp = 0;
    std::vector<typOutZone> zones;
    int16_t nZone = 0;
    gfn_RunEdit(
        {"gsb_DelAmp", gfn_DelAmpTotal(), 0},
        [&] {
            std::vector<typAmp> before;
            const int16_t m = gfn_StepRows(gfn_AmpSelectRs(0, 0, before, 0));
            // The amplifier's number has to be found before its slot is deleted, because
            // afterwards its row can no longer be looked up. The reference upkeep below needs that
            // number and is skipped when none was found.
            const int32_t ampNo = gfn_GetAmpNoEX(before, m, SFId, slot, 0);
            gsb_EditStep(10);
            gsb_Step(fnc_SfSlotDelete(SFId, slot));
            if (ampNo > 0) {
                gsb_Step(gsb_UpdReldatZone(SFId, slot, ampNo, 0));
            }
            nAmp = gfn_StepRows(gfn_AmpSelectRs(0, 0, amps, 0));
            gsb_EditStep(30);
            if (nAmp > 0) {
                // Deleting an amplifier shifts the positions that default names follow, so the
                // names are set again and all rows are written. The zones come after the
                // amplifiers because their default names are worked out from the renamed list.
                gsb_SetDefAmpNm(amps, nAmp);
                gsb_Step(gsb_WriteAmp(amps, nAmp, fn_AllChanged(nAmp), KZId, 101));
            }
            nZone = gfn_StepRows(gfn_OutZoneSelectRs(0, 0, 0, zones, 0));
            if (nZone > 0) {
                gsb_SetDefOutZoneNm(zones, nZone, amps, nAmp);
                gsb_Step(gsb_WriteOutZone(zones, nZone, fn_AllChanged(nZone), KZId, 221));
            }
            fn_FreeSfSlot(SFId, slot);
            return int16_t{0};
        },
        [&] {
            gsb_ResetEncloseShape();
            const int16_t b = gfn_GetSFMngIdxEX(g_SfCmdMng, SFId, slot, 1);
            // This is a zero-based position in Dtl, so 0 is valid here; the button number fetched
            // further down is a control index, for which 0 is refused.
            if (b >= 0 && b < g_SfCmdMng.Cnt) {
                g_SfCmdMng.Dtl[static_cast<std::size_t>(b)].Key7 = 1;
            }
            std::vector<int16_t> ownIdx;
            // Only this unit's zones are redrawn, so they are picked out of the full list; the
            // full list is still needed for the zone names at the end.
            gfn_GetZoneCnt(zones, nZone, SFId, ownIdx);
            std::vector<typOutZone> own;
            for (const int16_t i : ownIdx) {
                own.push_back(zones[static_cast<std::size_t>(i)]);
            }
            // The canvas stays hidden while pictures are rebuilt and moved, so the steps in
            // between do not show.
            g_MainChild.picBase.Visible = false;
            gsb_DspOutZone(own, static_cast<int16_t>(own.size()), KZId, SFId);
            gsb_EditStep(20);
            gsb_DspAmp(amps, nAmp, SFId);
            gsb_EditStep(20);
            gsb_SetPosCin(g_ZoomFactor, SFId);
            gsb_SetPosCout(g_ZoomFactor, SFId);
            gsb_SetPosWatari(g_ZoomFactor, SFId);
            gsb_EditStep(30);
            g_MainChild.picBase.Visible = true;
            const int16_t button = gfn_GetSFCmdIndex(g_SfCmdMng, SFId, slot, 1);
            if (button > 0 && g_MainChild.cmdSF.IsLoaded(button)) {
                g_MainChild.cmdSF(button).Caption = gfn_GetDefNm("Slot-", SFId, slot, "");
            }
            gsb_EditStep(10);
            gsb_SetAmpNm(amps, nAmp);
            gsb_SetOutZoneNm(zones, nZone);
            gsb_SetWatariAmpNm(amps, nAmp, 0);
        });
}

void gsb_DelSAmp() {
    const int32_t SFId = g_CurSfId;
    gfn_RunEdit(
        {"gsb_DelSAmp", kDelSAmpTotal, 1},
        [&] {
            // Unit ids count from 1, so unit 1 is element 0; at() throws for an id outside the
            // table. The change is made in the live table, and gfn_RunEdit puts the old table back
            // if the write fails.
            typSf& sf = g_SfUnitTbl.at(static_cast<std::size_t>(SFId - 1));
            sf.SAmpUse = 0;
            gsb_Step(gfn_SFUpDateRs(sf));
            gsb_EditStep(20);
            gsb_Step(gsb_UpdReldatSAmp(SFId, 0));
            gsb_EditStep(30);
            return int16_t{0};
        },
        [&] {
            gsb_ResetEncloseShape();
            gsb_DspSAmpEX(g_SfUnitTbl, g_KzStatus.SfCnt, SFId);
            // The steps 20 + 30 + 70 add up to kDelSAmpTotal.
            gsb_EditStep(70);
        });
}
