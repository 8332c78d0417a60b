/*
 * Fills the working copy, then tests its start time, and builds the save plan from that same copy.
 */
#include "settings/sv/ImpSvrcModel.h"

#include "settings/sv/SvSystemRow.h"

void clsImpSvrcModel::Load() {
    LoadSystem();
    if (!gfn_IsStoredTime(m_W.ImpTime)) {
        m_W.ImpTime = "0000";
    }
}

typSavePlan clsImpSvrcModel::PlanSave() const {
    typSavePlan plan;
    plan.ProgressTotal = 100;
    gsb_PlanSystemRow(plan, m_W, 100);
    return plan;
}
