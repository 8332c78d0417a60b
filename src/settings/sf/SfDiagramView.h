#pragma once
// The diagram of the main window as the SF unit property model sees it after a save.
#include "settings/sf/SfPropModel.h"

class clsSfDiagramView : public ISfDiagramPort {
  public:
    void SetUnitCaptions(int32_t SFId, const std::string& name,
                         const std::array<std::string, 10>& slotNames) override;
    void Redraw(const typSfPropWork& work, bool slotsChanged) override;
};
