// Start-up up to the splash, in process: the instance check, the records it resets and when
// it lets the program go on.
#include <filesystem>

#include "ShellTest.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "shell/IniSettings.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellMain.h"
#include "shell/Startup.h"
#include "support/MasterFixture.h"

namespace {

class StartupTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_MasterDb.CloseDB();
    }
};

TEST_F(StartupTest, AFirstStartWritesTheSettingsAndPutsTheStartState) {
    g_KzStatus = typKzStatus{};
    g_RmClipFlag = kTrue;
    g_DbErrFlag = 0;
    g_SetMode = kModeStartup;
    g_NewUploadFile = kTrue;
    g_ZoomFactor = 0.5F;
    SingleInstance instance;
    EXPECT_EQ(Main(instance), enmStartOutcome::ShowSplash);
    EXPECT_TRUE(g_MasterDb.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(gfn_IniFilePath()));
    EXPECT_EQ(g_StartupState, 2);  // until the splash is shown
    EXPECT_EQ(g_SplashCloseOk, 0);
    EXPECT_EQ(g_NameCol, "Name_Eng");
    EXPECT_EQ(g_KzStatus.KzCnt, 1);
    EXPECT_EQ(g_KzStatus.KzSf[0].SfMax, 8);
    EXPECT_EQ(g_RmClipFlag, 0);
    EXPECT_EQ(g_DbErrFlag, 1);
    EXPECT_EQ(g_SetMode, kModeConfig);
    EXPECT_EQ(g_ZoomFactor, 1.0F);
    EXPECT_EQ(g_CommState, 0);
    EXPECT_EQ(g_NewUploadFile, 0);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(StartupTest, ASecondInstanceIsRefusedWithoutTouchingTheSettings) {
    SingleInstance first;
    ASSERT_TRUE(first.Acquire(Folder.Path()));
    SingleInstance second;
    EXPECT_EQ(Main(second), enmStartOutcome::End);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Title, "Teron");
    EXPECT_EQ(Presenter.Boxes[0].Text, "This System is starting already.");
    EXPECT_EQ(Presenter.Boxes[0].Style, kStyleCritical + kStyleOkOnly);
    EXPECT_FALSE(std::filesystem::exists(gfn_IniFilePath()));
    EXPECT_FALSE(g_MasterDb.IsOpen());
    // Once the first lets go, a new start is possible.
    first.Release();
    EXPECT_TRUE(second.Acquire(Folder.Path()));
}

TEST_F(StartupTest, AMasterDatabaseWithoutCapFileEndsTheStartAfterTheSettingsWereWritten) {
    gsb_ExecRaw(Folder.File("Teron.mdb"), "DROP TABLE CapFile");
    SingleInstance instance;
    EXPECT_EQ(Main(instance), enmStartOutcome::End);
    EXPECT_TRUE(std::filesystem::exists(gfn_IniFilePath()));
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "This System File is too old to start this system.");
}

// The start-up steps after the instance check, on a small master database.
class StartUpStepsTest : public ::testing::Test {
  protected:
    void TearDown() override { g_MasterDb.CloseDB(); }
    TempFolder m_Folder;  // the program folder
    RecordingPresenter m_Shown;
};

TEST_F(StartUpStepsTest, ResetsTheUnitCountsAndTheDisplayStateAndOpensTheMasterDatabase) {
    gfn_WriteMasterFixture(m_Folder.File("Teron.mdb"), {});
    typKzStatus reset;
    gsb_InitKZStatus(reset);
    g_KzStatus = typKzStatus{};
    g_KzStatus.KzCnt = 7;
    g_KzStatus.KzSlotCnt = 40;
    g_SetMode = kModeOperation;
    g_DbErrFlag = 0;

    EXPECT_TRUE(gfn_StartUp());
    EXPECT_EQ(g_KzStatus, reset);
    EXPECT_EQ(g_SetMode, kModeConfig);
    EXPECT_EQ(g_DbErrFlag, 1);
    EXPECT_TRUE(g_MasterDb.IsOpen());
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(StartUpStepsTest, AMissingMasterDatabaseIsNamedBeforeTheProgramEnds) {
    EXPECT_FALSE(gfn_StartUp());
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_NE(m_Shown.Boxes[0].Text.find(m_Folder.File("Teron.mdb")), std::string::npos);
    EXPECT_FALSE(g_MasterDb.IsOpen());
}

}  // namespace
