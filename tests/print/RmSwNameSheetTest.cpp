// Report kind 30, the key-label sheet, on the rich project with key rows added: the row of
// each device and expansion-unit count, the label boxes placed for the label font's line
// height, masks over the blocks not in use, one portrait page per RM with keys, and its
// failures (incomplete texts, a failure while building).
#include <algorithm>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/TableReaders.h"

#include "data/master/MasterFonts.h"
#include "data/master/MasterInfTexts.h"
#include "print/engine/ReportRenderer.h"
#include "print/labels/LabelFont.h"
#include "print/labels/RmSwNameSheet.h"
#include "shell/ShellGlobals.h"
#include "support/ReportProject.h"
#include "ui/QtTestApp.h"

namespace {

class RmSwNameSheetTest : public ReportTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ReportTest::SetUp();
        gsb_ExecProject("DELETE FROM rmsw_tbl");  // the keys of these tests only
        g_PrintMode = 4;
        gsb_SetLabelHeightProbe([this](const std::string&, int16_t, bool) { return Height; });
        gfn_ReadRM(All, 0, 0, 0, 110);
        ASSERT_EQ(All.size(), 3U);  // Desk 'A' (device 0, 2 units), "" , Lobby (device 1, 1)
    }
    void TearDown() override {
        gsb_SetLabelHeightProbe(nullptr);
        ReportTest::TearDown();
    }
    static void Keys(const typRm& rm, int n, const std::string& prefix = "Key ") {
        for (int k = 1; k <= n; ++k) {
            gsb_ExecProject("INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name) VALUES (" +
                            std::to_string(rm.KZId) + "," + std::to_string(rm.KZSlotNo) + "," +
                            std::to_string(rm.RMNo) + "," + std::to_string(k) + ",'" + prefix +
                            std::to_string(k) + "')");
        }
    }
    // The value of a field in a row of the recorded report; "<null>" for a Null.
    std::string Value(size_t row, const std::string& field) const {
        const RptData& d = Reports.Reports.at(0).Data;
        const auto it = std::find(d.Columns.begin(), d.Columns.end(), field);
        if (it == d.Columns.end()) {
            return "<no field>";
        }
        const auto& v = d.Rows.at(row).at(static_cast<size_t>(it - d.Columns.begin()));
        return v ? *v : "<null>";
    }
    static const RptDrawItem* Item(const RptPage& page, const std::string& name) {
        for (const auto& it : page.Items) {
            if (it.Name == name) {
                return &it;
            }
        }
        return nullptr;
    }
    static size_t Position(const RptPage& page, const std::string& name) {
        for (size_t i = 0; i < page.Items.size(); ++i) {
            if (page.Items[i].Name == name) {
                return i;
            }
        }
        return page.Items.size();
    }
    int16_t Print(std::vector<typRm> rms) {
        std::vector<int32_t> numbers;
        for (size_t i = 0; i < rms.size(); ++i) {
            numbers.push_back(static_cast<int32_t>(i + 1));
        }
        return gfn_PrintRmSwName(rms, numbers, static_cast<int16_t>(rms.size()));
    }
    int16_t Height = 200;
    std::vector<typRm> All;
};

const std::string kMiddle = " \r\n";

// A printed page at a fifth of the paper's twips (288 dots per inch): a rule is three dots.
class SheetPicture {
  public:
    explicit SheetPicture(const RptPage& page)
        : m_Image(11906 / kScale, 16838 / kScale, QImage::Format_RGB32) {
        m_Image.fill(Qt::white);
        QPainter painter(&m_Image);
        painter.scale(1.0 / kScale, 1.0 / kScale);
        gsb_RenderReportPage(painter, page);
    }
    int Width() const { return m_Image.width(); }
    const QImage& Picture() const { return m_Image; }
    // An item's box on the picture.
    QRect Box(const RptDrawItem& it) const {
        return {it.Left / kScale, it.Top / kScale, it.Width / kScale, it.Height / kScale};
    }
    // Nothing printed in the area.
    bool White(const QRect& area) const {
        const QRect a = area.intersected(m_Image.rect());
        for (int y = a.top(); y <= a.bottom(); ++y) {
            for (int x = a.left(); x <= a.right(); ++x) {
                if (m_Image.pixel(x, y) != qRgb(255, 255, 255)) {
                    return false;
                }
            }
        }
        return true;
    }
    // A rule from a to b (level or upright): a dark dot within two dots of every point on it.
    bool Ruled(QPoint a, QPoint b) const {
        const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        for (int i = 0; i <= steps; ++i) {
            const QPoint p = a + (b - a) * i / std::max(steps, 1);
            if (White(QRect(p.x() - 2, p.y() - 2, 5, 5))) {
                return false;
            }
        }
        return true;
    }

  private:
    static constexpr int kScale = 5;
    QImage m_Image;
};

}  // namespace

TEST_F(RmSwNameSheetTest, RowsByDeviceAndExpansionUnits) {
    Keys(All[0], 30);
    Keys(All[2], 120, "K");
    EXPECT_EQ(Print(All), kTrue);
    ASSERT_EQ(Reports.Reports.size(), 1U);
    ASSERT_EQ(Reports.Reports[0].Data.Rows.size(), 2U);  // the RM without keys has no page
    EXPECT_TRUE(Shown().empty());
    // RM-6400 with two expansion units: blocks 1 to 4, masks over 5 to 11.
    EXPECT_EQ(Value(0, "RmName"), "RM key labels ( RM 1 : Desk 'A' )");
    EXPECT_EQ(Value(0, "UnitName1"), "Main unit A");
    EXPECT_EQ(Value(0, "UnitName2"), "Main unit B");
    EXPECT_EQ(Value(0, "UnitName4"), "Expansion unit 2");
    EXPECT_EQ(Value(0, "UnitName5"), "<null>");
    EXPECT_NE(Value(0, "Shape1_0"), "<null>");
    EXPECT_EQ(Value(0, "Shape1_1"), "<null>");
    EXPECT_EQ(Value(0, "Shape4"), "<null>");
    EXPECT_NE(Value(0, "Shape5"), "<null>");
    EXPECT_NE(Value(0, "Shape11"), "<null>");
    EXPECT_EQ(Value(0, "LedName1_1"), kMiddle + "LED 1\r\n ");
    EXPECT_EQ(Value(0, "LedName3_1"), "<null>");
    EXPECT_EQ(Value(0, "SwName1_0_1"), kMiddle + "Key 1\r\n ");
    EXPECT_EQ(Value(0, "SwName4_0_1"), kMiddle + "Key 4\r\n ");
    EXPECT_EQ(Value(0, "SwName5_0_1"), "<null>");
    EXPECT_EQ(Value(0, "SwName30_1"), kMiddle + "Key 30\r\n ");
    EXPECT_EQ(Value(0, "SwName31_1"), "<null>");
    EXPECT_EQ(Value(0, "SeqNo"), "0");
    // FM-6400 with one expansion unit and 120 key rows: keys 2 to 105.
    EXPECT_EQ(Value(1, "RmName"), "RM key labels ( RM 3 : Lobby )");
    EXPECT_EQ(Value(1, "UnitName1"), "Main unit");
    EXPECT_EQ(Value(1, "UnitName2"), "Expansion unit 1");
    EXPECT_NE(Value(1, "Shape1_1"), "<null>");
    EXPECT_EQ(Value(1, "Shape2"), "<null>");
    EXPECT_NE(Value(1, "Shape3"), "<null>");
    EXPECT_NE(Value(1, "LedName3_1"), "<null>");
    EXPECT_EQ(Value(1, "SwName1_1_1"), "<null>");
    EXPECT_EQ(Value(1, "SwName2_1_1"), kMiddle + "K2\r\n ");
    EXPECT_EQ(Value(1, "SwName105_1"), kMiddle + "K105\r\n ");
    EXPECT_EQ(Value(1, "SeqNo"), "2");
    EXPECT_TRUE(TempTables().empty());
}

// What a reader sees on the printed pages: every block in use whole, with its four borders,
// its caption clear of its outline and every label whole; nothing at all of a block not in
// use; the heading clear of the paper's edge.
TEST_F(RmSwNameSheetTest, OnePortraitPagePerRmShowsTheBlocksInUseAndNothingElse) {
    Keys(All[0], 105);
    Keys(All[2], 15);
    EXPECT_EQ(Print(All), kTrue);
    const auto& shown = Reports.Reports.at(0);
    EXPECT_EQ(shown.Layout.Orientation, 1);
    EXPECT_EQ(shown.Layout.Title, "RM key labels");
    ASSERT_EQ(shown.Pages.size(), 2U);
    // Desk 'A', an RM-6400 with two expansion units: blocks 1 to 4, block 1 without its
    // lower extension. Lobby, an FM-6400 with one: blocks 1 and 2, block 1 with it.
    const struct {
        const RptPage& Page;
        int Blocks;
        bool Extension;
    } pages[] = {{shown.Pages[0], 4, false}, {shown.Pages[1], 2, true}};
    for (const auto& c : pages) {
        SCOPED_TRACE(c.Blocks);
        const SheetPicture sheet(c.Page);
        const QRect block1 = sheet.Box(*Item(c.Page, "Shape1"));
        const QRect extension = sheet.Box(*Item(c.Page, "Shape2"));
        const QRect last = sheet.Box(*Item(c.Page, "Shape" + std::to_string(c.Blocks + 1)));
        // The heading stands clear of the paper's top edge.
        EXPECT_GE(Item(c.Page, "txtItem1")->Top, 300);
        EXPECT_TRUE(sheet.White(QRect(0, 0, sheet.Width(), 4)));
        // Block 1 and the last block in use have all four borders.
        for (const QRect& b : {block1, last}) {
            EXPECT_TRUE(sheet.Ruled(b.topLeft(), b.topRight())) << b.x();
            EXPECT_TRUE(sheet.Ruled(
                b.topLeft(), c.Extension && b == block1 ? extension.bottomLeft() : b.bottomLeft()))
                << b.x();
            EXPECT_TRUE(sheet.Ruled(b.topRight(), b.bottomRight())) << b.x();
        }
        // Block 1 runs on into its extension (FM-6400) or ends above it (RM-6400).
        const QRect inside(block1.left() + 4, block1.bottom() - 3, block1.width() - 8, 6);
        EXPECT_EQ(sheet.White(inside), c.Extension);
        EXPECT_EQ(sheet.White(extension.adjusted(-2, 3, -3, 2)), !c.Extension);
        // Right of the last block in use and in the whole lower row: nothing.
        const QRect upperRest(last.right() + 3, block1.top() - 3, sheet.Width(), last.height() + 6);
        EXPECT_TRUE(sheet.White(upperRest));
        const QRect lower = sheet.Box(*Item(c.Page, "Shape8"));
        EXPECT_TRUE(sheet.White(QRect(0, lower.top() - 3, sheet.Width(), lower.height() + 6)));
        // Every caption stands above its outline's top rule (15 twips, drawn on the line).
        for (int b = 1; b <= c.Blocks; ++b) {
            const std::string n = std::to_string(b == 1 ? 2 : 2 * b + 1);
            const RptDrawItem* caption = Item(c.Page, "txtItem" + n);
            const RptDrawItem* outline = Item(c.Page, "Shape" + std::to_string(b == 1 ? 1 : b + 1));
            ASSERT_NE(caption, nullptr) << b;
            EXPECT_LE(caption->Top + caption->Height, outline->Top - 7) << b;
        }
    }
    // The last label of block 1 is whole: every dot it prints on a page of its own is
    // printed on the sheet; the mask of the border with the extension takes out the rule
    // only.
    const RptPage& lobby = shown.Pages[1];
    const RptDrawItem* key5 = Item(lobby, "txtItem49");  // key 5 of an FM-6400, odd lines
    ASSERT_NE(key5, nullptr);
    EXPECT_EQ(key5->Text, kMiddle + "Key 5\r\n ");
    RptPage alone;
    alone.Items = {*key5};
    const SheetPicture label(alone);
    const SheetPicture sheet(lobby);
    const QRect box = sheet.Box(*key5);
    EXPECT_FALSE(label.White(box));
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (label.Picture().pixel(x, y) != qRgb(255, 255, 255)) {
                ASSERT_NE(sheet.Picture().pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            }
        }
    }
}

// The preview records a page at the printer's resolution and shows it at the zoom the user
// picks: there a mask that stops a few twips short of a rule can take the dot of that rule.
// The sides the blocks in use share stay whole at every zoom from 20 % to 150 %: block 2's
// left side on an RM-6400 (block 1's lower extension masked beside it) and both sides of
// block 1 on an FM-6400 without expansion units (the border to its extension and block 2
// masked beside them).
TEST_F(RmSwNameSheetTest, TheSidesOfTheBlocksInUseStayWholeAtEveryZoomOfThePreview) {
    Keys(All[0], 5);
    Keys(All[2], 5);
    typRm rm6400 = All[0];
    rm6400.Unit = 0;
    typRm fm6400 = All[2];
    fm6400.Unit = 0;
    ASSERT_EQ(Print({rm6400, fm6400}), kTrue);
    const auto& shown = Reports.Reports.at(0);
    ASSERT_EQ(shown.Pages.size(), 2U);
    struct Side {
        size_t Page;
        const char* Outline;  // the shape whose side it is
        bool Right;
        int32_t Bottom;  // where the side ends, on the page
    };
    const RptDrawItem& block1 = *Item(shown.Pages[1], "Shape1");
    const RptDrawItem& extension = *Item(shown.Pages[1], "Shape2");
    const int32_t foot = extension.Top + extension.Height;
    const Side sides[] = {{0, "Shape3", false, Item(shown.Pages[0], "Shape3")->Top + 7600},
                          {1, "Shape1", false, foot},
                          {1, "Shape1", true, foot}};
    constexpr double kPrinterDpi = 600;
    for (size_t page = 0; page < 2; ++page) {
        QPicture recorded;
        {
            QPainter painter(&recorded);
            painter.scale(kPrinterDpi / 1440, kPrinterDpi / 1440);
            gsb_RenderReportPage(painter, shown.Pages[page]);
        }
        for (int zoom = 20; zoom <= 150; ++zoom) {
            const double dots = 96.0 * zoom / 100 / 1440;  // screen dots per twip
            QImage screen(static_cast<int>(11906 * dots) + 1, static_cast<int>(16838 * dots) + 1,
                          QImage::Format_RGB32);
            screen.fill(Qt::white);
            {
                QPainter painter(&screen);
                painter.scale(dots * 1440 / kPrinterDpi, dots * 1440 / kPrinterDpi);
                painter.drawPicture(0, 0, recorded);
            }
            for (const Side& side : sides) {
                if (side.Page != page) {
                    continue;
                }
                const RptDrawItem& outline = *Item(shown.Pages[page], side.Outline);
                const int x =
                    static_cast<int>((outline.Left + (side.Right ? outline.Width : 0)) * dots);
                int gaps = 0;
                for (int y = static_cast<int>(outline.Top * dots) + 2;
                     y < static_cast<int>(side.Bottom * dots) - 1; ++y) {
                    bool dark = false;
                    for (int dx = -1; dx <= 1; ++dx) {
                        dark = dark || qGray(screen.pixel(x + dx, y)) < 160;
                    }
                    gaps += dark ? 0 : 1;
                }
                EXPECT_EQ(gaps, 0) << "zoom " << zoom << "%, " << side.Outline
                                   << (side.Right ? " right" : " left") << " side, page " << page;
            }
        }
    }
    EXPECT_EQ(block1.Left, extension.Left);
}

TEST_F(RmSwNameSheetTest, LabelBoxesFollowTheLineHeight) {
    // Key 1 of an RM-6400 sits 2790 below the top of block 1's outline.
    const int32_t kKey1 = gfn_LayoutRmSwName(gfn_LabelMetrics(200, 12), RptFont{})
                              .Section("sctDtl")
                              .Find("Shape1")
                              ->Top +
                          2790;
    struct Case {
        int16_t H;
        int32_t OddTop, OddHeight, EvenTop, EvenHeight;
    } cases[] = {
        {200, kKey1 - 300, 600, kKey1 - 200, 400},  // three-line odd boxes
        {300, kKey1 - 150, 300, kKey1 - 300, 600},  // one-line odd boxes
        {400, kKey1 - 200, 400, kKey1 - 335, 670},  // the even box is cut to 670
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.H);
        RptLayout lay = gfn_LayoutRmSwName(gfn_LabelMetrics(c.H, 12), RptFont{});
        const RptSection& s = lay.Section("sctDtl");
        const RptControl* odd = s.Find("txtItem31");  // key 1 of device 0
        const RptControl* even = s.Find("txtItem32");
        EXPECT_EQ(odd->Top, c.OddTop);
        EXPECT_EQ(odd->Height, c.OddHeight);
        EXPECT_EQ(even->Top, c.EvenTop);
        EXPECT_EQ(even->Height, c.EvenHeight);
        EXPECT_EQ(odd->Width, 1700);
        // Key 105 stands in block 11, the last row of the lower blocks.
        const RptControl* last = s.Find("txtItem249");
        EXPECT_EQ(last->Left, 1701 + 4 * 1700);
        const RptControl* block11 = s.Find("Shape12");
        EXPECT_EQ(last->Top + odd->Height / 2, block11->Top + 580 + 732 * 9);
    }
    EXPECT_EQ(gfn_RmSwNameFields().size(), 251U);
}

TEST_F(RmSwNameSheetTest, NoKeysNoPageAndNoMessage) {
    EXPECT_EQ(Print({All[1]}), kTrue);
    EXPECT_TRUE(Reports.Reports.empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(TempTables().empty());
}

TEST_F(RmSwNameSheetTest, IncompleteTextsAndFailuresPrintNothing) {
    Keys(All[0], 3);
    ASSERT_EQ(g_MasterDb.UpdateDB("PrintInf", "Prn_Eng='twelve'", "InfNo=30 AND InfKind=3"),
              kDbDone);
    EXPECT_EQ(Print(All), kFalse);
    EXPECT_TRUE(Reports.Reports.empty());
    ASSERT_EQ(Shown().size(), 1U);
    EXPECT_NE(Shown()[0].find("gfn_PrintRmSwName"), std::string::npos) << Shown()[0];
    EXPECT_TRUE(TempTables().empty());
    ASSERT_EQ(g_MasterDb.DeleteDB("PrintInf", "InfNo=30 AND InfKind=1 AND InfDatNo=2"), kDbDone);
    EXPECT_EQ(Print(All), kFalse);
    EXPECT_EQ(Shown().back(), "The report texts cannot be read from the master text database.");
    EXPECT_TRUE(Reports.Reports.empty());
}

TEST_F(RmSwNameSheetTest, TheWidthLimitFitsALabelInTheLabelFont) {
    std::vector<std::string> width;
    ASSERT_EQ(gfn_GetPrintInf(30, 3, width), 1);
    const int w = std::stoi(width[0]);
    const QFontMetricsF metrics(
        gfn_RptQFont(gfn_LabelFont(gfn_GetFont(3), gfn_GetFontSize(1), true)));
    // A line may hold W + 1 bytes; capitals and digits of that count stay inside 1700 twips.
    for (char c : {'H', 'N', '8'}) {
        EXPECT_LE(metrics.horizontalAdvance(QString(w + 1, QChar(c))), 1700.0) << c;
    }
}
