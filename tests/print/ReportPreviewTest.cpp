// The real preview on the offscreen platform: modal, titled with caption 0, showing the
// report's pages, closed by the user.
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

#include "FakePrinters.h"
#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "platform/qt/AppPrinter.h"
#include "platform/qt/MousePointer.h"
#include "print/engine/QtReportPresenters.h"
#include "print/reports/ReportBuilders.h"
#include "ui/QtTestApp.h"

TEST_F(ReportTest, PreviewOpensTitledShowsItsPagesAndCloses) {
    gfn_TestApp();
    PreviewReportPresenter preview;
    gsb_SetReportPresenter(&preview);
    QString title;
    int pages = -1;
    bool modal = false;
    bool hourglass = true;
    gsb_SetHourglass(true);  // as the print dialog leaves it
    // The zero timer fires once an event loop runs, here the modal preview's, so this code
    // inspects the dialog while gfn_PrintEvMsg is still waiting for it to close.
    QTimer::singleShot(0, [&] {
        hourglass = gfn_HourglassOn();
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // With no preview on top the start values stay, and pages = -1 and modal = false fail the
        // checks below.
        if (dialog == nullptr) {
            return;
        }
        modal = dialog->isModal();
        title = dialog->windowTitle();
        if (auto* view = dialog->findChild<QPrintPreviewWidget*>()) {
            view->updatePreview();
            pages = view->pageCount();
        }
        // Ends the dialog's loop; without it gfn_PrintEvMsg would not return and the test would
        // hang.
        dialog->reject();
    });
    EXPECT_EQ(gfn_PrintEvMsg(0), kTrue);
    // preview is a local object, so the global presenter goes back to the fixture's recorder
    // before it is destroyed.
    gsb_SetReportPresenter(&Reports);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(hourglass);
    EXPECT_EQ(title.toStdString(), "EV message list");
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(TempTables().empty());
}

TEST(AppPrinter, SetUpNeedsAnInstalledPrinterAndChangesOnlyTheApplicationsOne) {
    gfn_TestApp();
    NoPrinters none;
    gsb_SetPrinterList(&none);
    EXPECT_EQ(gfn_SetPrinterProperties(0, 2), 0);
    SomePrinters some;
    gsb_SetPrinterList(&some);
    EXPECT_EQ(gfn_SetPrinterProperties(0, 2), -1);
    // Kept as a reference: the portrait set by the later call must show in this same printer
    // object.
    QPrinter& p = gfn_AppPrinter();
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(p.copyCount(), 1);
    EXPECT_EQ(gfn_SetPrinterProperties(0, 1), -1);
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait);
    // some dies with this test, so it must not stay registered.
    gsb_SetPrinterList(nullptr);
}
