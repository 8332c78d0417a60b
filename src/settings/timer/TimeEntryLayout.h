#pragma once
// The places of the time entry's boxes inside its overlay, taken from the face they are drawn
// in. The overlay lies over the start and end cells of an event row; each half holds one pair
// of two-digit boxes with ":" between them, and the divider "|" stands on the cells' border:
//
//     | 08 : 30 | 17 : 45 |     each box as wide as the widest two digits of its face, plus
//                               the line edit's own margins (2 pixels a side) and its cursor
//
// A box narrower than that scrolls its text and shows a cut digit (")0"), so the boxes are
// laid out again whenever the overlay is placed.
#include <QLabel>
#include <QLineEdit>
#include <array>

// Boxes: start hour, start minute, end hour, end minute. Separators: ":" of the start, upper
// half of the divider, ":" of the end, lower half of the divider.
void gsb_LayoutTimeEntry(QWidget& overlay, const std::array<QLineEdit*, 4>& boxes,
                         const std::array<QLabel*, 4>& separators);
