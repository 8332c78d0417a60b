// File, Print of the real main window: the print dialog opens on the open project with the
// delivered captions, a report goes through the table of report kinds to the program's
// presenter (here its PDF writer), and Cancel ends the command.
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "ShellTest.h"
#include "data/db/DbGlobals.h"
#include "print/FakePrinters.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportPresenter.h"
#include "print/front/frmPrint.h"
#include "shell/IniSettings.h"
#include "shell/frmMain.h"
#include "support/ProcessWait.h"
#include "ui/QtTestApp.h"

namespace {

class PrintCommandTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
    }
    void TearDown() override {
        gsb_SetPrinterList(nullptr);
        gsb_SetReportPresenter(nullptr);
        ShellTest::TearDown();
    }
    static std::string Run(const QString& program, const QStringList& args) {
        QProcess process;
        process.start(program, args);
        EXPECT_TRUE(gfn_WaitForExit(process)) << program.toStdString();
        return process.readAllStandardOutput().toStdString();
    }
};

}  // namespace

TEST_F(PrintCommandTest, FilePrintPreviewsAReportAndCancelEndsTheCommand) {
    g_ProjectPath = NewProject("site.md2");
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    window.Load();
    setenv("TERON_REPORT_PDF_DIR", Folder.Path().c_str(), 1);
    gsb_InstallProgramReportPresenter();
    unsetenv("TERON_REPORT_PDF_DIR");
    const int16_t newFile = g_NewUploadFile;
    std::vector<std::string> captions;
    int shows = 0;
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<frmPrint*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        ++shows;
        for (const QString& text :
             {dialog->windowTitle(), dialog->PrintLabel(0)->text(), dialog->PrintLabel(1)->text(),
              dialog->PrintButton()->text(), dialog->CancelButton()->text(),
              dialog->PrintObj()->itemText(1)}) {
            captions.push_back(text.toStdString());
        }
        dialog->PrintObj()->SetListIndex(1);
        QTest::mouseClick(dialog->PrintButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    };
    QTimer::singleShot(0, answer);
    // No printer installed: the dialog says so once, and the report is still previewed.
    NoPrinters none;
    gsb_SetPrinterList(&none);
    Presenter.Expect("The printer cannot be set up. Reports can still be previewed.");
    ASSERT_TRUE(window.ItemAction(kMenuFile, 7)->isEnabled());
    window.ItemAction(kMenuFile, 7)->trigger();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(g_PrintMode, -1);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Print", "Paper        :  A4", "Orientation  :  Landscape",
                                        "Print", "Cancel", "KZ main units"}));
    EXPECT_EQ(g_NewUploadFile, newFile);
    const QString pdf = QString::fromStdString(Folder.File("dreKz-1.pdf"));
    const std::string info = Run("pdfinfo", {pdf});
    EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;  // landscape
    EXPECT_NE(info.find("KZ unit list"), std::string::npos) << info;
    const std::string text = Run("pdftotext", {pdf, "-"});
    EXPECT_NE(text.find("KZ main units"), std::string::npos) << text;
}

// Without a printer the print dialog says so the first time File, Print opens it in a run of
// the program; the second opening goes on without it.
TEST_F(PrintCommandTest, WithoutAPrinterTheMessageComesOnceInARun) {
    g_ProjectPath = NewProject("site.md2");
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    window.Load();
    NoPrinters none;
    gsb_SetPrinterList(&none);
    int shows = 0;
    std::vector<size_t> boxesAtShow;
    std::function<void()> cancel = [&] {
        auto* dialog = qobject_cast<frmPrint*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            QTimer::singleShot(0, cancel);
            return;
        }
        ++shows;
        boxesAtShow.push_back(Presenter.Boxes.size());
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    };
    for (int opening = 0; opening < 2; ++opening) {
        QTimer::singleShot(0, cancel);
        window.ItemAction(kMenuFile, 7)->trigger();
    }
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(boxesAtShow, (std::vector<size_t>{1, 1}));
    EXPECT_EQ(Presenter.Texts(),
              (std::vector<std::string>{
                  "The printer cannot be set up. Reports can still be previewed."}));
}
