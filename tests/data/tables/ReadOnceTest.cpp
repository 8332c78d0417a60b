// Reads kept for the length of an operation: a select run again in the scope runs no
// statement, and each way the rows can change on the connection makes the next select read
// them afresh, so a kept read never differs from a fresh one.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "TableTest.h"
#include "data/db/ReadOnce.h"
#include "data/tables/KzTables.h"
#include "data/tables/LogTable.h"
#include "data/tables/TableFrame.h"

namespace {

int CountSelects(unsigned, void* counter, void*, void* sql) {
    if (std::string(static_cast<const char*>(sql)).starts_with("SELECT")) {
        ++*static_cast<int*>(counter);
    }
    return 0;
}

class ReadOnceTest : public TableTest {
  public:
    // A whole unit row, as the program writes it.
    static void AddUnit(int kz) {
        typKz unit;
        unit.KZId = kz;
        unit.Name = "KZ-" + std::to_string(kz);
        ASSERT_EQ(gfn_KzAddRs(unit), 0);
    }

  protected:
    void SetUp() override {
        TableTest::SetUp();
        AddUnit(1);
        AddUnit(2);
        sqlite3_trace_v2(g_ProjectDb.Handle(), SQLITE_TRACE_STMT, CountSelects, &m_Selects);
    }
    void TearDown() override {
        if (g_ProjectDb.Handle() != nullptr) {
            sqlite3_trace_v2(g_ProjectDb.Handle(), 0, nullptr, nullptr);
        }
        TableTest::TearDown();
    }

    // The unit names as the table function reads them, and how many selects ran for it.
    std::vector<std::string> Names(int* selects = nullptr) {
        const int before = m_Selects;
        std::vector<typKz> rows;
        gfn_KZSelectRs(0, rows);
        if (selects != nullptr) {
            *selects = m_Selects - before;
        }
        std::vector<std::string> names;
        for (const typKz& r : rows) {
            names.push_back(std::to_string(r.KZId) + ":" + r.Name);
        }
        return names;
    }
    std::vector<std::string> FreshNames() {
        std::vector<std::string> names;
        for (const auto& row : Query("KZId,Name", "kz_tbl", "", "KZId")) {
            names.push_back(row[0] + ":" + row[1]);
        }
        return names;
    }

    int m_Selects = 0;
};

TEST_F(ReadOnceTest, ASelectRunsOnceInTheScopeAndAfreshAfterIt) {
    int selects = 0;
    {
        const clsReadOnce once(g_ProjectDb);
        EXPECT_EQ(Names(&selects), FreshNames());
        EXPECT_EQ(selects, 1);
        EXPECT_EQ(Names(&selects), FreshNames());
        EXPECT_EQ(selects, 0) << "kept";
        std::vector<typKz> one;
        EXPECT_EQ(gfn_KZSelectRs(2, one), 1);
        EXPECT_EQ(one.size(), 1U) << "another condition is another select";
        {
            const clsReadOnce inner(g_ProjectDb);
            Names(&selects);
            EXPECT_EQ(selects, 0) << "an inner scope shares the outer one's reads";
        }
        Names(&selects);
        EXPECT_EQ(selects, 0) << "the inner scope's end drops nothing";
    }
    Names(&selects);
    EXPECT_EQ(selects, 1) << "the scope's end drops every kept read";
    Names(&selects);
    EXPECT_EQ(selects, 1) << "nothing is kept outside a scope";
}

TEST_F(ReadOnceTest, NoRowsAreKeptWithTheirShape) {
    const clsReadOnce once(g_ProjectDb);
    std::vector<typKzSlot> slots;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(gfn_KzSlotSelectRs(5, 0, slots), 0);
        EXPECT_TRUE(slots.empty());
    }
}

struct typChangeCase {
    const char* What;
    std::function<void(ReadOnceTest&)> Change;
};

TEST_F(ReadOnceTest, EveryChangeOfTheRowsMakesTheNextSelectReadThemAfresh) {
    const typChangeCase cases[] = {
        {"an update by the program",
         [](ReadOnceTest&) {
             typKz kz;
             kz.KZId = 2;
             kz.Name = "Renamed";
             ASSERT_EQ(gfn_KZUpDateRs(kz), 0);
         }},
        {"an insert", [](ReadOnceTest&) { AddUnit(3); }},
        {"a delete", [](ReadOnceTest&) { Raw("DELETE FROM kz_tbl WHERE KZId=2"); }},
        {"the table emptied at once", [](ReadOnceTest&) { Raw("DELETE FROM kz_tbl"); }},
        {"a savepoint undone",
         [](ReadOnceTest&) {
             clsTableTrans outer;
             {
                 clsTableTrans inner;
                 Raw("UPDATE kz_tbl SET Name='Gone' WHERE KZId=1");
                 std::vector<typKz> rows;
                 gfn_KZSelectRs(0, rows);  // keeps the row the rollback then takes back
             }
             ASSERT_TRUE(outer.Commit());
         }},
        {"the transaction undone",
         [](ReadOnceTest&) {
             Raw("BEGIN");
             Raw("UPDATE kz_tbl SET Name='Gone' WHERE KZId=1");
             std::vector<typKz> rows;
             gfn_KZSelectRs(0, rows);
             Raw("ROLLBACK");
         }},
    };
    for (const auto& c : cases) {
        Raw("DELETE FROM kz_tbl");
        AddUnit(1);
        AddUnit(2);
        const clsReadOnce once(g_ProjectDb);
        Names();
        c.Change(*this);
        EXPECT_EQ(Names(), FreshNames()) << c.What;
    }
}

TEST_F(ReadOnceTest, ACascadeDropsTheReadsOfTheRowsItReaches) {
    typKzSlot slot;
    slot.KZId = 1;
    slot.KZSlotNo = 1;
    slot.Name = "Slot";
    ASSERT_EQ(gfn_KzSlotAddRs(slot), 0);
    const clsReadOnce once(g_ProjectDb);
    std::vector<typKzSlot> slots;
    ASSERT_EQ(gfn_KzSlotSelectRs(1, 0, slots), 1);
    Raw("DELETE FROM kz_tbl WHERE KZId=1");
    EXPECT_EQ(gfn_KzSlotSelectRs(1, 0, slots), 0);
    EXPECT_TRUE(slots.empty());
}

// A refused write is named by the engine but never counted, and a table emptied at once is
// counted but never named: neither may hide the other.
TEST_F(ReadOnceTest, ARefusedWriteDoesNotHideATableEmptiedAtOnce) {
    AddKzSlot(1, 1);
    for (int id = 1; id <= 2; ++id) {
        typLog log;
        log.Id = id;
        ASSERT_EQ(gfn_LogAddRs(log), 0);
    }
    clsTableTrans trans;
    const clsReadOnce once(g_ProjectDb);
    std::vector<typLog> logs;
    ASSERT_EQ(gfn_LogSelectRs(logs, ""), 2);
    // The slot moved to a unit that does not exist: refused, and the file is unchanged.
    ASSERT_EQ(g_ProjectDb.UpdateDB("kzslot_tbl", "KZId=9", "KZId=1"), kDbDone);
    ASSERT_EQ(Count("kzslot_tbl", "KZId=1"), 1);
    ASSERT_EQ(gfn_LogDeleteRs(), 0);
    EXPECT_EQ(gfn_LogSelectRs(logs, ""), -1) << "no rows";
    EXPECT_TRUE(logs.empty());
}

TEST_F(ReadOnceTest, TheProjectClosingEndsTheScopeWithoutTouchingIt) {
    const std::string file = g_ProjectDb.FileName();
    const clsReadOnce once(g_ProjectDb);
    Names();
    g_ProjectDb.CloseDB();
    EXPECT_FALSE(clsReadOnce::Serves(g_ProjectDb.Handle()));

    // The file open again while the old scope lasts: nothing of the old connection is handed
    // to the new one, and a scope of its own keeps and drops its reads as any scope does.
    ASSERT_EQ(g_ProjectDb.OpenDB(file), kTrue);
    sqlite3_trace_v2(g_ProjectDb.Handle(), SQLITE_TRACE_STMT, CountSelects, &m_Selects);
    Raw("UPDATE kz_tbl SET Name='Renamed' WHERE KZId=1");
    EXPECT_EQ(Names(), FreshNames());
    const clsReadOnce again(g_ProjectDb);
    int selects = 0;
    EXPECT_EQ(Names(&selects), FreshNames());
    Names(&selects);
    EXPECT_EQ(selects, 0) << "kept";
    Raw("UPDATE kz_tbl SET Name='Again' WHERE KZId=2");
    EXPECT_EQ(Names(), FreshNames());
}

}  // namespace
