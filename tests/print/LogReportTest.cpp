// The history-log report from its two callers: who loads and clears the lists, the records
// the WHERE text selects, and the decoded texts of each line.
#include <sqlite3.h>

#include "ReportTest.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/records/LogInf.h"
#include "data/records/PrintLists.h"
#include "log/LogDecode.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportKinds.h"

namespace {

using Rows_t = std::vector<std::vector<std::string>>;

// The log and name lists are globals, so what one test loads would still be there for the next;
// the fixture therefore resets the log after each test.
class LogReportTest : public ReportTest {
  protected:
    // The viewer tests end with the log still loaded. This override hides the base fixture's
    // teardown, so it has to call it itself.
    void TearDown() override {
        gsb_InitLogInf();
        ReportTest::TearDown();
    }
    // What the log viewer loads when it opens.
    static void LoadAsViewer() {
        // A failed ASSERT leaves only this helper, not the test that called it, so a caller that
        // depends on the lists checks ListsLoaded() afterwards.
        ASSERT_EQ(gfn_GetLogInf(), 0);
        gsb_SetPrintInf(kPrintRm | kPrintMusic | kPrintAmp | kPrintCIn);
    }
    // One count stands for each global, and either one at zero makes this false.
    static bool ListsLoaded() { return g_LogInf.Cnt[0] > 0 && g_PrintLists.Rm.Cnt > 0; }
};

}  // namespace

TEST_F(LogReportTest, ThePrintDialogPrintsEveryRecordAndClearsTheListsItLoaded) {
    EXPECT_EQ(gfn_RunReportKind(28), kTrue);
    // Rows keep the order of the records, not of their dates: 2026/12/31 comes before 2026/03/02.
    // Row 3 shows the bare numbers 9 and 7 where the others have words, and an empty field prints
    // as one blank.
    EXPECT_EQ(Rows(), (Rows_t{{"1", "2026/03/01", "10:10:10", "System", "Control event",
                               "RM operation", "RM-1 Base pattern 300 1", "Desk 'A'"},
                              {"2", " ", " ", "Emergency", "Supervision fault", "24H", " ", " "},
                              {"3", "2026/12/31", "23:59:59", "9", "7", "AH", " ", " "},
                              {"4", "2026/03/02", "08:00:00", "Operation", "Control event",
                               "RM operation", "RM-9 None 0 state 0", "***"}}));
    EXPECT_EQ(Caption("sctHdr", "lblItem9"), "Name");
    EXPECT_EQ(Reports.Reports[0].Layout.Section("sctDtl").Find("txtItem8")->DataField, "Name");
    EXPECT_FALSE(ListsLoaded());
    EXPECT_EQ(g_LogInf.Cnt[0], 0);
    EXPECT_TRUE(TempTables().empty());
}

TEST_F(LogReportTest, TheViewerPrintsItsSelectionNumberedFromOneAndKeepsItsLists) {
    LoadAsViewer();
    ASSERT_TRUE(ListsLoaded());
    // kTrue is the viewer's call: it works on lists loaded beforehand and leaves them loaded.
    EXPECT_EQ(gfn_PrintLog(kTrue, "(LogCode=0)"), kTrue);
    const Rows_t rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[1][0], "2");
    // This is the record that stood fourth in the full print; here it is number 2, so the number
    // counts printed lines.
    EXPECT_EQ(rows[1][7], "***");
    EXPECT_TRUE(ListsLoaded());
    // A selection without records: message 32/2, no report, the lists still there.
    EXPECT_EQ(gfn_PrintLog(kTrue, "(LogCode=2)"), kTrue);
    // The one report is still that of the first call.
    EXPECT_EQ(Reports.Reports.size(), 1u);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
    EXPECT_TRUE(ListsLoaded());
}

TEST_F(LogReportTest, AWhereTextBeyondTheFilterWordsSelectsNothing) {
    LoadAsViewer();
    // An unaccepted text is no failure for the caller: the result is kTrue with the message for an
    // empty selection.
    EXPECT_EQ(gfn_PrintLog(kTrue, "1=1; DROP TABLE log_tbl"), kTrue);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"There is nothing to print."}));
    EXPECT_TRUE(Reports.Reports.empty());
    // Printing everything afterwards shows that the log table still holds its four records.
    EXPECT_EQ(gfn_RunReportKind(28), kTrue);
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(LogReportTest, AMissingLogTextListEndsThePrintDialogsCallWithMessage32_3) {
    // SQLITE_OK says only that the statement ran; it would also come back if no row had matched.
    ASSERT_EQ(
        sqlite3_exec(g_MasterDb.Handle(), "DELETE FROM PrintInf WHERE InfNo=28 AND InfKind=12",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // kFalse is the print dialog's call, which loads the lists itself and so must leave none
    // behind when it fails halfway.
    EXPECT_EQ(gfn_PrintLog(kFalse, ""), kFalse);
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "The report texts cannot be read from the master text database.",
                           "The history log texts cannot be read from the master text database."}));
    EXPECT_TRUE(Reports.Reports.empty());
    EXPECT_EQ(g_LogInf.Cnt[0], 0);
    EXPECT_EQ(g_PrintLists.Rm.Cnt, 0);
    EXPECT_TRUE(TempTables().empty());
}
