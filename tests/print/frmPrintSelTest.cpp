// The page and microphone selection dialog on the offscreen platform with the delivered
// captions and the rich project: its captions and printer details, all or one RM, the
// preselection of the RM window's RM, and the diagram pages taken through a camera.
#include <QTest>

#include "FakeCamera.h"
#include "FakePrinters.h"
#include "ReportTest.h"
#include "data/records/DiagramLists.h"
#include "data/records/PrintChoice.h"
#include "platform/qt/AppPrinter.h"
#include "print/front/frmPrintSel.h"
#include "print/labels/LabelFont.h"
#include "shell/ShellGlobals.h"
#include "support/ReportProject.h"
#include "ui/QtTestApp.h"

namespace {

// Drives the selection dialog by mouse clicks and list choices, then reads the recorded reports to
// see what was printed. SetUp prepares key labels (mode 4) with fake printers and keys for two of
// the three listed RMs; the diagram test switches to mode 3 and adds a camera. The dialog takes
// its mode, preselection and list from globals and the project, so a test sets these before
// constructing it. Printing everything closes the dialog, while printing a single entry keeps it
// open.
class frmPrintSelTest : public ReportTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ReportTest::SetUp();
        gsb_ExecProject("DELETE FROM rmsw_tbl");  // the keys of these tests only
        gsb_SetPrinterList(&Printers);
        // A fixed height of 200 for any text keeps the label layout independent of the fonts
        // installed.
        gsb_SetLabelHeightProbe([](const std::string&, int16_t, bool) { return int16_t{200}; });
        g_PrintMode = 4;
        g_PrintOneRm = 0;
        // Keys for Desk 'A' and Lobby.
        for (const char* rm : {"1,2,1", "2,1,1"}) {
            for (int k = 1; k <= 3; ++k) {
                // The rm string fills the first three columns and k the fourth: "1,2,1" with k = 3
                // inserts KZId 1, KZSlotNo 2, RMNo 1, SWNo 3.
                gsb_ExecProject(std::string("INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name) "
                                            "VALUES (") +
                                rm + "," + std::to_string(k) + ",'Key')");
            }
        }
    }
    // The printer list is a pointer to the member Printers, so it is withdrawn before the fixture
    // is destroyed. The globals outlive the test and would carry a preselection or SF count into
    // the next one.
    void TearDown() override {
        gsb_SetLabelHeightProbe(nullptr);
        gsb_SetPrinterList(nullptr);
        g_PrintOneRm = 0;
        g_PrintRmRec = typRm{};
        g_SfMng = typSfMng{};
        ReportTest::TearDown();
    }
    SomePrinters Printers;
};

}  // namespace

TEST_F(frmPrintSelTest, KeyLabelsForAllRmsCloseTheDialog) {
    frmPrintSel dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Print RM key labels");
    EXPECT_EQ(dialog.Frame(0)->title(), "Printer");
    EXPECT_EQ(dialog.PrintLabel(1)->text(), "Driver:");
    EXPECT_EQ(dialog.PrintLabel(7)->text(), "RM(s)");
    EXPECT_EQ(dialog.PrnObj()->Element(1)->text(), "One RM");
    EXPECT_EQ(dialog.CancelButton()->text(), "Cancel");
    // The current printer is the default one; its long driver name is cut to the label.
    EXPECT_EQ(dialog.Printer()->currentText(), "Hall");
    EXPECT_FALSE(dialog.Printer()->isEnabled());
    EXPECT_TRUE(dialog.Detail(0)->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(dialog.Detail(0)->toolTip().startsWith("Hall Colour Printer Driver"));
    EXPECT_EQ(dialog.Detail(1)->text(), "ipp://hall:631");
    EXPECT_EQ(dialog.Detail(2)->text(), "Next to the stage");
    ASSERT_EQ(dialog.DataSel()->count(), 3);
    EXPECT_EQ(dialog.DataSel()->itemText(2), "Lobby");
    EXPECT_FALSE(dialog.DataSel()->isEnabled());
    // The label counts the listed RMs, not the pages that will come out: it says 3, yet the print
    // below has 2 pages.
    EXPECT_EQ(dialog.PageLabel()->text(), "3");
    QTest::mouseClick(dialog.PrintButton(), Qt::LeftButton);
    ASSERT_EQ(Reports.Reports.size(), 1U);
    EXPECT_EQ(Reports.Reports[0].Pages.size(), 2U);  // the RM without keys has none
    EXPECT_EQ(gfn_AppPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_FALSE(dialog.isVisible());
    // Closing by way of Print leaves the print mode as it was.
    EXPECT_EQ(g_PrintMode, 4);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(frmPrintSelTest, OneRmKeepsTheDialogOpen) {
    frmPrintSel dialog;
    dialog.show();
    QTest::mouseClick(dialog.PrnObj()->Element(1), Qt::LeftButton);
    EXPECT_TRUE(dialog.DataSel()->isEnabled());
    EXPECT_EQ(dialog.PageLabel()->text(), "1");
    // Index 2 is Lobby, one of the two RMs that have keys, so the report has a row to check.
    dialog.DataSel()->SetListIndex(2);
    QTest::mouseClick(dialog.PrintButton(), Qt::LeftButton);
    ASSERT_EQ(Reports.Reports.size(), 1U);
    ASSERT_EQ(Rows().size(), 1U);
    EXPECT_NE(Rows()[0][0].find("Lobby"), std::string::npos);
    EXPECT_TRUE(dialog.isVisible());
    // Going back to all RMs must undo both effects of the single choice: the count returns to 3
    // and the list is disabled again.
    QTest::mouseClick(dialog.PrnObj()->Element(0), Qt::LeftButton);
    EXPECT_EQ(dialog.PageLabel()->text(), "3");
    EXPECT_FALSE(dialog.DataSel()->isEnabled());
}

TEST_F(frmPrintSelTest, TheRmWindowsRmIsPreselectedOnlyWhenListed) {
    g_PrintOneRm = 1;
    // 2, 1, 1 is the key of Lobby, which stands at index 2 of the list.
    g_PrintRmRec.KZId = 2;
    g_PrintRmRec.KZSlotNo = 1;
    g_PrintRmRec.RMNo = 1;
    {
        frmPrintSel dialog;
        EXPECT_TRUE(dialog.PrnObj()->Value(1));
        EXPECT_EQ(dialog.DataSel()->ListIndex(), 2);
        EXPECT_EQ(dialog.PageLabel()->text(), "1");
    }
    // No listed RM has number 7, so the dialog falls back to all RMs even though g_PrintOneRm is
    // still 1.
    g_PrintRmRec.RMNo = 7;
    frmPrintSel dialog;
    EXPECT_TRUE(dialog.PrnObj()->Value(0));
    EXPECT_EQ(dialog.PageLabel()->text(), "3");
}

TEST_F(frmPrintSelTest, NoRmLeavesOnlyCancel) {
    // The keys in rmsw_tbl stay, which shows that keys without their RM put nothing in the list.
    gsb_ExecProject("DELETE FROM rm_tbl");
    frmPrintSel dialog;
    EXPECT_FALSE(dialog.PrintButton()->isEnabled());
    EXPECT_FALSE(dialog.Frame(1)->isEnabled());
    EXPECT_FALSE(dialog.Frame(2)->isEnabled());
    EXPECT_TRUE(dialog.CancelButton()->isEnabled());
}

TEST_F(frmPrintSelTest, DiagramPagesThroughTheCamera) {
    g_PrintMode = 3;
    // Three SF units plus the one page for RMs and music make the four entries expected below.
    g_SfMng.Cnt = 3;
    // Declared before the dialog, so that it is destroyed after the dialog that holds its address.
    FakeCamera camera;
    frmPrintSel dialog(nullptr, &camera);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Print system diagram");
    // RMs 1 and 2 and music: slots 1 to 4.
    ASSERT_EQ(dialog.DataSel()->count(), 4);
    EXPECT_EQ(dialog.DataSel()->itemText(0), "RMs 1 to 4, music");
    EXPECT_EQ(dialog.DataSel()->itemText(3), "SF unit 3");
    EXPECT_EQ(dialog.PageLabel()->text(), "4");
    EXPECT_EQ(dialog.Model().PageShift(), 1);
    // One grab per page has already happened before Print is clicked, whichever pages are chosen
    // later.
    EXPECT_EQ(camera.Grabs, 4);
    EXPECT_EQ(camera.ZoomFactor, 0.75F);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(camera.Place, (typWindowPlace{900, 600, 15000, 10500}));
    QTest::mouseClick(dialog.PrnObj()->Element(1), Qt::LeftButton);
    dialog.DataSel()->SetListIndex(1);
    QTest::mouseClick(dialog.PrintButton(), Qt::LeftButton);
    ASSERT_EQ(Reports.Reports.size(), 1U);
    EXPECT_EQ(Reports.Reports[0].Pages.size(), 1U);
    EXPECT_TRUE(dialog.isVisible());
    // The single page left the dialog open, so the same dialog can now print all four pages and
    // close.
    QTest::mouseClick(dialog.PrnObj()->Element(0), Qt::LeftButton);
    QTest::mouseClick(dialog.PrintButton(), Qt::LeftButton);
    EXPECT_EQ(Reports.Reports.back().Pages.size(), 4U);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(g_PrintMode, 3);
}
