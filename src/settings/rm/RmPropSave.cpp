// The save of the RM property window: the plan (mixing, the RM row with its key count, the
// key rows with emergency uses cleared and default names, the priorities) and what a
// committed save hands to g_System, the restore point and the diagram.
#include <cstdlib>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/model/Counts.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/PriRanges.h"
#include "data/model/TableWriters.h"
#include "data/model/Topology.h"
#include "data/tables/RmTable.h"
#include "settings/rm/RmPropModel.h"

// What the plan's calls write and a committed save then gives to the working set and globals.
struct clsRmPropModel::typSaveState {
    typSystem Sys;
    typRm Rm;
    std::vector<typRmSw> Keys;
    typRmFinalKeys Inserted;  // the keys fnc_RmUpdate inserted as Keys gives them
};

namespace {

// Emergency uses a business RM-6400 may not keep: emergency recovery, warning EV,
// evacuation EV, emergency EV mute.
bool IsEmrUse(int32_t function) {
    return function == 11 || function == 20 || function == 21 || function == 30;
}

void ClearEmrUse(typRmSw& k) {
    k.Function = 0;
    k.Name.clear();
    k.EmrPtnID = 0;
    k.EVNo_War = 0;
    k.EVNo_Eva = 0;
    k.EVNo_Res = 0;
}

// sb_SetDefSWName: the name rule of every key.
void SetDefSWName(std::vector<typRmSw>& keys) {
    for (typRmSw& k : keys) {
        gfn_SetDefSWName(k);
    }
}

// Which of the key rows to write: every row but those fnc_RmUpdate has just inserted as they
// are (the keys the RM gained), so that those are not written twice.
std::vector<int16_t> KeysToWrite(const std::vector<typRmSw>& keys, const typRm& rm,
                                 const typRmFinalKeys& inserted) {
    std::vector<int16_t> flags(keys.size(), kTrue);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const typRmSw& k = keys[i];
        if (k.KZId == rm.KZId && k.KZSlotNo == rm.KZSlotNo && k.RMNo == rm.RMNo &&
            k.SWNo >= inserted.First && k.SWNo <= inserted.Last) {
            flags[i] = kFalse;
        }
    }
    return flags;
}

// Priorities by the unit's RM rows as the transaction sees them, so that an RM another
// window has just saved keeps the group it was saved with.
int16_t UpdPriFromRows(int32_t KZId) {
    std::vector<typRm> rows;
    const int16_t read = gfn_RmSelectRs(KZId, 0, 0, rows);
    if (read == -2) {
        return -2;
    }
    const int16_t n = read < 0 ? int16_t{0} : read;
    std::vector<int32_t> groups, slots, rms, evs;
    for (int16_t i = 0; i < n; ++i) {
        const typRm& r = rows[static_cast<std::size_t>(i)];
        groups.push_back(gfn_GetRMAttr(r) == 1 ? kPriGroupEmergencyMic : kPriGroupBusiness);
        slots.push_back(r.KZSlotNo);
        rms.push_back(r.RMNo);
        evs.push_back(0);
    }
    return gsb_UpdPri(groups, KZId, slots, rms, evs, 0);
}

}  // namespace

typSavePlan clsRmPropModel::PlanSave() {
    typSaveState st;
    return Plan(st);
}

typSavePlan clsRmPropModel::Plan(typSaveState& st) {
    const typRmPropWork& w = m_W;
    typSavePlan plan;
    plan.ReportKey = w.KZId;
    plan.ProgressTotal = 3 + std::abs(w.RmSwCnt - w.RmSwCntDb) + w.RmSwCnt;

    st.Sys = w.SysRec;
    st.Rm = Rm();
    st.Keys.assign(w.RmSwRec.begin(), w.RmSwRec.begin() + w.RmSwCnt);
    if (st.Rm.Device == 0 && st.Rm.Kind == 0) {
        for (typRmSw& k : st.Keys) {
            if (IsEmrUse(k.Function)) {
                ClearEmrUse(k);
            }
        }
    }
    SetDefSWName(st.Keys);

    const int32_t k = w.KZId;
    plan.Add("gsb_SetMixing" + gfn_CallArgs({k}), 1,
             [&sys = st.Sys, k] { return gsb_SetMixing(sys, k, kTrue); });
    // The keys the RM gains are inserted as they end, and the key write leaves them.
    plan.Add("fnc_RmUpdate" + gfn_CallArgs({k, st.Rm.KZSlotNo, st.Rm.RMNo}),
             1 + std::abs(w.RmSwCnt - w.RmSwCntDb), [&st] {
                 st.Inserted = typRmFinalKeys{.Rows = st.Keys};
                 return fnc_RmUpdate(st.Rm, 0, &st.Inserted);
             });
    if (!st.Keys.empty()) {
        const int16_t n = static_cast<int16_t>(st.Keys.size());
        plan.Add("gsb_WriteRMSW" + gfn_CallArgs({n}), n, [&st, n, k, &stored = w.RmSwStored] {
            const std::vector<int16_t> flags = KeysToWrite(st.Keys, st.Rm, st.Inserted);
            return gsb_WriteRMSW(st.Keys, n, flags, k, 131, stored);
        });
    }
    plan.Add("gsb_UpdPri" + gfn_CallArgs({k}), 1, [k] { return UpdPriFromRows(k); });
    return plan;
}

int16_t clsRmPropModel::Save() {
    typSaveState st;
    const typSavePlan plan = Plan(st);
    if (gfn_RunSavePlan("sb_CtrlUpdDB", plan) != 0) {
        return -2;
    }
    g_System = st.Sys;
    m_W.SysRec = st.Sys;
    RmW() = st.Rm;
    std::copy(st.Keys.begin(), st.Keys.end(), m_W.RmSwRec.begin());
    m_W.RmSwCntDb = m_W.RmSwCnt;
    m_W.RmSwStored = st.Keys;
    if (const typKzDtl* e = MngEntry()) {
        m_W.RmDtl = *e;
    }
    if (m_Diagram != nullptr) {
        m_Diagram->ShowRm(m_W.CurSel.CtlIdx, st.Rm.Name, gfn_GetRMAttr(st.Rm) == 1);
    }
    m_Dirty = false;
    return 0;
}
