#pragma once
#include <QProxyStyle>

// The frame (group box) of the forms: its line runs at half the caption's height from the
// frame's top, and the caption stands on that line, 6 pixels in from the left, with the line
// broken behind it. The forms place a frame's first control 240 twips (16 pixels) below the
// frame's top, which is below the caption and the line; a style that puts the caption above
// the line would put the line through those controls.
//
// For a frame 2000 × 1000 twips captioned "Mode" in a 13-pixel face:
//
//     y 0 .. 12   caption "Mode" at x 6 .. 6 + its width + 4
//     y 6         the frame's top line, broken behind the caption
//     y 16        the first control of the frame (240 twips)
//
// A checkable or flat frame, which the forms do not use, is drawn by the base style.
class AppFrameStyle : public QProxyStyle {
    Q_OBJECT
  public:
    AppFrameStyle() = default;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    // The frame's line itself, drawn where the frame's rectangle says: also for frames that a
    // style sheet draws through the common style.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;

  private:
    static bool fn_OwnFrame(const QStyleOptionComplex* option);
};
