#pragma once
// The impedance supervision dialog without widgets: a working copy of the system record of
// which it edits the start time (ImpTime), the repeat interval (ImpIntv) and its unit
// (ImpUnit). A unit change resets the interval to the new unit's maximum. The save writes the
// system row alone; g_System takes the working copy only after it committed.
#include <cstdint>

#include "settings/sv/SvSystemWork.h"

class clsImpSvrcModel : public clsSvSystemWork {
  public:
    clsImpSvrcModel()
        : clsSvSystemWork(enmUnitSwitch::kResetToMax, &typSystem::ImpIntv, &typSystem::ImpUnit,
                          &typSystem::ImpTime) {}

    // Copies g_System and corrects it: a start time that is no stored time becomes "0000",
    // the unit and interval as clsSvInterval loads them. Not dirty afterwards.
    void Load();

    typSavePlan PlanSave() const;
    // 0, or -2 (rolled back, shown as 99/10, g_System untouched, still dirty).
    int16_t Save() { return RunSave(PlanSave()); }
};
