#pragma once
// The working copy of the system record that both supervision dialogs edit: one start time
// and one interval with its unit, named by member pointers, and the dirty mark that enables
// Apply. A derived dialog model adds its own fields and its save plan; RunSave runs the plan
// and only after a commit gives g_System the working copy:
//
//     clsSvSystemWork w(enmUnitSwitch::kResetToMax,
//                       &typSystem::ImpIntv, &typSystem::ImpUnit, &typSystem::ImpTime);
//     w.SetUnit(0);   // ImpUnit 0, ImpIntv 60, dirty
//     RunSave(plan)   // 0: g_System == Work(), clean; -2: g_System untouched, still dirty
#include <cstdint>
#include <string>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"
#include "settings/sv/SvInterval.h"

class clsSvSystemWork {
  public:
    using IntField = int32_t typSystem::*;
    using TextField = std::string typSystem::*;

    clsSvSystemWork(enmUnitSwitch rule, IntField interval, IntField unit, TextField time)
        : m_Interval(rule), m_IntervalField(interval), m_UnitField(unit), m_TimeField(time) {}

    const typSystem& Work() const { return m_W; }
    int16_t IntervalIdx() const { return m_Interval.ListIdx(); }
    int32_t Unit() const { return m_W.*m_UnitField; }
    const std::string& Time() const { return m_W.*m_TimeField; }
    bool Dirty() const { return m_Dirty; }

    // The picker's committed value as "hhmm".
    void SetTime(const std::string& hhmm);
    // Another unit option, or a list item picked; False when nothing changed.
    bool SetUnit(int32_t unit);
    bool PickInterval(int16_t listIdx);

  protected:
    // Copies g_System with the interval's load corrections; clean afterwards.
    void LoadSystem();
    // 0 after a commit (g_System takes the working copy, clean), or -2 (nothing changed).
    int16_t RunSave(const typSavePlan& plan);

    typSystem m_W;
    bool m_Dirty = false;

  private:
    clsSvInterval m_Interval;
    IntField m_IntervalField;
    IntField m_UnitField;
    TextField m_TimeField;
};
