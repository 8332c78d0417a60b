#pragma once
// The diagram of the main window as the RM property model sees it after a save: the RM's
// name box takes the saved name and its label turns red for an emergency-capable RM, blue
// otherwise.
#include "settings/rm/RmPropModel.h"

class clsRmDiagramView : public IRmDiagramPort {
  public:
    void ShowRm(int16_t ctlIdx, const std::string& name, bool emergency) override;
};
