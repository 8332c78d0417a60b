// The new file of an upload, killed at every write, sync, truncation or deletion while it is
// made and while the system information dialog writes into it (support/FaultVfs.h): under its
// name there is then either no file at all or one that the open check refuses as the file of
// an upload that did not finish, never an empty project that only fails when it is read.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectFileCheck.h"
#include "shell/lifecycle/SystemInfWriter.h"
#include "support/DataTest.h"
#include "support/FaultVfs.h"

namespace {

constexpr const char* kUnfinishedUpload =
    "It was made for an upload from the KZ main unit that did not finish";

class UploadFileCrashTest : public DataTest {
  protected:
    // The upload's new file made and then filled as the system information dialog's OK
    // fills it: the system row, KZ unit 1 and two SF units. 0 when both succeeded.
    int MakeAndFill() const {
        if (gfn_NewUploadMdb(File, "", "") != kTrue) {
            return 1;
        }
        typSystemInfWork work;
        gsb_InitSystemInfWork(work);
        work.SysChanged = work.CntChanged = work.NameChanged = true;
        work.Status.KzSf[0].SfCnt = 2;
        sb_SetDBUpdData(work, {"20261213", "Hall", "Ann", "V1.0.0", 0, {"Main"}});
        return sb_CtrlUpdDB(work) == 0 ? 0 : 1;
    }

    enmCrashRun Run(long killAt) {
        for (const std::string& f :
             {File, File + "-journal", File + "-new", File + "-new-journal"}) {
            std::filesystem::remove(f);
        }
        return gfn_RunCrashChild(
            killAt, [] { return 0; }, [this] { return MakeAndFill(); });
    }

    // What the program's open check says of the file under its name.
    void ExpectAbsentOrRefused(long point) const {
        if (!std::filesystem::exists(File)) {
            return;
        }
        const typProjectFileVerdict verdict = gfn_ExamineProjectFile(File);
        EXPECT_EQ(verdict.Kind, enmProjectFileKind::Unusable) << "killed at point " << point;
        EXPECT_NE(verdict.Reason.find(kUnfinishedUpload), std::string::npos)
            << "killed at point " << point << ": " << verdict.Reason;
    }

    std::string File = Folder.File("upload.md2");
};

TEST_F(UploadFileCrashTest, AKilledProgramLeavesNoFileOrOneRefusedAsUnfinished) {
    ASSERT_EQ(Run(0), enmCrashRun::Finished);
    ASSERT_TRUE(std::filesystem::exists(File));
    ExpectAbsentOrRefused(0);

    long killed = 0;
    bool sawFile = false;
    for (long n = 1;; n += gfn_CrashSweepStep()) {
        const enmCrashRun run = Run(n);
        ASSERT_NE(run, enmCrashRun::Failed) << "point " << n;
        if (run == enmCrashRun::Finished) {
            break;
        }
        ++killed;
        sawFile = sawFile || std::filesystem::exists(File);
        ExpectAbsentOrRefused(n);
        if (HasFailure()) {
            FAIL() << "killed at point " << n;
        }
    }
    // Kills while the schema is written and while the dialog's rows are.
    EXPECT_GT(killed, 3);
    EXPECT_TRUE(sawFile);
}

}  // namespace
