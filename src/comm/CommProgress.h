#pragma once
// The percent bar of the communication dialog: steps counted against a total, drawn as a
// whole percent ("37%") over a bar filled to the fraction. Steps while the bar is hidden
// are not counted; a step that carries the count past the total draws nothing. The end of a
// successful operation fills the bar (gsb_EndProgress), however far its steps had come.
#include <cstdint>

struct typCommProgress {
    int32_t done = 0;
    int32_t total = 0;
    int16_t mode = 0;  // 0: one redraw per call; otherwise one per single step
};

extern typCommProgress g_CommProgress;

void gsb_InitProgress(int32_t total, int16_t mode);
void gsb_UpdProgress(int32_t step);
void gsb_EndProgress();
void gsb_ClrProgress();
// Whether the bar is shown (the frame picBG).
bool gfn_ProgressShown();
