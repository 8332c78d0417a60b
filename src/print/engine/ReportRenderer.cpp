#include "print/engine/ReportRenderer.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The two Gothic faces the report layouts are drawn for, and the installed faces that stand
// in for them.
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

// Rules and borders are 15 twips wide, with the pen's square caps.
constexpr qreal kPenWidth = 15;
constexpr qreal kHalfPen = kPenWidth / 2;

// How a rule is stroked: the pen of the report with square or flat ends, or the one-pixel
// hairline drawn along it.
enum class Stroke { Square, Flat, Hair };

// A filled rectangle this thin across is a rule.
constexpr int kRuleMost = 2 * static_cast<int>(kPenWidth);

// What a character puts on the page, from its pen position on the baseline.
struct GlyphBox {
    QRectF Ink;
    qreal Advance = 0;
};

// A character the renderer places by itself. The rest (control characters, which a text
// rectangle turns into breaks or blanks, halves of a pair of code units, combining marks and
// right-to-left letters) is laid out as a text rectangle does it.
bool IsPlain(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029 || c.isSurrogate() ||
        c.isMark()) {
        return false;
    }
    switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            return true;
    }
}

// A character that puts no ink on the page.
bool IsBlank(QChar c) {
    return c.isSpace();
}

bool SameFont(const RptFont& a, const RptFont& b) {
    return a.Face == b.Face && a.Size == b.Size && a.Bold == b.Bold && a.Family == b.Family;
}

// One report font with the measures the renderer places its texts by.
class FontEntry {
  public:
    explicit FontEntry(const RptFont& key)
        : Key(key),
          Font(gfn_RptQFont(key)),
          Metrics(Font),
          LineSpacing(QFontMetrics(Font).lineSpacing()),
          Ascent(Metrics.ascent()) {}

    // The advance of a text; reports repeat most of their texts from row to row.
    qreal Advance(const QString& text) {
        auto it = m_Advances.find(text);
        if (it == m_Advances.end()) {
            it = m_Advances.insert(text, Metrics.horizontalAdvance(text));
        }
        return it.value();
    }

    const GlyphBox& Glyph(QChar c) {
        auto it = m_Glyphs.find(c.unicode());
        if (it == m_Glyphs.end()) {
            it = m_Glyphs.insert(c.unicode(),
                                 {Metrics.boundingRect(c), Metrics.horizontalAdvance(c)});
        }
        return it.value();
    }

    const RptFont Key;
    const QFont Font;
    const QFontMetricsF Metrics;
    const int LineSpacing;  // the step from line to line, whole twips as a text rectangle takes it
    const qreal Ascent;

  private:
    QHash<char16_t, GlyphBox> m_Glyphs;
    QHash<QString, qreal> m_Advances;
};

// A line as it stands on the page: its text (cut when too wide), where its baseline starts
// and the ink of its letters.
struct PlacedLine {
    QString Text;
    QPointF Origin;
    QRectF Ink;
    qreal Width = 0;
    // A line of characters the renderer does not place itself: laid out by a text rectangle
    // in Row, and its ink taken as that row.
    bool Plain = true;
    QRectF Row;

    void Move(qreal dx, qreal dy) {
        Origin += QPointF(dx, dy);
        Ink.translate(dx, dy);
        Row.translate(dx, dy);
    }
};

// The room a text keeps within: its cell (RptDrawItem::Room), or its box when it has none.
QRectF TextRoom(const RptDrawItem& it) {
    if (!it.Room || it.Room->Right <= it.Room->Left || it.Room->Bottom <= it.Room->Top) {
        return QRectF(it.Left, it.Top, it.Width, it.Height);
    }
    return QRectF(QPointF(it.Room->Left, it.Room->Top), QPointF(it.Room->Right, it.Room->Bottom));
}

PlacedLine fn_PlaceLine(FontEntry& f, const RptDrawItem& it, int y, const QString& raw,
                        int32_t width);
std::vector<PlacedLine> fn_LayOut(FontEntry& f, const RptDrawItem& it);

}  // namespace

struct RptPageRenderer::Impl {
    explicit Impl(QPainter& painter) : P(painter) {}

    QPainter& P;
    std::vector<std::unique_ptr<FontEntry>> Fonts;
    std::map<const std::vector<uint8_t>*, QImage> Pictures;
    const FontEntry* FontSet = nullptr;
    // The pen's colour and stroke.
    std::optional<std::pair<uint32_t, Stroke>> PenSet;

    FontEntry& Use(const RptFont& font) {
        FontEntry* entry = nullptr;
        for (const auto& f : Fonts) {
            if (SameFont(f->Key, font)) {
                entry = f.get();
                break;
            }
        }
        if (entry == nullptr) {
            Fonts.push_back(std::make_unique<FontEntry>(font));
            entry = Fonts.back().get();
        }
        if (entry != FontSet) {
            P.setFont(entry->Font);
            FontSet = entry;
        }
        return *entry;
    }

    void Pen(uint32_t rgb, Stroke stroke = Stroke::Square) {
        if (PenSet != std::pair(rgb, stroke)) {
            if (stroke == Stroke::Hair) {
                // Width 0: one device pixel at every scale, also where the page is played
                // back smaller than it was drawn (the preview's zooms).
                P.setPen(QPen(Colour(rgb), 0, Qt::SolidLine, Qt::FlatCap));
            } else {
                P.setPen(QPen(Colour(rgb), kPenWidth, Qt::SolidLine,
                              stroke == Stroke::Flat ? Qt::FlatCap : Qt::SquareCap));
            }
            PenSet = std::pair(rgb, stroke);
        }
    }

    // A rule or border of 15 twips is thinner than a pixel once a page is shown below about
    // 100 %, and would fall between the pixels; a hairline along its middle keeps it on the
    // screen at every zoom and lies inside the rule wherever the rule is a pixel or wider.
    void Hairline(uint32_t rgb, const QLineF& line) {
        Pen(rgb, Stroke::Hair);
        P.drawLine(line);
    }
    void Hairline(uint32_t rgb, const QRectF& box) {
        Pen(rgb, Stroke::Hair);
        P.drawRect(box);
    }
    // The hairline along the long middle of a thin filled rectangle.
    void RuleHairline(uint32_t rgb, const QRect& rule) {
        if (rule.height() <= rule.width()) {
            const qreal y = rule.top() + rule.height() / 2.0;
            Hairline(rgb, QLineF(rule.left(), y, rule.left() + rule.width(), y));
        } else {
            const qreal x = rule.left() + rule.width() / 2.0;
            Hairline(rgb, QLineF(x, rule.top(), x, rule.top() + rule.height()));
        }
    }

    // A filled area; one as thin as a rule gets the hairline along it as well.
    void Fill(const QRect& area, uint32_t rgb) {
        P.fillRect(area, Colour(rgb));
        if (std::min(area.width(), area.height()) <= kRuleMost) {
            RuleHairline(rgb, area);
        }
    }

    // Draws under a clip to the area, leaving the painter as it was: a pen set inside is
    // gone afterwards.
    template <typename Draw>
    void Clipped(const QRect& area, Draw draw) {
        const auto pen = PenSet;
        P.save();
        P.setClipRect(area);
        draw();
        P.restore();
        PenSet = pen;
    }

    void Item(const RptDrawItem& it);
    void Shape(const RptDrawItem& it, const QRect& band);
    void Line(const RptDrawItem& it, const QRect& band);
    void Image(const RptDrawItem& it, const QRect& band);
    void Text(const RptDrawItem& it);
};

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
    return gfn_RptFitLine(QFontMetricsF(font), QString::fromStdString(line), width);
}

QString gfn_RptFitLine(const QFontMetricsF& metrics, const QString& line, int32_t width) {
    return metrics.elidedText(line, Qt::ElideRight, width);
}

namespace {

// Whether a drawn area stays within a clip area, edges included.
bool Inside(const QRectF& drawn, const QRectF& area) {
    return drawn.left() >= area.left() && drawn.right() <= area.right() &&
           drawn.top() >= area.top() && drawn.bottom() <= area.bottom();
}

}  // namespace

void RptPageRenderer::Impl::Item(const RptDrawItem& it) {
    // Every item is clipped to its band, a pen's width wider at each side so that the side
    // rules are drawn whole.
    const QRect band(it.Left - 15, it.ClipTop, it.Width + 30, it.ClipBottom - it.ClipTop);
    switch (it.Kind) {
        case RptCtlKind::Shape:
            Shape(it, band);
            break;
        case RptCtlKind::Line:
            Line(it, band);
            break;
        case RptCtlKind::Image:
            Image(it, band);
            break;
        case RptCtlKind::Label:
        case RptCtlKind::TextBox:
            Text(it);
            break;
    }
}

void RptPageRenderer::Impl::Shape(const RptDrawItem& it, const QRect& band) {
    const QRect box(it.Left, it.Top, it.Width, it.Height);
    if (it.BackFilled) {
        const QRect shown = box.intersected(band);
        if (!shown.isEmpty()) {
            Fill(shown, it.BackColor);
        }
        return;
    }
    auto draw = [&] {
        Pen(it.ForeColor);
        P.drawRect(box);
        Hairline(it.ForeColor, QRectF(box));
    };
    if (Inside(QRectF(box).adjusted(-kHalfPen, -kHalfPen, kHalfPen, kHalfPen), QRectF(band))) {
        draw();
    } else {
        Clipped(band, draw);
    }
}

void RptPageRenderer::Impl::Line(const RptDrawItem& it, const QRect& band) {
    const QLineF line(it.Left, it.Top, it.Left + it.Width, it.Top + it.Height);
    // The square caps reach half the pen beyond each end.
    const QRectF stroke = QRectF(line.p1(), line.p2())
                              .normalized()
                              .adjusted(-kHalfPen, -kHalfPen, kHalfPen, kHalfPen);
    if (Inside(stroke, QRectF(band))) {
        Pen(it.ForeColor);
        P.drawLine(line);
        Hairline(it.ForeColor, line);
    } else if (it.Width == 0) {
        // An upright rule (a column separator, as high as its band) reaches half a pen beyond
        // the band at each end: what the clip would leave of it is the stroke between the
        // band's edges, with flat ends.
        const qreal top = std::max(stroke.top(), qreal(band.top()));
        const qreal bottom = std::min(stroke.bottom(), qreal(band.top() + band.height()));
        if (top < bottom) {
            const QLineF shown(line.x1(), top, line.x1(), bottom);
            Pen(it.ForeColor, Stroke::Flat);
            P.drawLine(shown);
            Hairline(it.ForeColor, shown);
        }
    } else {
        Clipped(band, [&] {
            Pen(it.ForeColor);
            P.drawLine(line);
            Hairline(it.ForeColor, line);
        });
    }
}

void RptPageRenderer::Impl::Image(const RptDrawItem& it, const QRect& band) {
    if (it.Picture == nullptr || it.Picture->empty()) {
        return;
    }
    auto found = Pictures.find(it.Picture);
    if (found == Pictures.end()) {
        found = Pictures
                    .emplace(it.Picture, QImage::fromData(it.Picture->data(),
                                                          static_cast<int>(it.Picture->size())))
                    .first;
    }
    const QRect box(it.Left, it.Top, it.Width, it.Height);
    if (Inside(QRectF(box), QRectF(band))) {
        P.drawImage(box, found->second);
    } else {
        Clipped(band, [&] { P.drawImage(box, found->second); });
    }
}

void RptPageRenderer::Impl::Text(const RptDrawItem& it) {
    const QRect band(it.Left, it.ClipTop, it.Width, it.ClipBottom - it.ClipTop);
    const QRect box = QRect(it.Left, it.Top, it.Width, it.Height).intersected(band);
    if (box.isEmpty()) {
        return;
    }
    if (it.BackFilled) {
        Fill(box, it.BackColor);
    }
    // The letters are clipped to their room within the band.
    const QRectF room = TextRoom(it);
    const QRect clip =
        QRect(QPoint(static_cast<int>(std::floor(room.left())), it.ClipTop),
              QPoint(static_cast<int>(std::ceil(room.right())) - 1, it.ClipBottom - 1))
            .intersected(
                QRect(QPoint(it.Left - 15, static_cast<int>(room.top())),
                      QPoint(it.Left + it.Width + 15, static_cast<int>(room.bottom()) - 1)));
    if (clip.isEmpty()) {
        return;
    }
    FontEntry& f = Use(it.Font);
    Pen(it.ForeColor);
    const Qt::Alignment align = it.Alignment == kRptAlignCenter  ? Qt::AlignHCenter
                                : it.Alignment == kRptAlignRight ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
    for (const PlacedLine& line : fn_LayOut(f, it)) {
        if (!line.Plain) {
            Clipped(clip, [&] { P.drawText(line.Row, int(Qt::AlignTop | align), line.Text); });
        } else if (Inside(line.Ink, QRectF(clip))) {
            P.drawText(line.Origin, line.Text);
        } else {
            Clipped(clip, [&] { P.drawText(line.Origin, line.Text); });
        }
    }
}

namespace {

// One line placed in its box as its alignment asks, cut with an ellipsis to width when it
// is wider.
PlacedLine fn_PlaceLine(FontEntry& f, const RptDrawItem& it, int y, const QString& raw,
                        int32_t width) {
    PlacedLine line{raw, {}, {}, 0, true, {}};
    qreal advance = f.Advance(raw);
    if (advance > width) {
        line.Text = gfn_RptFitLine(f.Metrics, raw, width);
        advance = f.Metrics.horizontalAdvance(line.Text);
    }
    line.Width = advance;
    qreal x = it.Left;
    if (it.Alignment == kRptAlignRight) {
        x += it.Width - advance;
    } else if (it.Alignment == kRptAlignCenter) {
        x += (it.Width - advance) / 2;
    }
    line.Origin = {x, y + f.Ascent};
    if (!std::all_of(raw.begin(), raw.end(), IsPlain)) {
        // A text rectangle as wide as the box lays the line out by the alignment.
        line.Plain = false;
        line.Text = gfn_RptFitLine(f.Metrics, raw, width);
        line.Row = QRectF(it.Left, y, it.Width, f.LineSpacing);
        line.Ink = QRectF(x, y, advance, f.LineSpacing);
        return line;
    }
    // The ink: from the first letter's left edge to the last one's right edge, and from the
    // highest to the lowest letter.
    qsizetype inked = line.Text.size();
    while (inked > 0 && IsBlank(line.Text[inked - 1])) {
        --inked;
    }
    qreal top = 0;
    qreal bottom = 0;
    for (qsizetype i = 0; i < inked; ++i) {
        const QRectF& ink = f.Glyph(line.Text[i]).Ink;
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    }
    qreal left = 0;
    qreal right = 0;
    if (inked > 0) {
        left = std::min<qreal>(0, f.Glyph(line.Text[0]).Ink.left());
        const GlyphBox& last = f.Glyph(line.Text[inked - 1]);
        right = (inked == line.Text.size() ? advance
                                           : f.Metrics.horizontalAdvance(line.Text.left(inked))) +
                std::max<qreal>(0, last.Ink.right() - last.Advance);
    }
    line.Ink = QRectF(QPointF(x + left, line.Origin.y() + top),
                      QPointF(x + right, line.Origin.y() + bottom));
    return line;
}

// Moves a line across into the room where its ink crosses an edge of it; a line wider than
// the room keeps to its left edge.
void fn_MoveAcross(PlacedLine& line, const QRectF& room) {
    if (line.Ink.right() > room.right()) {
        line.Move(room.right() - line.Ink.right(), 0);
    }
    if (line.Ink.left() < room.left()) {
        line.Move(room.left() - line.Ink.left(), 0);
    }
}

// The lines of a text as they stand on the page. Each is placed in the box by its alignment
// (cut to the narrower of box and room), then moved across into its room where its ink
// crosses it; the lines together are moved up or down into the room the same way, the top
// kept where they are taller than it. A text without a room stays where its box puts it.
// Lines break at CR LF only; a line that starts below the box is not drawn, and an empty
// one puts nothing on the page.
std::vector<PlacedLine> fn_LayOut(FontEntry& f, const RptDrawItem& it) {
    const QRectF room = TextRoom(it);
    const bool moves = it.Room.has_value();
    const auto width = static_cast<int32_t>(std::min<qreal>(it.Width, std::floor(room.width())));
    std::vector<PlacedLine> lines;
    int y = it.Top;
    for (const std::string& line : gfn_RptTextLines(it.Text)) {
        if (y >= it.Top + it.Height) {
            break;
        }
        const QString raw = QString::fromStdString(line);
        if (!raw.isEmpty() && !std::all_of(raw.begin(), raw.end(), IsBlank)) {
            PlacedLine placed = fn_PlaceLine(f, it, y, raw, width);
            if (moves) {
                fn_MoveAcross(placed, room);
            }
            lines.push_back(placed);
        }
        y += f.LineSpacing;
    }
    if (lines.empty() || !moves) {
        return lines;
    }
    qreal top = lines.front().Ink.top();
    qreal bottom = lines.front().Ink.bottom();
    for (const PlacedLine& line : lines) {
        top = std::min(top, line.Ink.top());
        bottom = std::max(bottom, line.Ink.bottom());
    }
    qreal dy = 0;
    if (bottom > room.bottom()) {
        dy = room.bottom() - bottom;
    }
    if (top + dy < room.top()) {
        dy = room.top() - top;
    }
    if (dy != 0) {
        for (PlacedLine& line : lines) {
            line.Move(0, dy);
        }
    }
    return lines;
}

}  // namespace

std::vector<QRectF> gfn_RptTextInk(const RptDrawItem& it) {
    FontEntry f(it.Font);
    std::vector<QRectF> inks;
    for (const PlacedLine& line : fn_LayOut(f, it)) {
        inks.push_back(line.Ink);
    }
    return inks;
}

RptPageRenderer::RptPageRenderer(QPainter& painter) : m_Impl(std::make_unique<Impl>(painter)) {}

RptPageRenderer::~RptPageRenderer() = default;

void RptPageRenderer::Render(const RptPage& page) {
    // The painter may have been restored or set anew between pages.
    m_Impl->FontSet = nullptr;
    m_Impl->PenSet.reset();
    for (const auto& it : page.Items) {
        m_Impl->Item(it);
    }
}

void gsb_RenderReportPage(QPainter& painter, const RptPage& page) {
    RptPageRenderer(painter).Render(page);
}
