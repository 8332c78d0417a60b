/*
 * Prints the system diagram as a run of page pictures from a single report row. The layout
 * supplies ten image controls in one detail band, and once the frame calls the bind step,
 * sb_SetPicture stores the pictures as PNG bytes and spaces them one page height apart. The band
 * is then stretched over all of them, so the page breaks come from positions inside one tall band,
 * not from further rows. Controls without a picture are hidden.
 */
#include "print/reports/SystemConfigReport.h"

#include <QBuffer>
#include <algorithm>
#include <array>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/model/Topology.h"
#include "print/engine/Paginator.h"
#include "print/reports/ReportBuilders.h"

namespace {

constexpr int kImages = 10;
// Equal to the height of the first image place, so a single picture fills the band exactly.
constexpr int32_t kDetailHeight = 6840;

struct ImagePlace {
    int32_t Left, Top, Width, Height;
};

// The design places of imgData1 to imgData10; 2 to 10 only hold places until SetPicture.
constexpr std::array<ImagePlace, kImages> kImagePlaces{{{0, 0, 12000, 6840},
                                                        {60, 6465, 300, 300},
                                                        {420, 6450, 300, 300},
                                                        {840, 6450, 300, 300},
                                                        {1230, 6435, 300, 300},
                                                        {1680, 6435, 300, 300},
                                                        {2115, 6435, 300, 300},
                                                        {2550, 6420, 300, 300},
                                                        {2985, 6450, 300, 300},
                                                        {3390, 6450, 300, 300}}};

// Encodes in memory. The buffer writes straight into bytes and has to be open before the save. A
// null image cannot be saved and gives an empty vector.
std::vector<uint8_t> fn_PictureBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

}  // namespace

RptLayout gfn_LayoutSystemConfig() {
    RptLayout lay;
    lay.Name = "dreSystemConfig";
    lay.ReportWidth = 12570;
    RptSection& dtl = lay.Sections[kSctDtl];
    dtl.Height = kDetailHeight;
    dtl.ForceNewPage = true;
    // sb_SetPicture reaches the controls by index 0 to 9, so these must stay the first ten of the
    // section and in this order.
    for (int i = 0; i < kImages; ++i) {
        const ImagePlace& at = kImagePlaces[static_cast<size_t>(i)];
        RptControl img;
        img.Kind = RptCtlKind::Image;
        img.Name = "imgData" + std::to_string(i + 1);
        img.Left = at.Left;
        img.Top = at.Top;
        img.Width = at.Width;
        img.Height = at.Height;
        dtl.Controls.push_back(std::move(img));
    }
    return lay;
}

void sb_SetPicture(RptLayout& layout, const std::vector<QImage>& pictures, int16_t count) {
    // Has to come before the height is taken, since the paper is chosen by orientation and a
    // portrait page would space the pictures wrongly.
    layout.Orientation = 2;
    const int32_t pageHeight = gfn_RptContentHeight(layout, gfn_A4Paper(layout.Orientation));
    RptSection& dtl = layout.Section("sctDtl");
    RptControl& first = dtl.Controls.at(0);
    if (!pictures.empty()) {
        first.Picture = fn_PictureBytes(pictures.front());
    }
    const int shown = std::clamp<int>(count, 1, std::min<int>(kImages, int(pictures.size())));
    // Starts at 1 because the first control keeps its design place and is the pattern for the size
    // of the others. The third picture, i = 2, lands two page heights down.
    for (int i = 1; i < kImages; ++i) {
        RptControl& img = dtl.Controls.at(static_cast<size_t>(i));
        if (i < shown) {
            img.Top = i * pageHeight;
            img.Left = 0;
            img.Height = first.Height;
            img.Width = first.Width;
            img.Picture = fn_PictureBytes(pictures[static_cast<size_t>(i)]);
            img.Visible = true;
        } else {
            // The small design places lie inside the area of the first picture, so a leftover
            // control is hidden and emptied instead of staying there.
            img.Visible = false;
            img.Top = 0;
            img.Width = 0;
            img.Height = 0;
        }
    }
    // The band reaches down to the last picture, so the paginator lays it out page by page.
    dtl.Height = std::max(kDetailHeight, (shown - 1) * pageHeight + first.Height);
}

int16_t gfn_PrintSystemConfig(const std::vector<QImage>& pictures, int16_t count) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintSystemConfig";
    b.Kind = 29;
    b.Table = "TempSystem";
    b.Columns = {gfn_RptLong("No")};
    b.KeyField = "No";
    b.AnyPrintMode = true;
    b.Layout = gfn_LayoutSystemConfig;
    // One set of pages for the whole system: a single row drives the detail once. A project
    // without KZ units has no row, so the frame reports that there is nothing to print.
    b.Fill = [](ReportRun& run) {
        if (g_KzStatus.KzCnt > 0) {
            run.Insert(gfn_BldSqlVal(std::to_string(g_System.Id), kTrue));
        }
    };
    // The pictures are held by reference and not read before the bind step, so the caller's vector
    // must live until gfn_RunReport returns.
    b.Bind = [&pictures, count](ReportRun&, RptLayout& layout) {
        sb_SetPicture(layout, pictures, count);
    };
    return gfn_RunReport(b);
}
