/*
 * Draws one span as a blue box and reports the mouse in the bar's fixed scale, whatever its size
 * in pixels. SetSpan and Clear only store the state and ask for a repaint, paintEvent draws from
 * that state, and the mouse handlers scale each position before passing it to the callback set for
 * it.
 */
#include "settings/timer/TimeBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TimeBar::TimeBar(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void TimeBar::SetSpan(int32_t str, int32_t end) {
    m_HasSpan = true;
    m_Str = str;
    m_End = end;
    update();
}

// The old groups stay readable through SpanStart and SpanEnd, so HasSpan tells whether they count.
void TimeBar::Clear() {
    m_HasSpan = false;
    update();
}

void TimeBar::SetPointer(int16_t pointer) {
    m_Pointer = pointer;
    switch (pointer) {
        case 9:
            setCursor(Qt::SizeHorCursor);
            break;
        case 15:
            setCursor(Qt::SizeAllCursor);
            break;
        default:
            unsetCursor();
            break;
    }
}

// At a width of 480 pixels, 120 gives 24; a bar without width gives 0 instead of dividing by zero.
double TimeBar::ScaleX(double px) const {
    return width() > 0 ? px * kScaleWidth / width() : 0.0;
}

double TimeBar::ScaleY(double py) const {
    return height() > 0 ? py * kScaleHeight / height() : 0.0;
}

void TimeBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (!m_HasSpan) {
        return;
    }
    // A box from one group column to the other, both included: equal groups draw a line.
    const int32_t lo = std::min(m_Str, m_End);
    const int32_t hi = std::max(m_Str, m_End);
    const auto x0 = static_cast<int>(lo * width() / kScaleWidth);
    const auto x1 = std::max(x0, static_cast<int>(hi * width() / kScaleWidth));
    p.fillRect(QRect(QPoint(x0, 0), QPoint(x1, height() - 1)), QColor(0, 0, 255));
}

void TimeBar::mousePressEvent(QMouseEvent* event) {
    if (MouseDown) {
        MouseDown(ScaleX(event->position().x()), ScaleY(event->position().y()));
    }
}

void TimeBar::mouseMoveEvent(QMouseEvent* event) {
    if (MouseMove) {
        MouseMove(ScaleX(event->position().x()), ScaleY(event->position().y()));
    }
}

void TimeBar::mouseReleaseEvent(QMouseEvent* event) {
    if (MouseUp) {
        MouseUp(ScaleX(event->position().x()), ScaleY(event->position().y()));
    }
}
