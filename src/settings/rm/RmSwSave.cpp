// The key dialog's save: default names, then every flagged key row, in one transaction.
#include <algorithm>
#include <span>

#include "data/db/DbGlobals.h"
#include "data/model/DefaultNames.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "settings/rm/RmSwModel.h"
#include "shell/ShellGlobals.h"

// The key rows and flags the plan writes; a committed save hands them to the working set.
struct clsRmSwModel::typSaveState {
    std::vector<typRmSw> Keys;
    std::vector<int16_t> Flags;
};

// The default names of the keys to be written, each renamed key flagged; the form shows the
// names in the key grid once they are stored.
void clsRmSwModel::sb_SetDefSWNameGrid(std::vector<typRmSw>& keys,
                                       std::vector<int16_t>& flags) const {
    for (int16_t i = 0; i < m_W.SwCnt && i < kRmSwMaxKeys; ++i) {
        if (gfn_SetDefSWName(keys[static_cast<std::size_t>(i)])) {
            flags[static_cast<std::size_t>(i)] = kTrue;
        }
    }
}

typSavePlan clsRmSwModel::Plan(const std::shared_ptr<typSaveState>& st) const {
    st->Keys = m_W.RmSw;
    st->Flags = m_W.Chg;
    // The names go onto copies: a save that fails leaves the keys and their flags as they were.
    sb_SetDefSWNameGrid(st->Keys, st->Flags);
    typSavePlan plan;
    plan.ReportKey = m_W.KzId;
    plan.ProgressOwner = 3;  // the writer advances the bar per row
    plan.ProgressTotal = gfn_GetChgCnt(st->Flags, kRmSwMaxKeys - 1);
    const int16_t n = m_W.SwCnt;
    const int32_t kz = m_W.KzId;
    plan.Add("gsb_WriteRMSW" + gfn_CallArgs({kz, m_W.KzSlotNo, m_W.RmNo, plan.ProgressTotal}), 0,
             [st, n, kz, stored = std::span<const typRmSw>(m_W.RmSwStored)] {
                 return gsb_WriteRMSW(st->Keys, n, st->Flags, kz, 131, stored);
             });
    return plan;
}

typSavePlan clsRmSwModel::PlanSave() const {
    return Plan(std::make_shared<typSaveState>());
}

int16_t clsRmSwModel::Save() {
    if (!m_Dirty) {
        return 0;
    }
    const auto st = std::make_shared<typSaveState>();
    if (gfn_RunSavePlan("sb_CtrlUpdDB", Plan(st)) != 0) {
        return -2;
    }
    m_W.RmSw = st->Keys;
    m_W.RmSwStored = st->Keys;
    m_W.Chg = st->Flags;
    return 0;
}

void clsRmSwModel::ClearChanges() {
    std::fill(m_W.Chg.begin(), m_W.Chg.end(), kFalse);
    m_Dirty = false;
}

int16_t clsRmSwModel::Apply() {
    const int16_t result = Save();
    if (result == 0) {
        ClearChanges();
    }
    return result;
}
