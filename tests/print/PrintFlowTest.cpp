// File, Print of the real main window on a real project file with the diagram drawn: the
// system diagram pages are photographed and printed (one landscape PDF page per page slot),
// the print dialog comes back on the diagram row and Cancel ends the command; the window,
// zoom and scroll are as before, also after a failure in the middle of the capture; the key
// labels print as a portrait sheet, and the RM window's print command opens on its RM.
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "DemoProject.h"
#include "FakePrinters.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/project/CreateDb.h"
#include "data/records/DiagramLists.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "data/records/PrintChoice.h"
#include "data/tables/RmSwTable.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "diagram/view/DgmHost.h"
#include "platform/qt/AppPrinter.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportPresenter.h"
#include "print/front/frmPrint.h"
#include "print/front/frmPrintSel.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellGlobals.h"
#include "shell/frmMain.h"
#include "support/DiagramState.h"
#include "support/PrivatePty.h"
#include "support/ProcessWait.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"
#include "ui/QtTestApp.h"

namespace {

const char* const kPictures[] = {"TeronRM.bmp",   "TeronMusic.bmp", "TeronCMusic.bmp",
                                 "TeronSAmp.bmp", "TeronAmp.bmp",   "TeronZone.bmp"};

std::string Tool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(gfn_WaitForExit(process)) << program.toStdString();
    return process.readAllStandardOutput().toStdString();
}

// What the capture must give back: the main window's place, the zoom and the canvas.
struct Scene {
    QRect Geometry;
    float Zoom;
    typCanvasPlace Canvas;
    bool operator==(const Scene&) const = default;
};

// The program's camera, failing at one grab.
class FailingCamera : public IPageCamera {
  public:
    explicit FailingCamera(int failAt) : m_Real(gfn_ProgramPageCamera()), m_FailAt(failAt) {}
    typWindowPlace MainPlace() const override { return m_Real->MainPlace(); }
    void SetMainPlace(const typWindowPlace& p) override { m_Real->SetMainPlace(p); }
    typWindowPlace FirstPlace() const override { return m_Real->FirstPlace(); }
    float Zoom() const override { return m_Real->Zoom(); }
    void SetZoom(float f) override { m_Real->SetZoom(f); }
    typCanvasPlace Canvas() const override { return m_Real->Canvas(); }
    void SetCanvas(const typCanvasPlace& p) override { m_Real->SetCanvas(p); }
    QImage Grab() override {
        if (++m_Grabs == m_FailAt) {
            throw std::runtime_error("The screen went away.");
        }
        return m_Real->Grab();
    }

  private:
    std::unique_ptr<IPageCamera> m_Real;
    int m_FailAt;
    int m_Grabs = 0;
};

class PrintFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gfn_TestApp();
        std::filesystem::copy_file(TERON_BUILT_MASTERDB, Folder.File("Teron.mdb"));
        for (const char* pic : kPictures) {
            std::filesystem::copy_file(std::string(TERON_PICTURES) + "/" + pic, Folder.File(pic));
        }
        setenv("TERON_HOME", Folder.Path().c_str(), 1);
        ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
        gsb_SetLanguage(kLangEng);
        g_MsgTitle = "Teron";
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
        const std::string path = Folder.File("site.md2");
        ASSERT_EQ(gfn_Newm_mdb(path, "", ""), kTrue);
        // Two KZ units with an SF unit each and RMs 1 to 5 on slots 1 and 2: slots 0 to 3.
        ASSERT_TRUE(demo::AddSample({1, 1}, 5, 2, 2));
        // Three keys, every map empty as the key dialog writes it.
        for (int sw = 1; sw <= 3; ++sw) {
            typRmSw key;
            key.KZId = 1;
            key.KZSlotNo = 1;
            key.RMNo = 1;
            key.SWNo = sw;
            key.Name = "Key";
            ASSERT_EQ(gfn_RmSwAddRs(key), 0);
        }
        g_ProjectDb.CloseDB();
        g_ProjectPath = path;
        g_DbErrFlag = 1;
        gsb_SetPrinterList(&Printers);
        setenv("TERON_REPORT_PDF_DIR", Folder.Path().c_str(), 1);
        gsb_InstallProgramReportPresenter();
        unsetenv("TERON_REPORT_PDF_DIR");
        gsb_SetDiagramHost(&Host);
        Window = std::make_unique<frmMain>();
        Window->Load();
        Window->show();
        ASSERT_NE(Host.Window(), nullptr);
        // Somewhere else than where the capture works: zoomed, scrolled, another size.
        Window->resize(1000, 700);
        Host.CtrlZoom(1, false, 0.75F, true);
        typCanvasPlace at = Host.CanvasPlace();
        at.ScrollV = 40;
        at.Top = -400;
        Host.SetCanvasPlace(at);
    }
    void TearDown() override {
        Window.reset();
        gsb_SetDiagramHost(nullptr);
        gsb_SetReportPresenter(nullptr);
        gsb_SetPrinterList(nullptr);
        gsb_ResetProjectModel();
        gfn_Commands().Clear();
        g_ProjectDb.CloseDB();
        g_MasterDb.CloseDB();
        g_ProjectPath.clear();
        gsb_ResetDiagramState();
        g_PrintOneRm = 0;
        g_PrintRmRec = typRm{};
        unsetenv("TERON_HOME");
    }
    Scene Now() const { return {Window->geometry(), g_ZoomFactor, Host.CanvasPlace()}; }
    // Runs the modal dialogs by answering each one that comes up, until the command ends.
    void Answer(std::function<bool(QWidget*)> answer) {
        auto* timer = new QTimer(Window.get());
        QObject::connect(timer, &QTimer::timeout, [timer, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && !answer(modal)) {
                timer->stop();
            }
        });
        timer->start(0);
    }
    std::string Pdf(const std::string& name) const { return Folder.File(name); }

    TempFolder Folder;
    PrivatePty Pty;
    RecordingPresenter Presenter;
    SomePrinters Printers;
    DgmHost Host;
    std::unique_ptr<frmMain> Window;
};

}  // namespace

TEST_F(PrintFlowTest, SystemDiagramPagesFromFilePrint) {
    const Scene before = Now();
    const int16_t newFile = g_NewUploadFile;
    int printShows = 0;
    int selShows = 0;
    int diagramRow = -1;
    int returnedOn = -1;
    std::vector<std::string> pages;
    Answer([&](QWidget* modal) {
        if (auto* print = qobject_cast<frmPrint*>(modal)) {
            ++printShows;
            diagramRow = print->Model().RowOfKind(kKindDiagram);
            if (printShows == 1) {
                print->PrintObj()->SetListIndex(diagramRow);
                QTest::mouseClick(print->PrintButton(), Qt::LeftButton);
            } else {
                returnedOn = print->PrintObj()->ListIndex();
                QTest::mouseClick(print->CancelButton(), Qt::LeftButton);
                return false;
            }
        } else if (auto* sel = qobject_cast<frmPrintSel*>(modal)) {
            ++selShows;
            for (int i = 0; i < sel->DataSel()->count(); ++i) {
                pages.push_back(sel->DataSel()->itemText(i).toStdString());
            }
            QTest::mouseClick(sel->PrintButton(), Qt::LeftButton);
        }
        return true;
    });
    Window->ItemAction(kMenuFile, 7)->trigger();
    EXPECT_EQ(printShows, 2);
    EXPECT_EQ(selShows, 1);
    EXPECT_EQ(returnedOn, diagramRow);
    EXPECT_EQ(g_PrintMode, -1);
    EXPECT_EQ(pages, (std::vector<std::string>{"RMs 5 and up", "RMs 1 to 4, music", "SF unit 1",
                                               "SF unit 2"}));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(g_NewUploadFile, newFile);
    const std::string info =
        Tool("pdfinfo", {QString::fromStdString(Pdf("dreSystemConfig-1.pdf"))});
    EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
    EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
    for (const auto& box : Presenter.Boxes) {
        // Only the serial port's own message of the window's start may come.
        EXPECT_NE(box.Text.find("MSComm"), std::string::npos) << box.Text;
    }
}

TEST_F(PrintFlowTest, TheCapturedPagesShowTheDiagramAndAFailureRestoresTheScene) {
    const Scene before = Now();
    g_PrintMode = 3;
    {
        frmPrintSel dialog(Window.get());
        ASSERT_EQ(dialog.Model().PageCount(), 4);
        const QImage page = dialog.Pages()[2];  // SF unit 1 and its KZ unit
        // Taken at the start size of the window, smaller than the window is now.
        EXPECT_GT(page.width(), 0);
        EXPECT_LT(page.width(), Host.Viewport()->width());
        // A page of the diagram is no blank: the panels and lines draw on it.
        int dark = 0;
        for (int y = 0; y < page.height(); y += 4) {
            for (int x = 0; x < page.width(); x += 4) {
                dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 20);
        EXPECT_EQ(Now(), before);
    }
    FailingCamera failing(2);
    frmPrintSel dialog(Window.get(), &failing);
    EXPECT_EQ(Now(), before);
    // The failure is reported once; the window's start may add the serial port's message.
    int reported = 0;
    for (const auto& box : Presenter.Boxes) {
        if (box.Text.find("The screen went away.") != std::string::npos) {
            ++reported;
        } else {
            EXPECT_NE(box.Text.find("MSComm"), std::string::npos) << box.Text;
        }
    }
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(dialog.PrintButton()->isEnabled());
    EXPECT_EQ(g_PrintMode, 3);
}

TEST_F(PrintFlowTest, KeyLabelsFromFilePrintAndTheRmWindowsCommand) {
    int selShows = 0;
    Answer([&](QWidget* modal) {
        if (auto* print = qobject_cast<frmPrint*>(modal)) {
            if (selShows > 0) {
                QTest::mouseClick(print->CancelButton(), Qt::LeftButton);
                return false;
            }
            print->PrintObj()->SetListIndex(print->Model().RowOfKind(kKindKeyLabels));
            EXPECT_TRUE(print->PrintLabel(2)->isVisibleTo(print));
            // The selection dialog runs modally from the click: not inside this timer's slot,
            // which would keep the timer from answering it.
            QTimer::singleShot(0, print->PrintButton(), &QPushButton::click);
        } else if (auto* sel = qobject_cast<frmPrintSel*>(modal)) {
            ++selShows;
            EXPECT_EQ(sel->PageLabel()->text().toInt(), 20);
            QTest::mouseClick(sel->PrintButton(), Qt::LeftButton);
        }
        return true;
    });
    Window->ItemAction(kMenuFile, 7)->trigger();
    EXPECT_EQ(selShows, 1);
    const std::string pdf = Pdf("dreRmSwName-1.pdf");
    const std::string info = Tool("pdfinfo", {QString::fromStdString(pdf)});
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;  // portrait
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;  // one RM has keys
    const std::string text = Tool("pdftotext", {QString::fromStdString(pdf), "-"});
    EXPECT_NE(text.find("RM key labels ( RM 1"), std::string::npos) << text;

    // The RM window's print: "one" on its RM; printing keeps the dialog open.
    g_PrintMode = 4;
    g_PrintOneRm = 1;
    g_PrintRmRec.KZId = 1;
    g_PrintRmRec.KZSlotNo = 1;
    g_PrintRmRec.RMNo = 1;
    bool one = false;
    bool stayed = false;
    Answer([&](QWidget* modal) {
        auto* sel = qobject_cast<frmPrintSel*>(modal);
        if (sel == nullptr) {
            return true;
        }
        if (!one) {
            one = sel->PrnObj()->Value(1) && sel->DataSel()->ListIndex() == 0;
            QTest::mouseClick(sel->PrintButton(), Qt::LeftButton);
            stayed = sel->isVisible();
            return true;
        }
        QTest::mouseClick(sel->CancelButton(), Qt::LeftButton);
        return false;
    });
    ASSERT_TRUE(gfn_Commands().Run(kCmdShell, 0, kShellPrintSel));
    EXPECT_TRUE(one);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(std::filesystem::exists(Pdf("dreRmSwName-2.pdf")));
}
