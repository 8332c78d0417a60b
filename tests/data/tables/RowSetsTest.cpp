// The rows that meet a condition, kept across operations: each way the rows can change on the
// connection is in the next answer, so an answer never differs from a fresh test of every row;
// and an answer asked again tests only the rows changed since.
#include <sqlite3.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "TableTest.h"
#include "data/db/RowSets.h"
#include "data/tables/KzTables.h"
#include "data/tables/TableFrame.h"

namespace {

int CountSelects(unsigned, void* texts, void*, void* sql) {
    const std::string text = static_cast<const char*>(sql);
    if (text.starts_with("SELECT")) {
        static_cast<std::vector<std::string>*>(texts)->push_back(text);
    }
    return 0;
}

// The two sets every case looks at: units with an EQ option, and slots past the first (which a
// unit's deletion takes with it, by a cascade).
constexpr const char* kUnits = "kz_tbl";
constexpr const char* kUnitsCond = "EQOption<>0";
constexpr const char* kSlots = "kzslot_tbl";
constexpr const char* kSlotsCond = "KZSlotNo>=2";

class RowSetsTest : public TableTest {
  public:
    static void Reset() {
        Raw("DELETE FROM kz_tbl");
        for (int kz = 1; kz <= 3; ++kz) {
            Raw("INSERT INTO kz_tbl (KZId, Name, EQOption) VALUES (" + std::to_string(kz) +
                ",'KZ'," + (kz == 1 ? "1" : "0") + ")");
            AddKzSlot(kz, 1);
            AddKzSlot(kz, 2);
        }
    }

    static std::vector<int64_t> Asked(const std::string& table, const std::string& condition) {
        std::vector<int64_t> rowids;
        EXPECT_TRUE(clsRowSets::Rows(g_ProjectDb, table, condition, rowids));
        return rowids;
    }
    static std::vector<int64_t> Fresh(const std::string& table, const std::string& condition) {
        std::vector<int64_t> rowids;
        for (const auto& row : Query("rowid", table, condition, "rowid")) {
            rowids.push_back(std::stoll(row[0]));
        }
        return rowids;
    }
    static void ExpectCurrent(const std::string& what) {
        EXPECT_EQ(Asked(kUnits, kUnitsCond), Fresh(kUnits, kUnitsCond)) << what;
        EXPECT_EQ(Asked(kSlots, kSlotsCond), Fresh(kSlots, kSlotsCond)) << what;
    }
};

TEST_F(RowSetsTest, EveryChangeOfTheRowsIsInTheNextAnswer) {
    struct typCase {
        const char* What;
        std::function<void()> Change;
    };
    const typCase cases[] = {
        {"an update by the program",
         [] {
             typKz kz;
             kz.KZId = 2;
             kz.Name = "KZ";
             kz.EQOption = 4;
             ASSERT_EQ(gfn_KZUpDateRs(kz), 0);
         }},
        {"an update on the connection", [] { Raw("UPDATE kz_tbl SET EQOption=0 WHERE KZId=1"); }},
        {"an insert", [] { Raw("INSERT INTO kz_tbl (KZId, EQOption) VALUES (4, 2)"); }},
        {"a delete, with its cascade", [] { Raw("DELETE FROM kz_tbl WHERE KZId=1"); }},
        {"the table emptied at once and its rowids taken again",
         [] {
             Raw("DELETE FROM kzslot_tbl");
             Raw("DELETE FROM kz_tbl");
             Raw("INSERT INTO kz_tbl (KZId, EQOption) VALUES (7, 0), (8, 5), (9, 5)");
             AddKzSlot(8, 1);
             AddKzSlot(9, 3);
         }},
        {"a savepoint undone",
         [] {
             Raw("SAVEPOINT s");
             Raw("UPDATE kz_tbl SET EQOption=1");
             Raw("DELETE FROM kzslot_tbl WHERE KZSlotNo=2");
             ExpectCurrent("inside the savepoint");
             Raw("ROLLBACK TO s");
             Raw("RELEASE s");
         }},
        {"the transaction undone",
         [] {
             Raw("BEGIN");
             Raw("UPDATE kz_tbl SET EQOption=0");
             ExpectCurrent("inside the transaction");
             Raw("ROLLBACK");
         }},
        {"more rows changed than are tested one by one",
         [] {
             Raw("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
                 "INSERT INTO kz_tbl (KZId, EQOption) SELECT i, i % 3 FROM n");
         }},
        {"a table of the same name made in front of it",
         [] {
             Raw("CREATE TEMP TABLE kz_tbl (KZId, EQOption)");
             Raw("INSERT INTO temp.kz_tbl VALUES (1, 0), (2, 6)");
             ExpectCurrent("with the temporary table");
             Raw("DROP TABLE temp.kz_tbl");
         }},
    };
    for (const typCase& c : cases) {
        Reset();
        ExpectCurrent(std::string("before ") + c.What);
        c.Change();
        ExpectCurrent(c.What);
    }
}

TEST_F(RowSetsTest, AnAnswerAskedAgainTestsOnlyTheRowsChangedSince) {
    Reset();
    // The store serves this connection, and rows of the table are named before its set is.
    Asked(kSlots, kSlotsCond);
    Raw("UPDATE kz_tbl SET EQOption=EQOption");
    std::vector<std::string> selects;
    sqlite3_trace_v2(g_ProjectDb.Handle(), SQLITE_TRACE_STMT, CountSelects, &selects);
    Asked(kUnits, kUnitsCond);
    ASSERT_EQ(selects.size(), 1U);
    EXPECT_EQ(selects[0].find("rowid IN"), std::string::npos) << "every row tested once";
    selects.clear();
    Asked(kUnits, kUnitsCond);
    EXPECT_TRUE(selects.empty()) << "nothing changed";
    Raw("UPDATE kz_tbl SET EQOption=3 WHERE KZId=3");
    Raw("UPDATE kz_tbl SET EQOption=5 WHERE KZId=3");
    selects.clear();
    const std::vector<int64_t> answer = Asked(kUnits, kUnitsCond);
    ASSERT_EQ(selects.size(), 1U);
    EXPECT_NE(selects[0].find("rowid IN (?)"), std::string::npos) << selects[0];
    sqlite3_trace_v2(g_ProjectDb.Handle(), 0, nullptr, nullptr);
    EXPECT_EQ(answer, Fresh(kUnits, kUnitsCond));
}

TEST_F(RowSetsTest, TheProjectClosedAndOpenedAgainIsTestedAfresh) {
    Reset();
    const std::string file = g_ProjectDb.FileName();
    Asked(kUnits, kUnitsCond);
    ASSERT_EQ(g_ProjectDb.CloseDB(), kTrue);
    // Changed by another connection while the program's was closed: nothing names the rows.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE kz_tbl SET EQOption=9", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    ASSERT_EQ(g_ProjectDb.OpenDB(file), kTrue);
    EXPECT_EQ(Asked(kUnits, kUnitsCond), Fresh(kUnits, kUnitsCond));
    EXPECT_EQ(Asked(kUnits, kUnitsCond).size(), 3U);
}

// A program that ends with its project open: the project connection is a global, and closes
// its file while the program's globals are destroyed, in no set order with the row sets' store
// that its closing tells.
TEST_F(RowSetsTest, AProgramEndingWithItsProjectOpenExitsCleanly) {
    Reset();
    Asked(kUnits, kUnitsCond);
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

TEST_F(RowSetsTest, AnUnreadableConditionAnswersNothing) {
    Reset();
    std::vector<int64_t> rowids{1};
    EXPECT_FALSE(clsRowSets::Rows(g_ProjectDb, kUnits, "NoSuchColumn<>0", rowids));
    EXPECT_TRUE(rowids.empty());
    EXPECT_EQ(Asked(kUnits, kUnitsCond), Fresh(kUnits, kUnitsCond));
}

TEST_F(RowSetsTest, OnlyAConditionNoIndexServesTestsEveryRow) {
    const struct {
        const char* Condition;
        bool Scans;
    } cases[] = {
        {"KZId=1", false},         {"KZId>=1 and KZId<=3", false},
        {"EQOption<>0", true},     {"Name='KZ' or KZId=1", true},
        {"NoSuchColumn=1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clsRowSets::TestsEveryRow(g_ProjectDb, kUnits, c.Condition), c.Scans)
            << c.Condition;
    }
}

}  // namespace
