// The report frame on real project files: texts, table, key, rows, binding and clean-up.
#include <sqlite3.h>

#include <memory>
#include <sstream>

#include "ReportTest.h"
#include "data/app/DbErrLog.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateFld.h"
#include "platform/RuntimeFault.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportFrame.h"

namespace {

// The ASSERT ends only this helper. A statement that fails marks the test as failed, but the
// calling test carries on with its next line.
void ExecMaster(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(g_MasterDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
}

// A small builder of kind 7's texts whose fill step the test decides.
typReportBuilder Builder(std::function<void(ReportRun&)> fill) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintTest";
    b.Kind = 7;
    b.Table = "TempTest";
    // The value lists given to run.Insert follow this order: No, Name, SeqNo. "7,'x',1" is
    // therefore number 7, name x, first in key order.
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Name", 4), gfn_RptLong("SeqNo")};
    b.Layout = [] {
        RptGridDesc s;
        s.Name = "dreTest";
        s.ReportWidth = 5000;
        s.FrameWidth = 5000;
        // Two grid columns serve three table columns. SeqNo only orders the rows and has no column
        // in the layout.
        s.Columns = {{0, 450, 2, 0, 450, 2}, {510, 3900, 0, 510, 3900, 0}};
        return gfn_RptGrid(s);
    };
    b.Fill = std::move(fill);
    return b;
}

// The open check comes first, so no select runs on a closed database. The two kz_tbl rows belong
// to the sample project; any other count means that the report disturbed the data or the
// connection.
bool ProjectUsable() {
    std::unique_ptr<clsRecordSet> rs;
    return g_ProjectDb.IsOpen() &&
           g_ProjectDb.SelectDB(rs, "*", "kz_tbl", "", "", "KZId") == kDbDone &&
           rs->RecordCount() == 2;
}

// Tests on this fixture take ProjectBytes() before the run and hand it to ExpectCleanExit
// afterwards. A test that changes the project itself must take the bytes after that change, or the
// comparison fails for the wrong reason.
class ReportFrameTest : public ReportTest {
  protected:
    // Every exit leaves no temporary table, the project open and usable and its file as it
    // was before the report.
    void ExpectCleanExit(const std::string& bytesBefore) {
        EXPECT_TRUE(TempTables().empty());
        EXPECT_TRUE(ProjectUsable());
        EXPECT_EQ(ProjectBytes(), bytesBefore);
        EXPECT_FALSE(g_ProjectDb.InTransaction());
    }
};

}  // namespace

TEST_F(ReportFrameTest, AMissingListShowsMessageAndMakesNothing) {
    // Removes the texts of report kind 7, the kind that gfn_PrintEvMsg prints. The deletion
    // touches the master database alone, so the project bytes taken next still serve as the
    // reference.
    ExecMaster("DELETE FROM PrintInf WHERE InfNo=7 AND InfKind=1");
    const std::string before = ProjectBytes();
    EXPECT_EQ(gfn_PrintEvMsg(0), kFalse);
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "The report texts cannot be read from the master text database."});
    EXPECT_TRUE(Reports.Reports.empty());
    ExpectCleanExit(before);
}

TEST_F(ReportFrameTest, NoRowsShowsNothingToPrintAndSucceeds) {
    const std::string before = ProjectBytes();
    // The argument 9 leaves the report without rows. That counts as success: the caller gets kTrue
    // and the user a message, while the presenter receives no report.
    EXPECT_EQ(gfn_PrintEvMsg(9), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
    EXPECT_TRUE(Reports.Reports.empty());
    ExpectCleanExit(before);
}

TEST_F(ReportFrameTest, AFailureAmongTheRowsReportsTheBuilderAndKeepsNothing) {
    const std::string before = ProjectBytes();
    // The row goes in before the throw, so there is a filled temporary table to discard. The fault
    // must not leave gfn_RunReport: it comes back as kFalse and one message naming ProcName.
    auto b = Builder([](ReportRun& run) {
        run.Insert("1,'a',1");
        throw RuntimeFault(kFaultTypeMismatch, "Type mismatch");
    });
    EXPECT_EQ(gfn_RunReport(b), kFalse);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("gfn_PrintTest"), std::string::npos);
    EXPECT_TRUE(Reports.Reports.empty());
    ExpectCleanExit(before);
}

TEST_F(ReportFrameTest, ATooWideLayoutIsAFailureOfTheBuilder) {
    const std::string before = ProjectBytes();
    // One row is needed here. An empty table would end the run with kTrue and the nothing-to-print
    // message, and the width of the layout would not decide the result.
    auto b = Builder([](ReportRun& run) { run.Insert("1,'a',1"); });
    b.Layout = [] {
        RptLayout lay = gfn_RptSkeleton("dreWide", 15705, 15705, 4470, 1185, 360);
        return lay;
    };
    EXPECT_EQ(gfn_RunReport(b), kFalse);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("gfn_PrintTest"), std::string::npos);
    ExpectCleanExit(before);
}

TEST_F(ReportFrameTest, RowsAreLenientInKeyOrderAndAFailedInsertIsLogged) {
    const std::string before = ProjectBytes();
    // The rows are inserted with SeqNo 2 before SeqNo 1, so the expected order 7, then Null, can
    // come only from the key. The third insert offers four values for three columns; it is dropped
    // and logged, and the run still returns kTrue.
    auto b = Builder([](ReportRun& run) {
        run.Insert("' ','longer than four',2");  // blank number: Null; long text kept whole
        run.Insert("7,'x',1");
        run.Insert("8,'too many','values',3");  // cannot be inserted
    });
    EXPECT_EQ(gfn_RunReport(b), kTrue);
    ASSERT_EQ(Reports.Reports.size(), 1u);
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"7", "x", "1"},
                                                             {"<null>", "longer than four", "2"}}));
    // The builder sets no title, so this one shows that the run fills in the texts of kind 7.
    EXPECT_EQ(Reports.Reports[0].Layout.Title, "EV message list");
    EXPECT_EQ(Reports.Reports[0].Layout.TopMargin, 1000);
    EXPECT_EQ(Reports.Reports[0].Layout.BottomMargin, 800);
    EXPECT_EQ(Reports.Reports[0].Layout.LeftMargin, 567);
    const std::string log = TempFolder::ReadAll(gfn_DbErrLogPath());
    EXPECT_NE(log.find("The project database cannot be updated."), std::string::npos);
    EXPECT_TRUE(Shown().empty());
    ExpectCleanExit(before);
}

TEST_F(ReportFrameTest, ATableLeftOnTheConnectionIsReplaced) {
    // The leftover table has the same name but a single column, Old. If it were kept, the insert
    // of three values could not succeed and the row expected below would be missing.
    ASSERT_NO_THROW(gsb_ExecProject("CREATE TEMP TABLE TempTest (Old INTEGER PRIMARY KEY)"));
    auto b = Builder([](ReportRun& run) { run.Insert("1,'a',1"); });
    EXPECT_EQ(gfn_RunReport(b), kTrue);
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"1", "a", "1"}}));
    EXPECT_TRUE(TempTables().empty());
}

TEST_F(ReportFrameTest, PrintModeOtherThanTwoBuildsWithoutShowing) {
    // Zero stands for the modes other than 2. The run still succeeds and drops its temporary
    // table, but the presenter gets nothing.
    g_PrintMode = 0;
    EXPECT_EQ(gfn_PrintEvMsg(0), kTrue);
    EXPECT_TRUE(Reports.Reports.empty());
    EXPECT_TRUE(TempTables().empty());
}

TEST_F(ReportFrameTest, KeyOnSeqNoOrOnTheNamedField) {
    // The table is made as a temporary one, which is why its definition is looked up in
    // sqlite_temp_master below.
    ASSERT_EQ(g_ProjectDb.CreateTable("TempKey", true), kTrue);
    ASSERT_EQ(g_ProjectDb.CreateField("TempKey", {"No", "SeqNo"}, {kFldLong, kFldLong}, {0, 0}, 2),
              kTrue);
    // An empty field name puts the key on SeqNo. The check reads the stored CREATE statement,
    // where the key must appear as a table constraint.
    EXPECT_EQ(fn_SetPrintKey("TempKey", ""), kTrue);
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(g_ProjectDb.SelectDB(rs, "sql", "sqlite_temp_master", "", "name='TempKey'", ""),
              kDbDone);
    EXPECT_NE(rs->Fields(0).AsText().find("PRIMARY KEY (\"SeqNo\")"), std::string::npos);
    // A second key on the same table is refused with the database's own message.
    EXPECT_EQ(fn_SetPrintKey("TempKey", "No"), kFalse);
    EXPECT_THAT(Shown(), testing::ElementsAre("The key TempKey(No) cannot be set."));
}

TEST_F(ReportFrameTest, CaptionsGoToTheFirstCountLessOneLabelsInCollectionOrder) {
    RptSection s;
    for (const char* n : {"lblItem3", "lblItem1", "txtItem1", "lblItem2", "lblItem9"}) {
        s.Controls.push_back(gfn_RptLabel(n, 0, 0, 10, 10));
    }
    // A count of 3 covers two labels, taken in collection order, and the number in each name picks
    // the text: lblItem3 gets entry 3, "three", and lblItem1 gets entry 1, "one". txtItem1 is
    // passed over, and lblItem2 comes too late.
    sb_SetCaption(s, 3, {"t", "one", "two", "three", ""});
    EXPECT_EQ(s.Controls[0].Caption, "three");
    EXPECT_EQ(s.Controls[1].Caption, "one");
    EXPECT_EQ(s.Controls[3].Caption, "");  // beyond count - 1 labels: left as designed
    EXPECT_TRUE(Shown().empty());
    // A number past the list stops at that label with the common failure report.
    sb_SetCaption(s, 9, {"t", "one", "two", "three", ""});
    // lblItem2 is reached before lblItem9 and keeps its new caption. Number 9 has no entry in a
    // list of five, so the failure comes there and undoes nothing done earlier.
    EXPECT_EQ(s.Controls[3].Caption, "two");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("sb_SetCaption"), std::string::npos);
}

TEST(ReportBinding, DataFieldsFollowTheFieldListUpToPosition300) {
    RptSection s;
    for (const char* n : {"txtItem2", "lblItem1", "txtItem250", "txtItem1"}) {
        s.Controls.push_back(gfn_RptText(n, 0, 0, 10, 10));
    }
    // Names are stored from zero while items count from one: txtItem1 would take entry 0 and
    // txtItem250 takes entry 249.
    g_CreateFldName.at(0) = "First";
    g_CreateFldName.at(1) = "Second";
    g_CreateFldName.at(249) = "Far";
    // The count of 2 is used up by txtItem2 and txtItem250. lblItem1 does not use it up, although
    // it was made as a text box, so the name decides. txtItem1 is third and stays unbound.
    sb_SetDataFld(s, 2);
    EXPECT_EQ(s.Controls[0].DataField, "Second");
    EXPECT_EQ(s.Controls[2].DataField, "Far");
    EXPECT_EQ(s.Controls[3].DataField, "");  // past the count
}

// A name list whose table cannot be read is logged under its own reading message and left
// empty; the other lists load. (The pattern lists' selects answer a failure with no rows, so
// only the lists below reach the log.)
TEST_F(ReportFrameTest, ANameListThatCannotBeReadIsLoggedUnderItsOwnMessage) {
    struct Case {
        int32_t bit;
        const char* table;
        const char* logged;
    };
    const Case cases[] = {
        {kPrintSavPF, "svfact_tbl", "The supervision factor patterns cannot be read."},
        {kPrintAmp, "amp_tbl", "The amplifier settings cannot be read."},
        {kPrintMusic, "music_tbl", "The music source settings cannot be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Renaming the table makes its select fail without losing the data, so it can be put back
        // for the next case.
        ASSERT_NO_THROW(gsb_ExecProject(std::string("ALTER TABLE ") + c.table + " RENAME TO gone"));
        // The RM list is requested together with the broken one, to show that one failure does not
        // stop the others from loading.
        gsb_SetPrintInf(c.bit | kPrintRm);
        const std::string log = TempFolder::ReadAll(gfn_DbErrLogPath());
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_GT(g_PrintLists.Rm.Cnt, 0);
        // The name is restored and the lists are emptied before the next case, so each case starts
        // with one broken table and no list left from the case before.
        ASSERT_NO_THROW(gsb_ExecProject(std::string("ALTER TABLE gone RENAME TO ") + c.table));
        gsb_InitPrintInf();
    }
}
