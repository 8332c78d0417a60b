#include "platform/qt/FitText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <climits>

namespace {

constexpr QChar kEllipsis(0x2026);

// The text cut to room: its leading characters and "…".
QString fn_Elided(const QFont& font, const QString& text, int room, const FitMeasure& measure) {
    for (qsizetype n = text.size() - 1; n > 0; --n) {
        const QString shown = text.left(n) + kEllipsis;
        if (measure(font, shown) <= room) {
            return shown;
        }
    }
    return QString(kEllipsis);
}

// The text cut in its middle to room, around "…". A path keeps its file name (from its last
// '/') whole behind as much of its folder's start as fits. A file name that does not fit
// alone, or a text that is no path, keeps its start and more of its end, where a device's
// name has its serial number and port.
QString fn_ElidedMiddle(const QFont& font, const QString& text, int room,
                        const FitMeasure& measure) {
    const qsizetype slash = text.lastIndexOf('/');
    const QString name = slash < 0 ? text : text.mid(slash);
    for (qsizetype n = slash - 1; n >= 0; --n) {
        const QString shown = text.left(n) + kEllipsis + name;
        if (measure(font, shown) <= room) {
            return shown;
        }
    }
    const QString bare = slash < 0 ? text : text.mid(slash + 1);
    for (qsizetype n = bare.size() - 1; n > 0; --n) {
        const qsizetype tail = n - n / 4;
        const QString shown = bare.left(n - tail) + kEllipsis + bare.right(tail);
        if (measure(font, shown) <= room) {
            return shown;
        }
    }
    return QString(kEllipsis);
}

}  // namespace

int gfn_FitAdvance(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

typFitText gfn_FitText(const QFont& font, const QString& text, int room, const FitMeasure& measure,
                       enmFitCut cut) {
    typFitText fit{font, text, false};
    const int width = text.isEmpty() ? 0 : measure(font, text);
    if (width <= room) {
        return fit;
    }
    // The stretch that the width suggests; rounding of the glyphs' advances may want a step
    // or two less.
    int stretch = std::clamp(100 * std::max(room, 0) / width, kMinFitStretch, 99);
    fit.Font.setStretch(stretch);
    while (measure(fit.Font, text) > room && stretch > kMinFitStretch) {
        fit.Font.setStretch(--stretch);
    }
    if (measure(fit.Font, text) > room) {
        fit.Text = cut == enmFitCut::Middle ? fn_ElidedMiddle(fit.Font, text, room, measure)
                                            : fn_Elided(fit.Font, text, room, measure);
        fit.Cut = true;
    }
    return fit;
}

typFitText gfn_DrawFitText(QPainter& painter, const QRectF& rect, int flags, const QFont& font,
                           const QString& text) {
    const typFitText fit = gfn_FitText(font, text, static_cast<int>(rect.width()));
    painter.setFont(fit.Font);
    painter.drawText(rect, flags, fit.Text);
    return fit;
}

void gsb_FitLabelText(QLabel& label) {
    const QString text = label.text();
    const int room =
        label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
    // Measured as the label lays the text out: the advance rounded up to whole pixels.
    const auto laidOut = [](const QFont& font, const QString& t) {
        return QFontMetrics(font).boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), 0, t).width();
    };
    const typFitText fit = gfn_FitText(label.font(), text, room, laidOut);
    label.setFont(fit.Font);
    label.setText(fit.Text);
    label.setToolTip(fit.Cut ? text : QString());
}

void gsb_FitLabelTexts(const std::vector<QLabel*>& labels) {
    // A font that was never condensed has no stretch set (0): its letters' full width.
    const auto stretchOf = [](const QLabel* label) {
        const int stretch = label->font().stretch();
        return stretch == 0 ? 100 : stretch;
    };
    int least = 100;
    for (QLabel* label : labels) {
        gsb_FitLabelText(*label);
        least = std::min(least, stretchOf(label));
    }
    // Narrower letters fit wherever wider ones did; a cut text already has the least stretch.
    for (QLabel* label : labels) {
        if (stretchOf(label) != least) {
            QFont font = label->font();
            font.setStretch(least);
            label->setFont(font);
        }
    }
}
