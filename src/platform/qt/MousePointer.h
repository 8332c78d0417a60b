#pragma once

// The screen's mouse pointer: the hourglass during long work, the default otherwise. The
// hourglass is one state, not a stack: setting it twice and the default once leaves the
// default pointer.
void gsb_SetHourglass(bool on);
bool gfn_HourglassOn();
