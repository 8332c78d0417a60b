/*
 * Maps the curve's points and grid lines from their unit scale onto a device rectangle and draws
 * them with QPainter. Both go through the same mapping function, so they stay aligned at any size.
 * An image is filled black first, then takes the grid and last the points, which therefore lie on
 * top.
 */
#include "settings/eq/EqCurvePaint.h"

#include <QPen>

QPoint gfn_EqCurveDevicePoint(const QRect& rect, int32_t x, int32_t y) {
    // Rounding happens once, at the end: in a rect at 0 that is 212 wide, x 10600 gives 106.
    const double px = rect.left() + static_cast<double>(x) * rect.width() / kEqScaleW;
    const double py = rect.top() + static_cast<double>(y) * rect.height() / kEqScaleH;
    return QPointF(px, py).toPoint();
}

QColor gfn_EqBandColor(int16_t band) {
    // A band outside 0 to 8 throws std::out_of_range here.
    const uint32_t rgb = kEqBandColor.at(static_cast<std::size_t>(band));
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

void gsb_PaintEqGrid(QPainter& painter, const QRect& rect, const QColor& windowColor) {
    for (const auto& line : gfn_EqGridLines()) {
        const QColor color = line.Color == kEqGridWindowColor
                                 ? windowColor
                                 : QColor::fromRgb(static_cast<QRgb>(line.Color));
        painter.setPen(QPen(color, 1));
        painter.drawLine(gfn_EqCurveDevicePoint(rect, line.X1, line.Y1),
                         gfn_EqCurveDevicePoint(rect, line.X2, line.Y2));
    }
}

void gsb_PaintEqPoints(QPainter& painter, const QRect& rect,
                       const std::vector<typEqPoint>& points) {
    // One pen per band colour: the points come grouped by band.
    int16_t band = -1;
    // The start value -1 is no colour index, so the first point of a real band sets the pen.
    for (const auto& p : points) {
        if (p.Band != band) {
            band = p.Band;
            painter.setPen(QPen(gfn_EqBandColor(band), 2, Qt::SolidLine, Qt::SquareCap));
        }
        painter.drawPoint(gfn_EqCurveDevicePoint(rect, p.X, p.Y));
    }
}

QImage gfn_RenderEqCurve(const std::vector<typEqPoint>& points, const QSize& size,
                         const QColor& windowColor) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const QRect rect(QPoint(0, 0), size);
    gsb_PaintEqGrid(painter, rect, windowColor);
    gsb_PaintEqPoints(painter, rect, points);
    return image;
}
