// SQL text pieces: quoting, the value and assignment builders, and statements built from
// them run on a real table, with texts that would break or change an unquoted statement.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FailureReport.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/db/clsDataBase.h"
#include "platform/RuntimeFault.h"

namespace {

// One row: a text with an apostrophe, a zero, a Null, an empty text, a date and a time.
clsRecordSet SampleRow() {
    // Names and values pair up by position, so a new column needs an entry in both lists. No
    // column is called "Missing", which the failure tests below rely on.
    return clsRecordSet({"Name", "Num", "Nul", "Empty", "Day", "Clock", "Twelve"},
                        {{DbValue::Text("Lobby's"), DbValue::Long(0), DbValue(), DbValue::Text(""),
                          DbValue::Text("20040131"), DbValue::Text("093015"), DbValue::Long(12)}});
}

}  // namespace

// Compares whole outputs, so a character that is dropped, added or changed elsewhere in the text
// fails too. An apostrophe that is already doubled gets no special treatment: two go in and four
// come out.
TEST(SqlQuote, DoublesEveryApostropheAndNothingElse) {
    const struct {
        std::string In, Out;
    } cases[] = {
        {"", ""},
        {"'", "''"},
        {"''", "''''"},
        {"Lobby's 'A'", "Lobby''s ''A''"},
        {"plain \"text\" -- ;", "plain \"text\" -- ;"},
        {"\xEF\xBC\x87 \xE2\x80\x99", "\xEF\xBC\x87 \xE2\x80\x99"},  // full-width and curly
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gfn_CnvSqlQuote(c.In), c.Out) << c.In;
    }
    // Long texts are not limited by a 16-bit position counter.
    EXPECT_EQ(gfn_CnvSqlQuote(std::string(40000, '\'')).size(), 80000U);
}

// The last argument of each builder tells whether the piece ends its list: kFalse appends a comma,
// while kTrue or 1 leaves it off. Empty input differs by builder: gfn_BldSqlVal and the two Set
// builders write NULL, while ValEX, ValEX3 and ValEX4 write a quoted blank.
TEST(SqlBuilders, PiecesForEachKindOfValue) {
    const clsRecordSet rs = SampleRow();
    // The codes for gfn_BldSqlValEX2 index this list. Code 1 finds the empty entry and gives '',
    // code 2 gives 'two''s'. A code outside the count passed with it is written as its own number,
    // so code 2 with a count of 2 gives '2' although the list has a third entry.
    const std::vector<std::string> list = {"zero", "", "two's"};
    const struct {
        std::string Got, Want;
    } cases[] = {
        {gfn_BldSqlVal("Lobby's", kFalse), "'Lobby''s',"},
        {gfn_BldSqlVal("", kTrue), "NULL"},
        {gfn_BldSqlVal("ABC", 1), "'ABC'"},
        {gfn_BldSqlSet("", "Name", kFalse), "Name=NULL,"},
        {gfn_BldSqlSet("A'B", "SAmpName", kTrue), "SAmpName='A''B'"},
        {gfn_BldSqlValEX(rs, "Nul", kFalse), "' ',"},
        {gfn_BldSqlValEX(rs, "Empty", kTrue), "' '"},
        {gfn_BldSqlValEX(rs, "Num", kTrue), "'0'"},
        {gfn_BldSqlValEX(rs, "Name", kTrue), "'Lobby''s'"},
        {gfn_BldSqlValEX2(1, 3, list, kFalse), "'',"},
        {gfn_BldSqlValEX2(2, 3, list, kTrue), "'two''s'"},
        {gfn_BldSqlValEX2(2, 2, list, kFalse), "'2',"},
        {gfn_BldSqlValEX2(-1, 3, list, kTrue), "'-1'"},
        {gfn_BldSqlValEX3(rs, "Day", kTrue), "'2004/01/31'"},
        {gfn_BldSqlValEX3(rs, "Nul", kFalse), "' ',"},
        {gfn_BldSqlValEX4(rs, "Clock", kTrue, kTrue), "'09:30:15'"},
        {gfn_BldSqlValEX4(rs, "Clock", 1, kTrue), "'09:30'"},
        {gfn_BldSqlValEX4(rs, "Empty", kTrue, kTrue), "' '"},
        {gfn_BldSqlSetEX(rs, "Nul", "Name", kTrue), "Name=NULL"},
        {gfn_BldSqlSetEX(rs, "Name", "Dest", kFalse), "Dest='Lobby''s',"},
        {gfn_BldSqlSetEX(rs, "Num", "Dest", kTrue), "Dest='0'"},
    };
    // The table above has already run every builder by now, so one that throws ends the test
    // before any comparison. In the ValEX4 rows the third argument must be exactly kTrue to keep
    // the seconds: 1 turns 093015 into 09:30, not 09:30:15.
    for (const auto& c : cases) {
        EXPECT_EQ(c.Got, c.Want);
    }
}

// The base fixture supplies m_Presenter and ReportedProcedures(), which let a test tell a failure
// that was shown from one that was only thrown.
class SqlTextFailure : public FailureReportTest {};

// The reader handles its own failure: a column that does not exist gives the same empty text as a
// Null, and only the report tells the two apart.
TEST_F(SqlTextFailure, ReaderReportsAndGivesEmptyText) {
    const clsRecordSet rs = SampleRow();
    EXPECT_EQ(gfn_GetRsData(rs, "Nul"), "");
    EXPECT_EQ(gfn_GetRsData(rs, "Twelve"), "12");
    // Stands before the failing read, so that the report checked below can come from that read
    // alone.
    EXPECT_TRUE(m_Presenter.Boxes.empty());

    EXPECT_EQ(gfn_GetRsData(rs, "Missing"), "");
    EXPECT_EQ(ReportedProcedures(), std::vector<std::string>{"gfn_GetRsData"});
}

// Unlike the reader, the builders let the fault through. An empty piece in its place would drop a
// value from the statement without notice.
TEST_F(SqlTextFailure, BuilderFailureReachesTheCallerInsteadOfAnEmptyPiece) {
    const clsRecordSet rs = SampleRow();
    // One entry against a count of 3 in the ValEX2 case: code 1 is within the count but beyond the
    // list, which gives the subscript fault instead of the code written as a number.
    const std::vector<std::string> list = {"zero"};
    const struct {
        const char* Name;
        // Holds the call back until the loop, so that each builder throws inside the try block and
        // not while the table is being filled.
        std::function<std::string()> Build;
        int Fault;
    } cases[] = {
        {"ValEX", [&] { return gfn_BldSqlValEX(rs, "Missing", kTrue); }, kFaultItemNotFound},
        {"ValEX2", [&] { return gfn_BldSqlValEX2(1, 3, list, kTrue); }, kFaultSubscript},
        {"ValEX3", [&] { return gfn_BldSqlValEX3(rs, "Missing", kTrue); }, kFaultItemNotFound},
        {"ValEX4", [&] { return gfn_BldSqlValEX4(rs, "Missing", 0, 0); }, kFaultItemNotFound},
        {"SetEX", [&] { return gfn_BldSqlSetEX(rs, "Missing", "A", 0); }, kFaultItemNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Build();
            // Reached only when the builder returned normally. It records the failure without
            // leaving the loop, so the remaining builders are still tried.
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeFault& f) {
            EXPECT_EQ(f.Number(), c.Fault);
        }
    }
    EXPECT_TRUE(m_Presenter.Boxes.empty());  // the builders show nothing themselves
}

// Statements built by the builders, run through the database class.
class SqlTextStatements : public FailureReportTest {
  protected:
    // An ASSERT inside CreateTable leaves only that helper, but the fatal failure it records still
    // keeps the test body from running.
    void SetUp() override {
        FailureReportTest::SetUp();
        ASSERT_EQ(m_Db.CreateDB(m_Folder.File("p.md2"), "", ""), kTrue);
        CreateTable("name_tbl");
        CreateTable("TempReport");
    }
    // Undoes SetUp in reverse: the database is closed before the base fixture cleans up.
    void TearDown() override {
        m_Db.CloseDB();
        FailureReportTest::TearDown();
    }

    // Both tables get the same layout, so a row of name_tbl can be copied into TempReport column
    // by column. Texts added to kHostile must fit the width of 60 given here for Name and Memo.
    void CreateTable(const std::string& name) {
        ASSERT_EQ(m_Db.CreateTable(name), kTrue);
        ASSERT_EQ(m_Db.CreateField(name, {"Id", "Name", "Memo"}, {kFldLong, kFldText, kFldText},
                                   {0, 60, 60}, 3),
                  kTrue);
    }

    // Name and Memo of row id, read back through the reader.
    std::pair<std::string, std::string> ReadRow(const std::string& table, int id) {
        std::unique_ptr<clsRecordSet> rs;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The null check below then keeps a failed select from being dereferenced.
        EXPECT_EQ(m_Db.SelectDB(rs, "*", table, "", "Id=" + std::to_string(id), ""), kDbDone);
        if (!rs) {
            return {};
        }
        // A Null column reads as empty text here, so the tests expect std::string() where NULL was
        // stored.
        return {gfn_GetRsData(*rs, "Name"), gfn_GetRsData(*rs, "Memo")};
    }

    int Rows(const std::string& table) { return m_Db.CountDB(table); }

    clsDataBase m_Db;
};

namespace {

// Texts that end a literal early, comment out the rest or start another statement when
// they are not quoted.
const std::vector<std::string> kHostile = {
    "Lobby's",
    "'",
    "''",
    "say \"hi\"",
    "A -- comment",
    "x'; DROP TABLE name_tbl; --",
    "'); DELETE FROM name_tbl; --",
    "; DELETE FROM name_tbl",
    "\xE6\x9D\xB1\xE4\xBA\xAC's \xE3\x83\x9B\xE3\x83\xBC\xE3\x83\xAB",
};

}  // namespace

TEST_F(SqlTextStatements, InsertAndUpdateStoreHostileTextsExactly) {
    for (size_t i = 0; i < kHostile.size(); ++i) {
        SCOPED_TRACE(kHostile[i]);
        const int id = static_cast<int>(i) + 1;
        // For the first text this gives (1,'Lobby''s',NULL): the first piece brings its own comma,
        // the second ends the list.
        const std::string values = "(" + std::to_string(id) + "," +
                                   gfn_BldSqlVal(kHostile[i], kFalse) + gfn_BldSqlVal("", kTrue) +
                                   ")";
        ASSERT_EQ(m_Db.InsertDB("name_tbl", "", values), kDbDone);
        EXPECT_EQ(ReadRow("name_tbl", id), std::make_pair(kHostile[i], std::string()));

        // Swaps the two columns, for example Name=NULL,Memo='Lobby''s', so that the update has to
        // clear one and fill the other.
        const std::string set =
            gfn_BldSqlSet("", "Name", kFalse) + gfn_BldSqlSet(kHostile[i], "Memo", kTrue);
        ASSERT_EQ(m_Db.UpdateDB("name_tbl", set, "Id=" + std::to_string(id)), kDbDone);
        EXPECT_EQ(ReadRow("name_tbl", id), std::make_pair(std::string(), kHostile[i]));
    }
    // Each row was read back right after it was written, so a later text that deleted earlier rows
    // would show only in this count.
    EXPECT_EQ(Rows("name_tbl"), static_cast<int>(kHostile.size()));
}

TEST_F(SqlTextStatements, ReportCopiesKeepHostileTextsExactly) {
    for (size_t i = 0; i < kHostile.size(); ++i) {
        // Ids follow the order of kHostile. The select below sorts by Id, which keeps its rows in
        // step with the code counter.
        const std::string values =
            "(" + std::to_string(i + 1) + "," + gfn_BldSqlVal(kHostile[i], kFalse) + "NULL)";
        ASSERT_EQ(m_Db.InsertDB("name_tbl", "", values), kDbDone);
    }
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(m_Db.SelectDB(rs, "*", "name_tbl", "", "", "Id"), kDbDone);
    const std::vector<std::string> list(kHostile.begin(), kHostile.end());
    // The counter moves with the record set and serves both as the code for the list and as the
    // index of the expected text. ReadRow uses a record set of its own, so the position in rs is
    // not disturbed.
    for (int16_t code = 0; !rs->IsEOF(); rs->MoveNext(), ++code) {
        const std::string id = gfn_GetRsData(*rs, "Id");
        SCOPED_TRACE(gfn_GetRsData(*rs, "Name"));
        // Name copied through the record-set builder, Memo through the code list; the Null
        // Memo of the source goes in as the quoted blank.
        const std::string values =
            "(" + id + "," + gfn_BldSqlValEX(*rs, "Name", kFalse) +
            gfn_BldSqlValEX2(code, static_cast<int16_t>(list.size()), list, kTrue) + ")";
        ASSERT_EQ(m_Db.InsertDB("TempReport", "", values), kDbDone);
        EXPECT_EQ(ReadRow("TempReport", std::stoi(id)),
                  std::make_pair(kHostile[static_cast<size_t>(code)],
                                 kHostile[static_cast<size_t>(code)]));

        // Name from the Null Memo of the source, Memo from its Name.
        const std::string set = gfn_BldSqlSetEX(*rs, "Memo", "Name", kFalse) +
                                gfn_BldSqlSetEX(*rs, "Name", "Memo", kTrue);
        ASSERT_EQ(m_Db.UpdateDB("TempReport", set, "Id=" + id), kDbDone);
        EXPECT_EQ(ReadRow("TempReport", std::stoi(id)),
                  std::make_pair(std::string(), kHostile[static_cast<size_t>(code)]));
    }
    EXPECT_EQ(Rows("name_tbl"), static_cast<int>(kHostile.size()));
    EXPECT_EQ(Rows("TempReport"), static_cast<int>(kHostile.size()));
}

TEST_F(SqlTextStatements, FailedBuilderStopsTheStatementAndTheCallerReportsIt) {
    const clsRecordSet rs = SampleRow();
    // The piece is built while the arguments of InsertDB are evaluated, so the fault leaves before
    // InsertDB is entered. gfn_Guard then reports it under the name given and returns the fallback
    // kDbFailure. Had the piece come back empty, the values would have read (1,NULL).
    const int16_t result = gfn_Guard("fn_CopyRow", static_cast<int16_t>(kDbFailure), [&] {
        return m_Db.InsertDB("TempReport", "",
                             "(1," + gfn_BldSqlValEX(rs, "Missing", kFalse) + "NULL)");
    });
    EXPECT_EQ(result, kDbFailure);
    EXPECT_EQ(Rows("TempReport"), 0);
    EXPECT_EQ(ReportedProcedures(), std::vector<std::string>{"fn_CopyRow"});
}
