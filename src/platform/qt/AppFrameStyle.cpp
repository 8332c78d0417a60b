/*
 * Takes over the geometry and painting of group boxes that are neither checkable nor flat, and
 * passes other controls to the base style. drawComplexControl gets the caption and line rectangles
 * from subControlRect and sends the line through drawPrimitive, so layout and painting work from
 * the same numbers.
 */
#include "platform/qt/AppFrameStyle.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionGroupBox>

namespace {

constexpr int kCaptionLeft = 6;  // pixels from the frame's left to the caption's box
constexpr int kCaptionPad = 2;   // pixels of broken line either side of the caption's text

}  // namespace

// Another option type, or null, makes the cast null and the answer false. Callers therefore use
// their own cast's result unchecked once this has returned true.
bool AppFrameStyle::fn_OwnFrame(const QStyleOptionComplex* option) {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return box != nullptr && !(box->subControls & SC_GroupBoxCheckBox) &&
           !(box->features & QStyleOptionFrame::Flat);
}

QRect AppFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl sub, const QWidget* widget) const {
    if (control != CC_GroupBox || !fn_OwnFrame(option)) {
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QRect r = option->rect;
    const int height = option->fontMetrics.height();
    switch (sub) {
        case SC_GroupBoxFrame:
            // The line runs at half the caption's height in whole pixels: a height of 15 moves the
            // top down by 7.
            return r.adjusted(0, height / 2, 0, 0);
        case SC_GroupBoxLabel: {
            if (box->text.isEmpty()) {
                return {};
            }
            const int width = option->fontMetrics.horizontalAdvance(box->text) + 2 * kCaptionPad;
            // The caption's box stops 6 pixels short of the frame's right edge. In a frame 100
            // pixels wide it gets at most x 6 to 93, however long the text is.
            return QRect(r.left() + kCaptionLeft, r.top(), width, height)
                .intersected(r.adjusted(0, 0, -kCaptionLeft, 0));
        }
        case SC_GroupBoxContents:
            return r.adjusted(2, height, -2, -2);
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void AppFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_FrameGroupBox || frame == nullptr ||
        (frame->features & QStyleOptionFrame::Flat)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An etched line: a shadow line and a light line beside it.
    qDrawShadeRect(painter, option->rect.adjusted(0, 0, -1, -1), option->palette, true, 1, 0);
}

void AppFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    if (control != CC_GroupBox || !fn_OwnFrame(option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    painter->save();
    if (box->subControls & SC_GroupBoxFrame) {
        // Cutting the caption's box out of the clip leaves the gap in the line without painting
        // over the background. With no caption the box is empty and the line stays whole.
        painter->setClipRegion(QRegion(option->rect).subtracted(QRegion(label)));
        QStyleOptionFrame line;
        // Only the common part is copied, such as state and palette. The new option keeps its own
        // type, which the cast in drawPrimitive needs, and its default features, which are not
        // flat.
        line.QStyleOption::operator=(*option);
        line.rect = frame;
        drawPrimitive(PE_FrameGroupBox, &line, painter, widget);
        // The caption lies in the area just cut out, so its text would not show with the clip
        // still on.
        painter->setClipping(false);
    }
    if ((box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty()) {
        painter->setPen(option->palette.color(QPalette::WindowText));
        drawItemText(painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, option->palette,
                     (option->state & State_Enabled) != 0, box->text, QPalette::WindowText);
    }
    painter->restore();
}
