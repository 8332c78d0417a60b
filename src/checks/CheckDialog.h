#pragma once
// The model of a check dialog without its widgets: the frame of CheckFrame.h plus the
// buttons and results of one dialog. While it exists it is the open dialog of its kind: the
// check display (CheckDisplay.h) hands it the sequencer's step texts, running and end calls
// and result cells. A form shows the model and refreshes on OnChanged.
#include <cstdint>
#include <functional>
#include <string>

#include "checks/CheckFrame.h"

// A button's state.
struct typCheckButton {
    bool Enabled = true;
    bool Visible = true;
};

class CheckDialog {
  public:
    explicit CheckDialog(uint8_t kind);
    virtual ~CheckDialog();
    CheckDialog(const CheckDialog&) = delete;
    CheckDialog& operator=(const CheckDialog&) = delete;

    uint8_t Kind() const { return Frame.Desc().Kind; }

    // The running routine (kinds 9, 10 and 12) and the end routine.
    virtual void Running() {}
    virtual void End() = 0;
    // A result cell written by a parser.
    virtual void SetCell(const std::string& grid, int k, int row, int col, const std::string& text);
    // Form_QueryUnload for the close box: true when the dialog may close.
    virtual bool QueryUnload();

    CheckFrame Frame;
    // Called after every change a form shows.
    std::function<void()> OnChanged;

  protected:
    // The stop request of a dialog that can stop a running check.
    virtual void Stop() {}
    void Changed();
};
