#pragma once
// The diagram of the main window as the EV message model sees it after a save.
#include "settings/emergency/EvMsgSetModel.h"

class clsEvMsgDiagramView : public IEvMsgDiagramPort {
  public:
    void PriButtonChanged(int32_t KZId) override;
};
