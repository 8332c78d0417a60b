#pragma once
// The band slider of the EQ dialog: a vertical track of 13 positions with a knob, drawn from
// four pictures of our own (knob, pressed knob, focus frame, track), over the widget-free
// clsEqSliderLogic, which owns the position and the events. This widget turns key, mouse
// and timer events into the logic's calls: 100 ms repeat steps while the track is held, one
// 10 ms quick step after a held move.
#include <QTimer>
#include <QWidget>

#include "settings/eq/EqSliderLogic.h"

class EqBandSlider : public QWidget {
    Q_OBJECT
  public:
    explicit EqBandSlider(QWidget* parent = nullptr);

    clsEqSliderLogic& Logic() { return m_Logic; }
    int32_t Value() const { return m_Logic.Value(); }
    void SetValue(int32_t value);

  Q_SIGNALS:
    void Scroll();
    void Change();
    void DspValue(int show);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QRect TrackRect() const;
    // A widget y in track units (one per position).
    double TrackY(int y) const;
    QRect KnobRect() const;

    clsEqSliderLogic m_Logic;
    QTimer m_Repeat;
    QTimer m_Quick;
    bool m_OnKnob = false;
};
