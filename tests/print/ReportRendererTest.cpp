// The renderer draws each text at a point it works out itself and clips only where something
// would leave its box or band. A page must look exactly as if every line had been laid out in
// its own text rectangle under a clip to its box and band, the plain way to draw a report: the
// reference below. Pages of chosen items are drawn both ways and compared pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "print/engine/ReportRenderer.h"
#include "ui/QtTestApp.h"

namespace {

// Twips to pixels: 288 dots per inch, a 9 pt letter 36 pixels high.
constexpr double kScale = 0.2;

QColor Colour(uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The reference: each item under a clip to its band, each text under a clip to its box and
// every line laid out in a text rectangle of its own, cut with an ellipsis when too wide.
// The rectangle is one whole-twip line step high, less than the letters' own height; it
// clips its line only with lineFlags 0, as it does for a line it breaks again itself.
void DrawReference(QPainter& p, const RptPage& page, int lineFlags) {
    for (const auto& it : page.Items) {
        p.save();
        const QRect band(it.Left - 15, it.ClipTop, it.Width + 30, it.ClipBottom - it.ClipTop);
        p.setClipRect(band);
        const QRect box(it.Left, it.Top, it.Width, it.Height);
        if (it.Kind == RptCtlKind::Shape) {
            p.fillRect(box, Colour(it.BackColor));
        } else if (it.Kind == RptCtlKind::Line) {
            p.setPen(QPen(Colour(it.ForeColor), 15));
            p.drawLine(it.Left, it.Top, it.Left + it.Width, it.Top + it.Height);
        } else {
            p.setClipRect(
                box.intersected(QRect(it.Left, it.ClipTop, it.Width, it.ClipBottom - it.ClipTop)));
            if (it.BackFilled) {
                p.fillRect(box, Colour(it.BackColor));
            }
            const QFont font = gfn_RptQFont(it.Font);
            p.setFont(font);
            p.setPen(Colour(it.ForeColor));
            const int step = QFontMetrics(font).lineSpacing();
            const Qt::Alignment h = it.Alignment == kRptAlignCenter  ? Qt::AlignHCenter
                                    : it.Alignment == kRptAlignRight ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
            int y = it.Top;
            for (const auto& line : gfn_RptTextLines(it.Text)) {
                if (y >= it.Top + it.Height) {
                    break;
                }
                p.drawText(QRect(it.Left, y, it.Width, step), int(h | Qt::AlignTop) | lineFlags,
                           gfn_RptFitLine(font, line, it.Width));
                y += step;
            }
        }
        p.restore();
    }
}

QImage Blank() {
    QImage image(static_cast<int>(6000 * kScale), static_cast<int>(2400 * kScale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The pages drawn one after the other on one picture, the painter restored between them as
// the PDF writer's pages are.
template <typename Draw>
QImage Drawn(const std::vector<RptPage>& pages, Draw draw) {
    QImage image = Blank();
    QPainter p(&image);
    for (const auto& page : pages) {
        p.save();
        p.scale(kScale, kScale);
        draw(p, page);
        p.restore();
    }
    return image;
}

QImage Rendered(const std::vector<RptPage>& pages) {
    QImage image = Blank();
    QPainter p(&image);
    RptPageRenderer renderer(p);
    for (const auto& page : pages) {
        p.save();
        p.scale(kScale, kScale);
        renderer.Render(page);
        p.restore();
    }
    return image;
}

QImage Reference(const std::vector<RptPage>& pages, int lineFlags = Qt::TextDontClip) {
    return Drawn(pages,
                 [&](QPainter& p, const RptPage& page) { DrawReference(p, page, lineFlags); });
}

// A text box in the band 0 to 2400.
RptDrawItem Box(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& text,
                int16_t align = kRptAlignLeft, RptFont font = gfn_RptBodyFont()) {
    RptDrawItem it;
    it.Kind = RptCtlKind::TextBox;
    it.Left = left;
    it.Top = top;
    it.Width = width;
    it.Height = height;
    it.ClipTop = 0;
    it.ClipBottom = 2400;
    it.Text = text;
    it.Alignment = align;
    it.Font = font;
    return it;
}

RptFont Bold(RptFont font) {
    font.Bold = true;
    return font;
}

// Whether anything is drawn in the area (in twips).
bool Inked(const QImage& image, const QRect& twips) {
    const QRect a =
        QRect(static_cast<int>(twips.left() * kScale), static_cast<int>(twips.top() * kScale),
              static_cast<int>(twips.width() * kScale), static_cast<int>(twips.height() * kScale))
            .intersected(image.rect());
    for (int y = a.top(); y <= a.bottom(); ++y) {
        for (int x = a.left(); x <= a.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                return true;
            }
        }
    }
    return false;
}

class ReportRendererTest : public ::testing::Test {
  protected:
    void SetUp() override { gfn_TestApp(); }
};

}  // namespace

// Texts placed, cut and clipped as text rectangles place, cut and clip them.
TEST_F(ReportRendererTest, TextsStandWhereTextRectanglesPutThem) {
    const std::string name = "Return to the settings before the emergency";
    struct Case {
        const char* What;
        std::vector<RptDrawItem> Items;
        int LineFlags = Qt::TextDontClip;
    };
    RptDrawItem sliced = Box(100, 300, 3000, 300, "Sliced at the band's top");
    sliced.ClipTop = 400;
    RptDrawItem footed = Box(100, 2200, 3000, 300, "Band foot gjpqy");
    footed.ClipBottom = 2300;
    RptDrawItem masked = Box(100, 100, 2000, 300, "Masked");
    masked.BackFilled = true;
    masked.BackColor = 0xE0E0E0;
    masked.ForeColor = 0xC00000;
    RptDrawItem shade = masked;
    shade.Kind = RptCtlKind::Shape;
    shade.Top = 0;
    shade.Height = 800;
    shade.Text.clear();
    const Case cases[] = {
        {"aligned left, right and centred",
         {Box(100, 100, 3000, 300, "Left 123"),
          Box(100, 500, 3000, 300, "Right 123", kRptAlignRight),
          Box(100, 900, 3000, 300, "Centre 123", kRptAlignCenter),
          Box(100, 1300, 3001, 300, "Odd width", kRptAlignCenter)}},
        {"blanks at the end of right and centred lines",
         {Box(100, 100, 3000, 300, "12   ", kRptAlignRight),
          Box(100, 500, 3000, 300, "12 \xE3\x80\x80", kRptAlignCenter),
          Box(100, 900, 3000, 300, "   ", kRptAlignRight)}},
        {"lines one under the other, cut at the box's foot",
         {Box(100, 100, 3000, 500, "First\r\nSecond gjpqy\r\nThird\r\n", kRptAlignRight),
          Box(3200, 100, 2500, 700, "A\r\n\r\nC", kRptAlignCenter)}},
        {"too wide: cut with an ellipsis, an ellipsis too wide for its box clipped",
         {Box(100, 100, 2745, 300, name), Box(100, 500, 2745, 300, name, kRptAlignRight),
          Box(100, 900, 40, 300, name), Box(300, 900, 40, 300, name, kRptAlignCenter)}},
        {"letters taller than their box, a band sliced above and below",
         {Box(100, 100, 3000, 150, "Low box gjpqy"), sliced, footed}},
        {"fonts changing from box to box",
         {Box(100, 100, 2800, 300, "Bold caption", kRptAlignLeft, Bold(gfn_RptBodyFont())),
          Box(100, 500, 2800, 300, "Body text", kRptAlignRight),
          Box(100, 900, 2800, 300, "Bold again", kRptAlignCenter, Bold(gfn_RptBodyFont())),
          Box(100, 1300, 2800, 300, "1 2 3 4 5 6 7 8", kRptAlignLeft, gfn_RptFixedFont()),
          Box(3000, 100, 2900, 600, "Title", kRptAlignLeft, gfn_RptTitleFont()),
          Box(3000, 900, 2900, 300, "Body again")}},
        {"a coloured mask over a shaded band", {shade, masked}},
        {"tabs and line feeds, which a text rectangle turns into blanks and breaks",
         {Box(100, 100, 3000, 300, "Tab\there"), Box(100, 500, 3000, 300, "Line\nfeed"),
          Box(100, 900, 3000, 500, "Two\nlines\tgjpqy", kRptAlignRight)},
         0},
        {"mnemonics and Japanese",
         {Box(100, 900, 3000, 300, "Fish && Chips & Co", kRptAlignRight),
          Box(100, 1300, 3000, 300,
              "\xE6\x94\xBE\xE9\x80\x81\xE3\x82\xBE\xE3\x83\xBC\xE3\x83\xB3 1", kRptAlignCenter)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        RptPage page;
        page.Items = c.Items;
        EXPECT_TRUE(Rendered({page}) == Reference({page}, c.LineFlags));
    }
}

// Each page starts from a painter restored to what it was: the first text of the next page
// gets its font and colour again, even when the last text of the page before had the same.
TEST_F(ReportRendererTest, EveryPageSetsItsOwnFontAndColour) {
    RptDrawItem first = Box(100, 100, 3000, 300, "Caption", kRptAlignLeft, gfn_RptTitleFont());
    first.ForeColor = 0x0000C0;
    RptPage one;
    one.Items = {first};
    RptPage two;
    two.Items = {first};
    two.Items[0].Top = 700;
    const QImage rendered = Rendered({one, two});
    EXPECT_TRUE(rendered == Reference({one, two}));
}

// Rules cut to their band: a rule running past the band's foot shows only its part inside it,
// as a clip would leave it; the band below starts white.
TEST_F(ReportRendererTest, RulesEndAtTheirBand) {
    RptDrawItem rule;
    rule.Kind = RptCtlKind::Line;
    rule.Left = 1000;
    rule.Top = 0;
    rule.Width = 0;
    rule.Height = 1500;
    rule.ClipTop = 0;
    rule.ClipBottom = 1000;
    RptDrawItem level = rule;
    level.Left = 2000;
    level.Top = 500;
    level.Width = 3000;
    level.Height = 0;
    RptPage page;
    page.Items = {rule, level};
    const QImage rendered = Rendered({page});
    EXPECT_TRUE(Inked(rendered, QRect(990, 100, 20, 850)));
    EXPECT_FALSE(Inked(rendered, QRect(900, 1010, 200, 600)));
    EXPECT_TRUE(Inked(rendered, QRect(2100, 495, 2800, 10)));
    EXPECT_FALSE(Inked(rendered, QRect(1100, 0, 4900, 400)));
    EXPECT_FALSE(Inked(rendered, QRect(1200, 600, 4800, 1800)));
}
