// The rows the table engine has read or written are kept as stored, and an update of a kept row
// writes only the columns that differ, nothing when none does: every edit leaves the file cell
// by cell, and the writers' results and the rows they reach, as the whole-row write does, also
// when the rows changed behind the keeper's back after they were kept.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "TableTest.h"
#include "data/db/KeptRows.h"
#include "data/tables/KzTables.h"
#include "data/tables/LogTable.h"
#include "data/tables/PriEvMsgTables.h"
#include "data/tables/SfTables.h"
#include "data/tables/TableFrame.h"

namespace {

int NoteUpdates(unsigned, void* updates, void*, void* sql) {
    const std::string text = static_cast<const char*>(sql);
    if (text.starts_with("UPDATE")) {
        static_cast<std::vector<std::string>*>(updates)->push_back(text);
    }
    return 0;
}

// The writers an edit uses: the table functions, or the whole set list as every update was
// written before rows were kept.
struct typWriters {
    std::function<int16_t(const typKz&)> Kz;
    std::function<int16_t(const typKzSlot&)> Slot;
    std::function<int16_t(const typPri&)> Pri;
    std::function<int16_t(const typSf&)> Sf;
};

// The whole set list of a row, written by its key as every update was before rows were kept.
template <class R, const clsTableDesc<R>& (*Desc)()>
int16_t Whole(const R& rec) {
    return g_ProjectDb.UpdateShape(Desc().Table(), Desc().SetList(rec), Desc().KeyCondition(rec));
}

class KeptRowsTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        for (int kz = 1; kz <= 2; ++kz) {
            typKz unit;
            unit.KZId = kz;
            unit.Name = "KZ-" + std::to_string(kz);
            unit.InitVol[3] = 5;
            ASSERT_EQ(gfn_KzAddRs(unit), 0);
        }
        typKzSlot slot;
        slot.KZId = 1;
        slot.KZSlotNo = 1;
        slot.Name = "Slot";
        ASSERT_EQ(gfn_KzSlotAddRs(slot), 0);
        // Two SF units on KZ unit 1: their KZ unit is a relation the engine enforces.
        for (int sf = 1; sf <= 2; ++sf) {
            typSf unit;
            unit.SFId = sf;
            unit.KZId = 1;
            unit.Name = "SF-" + std::to_string(sf);
            ASSERT_EQ(gfn_SFAddRs(unit), 0);
        }
        // A table in no relation, which the engine would empty at once.
        for (int rm = 1; rm <= 2; ++rm) {
            ASSERT_EQ(gfn_PriAddRs(typPri{1, 1, rm, 0, 0, 100 + rm, 0}), 0);
        }
        g_ProjectDb.KeptRows().DropAll();  // each case keeps what it reads itself
    }
    void TearDown() override {
        if (g_ProjectDb.Handle() != nullptr) {
            sqlite3_trace_v2(g_ProjectDb.Handle(), 0, nullptr, nullptr);
        }
        TableTest::TearDown();
    }

  public:
    static typKz Unit(int kz) {
        std::vector<typKz> rows;
        gfn_KZSelectRs(kz, rows);
        return rows.empty() ? typKz{} : rows.front();
    }
    static typKzSlot SlotOf(int kz) {
        std::vector<typKzSlot> rows;
        gfn_KzSlotSelectRs(kz, 1, rows);
        return rows.empty() ? typKzSlot{} : rows.front();
    }
    static typPri PriOf(int rm) {
        std::vector<typPri> rows;
        gfn_PriSelectRs(1, 1, rm, 0, rows);
        return rows.empty() ? typPri{} : rows.front();
    }
    static typSf SfOf(int sf) {
        std::vector<typSf> rows;
        gfn_SFSelectRs(sf, rows, 0);
        return rows.empty() ? typSf{} : rows.front();
    }
    static typKz Renamed(typKz u, const std::string& name) {
        u.Name = name;
        return u;
    }

    // Every cell of the unit and slot tables with its storage class, in row order.
    static std::vector<std::string> Cells() {
        std::vector<std::string> cells;
        for (const char* table : {"kz_tbl", "kzslot_tbl", "pri_tbl", "sf_tbl"}) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(g_ProjectDb.Handle(),
                               (std::string("SELECT * FROM ") + table + " ORDER BY rowid").c_str(),
                               -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    cells.push_back(std::to_string(sqlite3_column_type(st, c)) + ":" +
                                    (text != nullptr ? text : ""));
                }
            }
            sqlite3_finalize(st);
        }
        return cells;
    }

    // The file, the writers' results and the rows they reached after an edit, undone after.
    struct typOutcome {
        std::vector<std::string> Cells;
        std::vector<int16_t> Results;
        std::vector<int64_t> Reached;
    };
    using typEdit = std::function<void(const typWriters&)>;
    // A writer that notes its result and the rows it reached in out.
    template <class R>
    static std::function<int16_t(const R&)> Noting(const std::function<int16_t(const R&)>& write,
                                                   typOutcome& out) {
        return [&write, &out](const R& rec) {
            const int64_t before = g_ProjectDb.RowsReached();
            out.Results.push_back(write(rec));
            out.Reached.push_back(g_ProjectDb.RowsReached() - before);
            return out.Results.back();
        };
    }
    static typOutcome Run(const typEdit& edit, const typWriters& writers) {
        typOutcome out;
        const typWriters counted{Noting(writers.Kz, out), Noting(writers.Slot, out),
                                 Noting(writers.Pri, out), Noting(writers.Sf, out)};
        Raw("SAVEPOINT probe");
        edit(counted);
        out.Cells = Cells();
        Raw("ROLLBACK TO probe");
        Raw("RELEASE probe");
        g_ProjectDb.KeptRows().DropAll();
        return out;
    }

    struct typCase {
        const char* What;
        typEdit Edit;
    };
    static void ExpectAsWholeRows(const std::vector<typCase>& cases) {
        for (const typCase& c : cases) {
            const typOutcome whole =
                Run(c.Edit, {Whole<typKz, gfn_KzDesc>, Whole<typKzSlot, gfn_KzSlotDesc>,
                             Whole<typPri, gfn_PriDesc>, Whole<typSf, gfn_SfDesc>});
            const typOutcome kept =
                Run(c.Edit, {gfn_KZUpDateRs, gfn_KzSlotUpDateRs, gfn_PriUpDateRs, gfn_SFUpDateRs});
            EXPECT_EQ(kept.Cells, whole.Cells) << c.What;
            EXPECT_EQ(kept.Results, whole.Results) << c.What;
            EXPECT_EQ(kept.Reached, whole.Reached) << c.What;
        }
    }
};

TEST_F(KeptRowsTest, EditsLeaveTheFileAsTheWholeRowDoes) {
    ExpectAsWholeRows({
        {"the row as read", [](const typWriters& w) { w.Kz(Unit(1)); }},
        {"one column, then another, then back",
         [](const typWriters& w) {
             typKz u = Unit(1);
             u.EQOption = 1;
             w.Kz(u);
             u.LockOut = 3;
             w.Kz(u);
             u.EQOption = 0;
             w.Kz(u);
             w.Kz(u);
         }},
        {"a stored empty text, which the write makes Null",
         [](const typWriters& w) {
             Raw("UPDATE kz_tbl SET Name='' WHERE KZId=1");
             w.Kz(Unit(1));
         }},
        {"a text that differs only in letter case",
         [](const typWriters& w) { w.Kz(Renamed(Unit(2), "kz-2")); }},
        {"a row added, then updated",
         [](const typWriters& w) {
             typKz u;
             u.KZId = 3;
             u.Name = "KZ-3";
             gfn_KzAddRs(u);
             w.Kz(u);
             u.EVOption = 2;
             w.Kz(u);
         }},
        {"a row that is not there", [](const typWriters& w) { w.Kz(Renamed(typKz{9}, "x")); }},
        {"a value its column refuses, among values that change",
         [](const typWriters& w) {
             typKz u = Unit(1);
             u.EQOption = 1;
             u.Name = std::string(300, 'x');
             w.Kz(u);
             w.Kz(Unit(1));
         }},
        {"the same columns changed on two rows, then other columns on the first",
         [](const typWriters& w) {
             typKz one = Unit(1);
             typKz two = Unit(2);
             one.EQOption = 1;
             two.EQOption = 2;
             w.Kz(one);
             w.Kz(two);
             one.EQOption = 0;
             one.LockOut = 4;
             w.Kz(one);
         }},
        {"a unit moved to a KZ unit that is not there, with its name changed",
         [](const typWriters& w) {
             typSf unit = SfOf(1);
             unit.KZId = 9;
             unit.Name = "Moved";
             w.Sf(unit);
             w.Sf(SfOf(2));
             unit.KZId = 1;
             w.Sf(unit);
         }},
        {"a text with a NUL character where one is stored",
         [](const typWriters& w) {
             Raw("UPDATE kz_tbl SET Name=CAST(X'610062' AS TEXT) WHERE KZId=1");
             w.Kz(Unit(1));
         }},
        {"a table with a trigger",
         [](const typWriters& w) {
             Raw("CREATE TEMP TRIGGER kz_touch AFTER UPDATE ON kz_tbl WHEN NEW.KZId=1 BEGIN "
                 "UPDATE kz_tbl SET EVOption=EVOption+1 WHERE KZId=2; END");
             w.Kz(Unit(1));
             w.Kz(Unit(1));
             Raw("DROP TRIGGER kz_touch");
         }},
    });
}

TEST_F(KeptRowsTest, AChangeBehindTheKeepersBackIsNeverMissed) {
    // Each edit keeps rows, changes them another way, and writes the rows as they were kept:
    // a keeper that missed the change would leave them out.
    ExpectAsWholeRows({
        {"another statement's update",
         [](const typWriters& w) {
             const typKz u = Unit(1);
             ASSERT_EQ(g_ProjectDb.UpdateDB("kz_tbl", "Name='Other'", "KZId=1"), kDbDone);
             w.Kz(u);
         }},
        {"a cascade of a unit's new number",
         [](const typWriters& w) {
             const typKzSlot s = SlotOf(1);
             Raw("UPDATE kz_tbl SET KZId=5 WHERE KZId=1");
             w.Slot(s);
         }},
        {"a cascade of a unit's deletion",
         [](const typWriters& w) {
             const typKzSlot s = SlotOf(1);
             Raw("DELETE FROM kz_tbl WHERE KZId=1");
             w.Slot(s);
         }},
        {"the table emptied at once, then a row added",
         [](const typWriters& w) {
             const typPri two = PriOf(2);
             Raw("DELETE FROM pri_tbl");
             gfn_PriAddRs(typPri{1, 1, 1});
             w.Pri(two);
         }},
        {"a savepoint of the program undone",
         [](const typWriters& w) {
             clsTableTrans outer;
             {
                 clsTableTrans inner;
                 w.Kz(Renamed(Unit(1), "Inner"));
             }
             w.Kz(Renamed(Unit(2), "Outer"));
             w.Kz(Renamed(typKz{1}, "Inner"));
             ASSERT_TRUE(outer.Commit());
         }},
        {"a savepoint undone by a statement of its own",
         [](const typWriters& w) {
             Raw("SAVEPOINT sp");
             w.Kz(Renamed(Unit(1), "Inner"));
             Raw("ROLLBACK TO sp");
             Raw("RELEASE sp");
             w.Kz(Renamed(typKz{1}, "Inner"));
         }},
        {"the table dropped",
         [](const typWriters& w) {
             const typPri two = PriOf(2);
             Raw("DROP TABLE pri_tbl");
             w.Pri(two);
         }},
        {"the table renamed and another made in its place",
         [](const typWriters& w) {
             const std::string sql = Value("sql", "sqlite_master", "name='pri_tbl'");
             const typPri two = PriOf(2);
             Raw("ALTER TABLE pri_tbl RENAME TO pri_old");
             Raw(sql);
             gfn_PriAddRs(typPri{1, 1, 1});
             w.Pri(two);
         }},
    });
}

// Whether the engine empties table at once (its truncation) for a DELETE without a condition,
// as the connection's notices let it.
bool EmptiedAtOnce(const std::string& table) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = "EXPLAIN DELETE FROM " + table;
    EXPECT_EQ(sqlite3_prepare_v2(g_ProjectDb.Handle(), sql.c_str(), -1, &st, nullptr), SQLITE_OK);
    bool clear = false;
    while (st != nullptr && sqlite3_step(st) == SQLITE_ROW) {
        clear = clear ||
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) == "Clear";
    }
    sqlite3_finalize(st);
    return clear;
}

// A kept table is emptied row by row, so that the keeper hears of every row; the history log,
// whose rows are never kept, at once.
TEST_F(KeptRowsTest, OnlyATableNeverKeptIsEmptiedAtOnce) {
    (void)gfn_LogDesc();
    (void)Unit(1);  // a row kept: the connection names every change from now on
    EXPECT_FALSE(EmptiedAtOnce("kz_tbl"));
    EXPECT_FALSE(EmptiedAtOnce("pri_tbl"));
    EXPECT_TRUE(EmptiedAtOnce("log_tbl"));
    EXPECT_TRUE(EmptiedAtOnce("LOG_TBL"));
}

// The whole transaction undone cannot run inside the probe's savepoint.
TEST_F(KeptRowsTest, TheTransactionUndoneTakesBackWhatWasKept) {
    Raw("BEGIN");
    ASSERT_EQ(gfn_KZUpDateRs(Renamed(Unit(1), "Gone")), 0);
    Raw("ROLLBACK");
    ASSERT_EQ(gfn_KZUpDateRs(Renamed(typKz{1}, "Gone")), 0);
    EXPECT_EQ(Value("Name", "kz_tbl", "KZId=1"), "Gone");
}

TEST_F(KeptRowsTest, OnlyTheColumnsThatDifferAreWrittenAndAnUnchangedRowIsReached) {
    std::vector<std::string> updates;
    typKz u = Unit(1);
    sqlite3_trace_v2(g_ProjectDb.Handle(), SQLITE_TRACE_STMT, NoteUpdates, &updates);
    const int64_t reached = g_ProjectDb.RowsReached();
    EXPECT_EQ(gfn_KZUpDateRs(u), 0);
    EXPECT_TRUE(updates.empty());
    // The upload checks that each write reached its row.
    EXPECT_EQ(g_ProjectDb.RowsReached(), reached + 1);

    u.EQOption = 1;
    u.InitVol[0] = 7;
    EXPECT_EQ(gfn_KZUpDateRs(u), 0);
    EXPECT_EQ(updates,
              std::vector<std::string>{"UPDATE kz_tbl SET EQOption=?,InitVol1=? WHERE KZId=? "});
    EXPECT_EQ(Unit(1), u);

    // A row that is not there is not reached.
    const int64_t before = g_ProjectDb.RowsReached();
    EXPECT_EQ(gfn_KZUpDateRs(Renamed(typKz{9}, "KZ-1")), 0);
    EXPECT_EQ(g_ProjectDb.RowsReached(), before);
}

TEST_F(KeptRowsTest, NothingKeptOutlivesTheConnectionAndNoOtherOneWritesTheFile) {
    const typKz u = Unit(1);
    ASSERT_GT(g_ProjectDb.KeptRows().Size(), 0U);
    const std::string file = g_ProjectDb.FileName();

    // The file is held exclusively: another connection can neither read nor write it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    EXPECT_NE(sqlite3_exec(other, "UPDATE kz_tbl SET Name='Other' WHERE KZId=1", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);

    ASSERT_EQ(g_ProjectDb.CloseDB(), kTrue);
    EXPECT_EQ(g_ProjectDb.KeptRows().Size(), 0U);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE kz_tbl SET Name='Other' WHERE KZId=1", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    ASSERT_EQ(g_ProjectDb.OpenDB(file), kTrue);
    EXPECT_EQ(gfn_KZUpDateRs(u), 0);
    EXPECT_EQ(Value("Name", "kz_tbl", "KZId=1"), "KZ-1");
}

}  // namespace
