/*
 * Checks when start-up accepts the master database and what the user is told when it does not.
 * Each test prepares a file in a temporary folder, or leaves it out, calls gfn_OpenMasterDb, then
 * looks at the result, the recorded boxes and mostly the global g_MasterDb. That connection is
 * shared by the tests, so the fixture closes it after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/db/DbGlobals.h"
#include "platform/MessagePresenter.h"
#include "shell/MasterDbStartup.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

namespace {

class MasterDbStartupTest : public ::testing::Test {
  protected:
    // Runs before the members are destroyed, so the connection is closed while m_Folder still
    // exists.
    void TearDown() override { g_MasterDb.CloseDB(); }
    TempFolder m_Folder;
    RecordingPresenter m_Shown;
    // Must stay declared after m_Folder, which its initializer uses.
    std::string m_Path = m_Folder.File("Teron.mdb");
};

TEST_F(MasterDbStartupTest, EmptyCapFileLetsTheProgramStart) {
    gfn_WriteMasterFixture(m_Path, {});  // CapFile without rows
    EXPECT_TRUE(gfn_OpenMasterDb(m_Path));
    EXPECT_TRUE(g_MasterDb.IsOpen());
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(MasterDbStartupTest, AWriteProtectedFileIsOpenedForReadingOnly) {
    gfn_WriteMasterFixture(m_Path, {});
    // Without a further option this call replaces the whole mode, leaving 0444.
    std::filesystem::permissions(m_Path, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    const std::string before = TempFolder::ReadAll(m_Path);
    ASSERT_TRUE(gfn_OpenMasterDb(m_Path));
    EXPECT_TRUE(m_Shown.Boxes.empty());
    // Nothing can be written through the master connection, whoever runs the program.
    EXPECT_EQ(g_MasterDb.InsertDB("CapFile", "", "('x')"), kDbFailure);
    // Closing first brings anything written at close into the comparison.
    g_MasterDb.CloseDB();
    EXPECT_EQ(TempFolder::ReadAll(m_Path), before);
}

TEST_F(MasterDbStartupTest, MissingCapFileStopsTheProgramWithTheTooOldMessage) {
    gfn_WriteMasterFixture(m_Path, {});
    // The file stays a valid database, so only the absent table can cause the refusal.
    gsb_ExecRaw(m_Path, "DROP TABLE CapFile");
    EXPECT_FALSE(gfn_OpenMasterDb(m_Path));
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_EQ(m_Shown.Boxes[0].Title, "Teron");
    EXPECT_EQ(m_Shown.Boxes[0].Text, "This System File is too old to start this system.");
    EXPECT_EQ(m_Shown.Boxes[0].Style, kStyleCritical + kStyleOkOnly);
    EXPECT_FALSE(g_MasterDb.IsOpen());
}

TEST_F(MasterDbStartupTest, MissingOrUnreadableFileStopsTheProgramWithOneMessage) {
    EXPECT_FALSE(gfn_OpenMasterDb(m_Path));
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_EQ(m_Shown.Boxes[0].Text, "The master text database " + m_Path + " is missing.");
    EXPECT_EQ(m_Shown.Boxes[0].Style, kStyleCritical + kStyleOkOnly);

    // Lets the count below cover the second attempt alone.
    m_Shown.Boxes.clear();
    // Now the path exists, so the content decides the message.
    TempFolder::WriteAll(m_Path, "this is not a database file, only some text for the test");
    EXPECT_FALSE(gfn_OpenMasterDb(m_Path));
    EXPECT_FALSE(g_MasterDb.IsOpen());
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_EQ(m_Shown.Boxes[0].Text, "The file " + m_Path +
                                         " cannot be opened.\r\nThe file is not a database of "
                                         "this program.");
}

}  // namespace
