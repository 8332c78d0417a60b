// A sample project of teron_demoproject in the running main window with the real diagram:
// opened, downloaded to the simulated unit on a pseudo-terminal, and its last SF unit deleted
// from the SF unit's popup menu, with no message but those the user asked for.
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "SampleProject.h"
#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "data/db/DbGlobals.h"
#include "data/records/DiagramLists.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/view/DgmHost.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/qt/PopupService.h"
#include "shell/frmMain.h"
#include "support/ProjectQuery.h"
#include "ui/QtTestApp.h"

namespace {

// Picks one item of the next popup menu, as the user would.
class PickingPopup : public IPopupService {
  public:
    void Popup(QMenu& menu, QWidget&) override {
        Shown.push_back(menu.objectName().toStdString());
        const auto actions = menu.actions();
        for (QAction* a : actions) {
            Enabled += !a->isVisible() ? '-' : (a->isEnabled() ? '1' : '0');
        }
        if (Pick >= 0 && Pick < actions.size() && actions[Pick]->isEnabled()) {
            actions[Pick]->trigger();
        }
    }
    int Pick = -1;
    std::vector<std::string> Shown;
    std::string Enabled;
};

class SampleJourneyTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        for (const char* pic : {"TeronRM.bmp", "TeronMusic.bmp", "TeronCMusic.bmp", "TeronSAmp.bmp",
                                "TeronAmp.bmp", "TeronZone.bmp"}) {
            std::filesystem::copy_file(std::string(TERON_PICTURES) + "/" + pic, Folder.File(pic));
        }
        g_CommSetting = {1, 4, 3, 1};
        UsePrivatePort();
        Serve();
        // The program's diagram in place of the fixture's recording host; it registers the
        // diagram's edits, which the fixture's start has cleared.
        Diagram = std::make_unique<DgmHost>();
        gsb_SetDiagramHost(Diagram.get());
        gsb_SetPopupService(&Popup);
    }
    void TearDown() override {
        gsb_SetPopupService(nullptr);
        Window.reset();
        gsb_SetDiagramHost(nullptr);
        Diagram.reset();
        g_MainChild.Reset();
        ShellTest::TearDown();
    }
    void RunComm(int16_t item) {
        ASSERT_TRUE(Window->ItemAction(kMenuComm, item)->isEnabled());
        Window->ItemAction(kMenuComm, item)->trigger();
        (void)QTest::qWaitFor([] { return g_CommState == 1 && g_CommDlgLoaded == 0; }, 60000);
    }
    // The name button of an SF unit on the diagram.
    QWidget* SfNameButton(int32_t SFId) {
        return Diagram->Window()->WidgetOf(g_MainChild.cmdSF,
                                           gfn_GetSFCmdIndex(g_SfCmdMng, SFId, 1, 0));
    }

    std::unique_ptr<DgmHost> Diagram;
    PickingPopup Popup;
    std::unique_ptr<frmMain> Window;
};

TEST_F(SampleJourneyTest, ASampleIsDownloadedAndItsLastSfUnitDeleted) {
    const std::string sample = Folder.File("sample.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(sample, demo::enmSampleSize::Medium, error)) << error;
    Window = std::make_unique<frmMain>();
    gsb_SetFileDialog(&Dialog);  // the window installs the program's own
    Window->Load();
    ASSERT_EQ(g_CommState, 1) << ::testing::PrintToString(Shown());
    Dialog.Choose(sample);
    Window->ItemAction(kMenuFile, 1)->trigger();
    ASSERT_EQ(g_ProjectPath, sample);
    ASSERT_EQ(g_KzStatus.SfCnt, 4);

    RunComm(3);
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(Unit->Store.empty());
    const std::vector<std::string> downloadBoxes{
        "The settings of this project are downloaded to the KZ main unit.\rDo you want to start?",
        "Download has finished."};
    ASSERT_EQ(Shown(), downloadBoxes);

    // Delete, item 1 of the SF unit's popup menu on its name button.
    QWidget* button = SfNameButton(4);
    ASSERT_NE(button, nullptr);
    Popup.Pick = 1;
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_EQ(Popup.Shown, std::vector<std::string>{"mnuSF"});
    EXPECT_EQ(Popup.Enabled, "1111") << "add, delete, a separator and property";
    EXPECT_EQ(g_KzStatus.SfCnt, 3);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM sf_tbl"), 3);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM amp_tbl WHERE SFId=4"), 0);
    EXPECT_EQ(Shown(), downloadBoxes) << "the deletion shows no message";

    // What is left is downloaded as well.
    RunComm(3);
    EXPECT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Shown().Since(2), downloadBoxes);
}

}  // namespace
