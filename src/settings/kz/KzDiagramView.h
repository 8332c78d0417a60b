#pragma once
// The diagram of the main window as the KZ unit property model sees it after a save.
#include "settings/kz/KzPropPorts.h"

class clsKzDiagramView : public IKzDiagramPort {
  public:
    void SetUnitCaptions(int32_t KZId, const std::string& name,
                         const std::array<std::string, 8>& slotNames) override;
    void SetOptionButtons(int32_t KZId, const typKz& unit, const typSystem& sys) override;
    void RedrawItems(int32_t KZId, const std::vector<typRm>& rms,
                     const std::vector<typMusic>& music) override;
    // Deleting and adding units for another operating type belongs to the diagram editing;
    // the dialog does not offer the operating type, so only the redraw is done here.
    void RunTypeChanged(int32_t KZId, int16_t runTypeChg) override;
};
