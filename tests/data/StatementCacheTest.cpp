// The kept statements of the database class: the shapes the values are taken out of, and a
// kept statement run again after a failure, a refusal, a rollback, a schema change and on
// another file, with the values a literal could not carry whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/db/SqlShape.h"
#include "data/db/StatementCache.h"
#include "platform/RuntimeFault.h"
#include "support/DataTest.h"

namespace {

struct typShapeCase {
    const char* Piece;
    const char* Shape;
    int Values;
};

TEST(SqlShapeTest, TakesOutTextsAndWholeNumbersOnly) {
    const typShapeCase cases[] = {
        {"KZId=2 AND Name='Bob''s'", "KZId=? AND Name=?", 2},
        {"(1,'a;b',NULL,-7)", "(?,?,NULL,-?)", 3},
        {"InitVol12=3", "InitVol12=?", 1},
        {"\"Col 1\"=1 AND [x 2]=2 AND `y3`=3", "\"Col 1\"=? AND [x 2]=? AND `y3`=?", 3},
        {"a=1.5 OR b=0x10 OR c=1e3 OR d=X'0A'", "a=1.5 OR b=0x10 OR c=1e3 OR d=X'0A'", 0},
        {"a=9223372036854775807", "a=?", 1},
        {"a=9223372036854775808", "a=9223372036854775808", 0},
        // Numbers of an ORDER BY or GROUP BY are column positions; a subquery's end ends it.
        {"a IN (SELECT b FROM t ORDER BY 1 LIMIT 2) AND c=3",
         "a IN (SELECT b FROM t ORDER BY 1 LIMIT 2) AND c=?", 1},
        // Pieces the engine must see as written.
        {"a=1 -- note", "a=1 -- note", 0},
        {"a=1 /* note */", "a=1 /* note */", 0},
        {"a=? AND b=1", "a=? AND b=1", 0},
        {"a=:v AND b=1", "a=:v AND b=1", 0},
        {"a='open", "a='open", 0},
    };
    for (const auto& c : cases) {
        std::vector<DbValue> values;
        EXPECT_EQ(gfn_LiftLiterals(c.Piece, values), c.Shape) << c.Piece;
        EXPECT_EQ(static_cast<int>(values.size()), c.Values) << c.Piece;
    }
    std::vector<DbValue> values;
    gfn_LiftLiterals("Name='it''s' AND Id=-2", values);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].AsText(), "it's");
    EXPECT_EQ(values[1].AsLong(), 2);
}

class StatementCacheTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        ASSERT_EQ(Db.CreateDB(Folder.File("a.md2"), "", "66"), kTrue);
        MakeUnitTable();
    }
    void TearDown() override {
        Db.CloseDB();
        DataTest::TearDown();
    }
    // unit_tbl(Id LONG key, Name TEXT(20)).
    void MakeUnitTable() {
        ASSERT_EQ(Db.CreateTable("unit_tbl"), kTrue);
        ASSERT_EQ(Db.CreateField("unit_tbl", {"Id", "Name"}, {kFldLong, kFldText}, {0, 20}, 2),
                  kTrue);
        ASSERT_EQ(Db.SetKey("unit_tbl", {"Id"}, {-1}, {-1}, 1, "Unit_Index"), kTrue);
    }
    std::string NameOf(int id) {
        std::unique_ptr<clsRecordSet> rs;
        if (Db.SelectDB(rs, "Name", "unit_tbl", "", "Id=" + std::to_string(id), "") != kDbDone) {
            return "<none>";
        }
        return rs->Fields(0).IsNull() ? "<null>" : rs->Fields(0).AsText();
    }
    clsDataBase Db;
};

TEST_F(StatementCacheTest, AKeptStatementRunsAgainAfterAFailureARefusalAndARollback) {
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'One')"), kDbDone);
    // Same shape: too long a text fails, a duplicate key is refused; neither sticks.
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(2,'MuchTooLongForTheColumn')"), kDbFailure);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(1,'Again')"), kDbDone);
    EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(2,'Two')"), kDbDone);
    EXPECT_EQ(NameOf(1), "One");
    EXPECT_EQ(NameOf(2), "Two");

    // The same statements undone, then standing.
    for (const bool commit : {false, true}) {
        ASSERT_EQ(Db.BeginTrans(), kTrue);
        EXPECT_EQ(Db.InsertDB("unit_tbl", "", "(3,'Three')"), kDbDone);
        EXPECT_EQ(Db.UpdateDB("unit_tbl", "Name='Changed'", "Id=1"), kDbDone);
        ASSERT_EQ(commit ? Db.CommitTrans() : Db.Rollback(), kTrue);
        EXPECT_FALSE(Db.InTransaction());
        if (!commit) {
            EXPECT_EQ(NameOf(3), "<none>");
            EXPECT_EQ(NameOf(1), "One");
        }
    }
    EXPECT_EQ(NameOf(3), "Three");
    EXPECT_EQ(NameOf(1), "Changed");
}

TEST_F(StatementCacheTest, AReadLeavesNoStatementRunning) {
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'One')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,'Two')"), kDbDone);
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(Db.SelectDB(rs, "*", "unit_tbl", "", "Id>0", ""), kDbDone);
    EXPECT_FALSE(Db.InTransaction());
    // A statement still stepping would lock the table against being dropped.
    EXPECT_EQ(Db.DropTable("unit_tbl"), kDbDone);
    EXPECT_EQ(Db.SelectDB(rs, "*", "unit_tbl", "", "Id>0", ""), kDbFailure);
}

TEST_F(StatementCacheTest, AKeptReadSeesColumnsAddedSince) {
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'One')"), kDbDone);
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(Db.SelectDB(rs, "*", "unit_tbl", "", "Id=1", ""), kDbDone);
    EXPECT_EQ(rs->FieldCount(), 2);
    ASSERT_EQ(Db.AddField("unit_tbl", {"Extra"}, {kFldLong}, {0}, 1), kTrue);
    ASSERT_EQ(Db.SelectDB(rs, "*", "unit_tbl", "", "Id=1", ""), kDbDone);
    ASSERT_EQ(rs->FieldCount(), 3);
    EXPECT_EQ(rs->FieldName(2), "Extra");
}

TEST_F(StatementCacheTest, AnotherFileGetsStatementsOfItsOwn) {
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'One')"), kDbDone);
    EXPECT_EQ(NameOf(1), "One");
    // The kept statements go with the file: it closes, and the next one has its own table of
    // the same name with another layout.
    ASSERT_EQ(Db.CloseDB(), kTrue);
    ASSERT_EQ(Db.CreateDB(Folder.File("b.md2"), "", "66"), kTrue);
    ASSERT_EQ(Db.CreateTable("unit_tbl"), kTrue);
    ASSERT_EQ(Db.CreateField("unit_tbl", {"Code", "Name", "Id"}, {kFldLong, kFldText, kFldLong},
                             {0, 20, 0}, 3),
              kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(7,'Seven',1)"), kDbDone);
    EXPECT_EQ(NameOf(1), "Seven");
    // Opening the first file again while the second is held.
    ASSERT_EQ(Db.OpenDB(Folder.File("a.md2")), kTrue);
    EXPECT_EQ(NameOf(1), "One");
}

TEST_F(StatementCacheTest, BoundValuesComeBackAsWritten) {
    ASSERT_EQ(Db.AddField("unit_tbl", {"Big"}, {kFldText}, {40}, 1), kTrue);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'a''b;','x')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(2,NULL,'')"), kDbDone);
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(3,''';--',NULL)"), kDbDone);
    EXPECT_EQ(NameOf(1), "a'b;");
    EXPECT_EQ(NameOf(2), "<null>");
    EXPECT_EQ(NameOf(3), "';--");
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(Db.SelectDB(rs, "Big", "unit_tbl", "", "Id=2", ""), kDbDone);
    EXPECT_TRUE(rs->Fields(0).IsText());
    EXPECT_EQ(rs->Fields(0).AsText(), "");

    // The widest whole numbers are bound whole and compare exactly.
    ASSERT_EQ(Db.CreateTable("wide_tbl", true), kTrue);
    ASSERT_EQ(Db.CreateField("wide_tbl", {"V"}, {kFldLong}, {0}, 1), kTrue);
    ASSERT_EQ(Db.InsertDB("wide_tbl", "", "(9223372036854775807)"), kDbDone);
    ASSERT_EQ(Db.InsertDB("wide_tbl", "", "(-9223372036854775807)"), kDbDone);
    ASSERT_EQ(Db.SelectDB(rs, "count(*)", "wide_tbl", "", "V=9223372036854775807", ""), kDbDone);
    EXPECT_EQ(rs->Fields(0).AsLong(), 1);
    ASSERT_EQ(Db.SelectDB(rs, "V", "wide_tbl", "", "V<0", ""), kDbDone);
    EXPECT_EQ(rs->Fields(0).AsLong(), -9223372036854775807);
}

// A kept statement used again with fewer values than its text names takes Null for the rest,
// never a value of an earlier use.
TEST_F(StatementCacheTest, AUseWithFewerValuesLeavesTheRestNull) {
    ASSERT_EQ(
        Db.InsertShape("unit_tbl", typSqlShape{"(?,?)", {DbValue::Long(1), DbValue::Text("One")}}),
        kDbDone);
    ASSERT_EQ(Db.InsertShape("unit_tbl", typSqlShape{"(?,?)", {DbValue::Long(2)}}), kDbDone);
    EXPECT_EQ(NameOf(1), "One");
    EXPECT_EQ(NameOf(2), "<null>");
}

// The column checks count a text's length up to its first NUL character, and the unit's text
// fields end at one: a text holding one would pass a check it should fail and reach the unit
// cut short. It is refused wherever a value is bound, and nothing is written.
TEST_F(StatementCacheTest, ATextHoldingANulCharacterIsRefused) {
    ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(1,'One')"), kDbDone);
    const std::string tooLong = std::string("a\0", 2) + std::string(30, 'x');
    typSqlShape row;
    row.Text = "(?,?)";
    row.Values = {DbValue::Long(2), DbValue::Text(std::string("b\0c", 3))};
    const std::function<int16_t()> writes[] = {
        [&] { return Db.InsertDB("unit_tbl", "", "(2,'" + tooLong + "')"); },
        [&] { return Db.InsertShape("unit_tbl", row); },
        [&] { return Db.UpdateDB("unit_tbl", "Name='" + tooLong + "'", "Id=1"); },
    };
    for (const auto& write : writes) {
        EXPECT_EQ(write(), kDbFailure);
        EXPECT_NE(Db.LastError().find("NUL"), std::string::npos) << Db.LastError();
        EXPECT_NE(Db.LastErrorCode(), 0);
    }
    EXPECT_EQ(NameOf(1), "One");
    EXPECT_EQ(NameOf(2), "<none>");
    std::unique_ptr<clsRecordSet> rs;
    EXPECT_EQ(Db.SelectDB(rs, "*", "unit_tbl", "", "Name='" + tooLong + "'", ""), kDbFailure);
}

// A read whose rows are handed on while its statement runs: a statement of the same shape run
// for a row, or new shapes enough to fill the cache, leave the read where it was.
class StatementCacheReadTest : public StatementCacheTest {
  protected:
    void SetUp() override {
        StatementCacheTest::SetUp();
        for (int id = 1; id <= 4; ++id) {
            ASSERT_EQ(Db.InsertDB("unit_tbl", "", "(" + std::to_string(id) + ",'N')"), kDbDone);
        }
    }
    // The ids the read "SELECT Id FROM unit_tbl [WHERE where] ORDER BY Id" hands on, each with
    // what inner() gives for it; a read that starts over is stopped after 8 rows.
    std::vector<std::string> ReadIds(const std::string& where,
                                     const std::function<std::string(int64_t)>& inner) {
        std::vector<std::string> seen;
        auto row = [&](const clsRecordSet& rs) {
            if (seen.size() == 8) {
                throw RuntimeFault(kFaultInternal, "The read started over.");
            }
            const int64_t id = rs.Fields(0).AsLong();
            seen.push_back(std::to_string(id) + inner(id));
        };
        int16_t result = 0;
        EXPECT_NO_THROW(result = Db.SelectEach("Id", "unit_tbl", where, "Id", row));
        EXPECT_EQ(result, kDbDone);
        return seen;
    }
};

TEST_F(StatementCacheReadTest, TheSameShapeRunForARowLeavesTheReadInPlace) {
    auto counted = [&](const std::string& where) {
        std::unique_ptr<clsRecordSet> rs;
        const int16_t r = Db.SelectDB(rs, "Id", "unit_tbl", "", where, "Id");
        return ":" + std::to_string(r == kDbDone ? rs->RecordCount() : 0);
    };
    // With a value bound, and without one.
    EXPECT_EQ(ReadIds("Id>0", [&](int64_t id) { return counted("Id>" + std::to_string(id)); }),
              (std::vector<std::string>{"1:3", "2:2", "3:1", "4:0"}));
    EXPECT_EQ(ReadIds("", [&](int64_t) { return counted(""); }),
              (std::vector<std::string>{"1:4", "2:4", "3:4", "4:4"}));
    // Afterwards the kept statement serves again.
    EXPECT_EQ(ReadIds("Id>2", [](int64_t) { return ""; }), (std::vector<std::string>{"3", "4"}));
}

TEST_F(StatementCacheReadTest, ACacheFilledDuringAReadKeepsTheReadsStatement) {
    int shape = 0;
    auto newShapes = [&](int64_t) {
        for (std::size_t i = 0; i < clsStatementCache::kMaxKept; ++i) {
            std::unique_ptr<clsRecordSet> rs;
            EXPECT_EQ(Db.SelectDB(rs, "Id+" + std::to_string(++shape), "unit_tbl", "", "Id=1", ""),
                      kDbDone);
        }
        return std::string();
    };
    EXPECT_EQ(ReadIds("Id>0", newShapes), (std::vector<std::string>{"1", "2", "3", "4"}));
}

}  // namespace
