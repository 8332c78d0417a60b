// The database class: result codes of every operation, the progress step and upload flag
// after writes, and the behaviour of keys and relations that the program relies on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "platform/RuntimeFault.h"
#include "support/DataTest.h"

namespace {

class DataBaseTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        Path = Folder.File("project.md2");
        ASSERT_EQ(Db.CreateDB(Path, "", "66"), kTrue);
    }
    void TearDown() override {
        Db.CloseDB();
        DataTest::TearDown();
    }

    // unit(Id LONG, Name TEXT(10)) keyed by Id; slot(UnitId, SlotNo, Kind BYTE) keyed by both;
    // slot.UnitId -> unit.Id enforced with cascades when asked.
    void MakeUnitAndSlot(int32_t attributes) {
        ASSERT_EQ(Db.CreateTable("unit_tbl"), kTrue);
        ASSERT_EQ(Db.CreateField("unit_tbl", {"Id", "Name"}, {kFldLong, kFldText}, {0, 10}, 2),
                  kTrue);
        ASSERT_EQ(Db.SetKey("unit_tbl", {"Id"}, {-1}, {-1}, 1, "Unit_Index"), kTrue);
        ASSERT_EQ(Db.CreateTable("slot_tbl"), kTrue);
        ASSERT_EQ(Db.CreateField("slot_tbl", {"UnitId", "SlotNo", "Kind"},
                                 {kFldLong, kFldLong, kFldByte}, {0, 0, 0}, 3),
                  kTrue);
        ASSERT_EQ(Db.SetKey("slot_tbl", {"UnitId", "SlotNo"}, {-1, -1}, {-1, -1}, 2, "Slot_Index"),
                  kTrue);
        ASSERT_EQ(Db.SetRelation({"unit_tbl"}, {"Id"}, {"slot_tbl"}, {"UnitId"}, {"UnitSlot"},
                                 attributes, 1),
                  kTrue);
    }

    int64_t Count(const std::string& table, const std::string& where = "") {
        std::unique_ptr<clsRecordSet> rs;
        EXPECT_EQ(Db.SelectDB(rs, "count(*)", table, "", where, ""), kDbDone);
        return rs ? rs->Fields(0).AsLong() : -1;
    }

    std::string Path;
    clsDataBase Db;
};

TEST_F(DataBaseTest, SelectResultCodesAndRecordSet) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'Two')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,NULL)"), kDbDone);

    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(Db.SelectDB(rs, "Id,Name", "unit_tbl", "", "", ""), kDbDone);
    // Without an order the rows come back as stored.
    EXPECT_EQ(rs->Fields("id").AsLong(), 2);
    EXPECT_EQ(rs->Fields(1).AsText(), "Two");
    rs->MoveNext();
    EXPECT_TRUE(rs->Fields("Name").IsNull());
    EXPECT_EQ(rs->Fields("Name").AsTextOrEmpty(), "");
    EXPECT_THROW(rs->Fields("Name").AsText(), RuntimeFault);
    rs->MoveNext();
    EXPECT_TRUE(rs->IsEOF());

    EXPECT_EQ(Db.SelectDB(rs, "*", "unit_tbl", "", "Id = 9", ""), kDbNoRows);
    EXPECT_EQ(rs, nullptr);
    EXPECT_EQ(Db.SelectDB(rs, "*", "missing_tbl", "", "", ""), kDbFailure);
    EXPECT_EQ(rs, nullptr);
    EXPECT_EQ(Db.SelectDB(rs, "NoSuchColumn", "unit_tbl", "", "", ""), kDbFailure);
    EXPECT_TRUE(Presenter.Boxes.empty());

    // A join written as a table and an ON clause, with a condition and an order.
    ASSERT_EQ(Db.InsertDB("slot_tbl", "", "(2,1,7)"), kDbDone);
    ASSERT_EQ(Db.SelectDB(rs, "unit_tbl.Name,slot_tbl.Kind", "unit_tbl",
                          "slot_tbl ON unit_tbl.Id = slot_tbl.UnitId", "slot_tbl.SlotNo = 1",
                          "unit_tbl.Id"),
              kDbDone);
    EXPECT_EQ(rs->Fields("Name").AsText(), "Two");
    EXPECT_EQ(rs->Fields("Kind").AsByte(), 7);
}

// The reader that goes through the rows once gets each row in a record set that is refilled
// in place: a cell that held a long text, then a Null, then a short text holds only the
// current row's value. A reader's failure leaves no statement running on the table.
TEST_F(DataBaseTest, SelectEachRefillsOneRowAndStopsCleanlyOnAReadersFailure) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(3,'Ten chars!')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,NULL)"), kDbDone);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'B')"), kDbDone);
    std::vector<std::string> seen;
    auto note = [&](const clsRecordSet& rs) {
        seen.push_back(std::to_string(rs.Fields(0).AsLong()) + ":" +
                       (rs.Fields("Name").IsNull() ? "null" : rs.Fields("Name").AsText()));
    };
    EXPECT_EQ(Db.SelectEach("Id,Name", "unit_tbl", "", "", note), kDbDone);
    EXPECT_EQ(seen, (std::vector<std::string>{"3:Ten chars!", "1:null", "2:B"}));
    seen.clear();
    EXPECT_EQ(Db.SelectEach("Id,Name", "unit_tbl", "Id>=2", "Id", note), kDbDone);
    EXPECT_EQ(seen, (std::vector<std::string>{"2:B", "3:Ten chars!"}));
    EXPECT_EQ(Db.SelectEach("*", "unit_tbl", "Id=9", "", note), kDbNoRows);
    EXPECT_EQ(Db.SelectEach("*", "missing_tbl", "", "", note), kDbFailure);

    EXPECT_THROW(
        Db.SelectEach("*", "unit_tbl", "", "",
                      [](const clsRecordSet&) { throw RuntimeFault(kFaultOverflow, "Overflow"); }),
        RuntimeFault);
    // A statement still running on the table would lock it against dropping.
    EXPECT_EQ(Db.DropTable("slot_tbl"), kDbDone);
    EXPECT_EQ(Db.DropTable("unit_tbl"), kDbDone);
}

// A reader that closes the database, opens a file or creates one while the rows are handed to
// it is refused: the statement the read steps stays alive and every row still comes. Each
// refusal is a failure with its reason, and an open or create says so in its box.
TEST_F(DataBaseTest, NoCloseOrOpenFromInsideARowByRowRead) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    for (const char* row : {"(1,'A')", "(2,'B')", "(3,'C')"}) {
        ASSERT_EQ(Db.InsertDB("unit_tbl", "", row), kDbDone);
    }
    clsDataBase other;
    ASSERT_EQ(other.CreateDB(Folder.File("other.md2"), "", ""), kTrue);
    ASSERT_EQ(other.CloseDB(), kTrue);
    const std::string reading = "A read of the open database is still in progress.";
    struct Case {
        const char* what;
        std::function<int16_t()> call;
        std::string box;
    };
    const Case cases[] = {
        {"close", [&] { return Db.CloseDB(); }, ""},
        {"open again", [&] { return Db.OpenDB(Path); },
         "The project file " + Path + " cannot be opened.\r" + reading},
        {"open another", [&] { return Db.OpenDB(Folder.File("other.md2")); },
         "The project file " + Folder.File("other.md2") + " cannot be opened.\r" + reading},
        {"create", [&] { return Db.CreateDB(Folder.File("new.md2"), "", ""); },
         "The file " + Folder.File("new.md2") + " cannot be created."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names;
        int16_t result = 0;
        EXPECT_EQ(Db.SelectEach("Id,Name", "unit_tbl", "", "Id",
                                [&](const clsRecordSet& rs) {
                                    if (names.empty()) {
                                        result = c.call();
                                    }
                                    names.push_back(rs.Fields("Name").AsText());
                                }),
                  kDbDone);
        EXPECT_EQ(result, kFalse);
        EXPECT_EQ(Db.LastError(), reading);
        EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(Db.FileName(), Path);
        ASSERT_EQ(Presenter.Boxes.size(), c.box.empty() ? 0U : 1U);
        if (!c.box.empty()) {
            EXPECT_EQ(Presenter.Boxes[0].Text, c.box);
        }
        Presenter.Boxes.clear();
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.File("new.md2")));
    // Once the read has ended, the database closes as ever.
    EXPECT_EQ(Db.CloseDB(), kTrue);
}

TEST_F(DataBaseTest, QueriesFailWithoutAnOpenDatabase) {
    clsDataBase closed;
    std::unique_ptr<clsRecordSet> rs;
    EXPECT_EQ(closed.SelectDB(rs, "1", "t", "", "", ""), kDbFailure);
    EXPECT_EQ(closed.InsertDB("t", "", "(1)"), kDbFailure);
    EXPECT_EQ(closed.DeleteDB("t", ""), kDbFailure);
    EXPECT_EQ(closed.UpdateDB("t", "a=1", "a=2"), kDbFailure);
    EXPECT_EQ(closed.DropTable("t"), kDbFailure);
    EXPECT_EQ(Progress.Steps, 0);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(DataBaseTest, SuccessfulWritesStepProgressAndCopyTheUploadFlag) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    g_NewUploadFile = 0;
    g_NewUploadFileKeep = -1;
    EXPECT_EQ(Db.InsertDB("unit_tbl", "Id,Name", "(1,'A')"), kDbDone);
    EXPECT_EQ(Progress.Steps, 1);
    EXPECT_EQ(Progress.LastOwner, 3);
    EXPECT_EQ(Progress.LastCaption, 0);
    EXPECT_EQ(g_NewUploadFile, -1);

    g_NewUploadFileKeep = 0;
    EXPECT_EQ(Db.UpdateDB("unit_tbl", "Name='B'", "Id=1"), kDbDone);
    EXPECT_EQ(g_NewUploadFile, 0);
    g_NewUploadFile = -1;
    EXPECT_EQ(Db.DeleteDB("unit_tbl", "Id=5"), kDbDone);  // matches nothing: no failure
    EXPECT_EQ(g_NewUploadFile, 0);
    EXPECT_EQ(Progress.Steps, 3);

    // Failures leave the flag and the progress alone.
    g_NewUploadFile = -1;
    EXPECT_EQ(Db.InsertDB("missing_tbl", "", "(1)"), kDbFailure);
    EXPECT_EQ(Db.UpdateDB("unit_tbl", "Name='C'", ""), kDbFailure);  // no condition: refused
    EXPECT_EQ(Db.DeleteDB("missing_tbl", ""), kDbFailure);
    EXPECT_EQ(Db.UpdateDB("unit_tbl", "Nope=1", "Id=1"), kDbFailure);
    EXPECT_EQ(g_NewUploadFile, -1);
    EXPECT_EQ(Progress.Steps, 3);
    EXPECT_EQ(Count("unit_tbl", "Name='B'"), 1);
    // Dropping a table is no write of rows: no step.
    EXPECT_EQ(Db.DropTable("slot_tbl"), kDbDone);
    EXPECT_EQ(Db.DropTable("slot_tbl"), kDbFailure);
    EXPECT_EQ(Progress.Steps, 3);
}

TEST_F(DataBaseTest, KeyAndRelationViolationsChangeNothingAndSucceed) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    g_NewUploadFileKeep = -1;
    // Duplicate key: success, progress and flag copy, the stored row unchanged.
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(1,'Other')"), kDbDone);
    EXPECT_EQ(g_NewUploadFile, -1);
    EXPECT_EQ(Progress.Steps, 2);
    EXPECT_EQ(Count("unit_tbl", "Name='A'"), 1);
    EXPECT_EQ(Count("unit_tbl"), 1);
    // A child without its parent is not stored.
    EXPECT_EQ(Db.InsertDB("slot_tbl", "", "(9,1,0)"), kDbDone);
    EXPECT_EQ(Count("slot_tbl"), 0);
    // An update onto an existing key changes nothing.
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'B')"), kDbDone);
    EXPECT_EQ(Db.UpdateDB("unit_tbl", "Id=1", "Id=2"), kDbDone);
    EXPECT_EQ(Count("unit_tbl", "Id=2 AND Name='B'"), 1);
}

TEST_F(DataBaseTest, ATextCarriesOneStatementOnly) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A'); DROP TABLE slot_tbl"), kDbFailure);
    EXPECT_EQ(Db.DeleteDB("unit_tbl", "Id=1; DELETE FROM slot_tbl"), kDbFailure);
    std::unique_ptr<clsRecordSet> rs;
    EXPECT_EQ(Db.SelectDB(rs, "*", "unit_tbl", "", "1=1; DROP TABLE slot_tbl", ""), kDbFailure);
    EXPECT_EQ(Count("unit_tbl"), 0);
    EXPECT_EQ(Count("slot_tbl"), 0);
    // A semicolon inside a text, or one closing the statement, is fine.
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(1,'a;b');"), kDbDone);
    EXPECT_EQ(Count("unit_tbl", "Name='a;b'"), 1);
}

TEST_F(DataBaseTest, ValuesOutsideTheirColumnsFail) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(2,'ElevenChars')"), kDbFailure);
    EXPECT_EQ(Db.InsertDB("slot_tbl", "", "(1,1,256)"), kDbFailure);
    EXPECT_EQ(Db.InsertDB("slot_tbl", "", "(1,1,-1)"), kDbFailure);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(2147483648,'A')"), kDbFailure);
    EXPECT_EQ(Db.InsertDB("slot_tbl", "", "(1,1,255)"), kDbDone);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(-2147483648,'TenCharsOK')"), kDbDone);
}

TEST_F(DataBaseTest, EnforcedRelationsCascadeAndUnenforcedOnesDoNot) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.CreateTable("name_tbl"), kTrue);
    ASSERT_EQ(Db.CreateField("name_tbl", {"UnitId", "Text"}, {kFldLong, kFldText}, {0, 20}, 2),
              kTrue);
    ASSERT_EQ(Db.SetRelation({"unit_tbl"}, {"Id"}, {"name_tbl"}, {"UnitId"}, {"UnitName"},
                             kRelNotEnforced, 1),
              kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("slot_tbl", "", "(1,1,0)"), kDbDone);
    ASSERT_EQ(Db.InsertDB("slot_tbl", "", "(1,2,0)"), kDbDone);
    ASSERT_EQ(Db.InsertDB("name_tbl", "", "(1,'x')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("name_tbl", "", "(7,'orphan allowed')"), kDbDone);

    ASSERT_EQ(Db.UpdateDB("unit_tbl", "Id=3", "Id=1"), kDbDone);
    EXPECT_EQ(Count("slot_tbl", "UnitId=3"), 2);
    EXPECT_EQ(Count("name_tbl", "UnitId=1"), 1);

    ASSERT_EQ(Db.DeleteDB("unit_tbl", "Id=3"), kDbDone);
    EXPECT_EQ(Count("slot_tbl"), 0);
    EXPECT_EQ(Count("name_tbl"), 2);

    // Both relations are recorded in the file with their fields and attributes.
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(Db.SelectDB(rs, "Name,PriTable,PriField,OutTable,OutField,Attributes",
                          kRelationsTable, "", "", "Name"),
              kDbDone);
    EXPECT_EQ(rs->Fields("Name").AsText(), "UnitName");
    EXPECT_EQ(rs->Fields("Attributes").AsLong(), 2);
    rs->MoveNext();
    EXPECT_EQ(rs->Fields("Name").AsText(), "UnitSlot");
    EXPECT_EQ(rs->Fields("OutField").AsText(), "UnitId");
    EXPECT_EQ(rs->Fields("Attributes").AsLong(), 4352);
}

// A table's change mark moves on every change that can reach its rows, whatever path it takes,
// and stands while only other tables change, so that a copy of its rows kept for one operation
// is read again exactly when it may be stale.
TEST_F(DataBaseTest, ATablesChangeMarkMovesWithEveryChangeThatCanReachItsRows) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.CreateTable("lone_tbl"), kTrue);  // no relation: emptied whole at once
    ASSERT_EQ(Db.CreateField("lone_tbl", {"N"}, {kFldLong}, {0}, 1), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    struct Step {
        const char* Name;
        const char* Table;  // the table whose mark is watched
        bool Moves;
        std::function<void()> Change;
    };
    const Step steps[] = {
        {"a row of another table", "slot_tbl", false,
         [&] { ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'B')"), kDbDone); }},
        {"a row of the table", "slot_tbl", true,
         [&] { ASSERT_EQ(Db.InsertDB("slot_tbl", "", "(1,1,0)"), kDbDone); }},
        {"a read", "slot_tbl", false, [&] { EXPECT_EQ(Count("slot_tbl"), 1); }},
        {"an update that finds no row", "slot_tbl", false,
         [&] { ASSERT_EQ(Db.UpdateDB("slot_tbl", "Kind=1", "SlotNo=9"), kDbDone); }},
        {"a cascade from another table", "slot_tbl", true,
         [&] { ASSERT_EQ(Db.UpdateDB("unit_tbl", "Id=3", "Id=1"), kDbDone); }},
        {"a statement straight to the engine", "slot_tbl", true,
         [&] {
             ASSERT_EQ(
                 sqlite3_exec(Db.Handle(), "UPDATE slot_tbl SET Kind=2", nullptr, nullptr, nullptr),
                 SQLITE_OK);
         }},
        {"a level rolled back", "slot_tbl", true,
         [&] {
             ASSERT_EQ(Db.BeginTrans(), kTrue);
             ASSERT_EQ(Db.Rollback(), kTrue);
         }},
        {"a failed statement", "slot_tbl", true,
         [&] { ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'ElevenChars')"), kDbFailure); }},
        {"the table emptied whole", "lone_tbl", true,
         [&] {
             ASSERT_EQ(Db.InsertDB("lone_tbl", "", "(1)"), kDbDone);
             const uint64_t filled = Db.ChangeMark("lone_tbl");
             ASSERT_EQ(Db.DeleteDB("lone_tbl", ""), kDbDone);
             EXPECT_NE(Db.ChangeMark("lone_tbl"), filled);
         }},
        {"a change of the schema", "slot_tbl", true,
         [&] { ASSERT_EQ(Db.AddField("lone_tbl", {"M"}, {kFldLong}, {0}, 1), kTrue); }},
        {"the file closed and opened again", "slot_tbl", true,
         [&] {
             ASSERT_EQ(Db.CloseDB(), kTrue);
             ASSERT_EQ(Db.OpenDB(Path), kTrue);
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        const uint64_t before = Db.ChangeMark(s.Table);
        s.Change();
        EXPECT_EQ(Db.ChangeMark(s.Table) != before, s.Moves);
    }
    EXPECT_EQ(Db.UpdateDB("SLOT_TBL", "Kind=3", "1=1"), kDbDone);
    EXPECT_EQ(Db.ChangeMark("slot_tbl"), Db.ChangeMark("Slot_Tbl")) << "names in any case";
}

TEST_F(DataBaseTest, PluralRelationJoinsSeveralFieldPairs) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.CreateTable("key_tbl"), kTrue);
    ASSERT_EQ(Db.CreateField("key_tbl", {"UnitId", "SlotNo", "KeyNo"},
                             {kFldLong, kFldLong, kFldLong}, {0, 0, 0}, 3),
              kTrue);
    ASSERT_EQ(
        Db.SetPluralRelation({"slot_tbl", "slot_tbl"}, {"UnitId", "SlotNo"}, {"key_tbl", "key_tbl"},
                             {"UnitId", "SlotNo"}, {"SlotKey", "SlotKey"},
                             kRelCascadeUpdate | kRelCascadeDelete, 2),
        kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("slot_tbl", "", "(1,4,0)"), kDbDone);
    ASSERT_EQ(Db.InsertDB("key_tbl", "", "(1,4,1)"), kDbDone);
    ASSERT_EQ(Db.InsertDB("key_tbl", "", "(1,5,1)"), kDbDone);  // no slot 5: not stored
    EXPECT_EQ(Count("key_tbl"), 1);
    // Deleting the unit reaches the keys through the slots.
    ASSERT_EQ(Db.DeleteDB("unit_tbl", ""), kDbDone);
    EXPECT_EQ(Count("key_tbl"), 0);
}

TEST_F(DataBaseTest, CountDB) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    EXPECT_EQ(Db.CountDB("unit_tbl"), 1);
    EXPECT_THROW(Db.CountDB("missing_tbl"), RuntimeFault);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("slot_tbl", "", "(1,1,0)"), kDbDone);
    for (int i = 2; i <= 32768; ++i) {
        Db.InsertDB("slot_tbl", "", "(1," + std::to_string(i) + ",0)");
    }
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    try {
        Db.CountDB("slot_tbl");
        FAIL() << "a count beyond 16 bits must fail";
    } catch (const RuntimeFault& f) {
        EXPECT_EQ(f.Number(), kFaultOverflow);
    }
}

TEST_F(DataBaseTest, TransactionsAreAllOrNothing) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    EXPECT_TRUE(Db.InTransaction());
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    ASSERT_EQ(Db.Rollback(), kTrue);
    EXPECT_EQ(Count("unit_tbl"), 0);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    EXPECT_EQ(Count("unit_tbl"), 1);
    EXPECT_EQ(Db.CommitTrans(), kFalse);
    EXPECT_EQ(Db.Rollback(), kFalse);
}

TEST_F(DataBaseTest, TransactionsNest) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    // An inner rollback undoes its own level only.
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'B')"), kDbDone);
    ASSERT_EQ(Db.Rollback(), kTrue);
    EXPECT_TRUE(Db.InTransaction());
    // An inner commit keeps its rows for the outer level to decide.
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(3,'C')"), kDbDone);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    EXPECT_TRUE(Db.InTransaction());
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    EXPECT_FALSE(Db.InTransaction());
    EXPECT_EQ(Count("unit_tbl"), 2);
    EXPECT_EQ(Count("unit_tbl", "Id=2"), 0);

    // The outermost rollback undoes the committed inner levels too.
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.DeleteDB("unit_tbl", ""), kDbDone);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    ASSERT_EQ(Db.Rollback(), kTrue);
    EXPECT_FALSE(Db.InTransaction());
    EXPECT_EQ(Count("unit_tbl"), 2);
    // What the outermost commit wrote is in the file for the next user.
    Db.CloseDB();
    clsDataBase next;
    ASSERT_EQ(next.OpenDB(Path), kTrue);
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(next.SelectDB(rs, "count(*)", "unit_tbl", "", "", ""), kDbDone);
    EXPECT_EQ(rs->Fields(0).AsLong(), 2);
}

// Undone whole, a transaction leaves the file byte for byte as it was, change counter and
// all: a file refused after a write made while it was opened stays as the user had it.
TEST_F(DataBaseTest, AnOutermostRollbackLeavesTheFileByteForByteAsItWas) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    const std::string before = TempFolder::ReadAll(Path);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.DeleteDB("unit_tbl", ""), kDbDone);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'B')"), kDbDone);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    ASSERT_EQ(Db.Rollback(), kTrue);
    EXPECT_FALSE(Db.InTransaction());
    EXPECT_EQ(Count("unit_tbl", "Id=1"), 1);
    EXPECT_TRUE(TempFolder::ReadAll(Path) == before);
}

static int NoteSavepoints(unsigned, void* seen, void*, void* sql) {
    const std::string text = static_cast<const char*>(sql);
    if (text.starts_with("SAVEPOINT")) {
        static_cast<std::vector<std::string>*>(seen)->push_back(text);
    }
    return 0;
}

// Every level of a nested transaction is a savepoint of its own, and each rollback undoes its
// own level only, whether the level wrote or only read.
TEST_F(DataBaseTest, EachLevelIsASavepointAndItsRollbackUndoesItsOwnLevelOnly) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    std::vector<std::string> made;
    sqlite3_trace_v2(Db.Handle(), SQLITE_TRACE_STMT, NoteSavepoints, &made);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    EXPECT_EQ(Count("unit_tbl"), 1);
    ASSERT_EQ(Db.Rollback(), kTrue);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    EXPECT_EQ(Count("unit_tbl"), 1);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    EXPECT_EQ(made, (std::vector<std::string>{"SAVEPOINT teron_trans_1", "SAVEPOINT teron_trans_2",
                                              "SAVEPOINT teron_trans_2"}));
    EXPECT_EQ(Count("unit_tbl"), 1) << "a level that only read leaves the outer level's row";

    ASSERT_EQ(Db.BeginTrans(), kTrue);  // level 2: no write of its own before level 3's
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'B')"), kDbDone);
    EXPECT_EQ(made.size(), 5U);
    ASSERT_EQ(Db.Rollback(), kTrue);
    EXPECT_EQ(Count("unit_tbl", "Id=2"), 0);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(3,'C')"), kDbDone);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.DeleteDB("unit_tbl", "Id=1"), kDbDone);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    ASSERT_EQ(Db.Rollback(), kTrue);  // level 2 undoes C and the delete of level 3
    EXPECT_EQ(Count("unit_tbl"), 1);
    EXPECT_EQ(Count("unit_tbl", "Id=1"), 1);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(4,'D')"), kDbDone);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    EXPECT_FALSE(Db.InTransaction());
    sqlite3_trace_v2(Db.Handle(), 0, nullptr, nullptr);
    EXPECT_EQ(Count("unit_tbl"), 2);
    EXPECT_EQ(Count("unit_tbl", "Id=4"), 1);
}

// A damaged page met inside nested transactions: the statements fail, the undo of the inner
// level may fail too, and the outermost level still ends the transaction, so that later
// statements run and are written on their own.
TEST_F(DataBaseTest, AFailureInsideATransactionIsEndedByTheOutermostLevel) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    for (int unit = 1; unit <= 3; ++unit) {
        ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(" + std::to_string(unit) + ",'U')"), kDbDone);
        for (int slot = 1; slot <= 40; ++slot) {
            ASSERT_EQ(Db.InsertDB("slot_tbl", "",
                                  "(" + std::to_string(unit) + "," + std::to_string(slot) + ",1)"),
                      kDbDone);
        }
    }
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(Db.SelectDB(rs, "rootpage", "sqlite_master", "", "name='slot_tbl'", ""), kDbDone);
    const int64_t root = rs->Fields(0).AsLong();
    ASSERT_EQ(Db.SelectDB(rs, "page_size", "pragma_page_size", "", "", ""), kDbDone);
    const int64_t pageSize = rs->Fields(0).AsLong();
    Db.CloseDB();
    {
        std::fstream f(Path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(static_cast<std::streamoff>((root - 1) * pageSize));
        const std::string junk(static_cast<size_t>(pageSize), '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    ASSERT_EQ(Db.OpenDB(Path), kTrue);

    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(4,'Four')"), kDbDone);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    EXPECT_EQ(Db.DeleteDB("unit_tbl", "Id=1"), kDbFailure);  // cascades into the damaged page
    Db.Rollback();
    EXPECT_EQ(Db.CommitTrans(), kFalse) << "a group with a failed level is never written";
    Db.Rollback();
    EXPECT_FALSE(Db.InTransaction());

    // The program goes on working: a later edit stands on its own and is written.
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(5,'Five')"), kDbDone);
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    ASSERT_EQ(Db.UpdateDB("unit_tbl", "Name='Two'", "Id=2"), kDbDone);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    Db.CloseDB();
    clsDataBase next;
    ASSERT_EQ(next.OpenDB(Path), kTrue);
    ASSERT_EQ(next.SelectDB(rs, "group_concat(Id || Name)", "unit_tbl", "", "", ""), kDbDone);
    EXPECT_EQ(rs->Fields(0).AsText(), "1U,2Two,3U,5Five");
}

TEST_F(DataBaseTest, CreateDbRefusesAnExistingFileAndLeavesItAlone) {
    TempFolder::WriteAll(Folder.File("taken.md2"), "keep me");
    clsDataBase other;
    EXPECT_EQ(other.CreateDB(Folder.File("taken.md2"), "", ""), kFalse);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text,
              "The file " + Folder.File("taken.md2") + " cannot be created.");
    EXPECT_TRUE(Presenter.Boxes[0].BeepedBefore);
    EXPECT_EQ(TempFolder::ReadAll(Folder.File("taken.md2")), "keep me");

    EXPECT_EQ(other.CreateDB(Folder.File("no/such/folder/x.md2"), "", ""), kFalse);
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[1].Text,
              "The file " + Folder.File("no/such/folder/x.md2") + " cannot be created.");
    EXPECT_FALSE(other.IsOpen());
}

TEST_F(DataBaseTest, OpenAndClose) {
    clsDataBase other;
    EXPECT_EQ(other.OpenDB(Folder.File("missing.md2")), kFalse);
    EXPECT_TRUE(Presenter.Boxes.empty());

    // A file that is no database of ours: the box names the file and says what is wrong.
    TempFolder::WriteAll(Folder.File("foreign.mdb"), std::string(4096, 'J'));
    EXPECT_EQ(other.OpenDB(Folder.File("foreign.mdb")), kFalse);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "The project file " + Folder.File("foreign.mdb") +
                                           " cannot be opened.\rThe file is not a database of "
                                           "this program.");

    // The project is held exclusively by Db.
    EXPECT_EQ(other.OpenDB(Path), kFalse);
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[1].Text, "The project file " + Path +
                                           " cannot be opened.\rThe file is in use by another "
                                           "program or by another copy of this program.");

    // Opening another file closes the held one first, so the first becomes free.
    clsDataBase second;
    ASSERT_EQ(second.CreateDB(Folder.File("second.md2"), "", ""), kTrue);
    ASSERT_EQ(second.CloseDB(), kTrue);
    ASSERT_EQ(Db.OpenDB(Folder.File("second.md2")), kTrue);
    EXPECT_EQ(other.OpenDB(Path), kTrue);
    // Reopening the same file on the same instance works too.
    EXPECT_EQ(other.OpenDB(Path), kTrue);

    EXPECT_EQ(other.CloseDB(), kTrue);
    EXPECT_EQ(other.CloseDB(), kTrue);
    EXPECT_FALSE(other.IsOpen());
}

TEST_F(DataBaseTest, AFailedOpenOrCreateKeepsTheHeldDatabase) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    clsDataBase locker;
    ASSERT_EQ(locker.CreateDB(Folder.File("locked.md2"), "", ""), kTrue);
    TempFolder::WriteAll(Folder.File("garbage.md2"), std::string(4096, 'J'));
    TempFolder::WriteAll(Folder.File("empty.md2"), "");
    const std::vector<std::function<int16_t()>> refused = {
        [&] { return Db.OpenDB(Folder.File("garbage.md2")); },
        [&] { return Db.OpenDB(Folder.File("empty.md2")); },
        [&] { return Db.OpenDB(Folder.File("locked.md2")); },
        [&] { return Db.CreateDB(Folder.File("no/such/folder/new.md2"), "", ""); },
    };
    // What each refusal says: not a database (twice), held by another, no such folder.
    const std::string notOurs = " cannot be opened.\rThe file is not a database of this program.";
    const std::vector<std::string> says = {
        "The project file " + Folder.File("garbage.md2") + notOurs,
        "The project file " + Folder.File("empty.md2") + notOurs,
        "The project file " + Folder.File("locked.md2") + " cannot be opened.\rThe file is in use",
        "The file " + Folder.File("no/such/folder/new.md2")};
    int id = 0;
    for (const auto& call : refused) {
        Presenter.Boxes.clear();
        EXPECT_EQ(call(), kFalse) << id;
        ASSERT_EQ(Presenter.Boxes.size(), 1U) << id;
        EXPECT_EQ(Presenter.Boxes[0].Text.rfind(says[static_cast<size_t>(id)], 0), 0U)
            << Presenter.Boxes[0].Text;
        // The project stays open and every later edit is stored.
        EXPECT_EQ(Db.FileName(), Path) << id;
        ++id;
        EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(" + std::to_string(id) + ",'A')"), kDbDone);
        EXPECT_EQ(Count("unit_tbl"), id);
    }
    // A file that is not a database is not changed by the attempt.
    EXPECT_EQ(TempFolder::ReadAll(Folder.File("empty.md2")), "");
    EXPECT_EQ(TempFolder::ReadAll(Folder.File("garbage.md2")), std::string(4096, 'J'));
    // The other program's file stays its own.
    EXPECT_EQ(locker.FileName(), Folder.File("locked.md2"));
}

TEST_F(DataBaseTest, AnUpdateOfManyRowsSkipsOnlyTheRowsThatClash) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    for (int unit : {1, 2, 3}) {
        ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(" + std::to_string(unit) + ",'U')"), kDbDone);
    }
    // Stored order, which is not key order for unit 2.
    for (const char* row : {"(1,1,0)", "(1,3,0)", "(1,4,0)", "(1,7,0)", "(2,6,0)", "(2,5,0)",
                            "(3,1,0)", "(3,2,10)"}) {
        ASSERT_EQ(Db.InsertDB("slot_tbl", "", row), kDbDone);
    }
    auto slots = [&](int unit) {
        std::unique_ptr<clsRecordSet> rs;
        std::string out;
        if (Db.SelectDB(rs, "SlotNo", "slot_tbl", "", "UnitId=" + std::to_string(unit), "SlotNo") ==
            kDbDone) {
            for (; !rs->IsEOF(); rs->MoveNext()) {
                out += std::to_string(rs->Fields(0).AsLong()) + " ";
            }
        }
        return out;
    };
    // 3 -> 4 clashes with the stored 4 and is skipped; the rows before and after it move.
    EXPECT_EQ(Db.UpdateDB("slot_tbl", "SlotNo=SlotNo+1", "UnitId=1"), kDbDone);
    EXPECT_EQ(slots(1), "2 3 5 8 ");
    EXPECT_EQ(Progress.Steps, 12);  // 3 units, 8 slots and one update
    // In stored order 6 moves to 7 first, then 5 to 6: nothing clashes.
    EXPECT_EQ(Db.UpdateDB("slot_tbl", "SlotNo=SlotNo+1", "UnitId=2"), kDbDone);
    EXPECT_EQ(slots(2), "6 7 ");
    // A row that cannot be changed at all fails the whole update, and nothing changes.
    EXPECT_EQ(Db.UpdateDB("slot_tbl", "SlotNo=2, Kind=Kind+250", "UnitId=3"), kDbFailure);
    EXPECT_EQ(slots(3), "1 2 ");
    EXPECT_EQ(Count("slot_tbl", "Kind=0"), 7);
}

TEST_F(DataBaseTest, AKeyWithoutAValueIsRefusedLikeADuplicate) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(NULL,'B')"), kDbDone);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "Name", "('C')"), kDbDone);
    EXPECT_EQ(Db.InsertDB("slot_tbl", "", "(1,NULL,0)"), kDbDone);
    EXPECT_EQ(Db.UpdateDB("unit_tbl", "Id=NULL", "Id=1"), kDbDone);
    EXPECT_EQ(Count("unit_tbl"), 1);
    EXPECT_EQ(Count("unit_tbl", "Id=1 AND Name='A'"), 1);
    EXPECT_EQ(Count("slot_tbl"), 0);
    // A field that is no key takes Null as before.
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(2,NULL)"), kDbDone);
    EXPECT_EQ(Count("unit_tbl"), 2);
}

TEST_F(DataBaseTest, AddingAKeyOrRelationToATableWithRowsLosesNoRow) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.CreateTable("site_tbl"), kTrue);
    ASSERT_EQ(Db.CreateField("site_tbl", {"Id"}, {kFldLong}, {0}, 1), kTrue);
    ASSERT_EQ(Db.SetKey("site_tbl", {"Id"}, {-1}, {-1}, 1, "Site_Index"), kTrue);
    ASSERT_EQ(Db.InsertDB("site_tbl", "", "(1)"), kDbDone);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("slot_tbl", "", "(1,1,0)"), kDbDone);
    ASSERT_EQ(Db.InsertDB("slot_tbl", "", "(1,2,0)"), kDbDone);
    auto setKey = [&] { return Db.SetKey("unit_tbl", {"Name"}, {0}, {-1}, 1, "Name_Index"); };
    auto setRelation = [&] {
        return Db.SetRelation({"site_tbl"}, {"Id"}, {"unit_tbl"}, {"Id"}, {"SiteUnit"},
                              kRelCascadeUpdate | kRelCascadeDelete, 1);
    };
    // Inside a transaction the rebuild of unit_tbl is refused with its message.
    ASSERT_EQ(Db.BeginTrans(), kTrue);
    EXPECT_EQ(setKey(), kFalse);
    EXPECT_EQ(setRelation(), kFalse);
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "The key unit_tbl(Name) cannot be set.");
    EXPECT_EQ(Presenter.Boxes[1].Text, "The relation site_tbl-unit_tbl cannot be set.");
    EXPECT_EQ(Count("unit_tbl"), 1);
    EXPECT_EQ(Count("slot_tbl"), 2);
    EXPECT_EQ(Count(kRelationsTable, "Name='SiteUnit'"), 0);
    ASSERT_EQ(Db.CommitTrans(), kTrue);
    // Outside one it is made, and every row of every table stays.
    EXPECT_EQ(setKey(), kTrue);
    EXPECT_EQ(setRelation(), kTrue) << Db.LastError();
    EXPECT_EQ(Count("unit_tbl"), 1);
    EXPECT_EQ(Count("slot_tbl"), 2);
    EXPECT_EQ(Count("site_tbl"), 1);
    ASSERT_EQ(Db.UpdateDB("site_tbl", "Id=5", "Id=1"), kDbDone);
    EXPECT_EQ(Count("slot_tbl", "UnitId=5"), 2);  // the new relation cascades through unit_tbl
}

TEST_F(DataBaseTest, TextsCompareAndSortRegardlessOfLetterCase) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    // Text columns of new tables, added fields and memo columns alike.
    ASSERT_EQ(Db.AddField("unit_tbl", {"Note", "Memo"}, {kFldText, kFldMemo}, {20, 0}, 2), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'Lobby','Lobby','Lobby')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'apple','apple','apple')"), kDbDone);
    for (const char* col : {"Name", "Note", "Memo"}) {
        std::unique_ptr<clsRecordSet> rs;
        ASSERT_EQ(Db.SelectDB(rs, "Id", "unit_tbl", "", std::string(col) + "='LOBBY'", ""), kDbDone)
            << col;
        EXPECT_EQ(rs->Fields(0).AsLong(), 1) << col;
        ASSERT_EQ(Db.SelectDB(rs, "Id", "unit_tbl", "", "", col), kDbDone);
        EXPECT_EQ(rs->Fields(0).AsLong(), 2) << col;
    }
}

TEST_F(DataBaseTest, SetKeyTakesTheFlagsOfTheLastField) {
    ASSERT_EQ(Db.CreateTable("t"), kTrue);
    ASSERT_EQ(Db.CreateField("t", {"A", "B"}, {kFldLong, kFldLong}, {0, 0}, 2), kTrue);
    ASSERT_EQ(Db.SetKey("t", {"A", "B"}, {-1, 0}, {0, -1}, 2, "T_Index"), kTrue);
    ASSERT_EQ(Db.InsertDB("t", "", "(1,1)"), kDbDone);
    ASSERT_EQ(Db.InsertDB("t", "", "(1,1)"), kDbDone);  // refused by the unique index
    EXPECT_EQ(Count("t"), 1);
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(Db.SelectDB(rs, "origin", "pragma_index_list('t')", "", "", ""), kDbDone);
    EXPECT_EQ(rs->Fields(0).AsText(), "u");  // unique, not primary
}

TEST_F(DataBaseTest, SchemaFailuresShowTheirMessages) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    struct Case {
        std::function<int16_t()> Call;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {[&] { return Db.CreateField("x_tbl", {"A"}, {99}, {0}, 1); },
         "The fields of x_tbl cannot be created."},
        {[&] {
             Db.CreateTable("unit_tbl");
             return Db.CreateField("unit_tbl", {"A"}, {kFldLong}, {0}, 1);
         },
         "The fields of unit_tbl cannot be created."},
        {[&] {
             return Db.SetKey("unit_tbl", {"Id", "Nope"}, {-1, -1}, {-1, -1}, 2, "X");
         },
         "The key unit_tbl(Nope) cannot be set."},
        {[&] { return Db.SetKey("missing_tbl", {"Id"}, {-1}, {-1}, 1, "X"); },
         "The key missing_tbl(Id) cannot be set."},
        {[&] { return Db.AddField("missing_tbl", {"A"}, {kFldLong}, {0}, 1); },
         "The fields of missing_tbl cannot be created."},
        {[&] { return Db.AddField("unit_tbl", {"Name"}, {kFldLong}, {0}, 1); },
         "The fields of unit_tbl cannot be created."},
        // An enforced relation needs a unique key on the primary side.
        {[&] {
             return Db.SetRelation({"slot_tbl"}, {"SlotNo"}, {"unit_tbl"}, {"Id"}, {"Bad"},
                                   kRelCascadeDelete, 1);
         },
         "The relation slot_tbl-unit_tbl cannot be set."},
    };
    for (const auto& c : cases) {
        Presenter.Boxes.clear();
        EXPECT_EQ(c.Call(), kFalse) << c.Text;
        ASSERT_EQ(Presenter.Boxes.size(), 1U) << c.Text;
        EXPECT_EQ(Presenter.Boxes[0].Text, c.Text);
        EXPECT_TRUE(Presenter.Boxes[0].BeepedBefore);
    }
}

TEST_F(DataBaseTest, SetRelationKeepsTheRelationsBeforeAFailure) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.CreateTable("a_tbl"), kTrue);
    ASSERT_EQ(Db.CreateField("a_tbl", {"UnitId"}, {kFldLong}, {0}, 1), kTrue);
    Presenter.Boxes.clear();
    EXPECT_EQ(Db.SetRelation({"unit_tbl", "unit_tbl", "unit_tbl"}, {"Id", "Id", "Id"},
                             {"a_tbl", "slot_tbl", "b_tbl"}, {"UnitId", "SlotNo", "UnitId"},
                             {"R1", "R2", "R3"}, kRelNotEnforced, 3),
              kFalse);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "The relation unit_tbl-b_tbl cannot be set.");
    EXPECT_EQ(Count(kRelationsTable, "Name IN ('R1','R2')"), 2);
    EXPECT_EQ(Count(kRelationsTable, "Name='R3'"), 0);
    // A relation name is used once.
    Presenter.Boxes.clear();
    EXPECT_EQ(
        Db.SetRelation({"unit_tbl"}, {"Id"}, {"a_tbl"}, {"UnitId"}, {"R1"}, kRelNotEnforced, 1),
        kFalse);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "The relation unit_tbl-a_tbl cannot be set.");
}

TEST_F(DataBaseTest, AddFieldAppendsColumnsToAStoredTable) {
    MakeUnitAndSlot(kRelCascadeUpdate | kRelCascadeDelete);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'A')"), kDbDone);
    ASSERT_EQ(Db.AddField("unit_tbl", {"Extra", "Flag"}, {kFldLong, kFldByte}, {0, 0}, 2), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'B',5,1)"), kDbDone);
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(Db.SelectDB(rs, "*", "unit_tbl", "", "", "Id"), kDbDone);
    EXPECT_EQ(rs->FieldName(2), "Extra");
    EXPECT_EQ(rs->FieldName(3), "Flag");
    EXPECT_TRUE(rs->Fields("Extra").IsNull());
    // The rebuilt tables keep their rows, keys and relations.
    ASSERT_EQ(Db.InsertDB("slot_tbl", "", "(2,1,0)"), kDbDone);
    ASSERT_EQ(Db.DeleteDB("unit_tbl", "Id=2"), kDbDone);
    EXPECT_EQ(Count("slot_tbl"), 0);
}

// What another process may do with the file at path, through the system's own VFS (POSIX
// record locks): read it, and commit a change (which leaves its rows as they were). The
// sqlite3 program, not a fork of this one: a fork would take this process's view of its
// locks along.
struct typOtherProcess {
    bool Reads;
    bool Writes;
    bool operator==(const typOtherProcess&) const = default;
};

void PrintTo(const typOtherProcess& p, std::ostream* os) {
    *os << (p.Reads ? "reads" : "cannot read") << ", " << (p.Writes ? "writes" : "cannot write");
}

typOtherProcess fn_OtherProcess(const std::string& path) {
    const auto runs = [&](const std::string& sql) {
        return std::system(("sqlite3 '" + path + "' '" + sql + "' >/dev/null 2>&1").c_str()) == 0;
    };
    return {runs("SELECT count(*) FROM sqlite_master"),
            runs("BEGIN IMMEDIATE; CREATE TABLE probe (x); DROP TABLE probe; COMMIT")};
}

// The system drops every record lock a process holds on a file when the process closes any
// descriptor of it (a file dialog reading the file's type, the check of a file before it is
// opened): the hold of a connection stays all the same, until the connection closes.
TEST_F(DataBaseTest, TheHoldOnAFileOutlivesEveryOtherDescriptorOfItInTheProcess) {
    ASSERT_EQ(Db.CloseDB(), kTrue);
    const struct {
        std::function<int16_t(clsDataBase&)> Open;
        typOtherProcess WhileHeld;
    } holds[] = {
        {[&](clsDataBase& db) { return db.OpenDB(Path); }, {false, false}},
        // A reader lets others read, never write.
        {[&](clsDataBase& db) { return db.OpenDBReadOnly(Path); }, {true, false}},
    };
    for (const auto& hold : holds) {
        ASSERT_EQ(hold.Open(Db), kTrue);
        std::ifstream(Path).get();  // opened, read and closed
        EXPECT_EQ(fn_OtherProcess(Path), hold.WhileHeld);
        ASSERT_EQ(Db.CloseDB(), kTrue);
        EXPECT_EQ(fn_OtherProcess(Path), (typOtherProcess{true, true}));
    }
}

// A program that ends with its project open: the project connection is a global, and closes
// its file (and finalizes its prepared statements) while the program's globals are destroyed.
TEST_F(DataBaseTest, AProgramEndingWithItsProjectOpenExitsCleanly) {
    Db.CloseDB();
    ASSERT_EQ(g_ProjectDb.OpenDB(Path), kTrue);
    ASSERT_EQ(g_ProjectDb.CreateTable("unit_tbl"), kTrue);
    ASSERT_EQ(g_ProjectDb.CreateField("unit_tbl", {"Id"}, {kFldLong}, {0}, 1), kTrue);
    ASSERT_EQ(g_ProjectDb.InsertDB("unit_tbl", "", "(1)"), kDbDone);
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(g_ProjectDb.SelectDB(rs, "Id", "unit_tbl", "", "Id=1", ""), kDbDone);
    rs.reset();
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
    g_ProjectDb.CloseDB();
}

}  // namespace
