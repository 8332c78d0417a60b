#pragma once
// Marks under the pointer: the four highlight lines around a hovered command button (white
// upper and left, black right and lower), the red hover frame around an item with red copies
// of its connecting lines, and the editing look of a name box.
#include <cstdint>

#include "diagram/DgmForm.h"

enum class DgmPanelKind { KZ, SF };

void gsb_SetLineCmd(DgmPanelKind kind, const DgmCtl& button, int16_t panel);
void gsb_ResetLineCmd(DgmPanelKind kind, int16_t panel);
inline void gsb_ResetLineKZCmd(int16_t panel) {
    gsb_ResetLineCmd(DgmPanelKind::KZ, panel);
}
inline void gsb_ResetLineSFCmd(int16_t panel) {
    gsb_ResetLineCmd(DgmPanelKind::SF, panel);
}

void gsb_SetEncloseShapeKZ(DgmArray& pics, DgmArray& vLines, DgmArray& hLines, int16_t i,
                           int16_t extra);
void gsb_SetEncloseShapeSF(DgmArray& pics, DgmArray& names, DgmArray& hLines, int16_t i,
                           int16_t extra);
void gsb_SetEncloseShapeZone(int16_t i);
void gsb_ResetEncloseShape();

// The editing look of a name box: single border, light yellow, left-aligned with leftFlag,
// the text cursor over it.
void gsb_SetInputMode(DgmArray& boxes, int16_t i, bool leftFlag);
// The display look: no border, window colour, centred again with centreFlag, the arrow over it.
void gsb_ResetInputMode(DgmArray& boxes, int16_t i, bool centreFlag);
