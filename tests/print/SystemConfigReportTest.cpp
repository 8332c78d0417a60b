// Report kind 29, the system diagram pages: one page per picture, each at the top left of
// its page's printable area, one set of pages whatever the number of KZ units, message 32/2
// for a project without KZ units, shown in print mode 3, and no table left behind.
#include <QImage>

#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "print/engine/Paginator.h"
#include "print/reports/SystemConfigReport.h"
#include "shell/ShellGlobals.h"
#include "ui/QtTestApp.h"

namespace {

// Runs the system diagram report on small solid pictures and compares the recorded pages with the
// recorded layout. Two tests go through gfn_PrintSystemConfig and read the outcome from Reports,
// Shown() and TempTables(); the third calls sb_SetPicture on a bare layout, to see positions
// before any page is cut. Each picture has its own shade of red, so one that lands on the wrong
// page is noticed.
class SystemConfigReportTest : public ReportTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ReportTest::SetUp();
        g_PrintMode = 3;
    }
    // Picture i is filled with red 20 * i. The value must stay within 255, so n may be 13 at most
    // (20 * 12 = 240).
    static std::vector<QImage> Pictures(int n) {
        std::vector<QImage> pictures;
        for (int i = 0; i < n; ++i) {
            QImage image(80, 45, QImage::Format_RGB32);
            image.fill(QColor(20 * i, 0, 0));
            pictures.push_back(image);
        }
        return pictures;
    }
    // The image items of a page.
    static std::vector<const RptDrawItem*> Images(const RptPage& page) {
        std::vector<const RptDrawItem*> images;
        for (const auto& it : page.Items) {
            if (it.Kind == RptCtlKind::Image) {
                // The pointers refer into page.Items, so they hold only while the page lives and
                // its items are unchanged.
                images.push_back(&it);
            }
        }
        return images;
    }
};

}  // namespace

TEST_F(SystemConfigReportTest, OnePagePerPictureAtTheTopLeft) {
    ASSERT_EQ(g_KzStatus.KzCnt, 2);  // one set of pages all the same
    for (int n : {1, 3, 10, 12}) {
        SCOPED_TRACE(n);
        // Without this, front() below would still be the report of the previous count.
        Reports.Reports.clear();
        EXPECT_EQ(gfn_PrintSystemConfig(Pictures(n), static_cast<int16_t>(n)), kTrue);
        ASSERT_EQ(Reports.Reports.size(), 1U);
        const auto& shown = Reports.Reports.front();
        EXPECT_EQ(shown.Layout.Orientation, 2);
        EXPECT_EQ(shown.Layout.Title, "System diagram");
        // The page count does not come from the data: there is one row even when ten pages follow.
        EXPECT_EQ(shown.Data.Rows.size(), 1U);
        // The layout has ten picture controls, so 12 pictures still give 10 pages.
        const int pages = std::min(n, 10);
        ASSERT_EQ(static_cast<int>(shown.Pages.size()), pages);
        for (int p = 0; p < pages; ++p) {
            const auto images = Images(shown.Pages[static_cast<size_t>(p)]);
            ASSERT_EQ(images.size(), 1U) << p;
            EXPECT_EQ(images[0]->Left, 567);
            // Top is the same on each page, although the layout stacks the pictures one below
            // another.
            EXPECT_EQ(images[0]->Top, 1000);
            EXPECT_EQ(images[0]->Width, 12000);
            EXPECT_EQ(images[0]->Height, 6840);
            EXPECT_EQ(images[0]->Name, "imgData" + std::to_string(p + 1));
            const RptControl* img = shown.Layout.Section("sctDtl").Find(images[0]->Name);
            // The recorded page draws the recorded layout's picture.
            EXPECT_EQ(images[0]->Picture, &img->Picture);
            QImage drawn;
            ASSERT_TRUE(
                drawn.loadFromData(img->Picture.data(), static_cast<int>(img->Picture.size())));
            EXPECT_EQ(QColor(drawn.pixel(0, 0)), QColor(20 * p, 0, 0));
        }
    }
    EXPECT_TRUE(TempTables().empty());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SystemConfigReportTest, PicturesStandPageHeightsApart) {
    RptLayout lay = gfn_LayoutSystemConfig();
    lay.TopMargin = 1000;
    lay.BottomMargin = 800;
    sb_SetPicture(lay, Pictures(3), 3);
    const RptSection& dtl = lay.Section("sctDtl");
    // 11906 - 1000 - 800 = 10106, so picture 2 starts at 10106 and picture 3 at 20212.
    const int32_t page = 11906 - 1000 - 800;
    EXPECT_EQ(dtl.Find("imgData2")->Top, page);
    EXPECT_EQ(dtl.Find("imgData3")->Top, 2 * page);
    EXPECT_EQ(dtl.Find("imgData3")->Width, 12000);
    EXPECT_FALSE(dtl.Find("imgData4")->Visible);
    EXPECT_EQ(dtl.Find("imgData10")->Width, 0);
    RptLayout one = gfn_LayoutSystemConfig();
    sb_SetPicture(one, Pictures(1), 1);
    // Controls beyond the picture count are not just hidden but also lose their size.
    for (int i = 2; i <= 10; ++i) {
        const RptControl* c = one.Section("sctDtl").Find("imgData" + std::to_string(i));
        EXPECT_FALSE(c->Visible);
        EXPECT_EQ(c->Height, 0);
    }
}

TEST_F(SystemConfigReportTest, NoKzUnitNothingToPrint) {
    g_KzStatus.KzCnt = 0;
    // kTrue comes back here too, so the result alone does not tell whether a report was shown.
    EXPECT_EQ(gfn_PrintSystemConfig(Pictures(2), 2), kTrue);
    EXPECT_TRUE(Reports.Reports.empty());
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
    EXPECT_TRUE(TempTables().empty());
}
