/*
 * Maps system colour numbers to palette roles by exact match of the whole value.
 */
#include "platform/OleColor.h"

enmColorRole gfn_SysColorRole(typOleColor color) {
    switch (color) {
        case kSysWindow:
            return enmColorRole::Window;
        case kSysWindowText:
            return enmColorRole::WindowText;
        case kSysCaptionText:
            return enmColorRole::CaptionText;
        case kSysHighlight:
            return enmColorRole::Highlight;
        case kSysButtonFace:
            return enmColorRole::ButtonFace;
        // A fixed colour has a zero high byte, so 0xFF0000 equals no case.
        default:
            return enmColorRole::None;
    }
}
