// The project file replaced, moved or removed under the open connection, as version control and
// other programs do, and a write-ahead log put beside a file: nothing is written to the file the
// connection holds or to the file now under its path, no journal of the held file is left
// beside the path, and no path of the program reads a log.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>

#include "data/db/DbGlobals.h"
#include "data/db/HoldVfs.h"
#include "support/DataTest.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPathLost = "Another program took the file.";

class HeldPathTest : public DataTest {
  protected:
    std::vector<MsgRow> Messages() override {
        std::vector<MsgRow> rows = StandardMessages();
        rows.push_back({0, 206, kPathLost, 0, 0});
        return rows;
    }

    void SetUp() override {
        DataTest::SetUp();
        ASSERT_EQ(Db.CreateDB(Site, "", "66"), kTrue);
        ASSERT_EQ(Db.CreateTable("unit_tbl"), kTrue);
        ASSERT_EQ(Db.CreateField("unit_tbl", {"Id"}, {kFldLong}, {0}, 1), kTrue);
        ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1)"), kDbDone);
        // The held file stays reachable under a second name, whatever happens to its path.
        ASSERT_EQ(link(Site.c_str(), Held.c_str()), 0);
        // Another project, to be put under the path.
        std::error_code ignored;
        fs::copy_file(Site, Other, ignored);
        gsb_ExecRaw(Other, "INSERT INTO unit_tbl VALUES (2)");
    }
    void TearDown() override {
        Db.CloseDB();
        DataTest::TearDown();
    }

    // Every name in the folder that begins with the path's file name, with its bytes.
    std::map<std::string, std::string> BesidePath() const {
        std::map<std::string, std::string> beside;
        for (const auto& entry : fs::directory_iterator(Folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("site.md2", 0) == 0) {
                beside[name] = TempFolder::ReadAll(entry.path().string());
            }
        }
        return beside;
    }

    int64_t Units() {
        std::unique_ptr<clsRecordSet> rs;
        EXPECT_EQ(Db.SelectDB(rs, "count(*)", "unit_tbl", "", "", ""), kDbDone);
        return rs ? rs->Fields(0).AsLong() : -1;
    }

    const std::string Site = Folder.File("site.md2");
    const std::string Held = Folder.File("held-link.md2");
    const std::string Other = Folder.File("other.md2");
    clsDataBase Db;
};

// What another program does to the path, and what the connection then finds there.
struct typPathLoss {
    const char* Name;
    std::function<void(const std::string& site, const std::string& other)> Lose;
    enmHeldPath Found;
};

void PrintTo(const typPathLoss& loss, std::ostream* os) {
    *os << loss.Name;
}

const typPathLoss kPathLosses[] = {
    // git checkout, pull, switch, stash, reset: a new file renamed over the path.
    {"RenamedOver",
     [](const std::string& site, const std::string& other) {
         ASSERT_EQ(std::rename(other.c_str(), site.c_str()), 0);
     },
     enmHeldPath::Replaced},
    {"MovedAway",
     [](const std::string& site, const std::string& other) {
         ASSERT_EQ(std::rename(site.c_str(), (other + ".moved").c_str()), 0);
     },
     enmHeldPath::Gone},
    {"Removed", [](const std::string& site, const std::string&) { fs::remove(site); },
     enmHeldPath::Gone},
};

class HeldPathLossTest : public HeldPathTest, public ::testing::WithParamInterface<typPathLoss> {};

TEST_P(HeldPathLossTest, NothingIsWrittenToEitherFileAndTheHeldJournalGoes) {
    // The exclusive hold keeps the journal of the first save beside the file, emptied.
    ASSERT_TRUE(fs::exists(Site + "-journal"));
    EXPECT_EQ(Db.HeldPath(), enmHeldPath::Held);
    const std::string heldBefore = TempFolder::ReadAll(Held);
    GetParam().Lose(Site, Other);
    std::map<std::string, std::string> besideBefore = BesidePath();
    ASSERT_EQ(besideBefore.erase("site.md2-journal"), 1U) << "the held journal is beside the path";

    EXPECT_EQ(Db.BeginTrans(), kFalse);
    EXPECT_EQ(Db.LastErrorCode(), SQLITE_READONLY_DBMOVED);
    EXPECT_EQ(Db.LastError(), kPathLost);
    EXPECT_FALSE(Db.InTransaction());
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(3)"), kDbFailure);
    EXPECT_EQ(Db.LastErrorCode(), SQLITE_READONLY_DBMOVED);
    EXPECT_EQ(Db.UpdateDB("unit_tbl", "Id=4", "Id=1"), kDbFailure);
    EXPECT_EQ(Db.HeldPath(), GetParam().Found);
    EXPECT_TRUE(Db.PathLost());

    // The held file is read as it was; neither it nor what stands under the path changed, and
    // the held file's journal no longer stands there.
    EXPECT_EQ(Units(), 1);
    EXPECT_EQ(TempFolder::ReadAll(Held), heldBefore);
    EXPECT_EQ(BesidePath(), besideBefore);
    ASSERT_EQ(Db.CloseDB(), kTrue);
    EXPECT_EQ(TempFolder::ReadAll(Held), heldBefore);
    EXPECT_FALSE(fs::exists(Site + "-journal"));
}

INSTANTIATE_TEST_SUITE_P(Losses, HeldPathLossTest, ::testing::ValuesIn(kPathLosses),
                         [](const ::testing::TestParamInfo<typPathLoss>& p) {
                             return std::string(p.param.Name);
                         });

// A save under way when the file is replaced is refused at its commit, and its rollback puts
// the held file back as it was before the save; its journal goes with it.
TEST_F(HeldPathTest, ASaveUnderWayWhenTheFileIsReplacedIsRefusedAtItsCommit) {
    const std::string heldBefore = TempFolder::ReadAll(Held);
    const std::string otherBefore = TempFolder::ReadAll(Other);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(5)"), kDbDone);
    ASSERT_EQ(std::rename(Other.c_str(), Site.c_str()), 0);
    EXPECT_EQ(Db.CommitTrans(), kFalse);
    EXPECT_EQ(Db.LastErrorCode(), SQLITE_READONLY_DBMOVED);
    EXPECT_EQ(Db.Rollback(), kTrue);
    EXPECT_EQ(Units(), 1);
    EXPECT_EQ(TempFolder::ReadAll(Held), heldBefore);
    EXPECT_EQ(TempFolder::ReadAll(Site), otherBefore);
    EXPECT_FALSE(fs::exists(Site + "-journal"));
}

// Only the journal the engine opened is removed: a file another program put under its name
// stays.
TEST_F(HeldPathTest, AFileAnotherProgramPutUnderTheJournalsNameStays) {
    ASSERT_EQ(std::rename(Other.c_str(), Site.c_str()), 0);
    TempFolder::WriteAll(Folder.File("theirs"), "their journal");
    ASSERT_EQ(std::rename(Folder.File("theirs").c_str(), (Site + "-journal").c_str()), 0);
    EXPECT_EQ(Db.HeldPath(), enmHeldPath::Replaced);
    EXPECT_EQ(TempFolder::ReadAll(Site + "-journal"), "their journal");
}

// A file moved away and back under its name is still the held file, yet the connection, whose
// journal went, takes no write: the file opens again under its path.
TEST_F(HeldPathTest, AFileBackUnderItsNameIsOpenedAgainNotWritten) {
    ASSERT_EQ(std::rename(Site.c_str(), Folder.File("away.md2").c_str()), 0);
    EXPECT_EQ(Db.HeldPath(), enmHeldPath::Gone);
    ASSERT_EQ(std::rename(Folder.File("away.md2").c_str(), Site.c_str()), 0);
    EXPECT_EQ(Db.HeldPath(), enmHeldPath::Replaced);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(6)"), kDbFailure);
    ASSERT_EQ(Db.OpenDB(Site), kTrue);
    EXPECT_EQ(Db.HeldPath(), enmHeldPath::Held);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(6)"), kDbDone);
    EXPECT_EQ(Units(), 2);
}

// A write-ahead log beside a project, put there after any check looked (here: by another
// program's session on a copy, left as a crash leaves it): the program's open fails naming it,
// and a connection of any kind on the program's VFS fails too; the file and the log stay.
TEST_F(HeldPathTest, AWriteAheadLogBesideAFileIsNeverRead) {
    ASSERT_EQ(Db.CloseDB(), kTrue);
    const std::string session = Folder.File("session.md2");
    fs::copy_file(Site, session);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(session.c_str(), &db, SQLITE_OPEN_READWRITE, "unix"), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "INSERT INTO unit_tbl VALUES (7)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    fs::copy_file(session + "-wal", Site + "-wal");
    sqlite3_close(db);
    const std::string file = TempFolder::ReadAll(Site);
    const std::string log = TempFolder::ReadAll(Site + "-wal");

    Presenter.Expect(Site + "-wal");
    EXPECT_EQ(g_ProjectDb.OpenDB(Site), kFalse);
    EXPECT_EQ(g_ProjectDb.LastOpenCode() & 0xff, SQLITE_CANTOPEN);
    gsb_UseHoldVfs();
    for (const int flags : {SQLITE_OPEN_READONLY, SQLITE_OPEN_READWRITE}) {
        db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(Site.c_str(), &db, flags, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "SELECT count(*) FROM unit_tbl", nullptr, nullptr, nullptr),
                  SQLITE_CANTOPEN)
            << flags;
        sqlite3_close(db);
    }
    EXPECT_EQ(TempFolder::ReadAll(Site), file);
    EXPECT_EQ(TempFolder::ReadAll(Site + "-wal"), log);
    EXPECT_FALSE(fs::exists(Site + "-shm"));
}

}  // namespace
