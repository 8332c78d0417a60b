/*
 * Switches Start, End and Cancel as a check is requested, runs and ends, passing each step on to
 * the frame.
 */
#include "checks/StopCheckDialog.h"

void StopCheckDialog::Running() {
    cmdStart = {false, true};
    cmdEnd = {true, true};
    cmdCancel.Visible = false;
    Frame.Running();
}

void StopCheckDialog::End() {
    cmdEnd = {true, false};
    cmdStart = {true, true};
    cmdCancel = {true, true};
    Frame.End();
}

void StopCheckDialog::Request(bool stop, uint8_t& userCmd) {
    // All three stay disabled until Running or End sets them again.
    cmdStart.Enabled = false;
    cmdCancel.Enabled = false;
    cmdEnd.Enabled = false;
    if (stop) {
        userCmd = 0xA1;
    }
    Frame.Request(stop, [this] { End(); });
}
