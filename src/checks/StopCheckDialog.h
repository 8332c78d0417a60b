#pragma once
// The connection and supervision checks run on the unit between Start and End: one layout
// for both. Running keeps Start shown but disabled, hides Cancel and shows End; the end
// brings back Start and Cancel and hides End.
#include <cstdint>

#include "checks/CheckDialog.h"

class StopCheckDialog : public CheckDialog {
  public:
    using CheckDialog::CheckDialog;

    void Running() override;
    void End() override;

    typCheckButton cmdStart, cmdCancel;
    typCheckButton cmdEnd{true, false};

  protected:
    // Disables the three buttons and hands the request over; a stop sets userCmd (the
    // check's byte of the user commands) to the stop command first.
    void Request(bool stop, uint8_t& userCmd);
};
