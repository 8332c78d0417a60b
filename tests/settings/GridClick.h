#pragma once
// A press and release of a mouse button on a row of a list grid (rows 255 twips high below
// a header), with the events it raises processed.
#include <QApplication>

#include "ui/common/FlexGridModel.h"

inline void Click(FlexGridModel& g, int32_t row, int16_t button = 1) {
    const float y = static_cast<float>(row * 255 + 120);
    g.UserMouseDown(button, 0, 500, y);
    g.UserMouseUp(button, 0, 500, y);
    QApplication::processEvents();
}
