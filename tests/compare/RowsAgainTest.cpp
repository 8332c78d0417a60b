// A reading of the open project made after an earlier one takes from it only the tables no
// write has reached since: whatever reached a table (a statement of the program, one through
// the bare connection, a cascade, a whole table emptied, a rollback) has it read again, and
// the comparison of the two readings lists exactly what was written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "CompareFixture.h"
#include "data/compare/SettingViews.h"
#include "data/db/DbGlobals.h"

namespace {

void fn_Exec(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sql;
}

struct typWriteCase {
    const char* What;
    std::function<void()> Write;
    std::vector<std::string> Reached;  // tables read again
    std::vector<std::string> Shared;   // tables taken from the earlier reading
};

class RowsAgainTest : public CompareTest {
  protected:
    void SetUp() override {
        CompareTest::SetUp();
        ASSERT_EQ(g_ProjectDb.OpenDB(SampleCopy("a.md2")), kTrue);
    }
    void TearDown() override {
        g_ProjectDb.CloseDB();
        CompareTest::TearDown();
    }
};

const char* const kTables[] = {"kz_tbl", "kzslot_tbl", "timerevent_tbl", "amp_tbl"};

}  // namespace

TEST_F(RowsAgainTest, OnlyTheTablesAWriteReachedAreReadAgain) {
    const std::vector<typWriteCase> cases = {
        {"nothing written", [] {}, {}, {"kz_tbl", "kzslot_tbl", "timerevent_tbl", "amp_tbl"}},
        {"a slot renamed by the program",
         [] { g_ProjectDb.UpdateDB("kzslot_tbl", "Name='BGM 2'", "KZId=1 AND KZSlotNo=4"); },
         {"kzslot_tbl"},
         {"kz_tbl", "timerevent_tbl", "amp_tbl"}},
        {"a slot renamed through the bare connection",
         [] { fn_Exec("UPDATE kzslot_tbl SET Name='BGM 2' WHERE KZId=1 AND KZSlotNo=4"); },
         {"kzslot_tbl"},
         {"kz_tbl", "timerevent_tbl", "amp_tbl"}},
        {"a KZ unit deleted, its slots and timer events with it through the cascade",
         [] { fn_Exec("DELETE FROM kz_tbl WHERE KZId=7"); },
         {"kz_tbl", "kzslot_tbl", "timerevent_tbl"},
         {}},
        {"a whole table emptied",
         [] { g_ProjectDb.DeleteDB("amp_tbl", ""); },
         {"kz_tbl", "kzslot_tbl", "timerevent_tbl", "amp_tbl"},
         {}},
    };
    for (const typWriteCase& c : cases) {
        SCOPED_TRACE(c.What);
        clsProjectRows before(g_ProjectDb);
        for (const char* table : kTables) {
            before.Table(table);
        }
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        c.Write();
        clsProjectRows now(g_ProjectDb, &before);
        for (const std::string& table : c.Reached) {
            EXPECT_NE(&now.Table(table), &before.Table(table)) << table;
        }
        for (const std::string& table : c.Shared) {
            EXPECT_EQ(&now.Table(table), &before.Table(table)) << table;
        }
        ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
        // Undone: every table may have changed back, and is read again.
        clsProjectRows after(g_ProjectDb, &now);
        for (const char* table : kTables) {
            EXPECT_NE(&after.Table(table), &now.Table(table)) << table;
        }
        EXPECT_TRUE(gfn_CompareRows(before, after, gfn_SettingViews()).empty());
    }
}

TEST_F(RowsAgainTest, TheComparisonOfTwoReadingsListsWhatWasWrittenAndAnEditStaysItsOwn) {
    clsProjectRows before(g_ProjectDb);
    for (const typTableDef& def : gfn_ProjectTables()) {
        before.Table(def.Name);
    }
    fn_Exec("UPDATE kz_tbl SET Name='Hall' WHERE KZId=2");
    clsProjectRows now(g_ProjectDb, &before);
    const std::vector<typSettingDiff> diffs = gfn_CompareRows(before, now, gfn_SettingViews());
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].Table, "kz_tbl");
    EXPECT_EQ(diffs[0].ValueB, "Hall");

    // A reading's rows changed in memory are its own: the reading it shares them with keeps
    // what the file holds.
    typRowSet& slots = now.Edit("kzslot_tbl");
    const int at = slots.Index("Name");
    ASSERT_GE(at, 0);
    slots.Rows[0][static_cast<size_t>(at)].SetText("Edited", 6);
    EXPECT_NE(before.Table("kzslot_tbl").Rows[0][static_cast<size_t>(at)].AsTextOrEmpty(),
              "Edited");
}

// Readings of another connection, or of a bare one, share nothing.
TEST_F(RowsAgainTest, ABareReadingIsNeverShared) {
    clsProjectRows bare(g_ProjectDb.Handle());
    const typRowSet& kz = bare.Table("kz_tbl");
    clsProjectRows marked(g_ProjectDb, &bare);
    EXPECT_NE(&marked.Table("kz_tbl"), &kz);
}
