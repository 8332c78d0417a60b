#pragma once
// Scroll ranges, canvas placement and zoom of the diagram. One scroll-bar unit is 10 twips:
// a horizontal value v puts the canvas at Left = -10 v, a vertical one at Top = -10 v.
#include <cstdint>

#include "diagram/DgmForm.h"

// Fits a bar to the content from offset to extent seen through view twips.
void gsb_CtrlScbState(DgmScrollBar& bar, int32_t offset, int32_t extent, int32_t view);
// Modes: 0 built, 1 KZ unit or RM deleted, 2 RM added, 3 zoom; others leave the canvas.
void gsb_SetScbStateH(int16_t mode);
// Modes: 0 built, 1 unit deleted, 2 unit added, 3 SF items redrawn, 4 zoom.
void gsb_SetScbStateV(int16_t mode);
// Steps the zoom by step x 0.25 (useStep) or sets it to factor, and lays the diagram out again;
// with scrollUpdate the horizontal extent follows the zoom and both bars are refitted.
void gsb_CtrlZoom(int16_t step, bool useStep, float factor, bool scrollUpdate);
