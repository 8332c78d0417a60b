#pragma once
// What the KZ unit property model needs of the diagram after a save, as one small interface:
// the diagram installs its implementation; model tests record the calls.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "shell/ShellGlobals.h"

class IKzDiagramPort {
  public:
    virtual ~IKzDiagramPort() = default;
    // The unit's name button and its eight slot buttons show these names.
    virtual void SetUnitCaptions(int32_t KZId, const std::string& name,
                                 const std::array<std::string, 8>& slotNames) = 0;
    // The option buttons of the unit follow its options in the current setting mode.
    virtual void SetOptionButtons(int32_t KZId, const typKz& unit, const typSystem& sys) = 0;
    // The unit's RMs and music sources are drawn again (with the navigator's miniature).
    virtual void RedrawItems(int32_t KZId, const std::vector<typRm>& rms,
                             const std::vector<typMusic>& music) = 0;
    // The name boxes of these RMs of the unit show their names (the save renumbered them).
    virtual void ShowRmNames(const std::vector<typRm>& rms) = 0;
    // The operating type changed: 1 left the system type, 2 came back to it.
    virtual void RunTypeChanged(int32_t KZId, int16_t runTypeChg) = 0;
};
