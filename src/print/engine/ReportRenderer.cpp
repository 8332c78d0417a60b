#include "print/engine/ReportRenderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

namespace {

// The Parts' two Gothic faces and the installed faces that stand in for them.
struct FaceRow {
    RptFace Face;
    const char* DesignName;
    const char* Installed;
    bool FixedPitch;
};

constexpr FaceRow kFaces[] = {
    {RptFace::Proportional,
     "\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
     "IPAPGothic", false},
    {RptFace::Fixed, "\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
     "IPAGothic", true},
};

const FaceRow& Row(RptFace face) {
    for (const auto& r : kFaces) {
        if (r.Face == face) {
            return r;
        }
    }
    return kFaces[0];
}

QColor Colour(uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void DrawText(QPainter& p, const RptDrawItem& it) {
    if (it.BackFilled) {
        p.fillRect(QRect(it.Left, it.Top, it.Width, it.Height), Colour(it.BackColor));
    }
    const QFont font = gfn_RptQFont(it.Font);
    p.setFont(font);
    p.setPen(Colour(it.ForeColor));
    const int lineHeight = QFontMetrics(font).lineSpacing();
    Qt::Alignment h = it.Alignment == kRptAlignCenter  ? Qt::AlignHCenter
                      : it.Alignment == kRptAlignRight ? Qt::AlignRight
                                                       : Qt::AlignLeft;
    int y = it.Top;
    for (const auto& line : gfn_RptTextLines(it.Text)) {
        if (y >= it.Top + it.Height) {
            break;
        }
        p.drawText(QRect(it.Left, y, it.Width, lineHeight), int(h | Qt::AlignTop),
                   gfn_RptFitLine(font, line, it.Width));
        y += lineHeight;
    }
}

}  // namespace

const char* gfn_RptFaceFamily(RptFace face) {
    return Row(face).Installed;
}

QFont gfn_RptQFont(const RptFont& font) {
    const FaceRow& r = Row(font.Face);
    QFont f(font.Family.empty() ? QString::fromLatin1(r.Installed)
                                : QString::fromStdString(font.Family));
    f.setFixedPitch(r.FixedPitch);
    f.setStyleHint(r.FixedPitch ? QFont::Monospace : QFont::SansSerif);
    // One point is 20 twips; the painter draws in twips.
    f.setPixelSize(static_cast<int>(font.Size * 20 + 0.5));
    f.setBold(font.Bold);
    return f;
}

QSizeF gfn_RptTextExtent(const RptFont& font, const std::string& text) {
    const QFont f = gfn_RptQFont(font);
    const QFontMetricsF fm(f);
    const auto lines = gfn_RptTextLines(text);
    qreal width = 0;
    qreal inkBelow = 0;  // how far the last line's letters reach below its baseline
    for (const auto& line : lines) {
        const QString q = QString::fromStdString(line);
        width = std::max(width, fm.horizontalAdvance(q));
        inkBelow = std::max(inkBelow, fm.tightBoundingRect(q).bottom());
    }
    // Every line but the last takes the renderer's line step; the last one reaches down to
    // the lowest ink of its letters.
    const int spacing = QFontMetrics(f).lineSpacing();
    return {width, spacing * static_cast<qreal>(lines.size() - 1) + fm.ascent() + inkBelow};
}

QString gfn_RptFitLine(const QFont& font, const std::string& line, int32_t width) {
    return QFontMetricsF(font).elidedText(QString::fromStdString(line), Qt::ElideRight, width);
}

void gsb_RenderReportPage(QPainter& p, const RptPage& page) {
    for (const auto& it : page.Items) {
        p.save();
        p.setClipRect(QRect(it.Left - 15, it.ClipTop, it.Width + 30, it.ClipBottom - it.ClipTop));
        switch (it.Kind) {
            case RptCtlKind::Shape:
                if (it.BackFilled) {
                    p.fillRect(QRect(it.Left, it.Top, it.Width, it.Height), Colour(it.BackColor));
                } else {
                    p.setPen(QPen(Colour(it.ForeColor), 15));
                    p.drawRect(QRect(it.Left, it.Top, it.Width, it.Height));
                }
                break;
            case RptCtlKind::Line:
                p.setPen(QPen(Colour(it.ForeColor), 15));
                p.drawLine(it.Left, it.Top, it.Left + it.Width, it.Top + it.Height);
                break;
            case RptCtlKind::Image:
                if (it.Picture != nullptr && !it.Picture->empty()) {
                    QImage img =
                        QImage::fromData(it.Picture->data(), static_cast<int>(it.Picture->size()));
                    p.drawImage(QRect(it.Left, it.Top, it.Width, it.Height), img);
                }
                break;
            case RptCtlKind::Label:
            case RptCtlKind::TextBox:
                p.setClipRect(QRect(it.Left, it.Top, it.Width, it.Height)
                                  .intersected(QRect(it.Left, it.ClipTop, it.Width,
                                                     it.ClipBottom - it.ClipTop)));
                DrawText(p, it);
                break;
        }
        p.restore();
    }
}
