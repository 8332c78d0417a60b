/*
 * Resolves a stored colour in three steps: a system colour with a known role, any other system
 * colour, then a fixed colour from its red, green and blue parts.
 */
#include "platform/qt/QtOleColor.h"

QColor gfn_QColor(typOleColor color, const QPalette& palette) {
    switch (gfn_SysColorRole(color)) {
        case enmColorRole::Window:
            return palette.color(QPalette::Base);
        case enmColorRole::WindowText:
            return palette.color(QPalette::Text);
        case enmColorRole::CaptionText:
            return palette.color(QPalette::HighlightedText);
        case enmColorRole::Highlight:
            return palette.color(QPalette::Highlight);
        case enmColorRole::ButtonFace:
            return palette.color(QPalette::Button);
        case enmColorRole::None:
            break;
    }
    // System colours without a role above share the palette's Window colour.
    if (gfn_IsSysColor(color)) {
        return palette.color(QPalette::Window);
    }
    return QColor(gfn_ColorRed(color), gfn_ColorGreen(color), gfn_ColorBlue(color));
}
