#pragma once
// One time bar of the timer dialog: a day of 96 quarter hours across the bar's width, the
// event's span from its start group to its end group drawn in blue (both ends included), and
// the mouse in the bar's own scale (x 0 to 96, y 0 to 255). The press grabs the mouse, so
// moves and the release come here also outside the bar. The pointer shows the drag mode:
// 0 arrow, 9 west-east arrow (edge drag), 15 four-way arrow (whole move).
#include <QWidget>
#include <cstdint>
#include <functional>

class TimeBar : public QWidget {
    Q_OBJECT
  public:
    static constexpr double kScaleWidth = 96.0;
    static constexpr double kScaleHeight = 255.0;

    explicit TimeBar(QWidget* parent = nullptr);

    // Draws the span from group str to group end; Clear() draws an empty bar.
    void SetSpan(int32_t str, int32_t end);
    void Clear();
    bool HasSpan() const { return m_HasSpan; }
    int32_t SpanStart() const { return m_Str; }
    int32_t SpanEnd() const { return m_End; }

    int16_t Pointer() const { return m_Pointer; }
    void SetPointer(int16_t pointer);

    std::function<void(double x, double y)> MouseDown;
    std::function<void(double x, double y)> MouseMove;
    std::function<void(double x, double y)> MouseUp;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    double ScaleX(double px) const;
    double ScaleY(double py) const;

    bool m_HasSpan = false;
    int32_t m_Str = 0;
    int32_t m_End = 0;
    int16_t m_Pointer = 0;
};
