// --take of everything one project holds into another, run as a process on the samples of
// every size taken into each other, and on a File > New project taken from a sample and back:
// afterwards the two files differ in their names alone, the file passes the check, and a
// download of it sends the unit what a download of the other file sends, byte for byte.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SampleProject.h"
#include "TakeRunFixture.h"
#include "comm/CommLoopback.h"
#include "data/compare/ProjectCompare.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "settings/take/TakeRules.h"
#include "support/FileNewProject.h"

namespace {

namespace fs = std::filesystem;

// The records a download of the project at path sends the unit.
typLoopbackRecords fn_Download(const std::string& path) {
    typLoopbackRecords records;
    EXPECT_EQ(g_ProjectDb.OpenDB(path), kTrue) << path;
    EXPECT_EQ(gfn_ReadData(), 0) << path;
    EXPECT_EQ(gfn_LoopbackDownload(0, records), 0) << path;
    g_ProjectDb.CloseDB();
    return records;
}

class WholeTakeRunTest : public TakeRunFixture {
  protected:
    void SetUp() override {
        TakeRunFixture::SetUp();
        ASSERT_EQ(g_MasterDb.OpenDBReadOnly(TERON_BUILT_MASTERDB), kTrue);
    }
    void TearDown() override { g_MasterDb.CloseDB(); }

    // A copy, at name, of the project of kind: a sample by its size's name, or "new" for a
    // File > New project; each written once.
    std::string Made(const std::string& kind, const std::string& name) {
        const std::string made = m_Files.File(kind + ".md2");
        if (!fs::exists(made)) {
            if (kind == "new") {
                gsb_WriteFileNewProject(made, 1);
            } else {
                demo::enmSampleSize size{};
                EXPECT_TRUE(demo::gfn_SampleSizeByName(kind, size)) << kind;
                WriteSample(made, size);
            }
        }
        fs::remove(m_Files.File(name));
        return Copy(made, name);
    }
};

struct typWhole {
    const char* Into;  // A: the project the take writes
    const char* From;  // B: the other file
};

void PrintTo(const typWhole& w, std::ostream* os) {
    *os << w.From << " into " << w.Into;
}

class WholeTakeEachTest : public WholeTakeRunTest,
                          public ::testing::WithParamInterface<typWhole> {};

}  // namespace

TEST_P(WholeTakeEachTest, LeavesNamesAloneAndTheSameDownload) {
    const std::string a = Made(GetParam().Into, "a.md2");
    const std::string b = Made(GetParam().From, "b.md2");
    const typProgramOutput take =
        Run({"--take", QString::fromStdString(b), QString::fromStdString(a)});
    ASSERT_EQ(take.ExitCode, 0) << take.Err;

    const typCompareOutcome after = gfn_CompareProjectFiles(a, b);
    ASSERT_EQ(after.Failure, "");
    for (const typSettingDiff& diff : after.Diffs) {
        const typTakeRule* rule =
            diff.Kind == typDiffKind::Changed ? gfn_TakeRuleOf(diff.Table, diff.Column) : nullptr;
        EXPECT_TRUE(rule != nullptr && rule->Rule == enmTakeRule::Name) << gfn_DiffText(diff);
    }
    EXPECT_EQ(Run({"--check", QString::fromStdString(a)}).ExitCode, 0);

    const typLoopbackRecords mine = fn_Download(a);
    const typLoopbackRecords theirs = fn_Download(b);
    EXPECT_FALSE(mine.Records.empty());
    EXPECT_TRUE(mine.Records == theirs.Records) << "the downloads differ";
}

INSTANTIATE_TEST_SUITE_P(SamplesAndNew, WholeTakeEachTest,
                         ::testing::Values(typWhole{"small", "medium"}, typWhole{"medium", "small"},
                                           typWhole{"new", "medium"}, typWhole{"medium", "new"},
                                           typWhole{"small", "large"}, typWhole{"large", "small"},
                                           typWhole{"medium", "large"}, typWhole{"large", "medium"},
                                           typWhole{"new", "large"}, typWhole{"large", "new"}));

// A source's links to zones that come with the units and modules the same take adds: the
// links are set once those zones stand, not while the window's link grid lacks them.
TEST_F(WholeTakeRunTest, ALinkToAZoneTheTakeAddsIsTaken) {
    const std::string a = Made("small", "a.md2");
    const std::string b = Made("medium", "b.md2");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(b.c_str(), &db), SQLITE_OK);
    // Zones 9 and 16 are zones of SF units the small sample lacks.
    EXPECT_EQ(sqlite3_exec(db, "UPDATE music_tbl SET Zone2 = 129 WHERE KZId = 1 AND KZSlotNo = 4",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const typProgramOutput take =
        Run({"--take", QString::fromStdString(b), QString::fromStdString(a)});
    ASSERT_EQ(take.ExitCode, 0) << take.Err;
    const typCompareOutcome after = gfn_CompareProjectFiles(a, b);
    for (const typSettingDiff& diff : after.Diffs) {
        EXPECT_NE(diff.Table, "music_tbl") << gfn_DiffText(diff);
    }
}
