// The preview shows a page smaller than it was drawn: the printer draws it at its own
// resolution into a recording, and the preview plays the recording back at its zoom (about
// 50 % to 65 % when it fits the page to its window). A rule of 15 twips is then half a pixel
// high, and every rule of the page must still be seen at each point along it.
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <functional>

#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "print/engine/ReportRenderer.h"
#include "print/reports/ReportBuilders.h"
#include "ui/QtTestApp.h"

namespace {

// The preview's printer draws at 1200 dots per inch; 100 % zoom is the page at 96 pixels per
// inch.
constexpr double kPrinterDpi = 1200;
constexpr double kScreenDpi = 96;

bool IsRule(const RptDrawItem& it) {
    if (it.Kind == RptCtlKind::Line) {
        return true;
    }
    return it.Kind == RptCtlKind::Shape && it.BackFilled && std::min(it.Width, it.Height) <= 30;
}

// The rules of a page alone: letters near a rule must not stand in for its ink.
RptPage RulesOf(const RptPage& page) {
    RptPage rules;
    for (const auto& it : page.Items) {
        if (IsRule(it)) {
            rules.Items.push_back(it);
        }
    }
    return rules;
}

// The page as the preview shows it at a zoom (1.0 is 100 %).
QImage Previewed(const RptPage& page, int pageWidth, int pageHeight, double zoom) {
    QPicture recording;
    {
        QPainter p(&recording);
        p.scale(kPrinterDpi / 1440, kPrinterDpi / 1440);
        gsb_RenderReportPage(p, page);
    }
    const double toPixels = zoom * kScreenDpi / 1440;
    QImage image(static_cast<int>(pageWidth * toPixels) + 2,
                 static_cast<int>(pageHeight * toPixels) + 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(zoom * kScreenDpi / kPrinterDpi, zoom * kScreenDpi / kPrinterDpi);
    p.drawPicture(0, 0, recording);
    return image;
}

bool Inked(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
                qGray(image.pixel(px, py)) < 160) {
                return true;
            }
        }
    }
    return false;
}

// The places along each rule (a quarter, the middle, three quarters of its length, at its
// middle across) where the picture has no ink within a pixel, by the rule's name.
std::vector<std::string> Gaps(const RptPage& page, const QImage& image, double zoom) {
    const double toPixels = zoom * kScreenDpi / 1440;
    std::vector<std::string> gaps;
    for (const auto& it : page.Items) {
        const int top = std::max(it.Top, it.ClipTop);
        const int bottom = std::min(it.Top + it.Height, it.ClipBottom);
        if (bottom < top) {
            continue;  // wholly outside its band: not on this page
        }
        for (double at : {0.25, 0.5, 0.75}) {
            const bool across = it.Width >= bottom - top;
            const double x = across ? it.Left + it.Width * at : it.Left + it.Width / 2.0;
            const double y = across ? top + (bottom - top) / 2.0 : top + (bottom - top) * at;
            if (!Inked(image, static_cast<int>(x * toPixels), static_cast<int>(y * toPixels))) {
                gaps.push_back(it.Name + " at " + std::to_string(static_cast<int>(x)) + "," +
                               std::to_string(static_cast<int>(y)));
            }
        }
    }
    return gaps;
}

class PreviewZoomRulesTest : public ReportTest {};

TEST_F(PreviewZoomRulesTest, EveryRuleOfTheListsShowsAtTheZoomsThatFitThePage) {
    gfn_TestApp();
    const std::vector<std::pair<const char*, std::function<int16_t()>>> reports = {
        {"initial volume", [] { return gfn_PrintInitVolM(0); }},
        {"KZ units", [] { return gfn_PrintKz(0); }},
        {"SF units", [] { return gfn_PrintSf(0); }},
        {"amplifier volumes", [] { return gfn_PrintInitVolA(0); }},
    };
    for (size_t r = 0; r < reports.size(); ++r) {
        ASSERT_EQ(reports[r].second(), kTrue) << reports[r].first;
        ASSERT_EQ(Reports.Reports.size(), r + 1);
        const auto& shown = Reports.Reports[r];
        ASSERT_FALSE(shown.Pages.empty());
        const RptPage rules = RulesOf(shown.Pages[0]);
        ASSERT_GT(rules.Items.size(), 10U) << reports[r].first;
        const RptPaper paper = gfn_A4Paper(shown.Layout.Orientation);
        for (double zoom : {0.45, 0.52, 0.58, 0.63, 0.75, 1.01}) {
            const QImage image = Previewed(rules, paper.Width, paper.Height, zoom);
            EXPECT_EQ(Gaps(rules, image, zoom), std::vector<std::string>{})
                << reports[r].first << " at " << zoom * 100 << " %";
        }
    }
}

}  // namespace
