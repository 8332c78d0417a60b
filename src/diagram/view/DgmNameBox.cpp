/*
 * Draws a text that is too wide for its box in fitted form while the box lacks the focus, and
 * leaves the drawing to the base class otherwise. Painting, tooltip and ShownText share Fitted,
 * which works from the current text, font and width on each call, so there is no stored result to
 * keep in step with them.
 */
#include "diagram/view/DgmNameBox.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace {
// The text box keeps its text this far from the sides and from the top and bottom of its
// contents, in pixels.
constexpr int kTextMarginH = 2;
constexpr int kTextMarginV = 1;
}  // namespace

DgmNameBox::DgmNameBox(QWidget* parent) : VbTextBox(parent) {}

// The style's contents area less the text margins and the fixed margins on both sides: contents of
// 60 by 20 pixels without text margins leave 56 by 18 for the text.
QRect DgmNameBox::TextRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins())
        .adjusted(kTextMarginH, kTextMarginV, -kTextMarginH, -kTextMarginV);
}

typFitText DgmNameBox::Fitted() const {
    return gfn_FitText(font(), text(), TextRect().width());
}

bool DgmNameBox::DrawnFitted() const {
    if (hasFocus()) {
        return false;
    }
    const typFitText fit = Fitted();
    // A text can be condensed without being cut, so the font is compared as well.
    return fit.Cut || fit.Font != font();
}

QString DgmNameBox::ShownText() const {
    return hasFocus() ? text() : Fitted().Text;
}

void DgmNameBox::paintEvent(QPaintEvent* event) {
    if (!DrawnFitted()) {
        VbTextBox::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setPen(palette().color(QPalette::Text));
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    gfn_DrawFitText(p, TextRect(), static_cast<int>(across | Qt::AlignVCenter), font(), text());
}

bool DgmNameBox::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return VbTextBox::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!hasFocus() && Fitted().Cut) {
        QToolTip::showText(help->globalPos(), text(), this);
    } else {
        // Takes away a tip still on show; returning true afterwards keeps the base class from
        // handling the event.
        QToolTip::hideText();
    }
    return true;
}
