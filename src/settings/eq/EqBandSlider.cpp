/*
 * Draws the slider and translates between pixels and the logic's track units. Input events and
 * timer ticks go into m_Logic, whose three callbacks come back as Qt signals, with a repaint
 * before Scroll. A press decides between dragging the knob and holding the track, and m_OnKnob
 * keeps that choice for the moves and the release that follow.
 */
#include "settings/eq/EqBandSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The control is 450 × 2265 twips; the track sits at (35, 100), 405 × 2065.
constexpr int kTrackLeft = 2;
constexpr int kTrackTop = 7;
constexpr int kPositions = 13;

}  // namespace

EqBandSlider::EqBandSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(30, 151);
    m_Repeat.setInterval(100);
    m_Quick.setInterval(10);
    m_Quick.setSingleShot(true);
    m_Logic.Scroll = [this] {
        update();
        Q_EMIT Scroll();
    };
    m_Logic.Change = [this] { Q_EMIT Change(); };
    m_Logic.DspValue = [this](int16_t show) { Q_EMIT DspValue(show); };
    connect(&m_Repeat, &QTimer::timeout, this, [this] { m_Logic.RepeatTick(); });
    // The quick tick comes once and then hands over to the repeat timer, which mouseMoveEvent
    // stopped, so the 100 ms steps start afresh after it.
    connect(&m_Quick, &QTimer::timeout, this, [this] {
        m_Logic.QuickTick();
        m_Repeat.start();
    });
}

void EqBandSlider::SetValue(int32_t value) {
    m_Logic.SetValue(value);
    update();
}

QRect EqBandSlider::TrackRect() const {
    return QRect(kTrackLeft, kTrackTop, width() - 2 * kTrackLeft, height() - 2 * kTrackTop);
}

// The result keeps its fraction and is 0 at the top of the track: with a height of 137, y = 75
// gives 68 * 13 / 137, about 6.45. Above the track it is negative.
double EqBandSlider::TrackY(int y) const {
    const QRect track = TrackRect();
    return static_cast<double>(y - track.top()) * kPositions / track.height();
}

QRect EqBandSlider::KnobRect() const {
    const QRect track = TrackRect();
    // Multiplying before dividing keeps the knob from drifting off its mark: position 12 gives 12
    // * 137 / 13 = 126, where a step rounded to 10 first would give 120.
    const int top = track.top() + m_Logic.Pos() * track.height() / kPositions;
    return QRect(track.left(), top, 23, track.height() / kPositions);
}

void EqBandSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect track = TrackRect();
    const int groove = track.left() + 11;
    painter.fillRect(QRect(groove - 1, track.top(), 3, track.height()), QColor(64, 64, 64));
    for (int i = 0; i < kPositions; ++i) {
        const int y = track.top() + i * track.height() / kPositions + track.height() / 26;
        painter.fillRect(QRect(track.right() - 4, y, 4, 1), palette().color(QPalette::Mid));
    }
    const QRect knob = KnobRect();
    painter.fillRect(knob, m_Logic.Dragging() ? QColor(255, 128, 0) : QColor(192, 192, 192));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(knob.adjusted(0, 0, -1, -1));
    painter.drawLine(knob.left() + 2, knob.center().y(), knob.right() - 2, knob.center().y());
}

void EqBandSlider::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            m_Logic.KeyDown(kEqKeyUp);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            m_Logic.KeyDown(kEqKeyDown);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
}

void EqBandSlider::keyReleaseEvent(QKeyEvent* event) {
    // A held key makes Qt send repeated releases as well as presses; just the real release may end
    // the key action.
    if (!event->isAutoRepeat()) {
        m_Logic.KeyUp();
    }
}

void EqBandSlider::mousePressEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    m_OnKnob = KnobRect().contains(event->position().toPoint());
    if (m_OnKnob) {
        m_Logic.KnobPress(TrackY(y) - m_Logic.Pos());
        update();
        return;
    }
    m_Logic.TrackPress(TrackY(y));
    m_Repeat.start();
}

void EqBandSlider::mouseMoveEvent(QMouseEvent* event) {
    const double y = TrackY(event->position().toPoint().y());
    if (m_OnKnob) {
        // The pointer is passed relative to the knob's present position, as in KnobPress, so the
        // place where the knob was gripped can be kept.
        m_Logic.KnobMove(y - m_Logic.Pos());
        return;
    }
    if (m_Logic.Holding()) {
        m_Logic.TrackMove(y);
        if (m_Logic.QuickTimer()) {
            m_Repeat.stop();
            m_Quick.start();
        }
    }
}

void EqBandSlider::mouseReleaseEvent(QMouseEvent*) {
    if (m_OnKnob) {
        m_OnKnob = false;
        m_Logic.KnobRelease();
        update();
        return;
    }
    // Both timers have to stop, since a pending quick tick would start the repeat timer again
    // after the release.
    m_Repeat.stop();
    m_Quick.stop();
    m_Logic.TrackRelease();
}

void EqBandSlider::focusInEvent(QFocusEvent*) {
    update();
}

void EqBandSlider::focusOutEvent(QFocusEvent*) {
    update();
}
