/*
 * Routes edits of time, unit and interval through member pointers into one working record, which
 * is loaded from g_System and handed back after a successful save.
 */
#include "settings/sv/SvSystemWork.h"

#include "data/model/Topology.h"

void clsSvSystemWork::SetTime(const std::string& hhmm) {
    m_W.*m_TimeField = hhmm;
    m_Dirty = true;
}

bool clsSvSystemWork::SetUnit(int32_t unit) {
    const bool changed = m_Interval.SetUnit(m_W.*m_IntervalField, m_W.*m_UnitField, unit);
    // An edit that changes nothing must not clear a mark set earlier.
    m_Dirty = m_Dirty || changed;
    return changed;
}

bool clsSvSystemWork::PickInterval(int16_t listIdx) {
    const bool changed = m_Interval.Pick(m_W.*m_IntervalField, listIdx);
    m_Dirty = m_Dirty || changed;
    return changed;
}

void clsSvSystemWork::LoadSystem() {
    m_W = g_System;
    // Corrections made here don't count as edits.
    m_Interval.Load(m_W.*m_IntervalField, m_W.*m_UnitField);
    m_Dirty = false;
}

int16_t clsSvSystemWork::RunSave(const typSavePlan& plan) {
    if (gfn_RunSavePlan("sb_CtrlUpdDB", plan) != 0) {
        return -2;
    }
    g_System = m_W;
    m_Dirty = false;
    return 0;
}
