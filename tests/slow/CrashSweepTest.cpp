// A save killed at any moment leaves the project file whole and either as it was before the
// save or as the save left it. Each case runs in a forked child on a fresh copy of a sample
// project, killed at the 1st, 2nd, 3rd ... write, sync, truncation or file deletion of the
// save (support/FaultVfs.h), until it runs to its end. After each kill the program's open
// path takes the file (rolling back the journal of the interrupted save), the engine finds
// it sound, and its rows equal those before or after the save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "SampleProject.h"
#include "data/compare/ProjectCompare.h"
#include "data/compare/ProjectFileRead.h"
#include "data/compare/ProjectRows.h"
#include "data/compare/SettingViews.h"
#include "data/db/DbGlobals.h"
#include "data/model/LastUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "data/project/ProjectFileCheck.h"
#include "diagram/DgmLists.h"
#include "settings/kz/KzPropModel.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRun.h"
#include "settings/take/TakeUndo.h"
#include "shell/ShellGlobals.h"
#include "support/DataTest.h"
#include "support/FaultVfs.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"

namespace {

// The project as the diagram shows it: the model read and the lists the dialogs use built.
int fn_LoadProject(const std::string& path) {
    if (g_ProjectDb.OpenDB(path) != kTrue || gfn_ReadData() != 0) {
        return 1;
    }
    gsb_BldUnitZoneLists();
    return 0;
}

// One save, started on the loaded project; 0 when it succeeded. The project is closed
// afterwards, so that the points of closing the file are swept too.
struct typSaveCase {
    const char* Name;
    std::function<int()> Save;
    // Makes the sample at the path what the save starts from; none: the sample as written.
    std::function<int(const std::string&)> Prepare;
};

void PrintTo(const typSaveCase& c, std::ostream* os) {
    *os << c.Name;
}

int fn_Closed(int result) {
    return g_ProjectDb.CloseDB() == kTrue ? result : 1;
}

// The other file a take over takes from: the sample with settings of every window the take
// writes changed (supervision, impedance, summer time, KZ unit options, initial volumes).
std::string g_TakeOther;
constexpr const char* kTakeOtherChanges =
    "UPDATE system_tbl SET ImpUnit = 1, ImpIntv = 5, ImpTime = '0730', SmrTmEnabled = 1 - "
    "SmrTmEnabled, BatIntvl = 3, BatCycle = 4, BatTime = '0815', StbySvUnit = 0, "
    "StbySvInterval = 45, RunMode = 1;"
    "UPDATE kz_tbl SET InitVol11 = -7, TimerOption = 1 - TimerOption, EVOption = 3 "
    "WHERE KZId = 1;"
    "UPDATE amp_tbl SET InitVol = -9 WHERE rowid = "
    "(SELECT min(rowid) FROM amp_tbl WHERE StandbyFlg = 0);";

// Every difference of the other file taken over, as `Teron --take` takes them.
int fn_TakeOver() {
    const clsProjectFileRead other(g_TakeOther);
    if (other.Refused()) {
        return 1;
    }
    clsProjectRows otherRows(other.Handle());
    clsProjectRows mine(g_ProjectDb.Handle());
    const typTakePlan plan =
        gfn_PlanTake(gfn_CompareRows(mine, otherRows, gfn_SettingViews()), mine, otherRows);
    if (!plan.Refused.empty() || plan.Taken.empty()) {
        return 1;
    }
    return fn_Closed(gfn_RunTake(plan.Taken, otherRows, mine, gsb_BldUnitZoneLists).Result);
}

// The sample as written, before the take over that Undo takes back.
std::string g_BeforeTake;

// The take over, on the sample at path, committed: what Undo starts from.
int fn_TakenOver(const std::string& path) {
    std::filesystem::copy_file(path, g_BeforeTake);
    return fn_LoadProject(path) == 0 ? fn_TakeOver() : 1;
}

// Undo of the take over, as the result window's Undo writes it: the rows from before the take
// written back over the file.
int fn_UndoTake() {
    sqlite3* before = nullptr;
    if (sqlite3_open_v2(g_BeforeTake.c_str(), &before, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(before);
        return 1;
    }
    clsProjectRows was(before);
    gsb_ReadEveryTable(was);
    sqlite3_close(before);
    clsProjectRows now(g_ProjectDb.Handle());
    return fn_Closed(gfn_RestoreRows(was, now));
}

const typSaveCase kSaveCases[] = {
    // A compound edit of the model: the last SF unit goes with its zones, amplifiers, control
    // inputs and outputs and slots, eight tables in one transaction.
    {"CompoundEdit", [] { return fn_Closed(fnc_SfDelete(2)); }},
    // The OK of the KZ unit property dialog: its save plan over the system, unit, EQ, RM and
    // priority rows.
    {"DialogSave",
     [] {
         g_DlgId = 1;
         clsKzPropModel model{nullptr};
         if (model.Load(1, 1) != 0) {
             return 1;
         }
         model.SetName("Renamed hall");
         return fn_Closed(model.Save());
     }},
    // A take over of another file's settings: an SF unit added, and the windows' saves of
    // supervision, impedance, summer time and initial volumes, in one transaction.
    {"TakeOver", fn_TakeOver},
    // Undo of that take over: every changed cell put back in one transaction.
    {"TakeUndo", fn_UndoTake, fn_TakenOver},
};

class CrashSweepTest : public DataTest, public ::testing::WithParamInterface<typSaveCase> {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        std::string error;
        ASSERT_TRUE(demo::gfn_WriteSample(Original, demo::enmSampleSize::Small, error)) << error;
        // The differences a take over takes are those the program lists: in its captions,
        // where two values that read alike are no difference.
        g_MasterDb.CloseDB();
        gsb_AddMissingMasterTables(Folder.File("Teron.mdb"), TERON_BUILT_MASTERDB);
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
        g_TakeOther = Folder.File("other.md2");
        std::filesystem::copy_file(Original, g_TakeOther);
        gsb_ExecRaw(g_TakeOther, kTakeOtherChanges);
        // ... and an SF unit added after the last, as the diagram adds one: the take adds it
        // with its rows.
        ASSERT_EQ(g_ProjectDb.OpenDB(g_TakeOther), kTrue);
        ASSERT_EQ(gfn_ReadData(), 0);
        ASSERT_EQ(fnc_SfUnitAppend(), 0);
        g_ProjectDb.CloseDB();
        g_BeforeTake = Folder.File("before-take.md2");
        if (GetParam().Prepare) {
            ASSERT_EQ(GetParam().Prepare(Original), 0);
        }
    }

    // A fresh copy of the sample, for one run.
    std::string FreshCopy() {
        std::filesystem::remove(Copy);
        std::filesystem::remove(Copy + "-journal");
        std::filesystem::copy_file(Original, Copy);
        return Copy;
    }

    // The rows of every table of the file, as the program's open path leaves it.
    static std::string Opened(const std::string& path) {
        EXPECT_EQ(gfn_ExamineProjectFile(path).Kind, enmProjectFileKind::Current);
        EXPECT_EQ(g_ProjectDb.OpenDB(path), kTrue);
        EXPECT_EQ(gfn_ProjectText("PRAGMA integrity_check"), "ok");
        const std::string dump = gfn_ProjectDump();
        g_ProjectDb.CloseDB();
        return dump;
    }

    enmCrashRun Run(long killAt) {
        const std::string path = FreshCopy();
        return gfn_RunCrashChild(
            killAt, [&] { return fn_LoadProject(path); }, GetParam().Save);
    }

    std::string Original = Folder.File("site.md2");
    std::string Copy = Folder.File("copy.md2");
};

TEST_P(CrashSweepTest, AKilledSaveLeavesTheFileAsItWasOrAsSaved) {
    const std::string before = Opened(Original);
    ASSERT_EQ(Run(0), enmCrashRun::Finished);
    const std::string after = Opened(Copy);
    ASSERT_NE(after, before) << "the save changed nothing";
    if (std::string(GetParam().Name) == "TakeUndo") {
        EXPECT_EQ(after, Opened(g_BeforeTake)) << "Undo puts back every row of before the take";
    }

    long killed = 0;
    long n = 1;
    for (;; n += gfn_CrashSweepStep()) {
        const enmCrashRun run = Run(n);
        ASSERT_NE(run, enmCrashRun::Failed) << "point " << n;
        if (run == enmCrashRun::Finished) {
            break;
        }
        ++killed;
        const std::string state = Opened(Copy);
        ASSERT_TRUE(state == before || state == after) << "killed at point " << n;
        if (HasFailure()) {
            FAIL() << "killed at point " << n;
        }
    }
    EXPECT_GT(killed, 3);
    EXPECT_EQ(Opened(Copy), after);
}

INSTANTIATE_TEST_SUITE_P(Saves, CrashSweepTest, ::testing::ValuesIn(kSaveCases),
                         [](const ::testing::TestParamInfo<typSaveCase>& p) {
                             return std::string(p.param.Name);
                         });

}  // namespace
