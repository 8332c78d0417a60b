// File, New killed at every write, sync, truncation or deletion while it makes its file
// (support/FaultVfs.h): what it leaves under the name the file is made under ("-new") is
// cleared by the next File, New when it carries the program's mark of a new file, and left
// as it is when it does not (it may be the user's); the next File, New always makes its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/project/UploadMark.h"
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

    // Whether the file left under the making name carries File, New's mark in its header.
    bool LeftIsMarked() const {
        if (!std::filesystem::exists(Left)) {
            return false;
        }
        const std::string bytes = TempFolder::ReadAll(Left);
        if (bytes.size() < 64) {
            return false;
        }
        uint32_t mark = 0;
        for (size_t i = 60; i < 64; ++i) {
            mark = (mark << 8) | static_cast<unsigned char>(bytes[i]);
        }
        return static_cast<int32_t>(mark) == kNewProjectPendingMark;
    }

    std::string File = Folder.File("hall.md2");
    std::string Left = File + "-new";
};

TEST_F(NewFileLeftTest, TheNextFileNewClearsWhatAKilledOneLeftAndNothingElse) {
    ASSERT_EQ(Run(0), enmCrashRun::Finished);
    int cleared = 0;
    for (long n = 1;; ++n) {
        const enmCrashRun run = Run(n);
        ASSERT_NE(run, enmCrashRun::Failed) << "point " << n;
        if (run == enmCrashRun::Finished) {
            break;
        }
        const bool left = std::filesystem::exists(Left);
        const bool marked = LeftIsMarked();
        const std::string bytes = left ? TempFolder::ReadAll(Left) : "";
        std::filesystem::remove(File);  // a run killed after the rename made it whole

        ASSERT_EQ(gfn_NewProjectMdb(File, "", ""), kTrue) << "killed at point " << n;
        EXPECT_EQ(g_ProjectDb.FileName(), File);
        g_ProjectDb.CloseDB();
        if (marked) {
            EXPECT_FALSE(std::filesystem::exists(Left)) << "killed at point " << n;
            EXPECT_FALSE(std::filesystem::exists(Left + "-journal")) << "killed at point " << n;
            ++cleared;
        } else if (left) {
            EXPECT_EQ(TempFolder::ReadAll(Left), bytes) << "killed at point " << n;
        }
        EXPECT_FALSE(std::filesystem::exists(File + "-new2")) << "killed at point " << n;
        if (HasFailure()) {
            FAIL() << "killed at point " << n;
        }
    }
    // Kills after the schema's commit reached the file leave it marked.
    EXPECT_GT(cleared, 0);
}

}  // namespace
