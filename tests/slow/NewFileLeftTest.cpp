// File, New killed at every write, sync, truncation or deletion while it makes its file
// (support/FaultVfs.h): what it leaves under the name the file is made under ("-new") holds
// nothing (an empty file, a database without a table, or one its journal cuts back to nothing)
// or carries the program's mark of a new file; the next File, New clears it either way and
// makes its file under that name, so that no leftover piles up beside the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "support/DataTest.h"
#include "support/FaultVfs.h"

namespace {

class NewFileLeftTest : public DataTest {
  protected:
    enmCrashRun Run(long killAt) {
        for (const std::string& f : {File, File + "-journal", Left, Left + "-journal"}) {
            std::filesystem::remove(f);
        }
        return gfn_RunCrashChild(
            killAt, [] { return 0; },
            [this] { return gfn_NewProjectMdb(File, "", "") == kTrue ? 0 : 1; });
    }

    std::string File = Folder.File("hall.md2");
    std::string Left = File + "-new";
};

TEST_F(NewFileLeftTest, TheNextFileNewClearsWhatAKilledOneLeft) {
    ASSERT_EQ(Run(0), enmCrashRun::Finished);
    int cleared = 0;
    for (long n = 1;; n += gfn_CrashSweepStep()) {
        const enmCrashRun run = Run(n);
        ASSERT_NE(run, enmCrashRun::Failed) << "point " << n;
        if (run == enmCrashRun::Finished) {
            break;
        }
        const bool left =
            std::filesystem::exists(Left) || std::filesystem::exists(Left + "-journal");
        std::filesystem::remove(File);  // a run killed after the rename made it whole

        ASSERT_EQ(gfn_NewProjectMdb(File, "", ""), kTrue) << "killed at point " << n;
        EXPECT_EQ(g_ProjectDb.FileName(), File);
        g_ProjectDb.CloseDB();
        EXPECT_FALSE(std::filesystem::exists(Left)) << "killed at point " << n;
        EXPECT_FALSE(std::filesystem::exists(Left + "-journal")) << "killed at point " << n;
        EXPECT_FALSE(std::filesystem::exists(File + "-new2")) << "killed at point " << n;
        cleared += left ? 1 : 0;
        if (HasFailure()) {
            FAIL() << "killed at point " << n;
        }
    }
    EXPECT_GT(cleared, 0);
}

}  // namespace
