// The save of the KZ unit property dialog: the plan (calls in the order the unit, its slots,
// EQ rows, RMs, priorities and the reference upkeep must be written) and what a committed
// save hands to the globals and the diagram.
#include <memory>
#include <string>
#include <tuple>

#include "data/db/DbGlobals.h"
#include "data/model/BitRenumber.h"
#include "data/model/Checked.h"
#include "data/model/Counts.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ListUpkeep.h"
#include "data/model/Lookups.h"
#include "data/model/PriRanges.h"
#include "data/model/RefUpkeep.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/tables/SystemUpdate.h"
#include "data/tables/TableAccess.h"
#include "platform/IndexCast.h"
#include "settings/kz/KzPropModel.h"
#include "shell/ShellGlobals.h"

// What the plan's calls write and a committed save then gives to the globals.
struct clsKzPropModel::typSaveState {
    // Plan fills this state before any call runs. The mixing call refers to it instead of holding
    // a copy, so it must live until the plan has run.
    typSystem Sys;
    typKz Kz;
    std::vector<typRm> Rms;  // with their default names renewed
    // g_NewRm entries, in order: index, KZ id, slot, RM number (-1 for a removed RM).
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> NewRm;
    int16_t RunTypeChg = 0;
};

namespace {

// An RM found in only one of the lists Rm and RmOrg is what the plan treats as added or removed.
bool HasSlot(const std::vector<typRm>& rows, int16_t n, const typRm& key) {
    return gfn_GetExistRm(key, rows, n, 0) != 0;
}

// Priority groups of the sources of a unit.
int32_t fn_MusicGroup(const typMusic& m) {
    return m.BGM == 1 ? kPriGroupBgm : kPriGroupBusiness;
}
int32_t fn_RmGroup(const typRm& r) {
    return gfn_GetRMAttr(r) == 1 ? kPriGroupEmergencyMic : kPriGroupBusiness;
}

// Four parallel columns: the same index in each describes one source, so rows must be added
// through Add alone. A part that does not apply is 0, as the RM and EV numbers are for a music
// source.
struct typPriList {
    std::vector<int32_t> Groups, Slots, Rms, Evs;
    void Add(int32_t g, int32_t s, int32_t r, int32_t e) {
        Groups.push_back(g);
        Slots.push_back(s);
        Rms.push_back(r);
        Evs.push_back(e);
    }
    int16_t Write(int32_t KZId) const { return gsb_UpdPri(Groups, KZId, Slots, Rms, Evs, kTrue); }
};

}  // namespace

// The state ends with this method, so the mixing call in the returned plan, if there is one,
// refers to something that is gone.
typSavePlan clsKzPropModel::PlanSave() {
    typSaveState st;
    return Plan(st);
}

// Compares the globals and the Org lists, which still hold the state before the save, with the
// working set, and adds the calls in the order they must run. Building the plan changes neither
// m_W nor the globals; it only reads, also from the EV messages.
typSavePlan clsKzPropModel::Plan(typSaveState& st) {
    const typKzPropWork& w = m_W;
    const int32_t k = w.KZId;
    typSavePlan plan;
    plan.ReportKey = k;

    const int32_t oldEv = g_KzUnitTbl.at(gfn_Index(w.KzIdx)).EVOption;
    const int32_t newEv = w.KzRec.EVOption;
    std::array<int32_t, 8> oldKind{};
    for (int32_t i = 0; i < 8; ++i) {
        // A slot without a row in the table counts as kind 0, so it never causes upkeep for a
        // source that went away.
        const int16_t at = fn_FindKZSlotIdx(g_KzSlotTbl, k, i + 1);
        oldKind[gfn_Index(i)] = at < 0 ? 0 : g_KzSlotTbl[gfn_Index(at)].Module;
    }

    // The progress total: the fixed steps, 100 per changed slot, and the estimated work of
    // the reference upkeep runs.
    int32_t total = 40 + 100 * gfn_GetChgCnt(w.SlotChg, 8) + 120;
    // Only changes away from an EV option in use cost upkeep; starting from 0 adds nothing to the
    // total.
    if ((oldEv == 1 || oldEv == 3) && newEv == 0) {
        total += gfn_GetReldatCnt(0);
    } else if (oldEv == 1 && newEv == 3) {
        std::vector<typEvMsg> kind2;
        const int16_t n = gfn_EvMsgSelectRs(k, 0, 2, kind2);
        // A read that gives a negative count adds nothing; two messages add 306.
        total += 153 * (n > 0 ? n : 0);
    } else if (oldEv == 3 && newEv == 1) {
        total += 173;
    }
    for (int32_t i = 0; i < w.RmOrgCnt; ++i) {
        total += HasSlot(w.Rm, w.RmCnt, w.RmOrg[gfn_Index(i)]) ? 0 : 315;
    }
    for (int32_t i = 0; i < w.RmCnt; ++i) {
        total += HasSlot(w.RmOrg, w.RmOrgCnt, w.Rm[gfn_Index(i)]) ? 0 : 315;
    }
    // The same test as the second musicGone loop below, so the estimate and the planned calls have
    // to be changed together.
    for (int32_t i = 0; i < 8; ++i) {
        total += oldKind[gfn_Index(i)] >= 3 && w.Slot[gfn_Index(i)].Module < 3 ? 226 : 0;
    }
    std::vector<int32_t> bgmOff;  // slots whose source stopped being BGM
    for (int32_t i = 0; i < w.MusicOrgCnt; ++i) {
        const typMusic& before = w.MusicOrg[gfn_Index(i)];
        // Sources are matched by unit and slot, not by index, because a kind change can shift the
        // rows of the list. A source that is gone is left to the musicGone calls.
        const int16_t m = gfn_GetMusicIdxEX(w.Music, w.MusicCnt, before.KZId, before.KZSlotNo);
        if (m >= 0 && before.BGM == 1 && w.Music[gfn_Index(m)].BGM == 0) {
            bgmOff.push_back(before.KZSlotNo);
            total += 20;
        }
    }
    // The fixed parts match the weights given below: 20 + 20 for system and unit, then 60 for EQ,
    // 20 for RMs and two advances of 20. Two changed slots without upkeep make 40 + 200 + 120 =
    // 360.
    plan.ProgressTotal = total;

    std::vector<typEvMsg> evRows;
    // Read before the unit update is run, since it has to tell whether the unit had EV messages
    // before this save.
    const int16_t evBefore = gfn_ReadEVMsg(evRows, k, 400);

    st.RunTypeChg = 0;
    // Only moves from or to type 0 count: 0 to 2 gives 1, 2 to 0 gives 2, and 1 to 2 leaves 0.
    if (g_System.RunType != w.SysRec.RunType) {
        st.RunTypeChg = g_System.RunType == 0 ? 1 : (w.SysRec.RunType == 0 ? 2 : 0);
    }
    st.Sys = w.SysRec;
    plan.Add("fnc_SystemUpdate", 20, [sys = st.Sys] { return fnc_SystemUpdate(sys); });

    // Volumes of inputs that are gone.
    st.Kz = w.KzRec;
    // The volumes are cleared in the state's copy, not in the working set, so a save that fails
    // leaves the dialog's values alone.
    for (int32_t i = 0; i < 8; ++i) {
        if (w.Slot[gfn_Index(i)].Module == 0) {
            st.Kz.InitVol[gfn_Index(i)] = 0;
        }
    }
    // Entries 8 and 9 depend on the EV option: 0 clears both, 1 clears only entry 9, and 3 keeps
    // both.
    if (st.Kz.EVOption == 0) {
        st.Kz.InitVol[8] = 0;
        st.Kz.InitVol[9] = 0;
    } else if (st.Kz.EVOption == 1) {
        st.Kz.InitVol[9] = 0;
    }
    plan.Add("fnc_KzUpdate" + gfn_CallArgs({k}), 20, [kz = st.Kz] { return fnc_KzUpdate(kz); });

    for (int32_t i = 0; i < 8; ++i) {
        if (w.SlotChg[gfn_Index(i)] != kTrue) {
            continue;
        }
        const typKzSlot slot = w.Slot[gfn_Index(i)];
        const int32_t s = slot.KZSlotNo;
        if (slot.Module == 0) {
            plan.Add("fnc_KzSlotDelete" + gfn_CallArgs({k, s}), 80,
                     [k, s] { return fnc_KzSlotDelete(k, s); });
        } else if (slot.Module == 1) {
            typRm rm = w.Rm.at(gfn_Index(gfn_GetRMIdx(w.Rm, w.RmCnt, k, s, -1)));
            // The call works on the lambda's own copy, so what it changes there does not reach
            // m_W. The name written here may still be the old one; gsb_WriteRM below writes the RM
            // again with its renewed name.
            plan.Add("fnc_RmUpdate" + gfn_CallArgs({k, s, rm.RMNo}), 80,
                     [rm]() mutable { return fnc_RmUpdate(rm, 0); });
        } else {
            const typMusic music =
                w.Music.at(gfn_Index(gfn_GetMusicIdx(w.Music, w.MusicCnt, k, s, 0)));
            // The edit writes the dialog's slot row itself: the row is written once.
            plan.Add("fnc_MusicUpdate" + gfn_CallArgs({k, s, slot.Module}), 100,
                     [music, slot] { return fnc_MusicUpdate(music, slot); });
            // The weight of 100 equals the 80 + 20 of the other two kinds, so each changed slot
            // moves the progress equally far.
            continue;
        }
        // Reached by kinds 0 and 1: an emptied slot still gets its row written, now with kind 0.
        plan.Add("gfn_KzSlotUpDateRs" + gfn_CallArgs({k, s}), 20,
                 [slot] { return gfn_KzSlotUpDateRs(slot); });
    }

    if (w.EqRead) {
        plan.Add("gsb_WriteKZEQ" + gfn_CallArgs({gfn_GetChgCnt(w.EqChg, 3)}), 60,
                 [eq = w.Eq, n = w.EqCnt, chg = w.EqChg, k]() mutable {
                     return gsb_WriteKZEQ(eq, n, chg, k, 411);
                 });
    } else {
        plan.Advance(60);  // the unit's EQ rows were not read: none is written
    }

    st.Rms = w.Rm;
    // Names are renewed in the copy only; AfterCommit compares it with m_W.Rm to find the RMs
    // whose names changed.
    gsb_SetDefRMNm(st.Rms, w.RmCnt);
    if (w.RmCnt >= 1) {
        plan.Add("gsb_WriteRM" + gfn_CallArgs({w.RmCnt}), 20,
                 [rms = st.Rms, n = w.RmCnt, k]() mutable {
                     // Each RM is flagged for writing, not just those of changed slots, because
                     // renewing the default names can touch RMs in slots nobody edited.
                     const std::vector<int16_t> all(gfn_Index(n), kTrue);
                     return gsb_WriteRM(rms, n, all, k, 111);
                 });
    } else {
        plan.Advance(20);
    }

    // The list holds all sources of the unit, changed or not, with slot number as key and 0 for
    // the RM and EV numbers.
    if (w.MusicCnt > 0) {
        typPriList pri;
        for (int32_t i = 0; i < w.MusicCnt; ++i) {
            pri.Add(fn_MusicGroup(w.Music[gfn_Index(i)]), w.Music[gfn_Index(i)].KZSlotNo, 0, 0);
        }
        plan.Add("gsb_UpdPri(music)", 0, [pri, k] { return pri.Write(k); });
    }
    if (w.RmCnt > 0) {
        typPriList pri;
        for (int32_t i = 0; i < w.RmCnt; ++i) {
            pri.Add(fn_RmGroup(st.Rms[gfn_Index(i)]), st.Rms[gfn_Index(i)].KZSlotNo,
                    st.Rms[gfn_Index(i)].RMNo, 0);
        }
        plan.Add("gsb_UpdPri(rm)", 0, [pri, k] { return pri.Write(k); });
    }
    if (evBefore == 0 && newEv != 0) {
        // The EV messages are created by the unit update above; they get their priorities here.
        plan.Add("gsb_UpdPri(ev)", 0, [k] {
            // The rows are read when the call runs and not while planning, because they do not
            // exist before the unit update. If none are found the call ends with 0 and the save
            // goes on.
            std::vector<typEvMsg> rows;
            const int16_t n = gfn_ReadEVMsg(rows, k, 400);
            typPriList pri;
            for (int32_t i = 0; i < n; ++i) {
                pri.Add(gfn_EvPriGroup(rows[gfn_Index(i)].Kind), 0, 0, rows[gfn_Index(i)].EVNo);
            }
            return n > 0 ? pri.Write(k) : int16_t{0};
        });
    }
    plan.Advance(20);

    // Only leaving the system type needs this; coming back to it plans nothing here. The ids 1 to
    // 8 are all run, without asking which of them exist.
    if (st.RunTypeChg == 1) {
        for (int32_t id = 1; id <= 8; ++id) {
            plan.Add("gsb_UpdReldatSf" + gfn_CallArgs({id}), 0,
                     [id] { return gsb_UpdReldatSf(id, 0); });
            plan.Add("gsb_UpdReldatSAmp" + gfn_CallArgs({id}), 0,
                     [id] { return gsb_UpdReldatSAmp(id, 0); });
        }
    }
    plan.Advance(20);

    // With a former option of 0 there were no EV references to keep up, so only a change from 1 or
    // 3 gets here.
    if (oldEv != newEv && oldEv != 0) {
        plan.Add("gsb_UpdReldatEvOpt" + gfn_CallArgs({k, oldEv, newEv}), 0,
                 [kz = st.Kz, oldEv, newEv] { return gsb_UpdReldatEvOpt(kz, oldEv, newEv); });
    }

    // Removed RMs go last first, because n is the place in the former list: with RMs 2 and 5 gone,
    // handling 2 first would turn 5 into 4 before its own turn.
    for (int32_t i = w.RmOrgCnt - 1; i >= 0; --i) {
        const typRm& rm = w.RmOrg[gfn_Index(i)];
        if (!HasSlot(w.Rm, w.RmCnt, rm)) {
            const int32_t n = gfn_GetRMNo(w.RmOrg, w.RmOrgCnt, rm.KZId, rm.KZSlotNo, rm.RMNo);
            plan.Add("gsb_UpdReldatRm" + gfn_CallArgs({n, 0}), 0,
                     [n] { return gsb_UpdReldatRm(n, 0); });
            // g_NewRm has eight entries, so a higher number gets its upkeep but no entry.
            if (n - 1 < 8) {
                st.NewRm.emplace_back(n - 1, -1, -1, -1);
            }
        }
    }
    // Additions follow once all removals are done and run upwards, as n is now the place in the
    // new list.
    for (int32_t i = 0; i < w.RmCnt; ++i) {
        const typRm& rm = st.Rms[gfn_Index(i)];
        if (!HasSlot(w.RmOrg, w.RmOrgCnt, rm)) {
            const int32_t n = gfn_GetRMNo(st.Rms, w.RmCnt, rm.KZId, rm.KZSlotNo, rm.RMNo);
            plan.Add("gsb_UpdReldatRm" + gfn_CallArgs({n, 1}), 0,
                     [n] { return gsb_UpdReldatRm(n, 1); });
            if (n - 1 < 8) {
                // An added RM can get the same index as a removed one. Its entry stands later in
                // the list, so AfterCommit ends with the added RM's key there and not with -1.
                st.NewRm.emplace_back(n - 1, rm.KZId, rm.KZSlotNo, rm.RMNo);
            }
        }
    }

    auto musicGone = [&](int32_t i) {
        const int32_t s = w.Slot[gfn_Index(i)].KZSlotNo;
        plan.Add("gsb_UpdReldatMusic" + gfn_CallArgs({k, s, 0}), 0,
                 [k, s] { return gsb_UpdReldatMusic(k, s, 0); });
    };
    // A slot leaving kind 2 loses its references for any other kind, so 2 to 3 counts as gone. The
    // next loop is milder: 3 to 4 stays among the kinds of 3 and more and keeps them.
    for (int32_t i = 0; i < 8; ++i) {
        if (oldKind[gfn_Index(i)] == 2 && w.Slot[gfn_Index(i)].Module != 2) {
            musicGone(i);
        }
    }
    for (int32_t i = 0; i < 8; ++i) {
        if (oldKind[gfn_Index(i)] >= 3 && w.Slot[gfn_Index(i)].Module < 3) {
            musicGone(i);
        }
    }
    // These sources still exist and only stopped being BGM, so they pass -1 where a source that is
    // gone passes 0.
    for (const int32_t s : bgmOff) {
        plan.Add("gsb_UpdReldatMusic" + gfn_CallArgs({k, s, -1}), 0,
                 [k, s] { return gsb_UpdReldatMusic(k, s, -1); });
    }

    // Added last so that it runs after the RM rows are written, and only for unit 1 when a slot
    // changed.
    if (gfn_GetChgCnt(w.SlotChg, 8) > 0 && k == 1) {
        // Mixing follows the RMs as saved, within the save's own transaction.
        plan.Add("gsb_SetMixing", 0, [&st] {
            return gsb_SetMixingFrom(st.Sys, 1, st.Rms, gfn_Int16(st.Rms.size()), kTrue);
        });
    }
    return plan;
}

int16_t clsKzPropModel::Save() {
    typSaveState st;
    const typSavePlan plan = Plan(st);
    // On failure neither the globals nor the working set have been touched, so the user can
    // correct something and save again.
    if (gfn_RunSavePlan("sb_CtrlUpdDB", plan) != 0) {
        return -2;
    }
    AfterCommit(st);
    return 0;
}

// Runs only after a commit. SlotChg must still be set here, since it decides which slot rows go to
// the globals and what is redrawn; Apply clears it afterwards.
void clsKzPropModel::AfterCommit(const typSaveState& st) {
    typKzPropWork& w = m_W;
    g_System = st.Sys;
    w.SysRec = st.Sys;
    w.KzRec = st.Kz;
    g_KzUnitTbl.at(gfn_Index(w.KzIdx)) = st.Kz;
    for (int32_t i = 0; i < 8; ++i) {
        if (w.SlotChg[gfn_Index(i)] == kTrue) {
            const int16_t at = fn_FindKZSlotIdx(g_KzSlotTbl, w.KZId, w.Slot[gfn_Index(i)].KZSlotNo);
            if (at >= 0) {
                g_KzSlotTbl[gfn_Index(at)] = w.Slot[gfn_Index(i)];
            }
        }
    }
    // The save renews the default names of the unit's RMs (gsb_SetDefRMNm): those it changed.
    std::vector<typRm> renamed;
    // Must come before w.Rm takes over the saved rows, or no name would differ any more.
    for (int32_t i = 0; i < w.RmCnt; ++i) {
        if (w.Rm[gfn_Index(i)].Name != st.Rms[gfn_Index(i)].Name) {
            renamed.push_back(st.Rms[gfn_Index(i)]);
        }
    }
    w.Rm = st.Rms;
    for (const auto& [idx, kz, slot, rm] : st.NewRm) {
        g_NewRm.KZId[gfn_Index(idx)] = kz;
        g_NewRm.KZSlotNo[gfn_Index(idx)] = slot;
        g_NewRm.RMNo[gfn_Index(idx)] = rm;
    }
    w.RunTypeChg = st.RunTypeChg;
    g_DlgResult = w.DlgResult;
    m_Dirty = false;
    // Without a diagram the globals are still brought up to date; only the drawing is left out.
    if (m_Diagram == nullptr) {
        return;
    }
    std::array<std::string, 8> names;
    for (int32_t i = 0; i < 8; ++i) {
        names[gfn_Index(i)] = w.Slot[gfn_Index(i)].Name;
    }
    m_Diagram->SetUnitCaptions(w.KZId, w.KzRec.Name, names);
    m_Diagram->SetOptionButtons(w.KZId, w.KzRec, g_System);
    // A full redraw gets the RMs with their new names, so the name boxes are updated singly only
    // when no slot changed.
    if (gfn_GetChgCnt(w.SlotChg, 8) > 0) {
        m_Diagram->RedrawItems(
            w.KZId, std::vector<typRm>(w.Rm.begin(), w.Rm.begin() + w.RmCnt),
            std::vector<typMusic>(w.Music.begin(), w.Music.begin() + w.MusicCnt));
    } else if (!renamed.empty()) {
        m_Diagram->ShowRmNames(renamed);
    }
    // Comes last because this call may delete units from the diagram or add one, after this unit's
    // own display is up to date.
    if (w.RunTypeChg != 0) {
        m_Diagram->RunTypeChanged(w.KZId, w.RunTypeChg);
    }
}

int16_t clsKzPropModel::Apply() {
    // After a failed save the change flags and snapshots stay, so the next attempt plans the same
    // changes again.
    if (Save() != 0) {
        return -2;
    }
    TakeSnapshots();
    return 0;
}

void clsKzPropModel::TakeSnapshots() {
    // Flags left set would make the next save write the same slots and EQ rows again.
    m_W.SlotChg.fill(0);
    m_W.EqChg.fill(0);
    ReadLists(false);
    // The next save compares with this state; with the older lists it would run the upkeep for the
    // same RMs twice. From here on AddSlotRms can no longer restore RMs that were removed before
    // this Apply.
    m_W.RmOrg = m_W.Rm;
    m_W.RmOrgCnt = m_W.RmCnt;
    m_W.MusicOrg = m_W.Music;
    m_W.MusicOrgCnt = m_W.MusicCnt;
}
