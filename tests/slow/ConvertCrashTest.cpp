// The conversion of an older project killed at every write, sync, truncation or deletion of its
// copy (support/FaultVfs.h): under the converted name there is then either nothing, so that the
// next conversion offers the same name again, or the whole converted file; the older file
// stays as it was, and the next conversion makes its file, clearing what the killed runs left
// unfinished.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "data/project/ConvertProject.h"
#include "data/project/ProjectFileCheck.h"
#include "support/DataTest.h"
#include "support/FaultVfs.h"
#include "support/MasterFixture.h"
#include "support/OlderProject.h"

namespace {

class ConvertCrashTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        std::string error;
        ASSERT_TRUE(demo::gfn_WriteSample(Older, demo::enmSampleSize::Small, error)) << error;
        gsb_ExecRaw(Older, gfn_OlderProjectSql());
    }

    enmCrashRun Run(long killAt) {
        return gfn_RunCrashChild(
            killAt, [] { return 0; },
            [this] { return gfn_ConvOlderProject(Older, Converted) == kTrue ? 0 : 1; });
    }

    void RemoveConverted() {
        for (const std::string& f : {Converted, Converted + "-journal"}) {
            std::filesystem::remove(f);
        }
    }

    // The converted file as the program's open finds it: a current project of this program.
    void ExpectWhole(long point) const {
        EXPECT_EQ(gfn_ExamineProjectFile(Converted).Kind, enmProjectFileKind::Current)
            << "killed at point " << point;
        EXPECT_FALSE(std::filesystem::exists(Converted + "-journal")) << point;
        // The application id, the big-endian word at byte 68 of the header: this program's.
        EXPECT_EQ(TempFolder::ReadAll(Converted).substr(68, 4), "TERN") << point;
    }

    std::string Older = Folder.File("o.mdb");
    std::string Converted = Folder.File("o.md2");
};

TEST_F(ConvertCrashTest, AKilledConversionLeavesNothingUnderTheConvertedNameOrTheWholeFile) {
    const std::string before = TempFolder::ReadAll(Older);
    ASSERT_EQ(Run(0), enmCrashRun::Finished);
    ExpectWhole(0);
    long killed = 0;
    for (long n = 1;; n += gfn_CrashSweepStep()) {
        RemoveConverted();
        const enmCrashRun run = Run(n);
        ASSERT_NE(run, enmCrashRun::Failed) << "point " << n;
        if (run == enmCrashRun::Finished) {
            break;
        }
        ++killed;
        if (std::filesystem::exists(Converted)) {
            ExpectWhole(n);
        } else {
            EXPECT_EQ(gfn_FreeMd2Name(Older), Converted) << "point " << n;
        }
        EXPECT_EQ(TempFolder::ReadAll(Older), before) << "point " << n;
        if (HasFailure()) {
            FAIL() << "killed at point " << n;
        }
    }
    EXPECT_GT(killed, 3);
    // Whatever the killed runs left beside it, the next conversion makes its file. It clears
    // what they left unfinished (each run did so for the run before); only the whole copies of
    // runs killed after their commit, unmarked, stay, and the user is told of the first.
    RemoveConverted();
    ASSERT_EQ(gfn_ConvOlderProject(Older, Converted), kTrue);
    ExpectWhole(0);
    bool wholeLeft = false;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path())) {
        const std::string name = entry.path().string();
        if (name.rfind(Converted + "-new", 0) == 0 && !name.ends_with("-journal")) {
            EXPECT_EQ(gfn_ExamineProjectFile(name).Kind, enmProjectFileKind::Current)
                << name << ": an unfinished copy was left";
            wholeLeft = true;
        }
    }
    if (!wholeLeft) {
        EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
        return;
    }
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text,
              "The file " + Converted + "-new beside " + Converted + " was left as it is.");
}

}  // namespace
