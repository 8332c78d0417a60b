// Start-up up to the main window: the records it resets and when it lets the program go on.
#include <gtest/gtest.h>

#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "shell/Startup.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

namespace {

class StartupTest : public ::testing::Test {
  protected:
    void TearDown() override { g_MasterDb.CloseDB(); }
    TempFolder m_Folder;  // the program folder
    RecordingPresenter m_Shown;
};

TEST_F(StartupTest, ResetsTheUnitCountsAndTheDisplayStateAndOpensTheMasterDatabase) {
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

TEST_F(StartupTest, AMissingMasterDatabaseIsNamedBeforeTheProgramEnds) {
    EXPECT_FALSE(gfn_StartUp());
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_NE(m_Shown.Boxes[0].Text.find(m_Folder.File("Teron.mdb")), std::string::npos);
    EXPECT_FALSE(g_MasterDb.IsOpen());
}

}  // namespace
