#pragma once
#include <cstdint>

// Colours as the forms and grids store them: one 32-bit number. A fixed colour is &HBBGGRR
// (blue in the high byte, red in the low byte); a system colour is &H800000nn, where nn is
// the index of a colour of the desktop's colour scheme. The program uses five of them, each
// of which stands for one role of the widget palette:
//
//   &H80000005  window background       text boxes, grid cells
//   &H80000008  window text             text on window background
//   &H80000009  caption text            text over a highlighted (filled) part
//   &H8000000D  highlight               selected rows, the filled part of a bar
//   &H8000000F  button face             greyed cells, dialog backgrounds
//
// Example: the blue text of a changed row is gfn_RGB(0, 0, 255) = &HFF0000.
using typOleColor = uint32_t;

enum enmSysColor : typOleColor {
    kSysWindow = 0x80000005,
    kSysWindowText = 0x80000008,
    kSysCaptionText = 0x80000009,
    kSysHighlight = 0x8000000D,
    kSysButtonFace = 0x8000000F,
};

// The palette role a system colour stands for.
enum class enmColorRole { Window, WindowText, CaptionText, Highlight, ButtonFace, None };

constexpr typOleColor gfn_RGB(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<typOleColor>(red) | (static_cast<typOleColor>(green) << 8) |
           (static_cast<typOleColor>(blue) << 16);
}

constexpr bool gfn_IsSysColor(typOleColor color) {
    return (color & 0xFF000000U) == 0x80000000U;
}

constexpr uint8_t gfn_ColorRed(typOleColor color) {
    return static_cast<uint8_t>(color & 0xFFU);
}
constexpr uint8_t gfn_ColorGreen(typOleColor color) {
    return static_cast<uint8_t>((color >> 8) & 0xFFU);
}
constexpr uint8_t gfn_ColorBlue(typOleColor color) {
    return static_cast<uint8_t>((color >> 16) & 0xFFU);
}

// The role of a system colour; None for a fixed colour or a system colour index the program
// does not use.
enmColorRole gfn_SysColorRole(typOleColor color);
