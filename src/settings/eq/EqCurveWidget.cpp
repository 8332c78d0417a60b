/*
 * Keeps a copy of the last plotted points, so a repaint needs no new plot.
 */
#include "settings/eq/EqCurveWidget.h"

#include <QPainter>

#include "settings/eq/EqCurvePaint.h"

EqCurveWidget::EqCurveWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
}

void EqCurveWidget::Plot(const std::vector<typEqPoint>& points) {
    m_Points = points;
    ++m_Plots;
    // Only schedules paintEvent, which later reads the copy, not the caller's vector.
    update();
}

void EqCurveWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    gsb_PaintEqGrid(painter, rect(), palette().color(QPalette::Window));
    gsb_PaintEqPoints(painter, rect(), m_Points);
}
