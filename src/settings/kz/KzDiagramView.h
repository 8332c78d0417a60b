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
    void ShowRmNames(const std::vector<typRm>& rms) override;
    // Leaving the system type deletes every unit but KZ unit 1, the last first and past the
    // refusal behind a watari module; coming back adds an SF unit to the last KZ unit.
    void RunTypeChanged(int32_t KZId, int16_t runTypeChg) override;
};
