// The print dialog on the offscreen platform with the delivered captions and the rich
// project: its list, its labels, a report run through the table of report kinds, and the
// print mode each way of closing it leaves.
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>

#include "FakePrinters.h"
#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "platform/qt/AppPrinter.h"
#include "print/front/frmPrint.h"
#include "print/reports/ReportKinds.h"
#include "shell/ShellGlobals.h"
#include "ui/QtTestApp.h"

namespace {

class frmPrintTest : public ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        gfn_TestApp();
        gsb_SetPrinterList(&Printers);
        g_PrintMode = 0;
        g_PrinterWarned = 0;
    }
    void TearDown() override {
        gsb_SetPrinterList(nullptr);
        ReportTest::TearDown();
    }
    static bool RowEnabled(const frmPrint& dialog, int row) {
        auto* items = qobject_cast<QStandardItemModel*>(dialog.PrintObj()->model());
        return items->item(row)->isEnabled();
    }
    SomePrinters Printers;
};

}  // namespace

TEST_F(frmPrintTest, CaptionsListAndLabels) {
    for (int32_t ev : {0, 1, 3}) {
        SCOPED_TRACE(ev);
        g_KzUnitTbl.at(0).EVOption = ev;
        frmPrint dialog;
        EXPECT_EQ(dialog.windowTitle(), "Print");
        EXPECT_EQ(dialog.findChild<QGroupBox*>("fraPrint0")->title(), "Print range");
        EXPECT_EQ(dialog.PrintLabel(2)->text(), "Orientation  :  Portrait");
        EXPECT_EQ(dialog.PrintButton()->text(), "Print");
        EXPECT_EQ(dialog.CancelButton()->text(), "Cancel");
        const PrintDialogModel& model = dialog.Model();
        ASSERT_EQ(dialog.PrintObj()->count(), model.RowCount());
        EXPECT_EQ(dialog.PrintObj()->itemText(0), "System settings");
        EXPECT_EQ(dialog.PrintObj()->itemText(12),
                  ev == 3 ? "Emergency patterns 51 to 100"
                          : (ev == 1 ? "Emergency sequence" : "Emergency control outputs"));
        EXPECT_EQ(dialog.PrintObj()->itemText(model.RowOfKind(kKindKeyLabels)), "RM key labels");
        EXPECT_EQ(dialog.PrintObj()->ListIndex(), 0);
        // Kinds whose report is not built yet are offered disabled.
        for (int16_t row = 0; row < model.RowCount(); ++row) {
            const int16_t kind = model.KindOfRow(row);
            const auto& kinds = gfn_ReportKinds();
            const bool built = kind == kKindDiagram || kind == kKindKeyLabels ||
                               std::any_of(kinds.begin(), kinds.end(),
                                           [kind](const auto& k) { return k.Kind == kind; });
            EXPECT_EQ(RowEnabled(dialog, row), built) << kind;
        }
        // The key labels show the portrait orientation, every other kind the landscape one.
        dialog.PrintObj()->SetListIndex(model.RowOfKind(kKindKeyLabels));
        EXPECT_TRUE(dialog.PrintLabel(2)->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.PrintLabel(1)->isVisibleTo(&dialog));
        dialog.PrintObj()->SetListIndex(3);
        EXPECT_FALSE(dialog.PrintLabel(2)->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.PrintLabel(1)->isVisibleTo(&dialog));
    }
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(gfn_AppPrinter().pageLayout().orientation(), QPageLayout::Landscape);
}

// The closed list shows its longest entry ("Initial volume of the audio inputs") whole: the
// list, its frames and the dialog are wider than the design by what that entry needs, and
// everything stays inside the dialog.
TEST_F(frmPrintTest, TheClosedListShowsItsLongestEntryWhole) {
    frmPrint dialog;
    dialog.show();
    const VbComboBox& list = *dialog.PrintObj();
    QStyleOptionComboBox opt;
    opt.initFrom(&list);
    opt.frame = list.hasFrame();
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                     QStyle::SC_ComboBoxEditField, &list);
    const QFontMetrics fm(list.font());
    QString longest;
    for (int i = 0; i < list.count(); ++i) {
        if (fm.horizontalAdvance(list.itemText(i)) > fm.horizontalAdvance(longest)) {
            longest = list.itemText(i);
        }
    }
    EXPECT_EQ(longest, "Initial volume of the audio inputs");
    // The closed box draws its text a pixel in from either side of its field.
    EXPECT_GE(field.width(), fm.horizontalAdvance(longest) + 2) << field.width();
    const QWidget& frame = *dialog.findChild<QGroupBox*>("fraPrint0");
    EXPECT_LE(list.geometry().right(), frame.width() - list.x());
    for (const QWidget* w : {&frame, static_cast<const QWidget*>(dialog.CancelButton())}) {
        EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    // The buttons stay under the frames' right edge.
    EXPECT_EQ(dialog.CancelButton()->geometry().right(), frame.geometry().right());
}

TEST_F(frmPrintTest, PrintRunsTheReportKeepsTheNewFileFlagAndStaysOpen) {
    g_NewUploadFile = 0;
    g_NewUploadFileKeep = 1;
    frmPrint dialog;
    dialog.show();
    dialog.PrintObj()->SetListIndex(3);
    QTest::mouseClick(dialog.PrintButton(), Qt::LeftButton);
    ASSERT_EQ(Reports.Reports.size(), 1u);
    ASSERT_EQ(Rows().size(), 3u);  // the SF units
    EXPECT_EQ(Rows()[0][1], "SF 'North'");
    EXPECT_EQ(g_PrintMode, 2);
    EXPECT_EQ(g_NewUploadFile, 0);
    EXPECT_EQ(g_NewUploadFileKeep, 1);
    EXPECT_TRUE(dialog.isVisible());
    // Enter prints the selected row again.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(Reports.Reports.size(), 2u);
    g_NewUploadFileKeep = 0;
}

TEST_F(frmPrintTest, CancelEscAndTheCloseBoxLeaveCancelled) {
    const std::vector<std::function<void(frmPrint&)>> closers = {
        [](frmPrint& d) { QTest::mouseClick(d.CancelButton(), Qt::LeftButton); },
        [](frmPrint& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmPrint& d) { d.close(); },
    };
    for (const auto& close : closers) {
        g_PrintMode = 2;
        frmPrint dialog;
        dialog.show();
        close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(g_PrintMode, -1);
    }
    EXPECT_TRUE(Reports.Reports.empty());
}

TEST_F(frmPrintTest, WithoutPrintersTheDialogWarnsOnceAndReportsStillBuild) {
    NoPrinters none;
    gsb_SetPrinterList(&none);
    frmPrint dialog;
    dialog.show();
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "The printer cannot be set up. Reports can still be previewed."});
    dialog.PrintObj()->SetListIndex(1);
    QTest::mouseClick(dialog.PrintButton(), Qt::LeftButton);
    EXPECT_EQ(Reports.Reports.size(), 1u);
    EXPECT_EQ(Shown().size(), 1u);
}
