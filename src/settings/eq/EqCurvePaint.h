#pragma once
// Paints the EQ response curve: the background grid and the curve's points, from the
// picture's scale (21200 × 36000 units, EqCurve.h) onto a rectangle of the device. Each
// point is a dot two pixels wide in its band's colour, dense enough to read as a line.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <vector>

#include "settings/eq/EqCurve.h"

// The device point of a scale point in rect.
QPoint gfn_EqCurveDevicePoint(const QRect& rect, int32_t x, int32_t y);
QColor gfn_EqBandColor(int16_t band);

void gsb_PaintEqGrid(QPainter& painter, const QRect& rect, const QColor& windowColor);
void gsb_PaintEqPoints(QPainter& painter, const QRect& rect, const std::vector<typEqPoint>& points);

// The grid and the points on a black picture of size.
QImage gfn_RenderEqCurve(const std::vector<typEqPoint>& points, const QSize& size,
                         const QColor& windowColor);
