#pragma once

// The screen's mouse pointer: the hourglass during long work, the default otherwise. The
// hourglass is one state, not a stack: setting it twice and the default once leaves the
// default pointer.
void gsb_SetHourglass(bool on);
bool gfn_HourglassOn();

// Puts the default pointer back when the scope ends, however it ends: a dialog whose opener
// showed the hourglass ends it once it has loaded, or has failed to load.
class clsDefaultPointerOnExit {
  public:
    clsDefaultPointerOnExit() = default;
    ~clsDefaultPointerOnExit() { gsb_SetHourglass(false); }
    clsDefaultPointerOnExit(const clsDefaultPointerOnExit&) = delete;
    clsDefaultPointerOnExit& operator=(const clsDefaultPointerOnExit&) = delete;
};
