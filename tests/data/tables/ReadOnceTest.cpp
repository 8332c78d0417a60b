// Reads kept for the length of an operation: a select run again in the scope runs no
// statement, and each way the rows can change on the connection makes the next select read
// them afresh, so a kept read never differs from a fresh one. An update of fixed values run
// again on its unchanged table is kept the same way.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "TableTest.h"
#include "data/db/ReadOnce.h"
#include "data/model/CompoundEdit.h"
#include "data/tables/KzTables.h"
#include "data/tables/LogTable.h"
#include "data/tables/TableFrame.h"

namespace {

struct typStatementCounts {
    int Selects = 0;
    int Updates = 0;  // with values bound, as the engine runs them (the tests' own have none)
};

int CountStatements(unsigned, void* counts, void*, void* sql) {
    const std::string text = static_cast<const char*>(sql);
    auto* c = static_cast<typStatementCounts*>(counts);
    c->Selects += text.starts_with("SELECT") ? 1 : 0;
    c->Updates += text.starts_with("UPDATE") && text.find('?') != std::string::npos ? 1 : 0;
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
        sqlite3_trace_v2(g_ProjectDb.Handle(), SQLITE_TRACE_STMT, CountStatements, &m_Counts);
    }
    void TearDown() override {
        if (g_ProjectDb.Handle() != nullptr) {
            sqlite3_trace_v2(g_ProjectDb.Handle(), 0, nullptr, nullptr);
        }
        TableTest::TearDown();
    }

    // The unit names as the table function reads them, and how many selects ran for it.
    std::vector<std::string> Names(int* selects = nullptr) {
        const int before = m_Counts.Selects;
        std::vector<typKz> rows;
        gfn_KZSelectRs(0, rows);
        if (selects != nullptr) {
            *selects = m_Counts.Selects - before;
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

    typStatementCounts m_Counts;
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
        // Rows of the table named while none of its reads is kept, then a read kept.
        Raw("UPDATE kz_tbl SET EQOption=EQOption");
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

// An update that sets fixed values on the rows a plain condition picks, run again in the scope
// on its table unchanged, runs no statement and reaches the rows it reached. Anything that can
// make the repeat change a row runs it again.
TEST_F(ReadOnceTest, AFixedUpdateRunAgainOnItsUnchangedTableRunsNoStatement) {
    struct typCase {
        const char* What;
        std::string Set;
        std::string Where;
        std::function<void()> Before;
        std::function<void()> Between;
        int Runs;
        int EQOption;  // of both units after the two updates
    };
    const auto none = [] {};
    const typCase cases[] = {
        {"nothing between", "EQOption=3", "KZId>=1 and KZId<=2", none, none, 1, 3},
        {"another table changed between", "EQOption=3", "KZId>=1 and KZId<=2", none,
         [] { AddKzSlot(1, 1); }, 1, 3},
        {"a row of its table changed between", "EQOption=3", "KZId>=1 and KZId<=2", none,
         [] { Raw("UPDATE kz_tbl SET EQOption=7 WHERE KZId=2"); }, 2, 3},
        {"the first update undone", "EQOption=3", "KZId>=1 and KZId<=2",
         [] { Raw("SAVEPOINT first"); }, [] { Raw("ROLLBACK TO first"); }, 2, 3},
        {"a value computed from the row", "EQOption=EQOption+1", "KZId>=1 and KZId<=2", none, none,
         2, 2},
        {"a condition that reads another table, changed between", "EQOption=3",
         "KZId IN (SELECT KZId FROM kzslot_tbl) or KZId=2", none, [] { AddKzSlot(1, 1); }, 2, 3},
    };
    for (const typCase& c : cases) {
        Raw("DELETE FROM kz_tbl");
        AddUnit(1);
        AddUnit(2);
        Raw("SAVEPOINT outer");
        {
            const clsReadOnce once(g_ProjectDb);
            const int updates = m_Counts.Updates;
            c.Before();
            int64_t reached = g_ProjectDb.RowsReached();
            EXPECT_EQ(g_ProjectDb.UpdateDB("kz_tbl", c.Set, c.Where), kDbDone) << c.What;
            const int64_t first = g_ProjectDb.RowsReached() - reached;
            c.Between();
            reached = g_ProjectDb.RowsReached();
            EXPECT_EQ(g_ProjectDb.UpdateDB("kz_tbl", c.Set, c.Where), kDbDone) << c.What;
            if (c.Runs == 1) {
                // The repeat kept reaches the rows the first run reached.
                EXPECT_EQ(g_ProjectDb.RowsReached() - reached, first) << c.What;
            }
            EXPECT_EQ(m_Counts.Updates - updates, c.Runs) << c.What;
            EXPECT_EQ(Query("EQOption", "kz_tbl", "", "KZId"),
                      (std::vector<std::vector<std::string>>{{std::to_string(c.EQOption)},
                                                             {std::to_string(c.EQOption)}}))
                << c.What;
        }
        Raw("ROLLBACK TO outer");
        Raw("RELEASE outer");
    }
    // Outside a scope every update runs.
    const int updates = m_Counts.Updates;
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(g_ProjectDb.UpdateDB("kz_tbl", "EQOption=3", "KZId=1"), kDbDone);
    }
    EXPECT_EQ(m_Counts.Updates - updates, 2);
}

// A fixed update whose condition no index serves and that picks no row runs no statement; once
// a row comes to meet the condition, by any change, the update runs and changes it.
TEST_F(ReadOnceTest, AFixedUpdateThatPicksNoRowRunsNoStatement) {
    const clsReadOnce once(g_ProjectDb);
    const int updates = m_Counts.Updates;
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(g_ProjectDb.UpdateDB("kz_tbl", "EQOption=3", "LockOut=1"), kDbDone);
    }
    EXPECT_EQ(m_Counts.Updates - updates, 0);
    Raw("UPDATE kz_tbl SET LockOut=1 WHERE KZId=2");
    EXPECT_EQ(g_ProjectDb.UpdateDB("kz_tbl", "EQOption=3", "LockOut=1"), kDbDone);
    EXPECT_EQ(m_Counts.Updates - updates, 1);
    EXPECT_EQ(Query("EQOption", "kz_tbl", "", "KZId"),
              (std::vector<std::vector<std::string>>{{"0"}, {"3"}}));
}

// Whether a row exists, asked again in the scope, runs no select while its table is unchanged.
TEST_F(ReadOnceTest, ARowsExistenceIsAskedOnceWhileItsTableIsUnchanged) {
    const clsReadOnce once(g_ProjectDb);
    const int selects = m_Counts.Selects;
    EXPECT_EQ(gfn_RowExists("kz_tbl", "KZId=3"), kDbNoRows);
    EXPECT_EQ(gfn_RowExists("kz_tbl", "KZId=3"), kDbNoRows);
    EXPECT_EQ(m_Counts.Selects - selects, 1);
    AddUnit(3);
    EXPECT_EQ(gfn_RowExists("kz_tbl", "KZId=3"), kDbDone);
    EXPECT_EQ(m_Counts.Selects - selects, 2);
    // A condition that reads another table is asked every time.
    const std::string other = "KZId IN (SELECT KZId FROM kzslot_tbl)";
    EXPECT_EQ(gfn_RowExists("kz_tbl", other), kDbNoRows);
    AddKzSlot(1, 1);
    EXPECT_EQ(gfn_RowExists("kz_tbl", other), kDbDone);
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
    sqlite3_trace_v2(g_ProjectDb.Handle(), SQLITE_TRACE_STMT, CountStatements, &m_Counts);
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
