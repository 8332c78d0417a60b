/*
 * Paints a progress bar with text and runs the box that shows it. Begin, Draw and Finish go
 * through Show, which stores text and ratio and either paints at once or queues a paint;
 * paintEvent draws from the stored values. HoldThenHide starts a single-shot timer that ends in
 * Hide, unless a later Show stops it.
 */
#include "ui/common/ProgressBarBox.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/OleColor.h"
#include "platform/qt/QtOleColor.h"

void gsb_PaintProgressBar(QPainter& painter, const QRect& rect, const QString& text, float ratio,
                          const typProgressBarLook& look) {
    const QPalette& pal = QPalette();
    const QRect textRect = look.Centred ? rect : rect.adjusted(2, 0, 0, 0);
    const int flags = (look.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    painter.fillRect(rect, gfn_QColor(look.Back, pal));
    painter.setPen(gfn_QColor(look.Text, pal));
    painter.drawText(textRect, flags, text);
    // The ratio is clamped and the pixels are cut to a whole number: 0.375 of 200 gives 75.
    const int filled =
        static_cast<int>(static_cast<float>(rect.width()) * std::clamp(ratio, 0.0F, 1.0F));
    if (filled <= 0) {
        return;
    }
    const QRect fill(rect.left(), rect.top(), filled, rect.height());
    // The text is drawn a second time, clipped to the fill, so a letter across the edge changes
    // colour there. Restoring drops the clip from the caller's painter.
    painter.save();
    painter.setClipRect(fill);
    painter.fillRect(fill, gfn_QColor(look.Fill, pal));
    painter.setPen(gfn_QColor(look.FillText, pal));
    painter.drawText(textRect, flags, text);
    painter.restore();
}

void gsb_ShowProgressBar(QWidget& bar, bool textChanged) {
    const bool appeared = bar.isHidden();
    if (appeared) {
        bar.show();
    }
    // repaint draws before it returns; update waits for the event loop, which a busy job may not
    // reach soon.
    if (appeared || textChanged) {
        bar.repaint();
    } else {
        bar.update();
    }
}

ProgressBarBox::ProgressBarBox(QWidget* parent) : QFrame(parent) {
    // One widget stands for the box and its two painted layers (background and fill).
    setObjectName(QStringLiteral("picPrgBG"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    hide();
    m_Hold = new QTimer(this);
    m_Hold->setSingleShot(true);
    connect(m_Hold, &QTimer::timeout, this, &ProgressBarBox::Hide);
}

void ProgressBarBox::Show(const std::string& text, float ratio, bool now) {
    m_Hold->stop();  // a new job replaces the full bar of the last
    // Most steps keep the text: it is converted only when it changes.
    const bool textChanged = text != m_TextBytes;
    if (textChanged) {
        m_Text = QString::fromStdString(text);
        m_TextBytes = text;
    }
    m_Ratio = ratio;
    const bool appeared = isHidden();
    if (appeared) {
        show();
    }
    if (appeared || now) {
        m_Pace.Painted();
        repaint();
    } else if (textChanged && m_Pace.Due()) {
        repaint();
    } else {
        update();
    }
}

void ProgressBarBox::Begin(const std::string& text) {
    Show(text, 0, true);
}

void ProgressBarBox::Draw(const std::string& text, float ratio) {
    Show(text, ratio, false);
}

void ProgressBarBox::Finish(const std::string& text) {
    Show(text, 1, true);
}

void ProgressBarBox::HoldThenHide(std::chrono::milliseconds hold) {
    // Starting a running timer restarts it, so the last hold counts.
    m_Hold->start(hold);
}

void ProgressBarBox::Hide() {
    m_Hold->stop();
    m_Text.clear();
    // Cleared together with m_Text: Show compares against these bytes, and a stale copy would
    // leave a next job with the same text blank.
    m_TextBytes.clear();
    m_Ratio = 0;
    hide();
}

void ProgressBarBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // contentsRect lies inside the frame, so the bar does not cover the sunken border.
    gsb_PaintProgressBar(painter, contentsRect(), m_Text, m_Ratio);
    if (Painted) {
        Painted();
    }
}
