// The viewer's flows on a real project file, with the unit link's log read running against
// the simulated unit in virtual time: load, refresh, receive (good, failed midway, failed
// delete), a missing text list, a read error, the export's dialogs and Print.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <set>

#include "LogFixture.h"
#include "SeqFixture.h"
#include "comm/CommEnd.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "data/app/DbErrLog.h"
#include "data/db/DbGlobals.h"
#include "data/tables/LogTable.h"
#include "log/LogDecode.h"
#include "log/LogViewer.h"
#include "log/qt/frmLog.h"
#include "platform/ProgressSink.h"
#include "shell/FileDialogService.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"
#include "ui/QtTestApp.h"

using ::testing::ElementsAre;

namespace {

// Answers each save dialog from a queue (a cancel when it is empty) and records requests.
class QueuedSaveDialog : public IFileDialog {
  public:
    typFileDialogResult ShowOpen(const typFileDialogRequest&) override { return {}; }
    typFileDialogResult ShowSave(const typFileDialogRequest& request) override {
        Requests.push_back(request);
        typFileDialogResult r;
        if (!Paths.empty()) {
            r.FileName = Paths.front();
            r.Cancelled = r.FileName.empty();
            Paths.pop_front();
        }
        return r;
    }
    std::deque<std::string> Paths;
    std::vector<typFileDialogRequest> Requests;
};

// The unit link as the program has it, with the modal wait replaced by running the virtual
// clock until the operation has ended.
class VirtualTimeLink : public IUnitLink {
  public:
    explicit VirtualTimeLink(std::function<bool()> runToEnd) : m_RunToEnd(std::move(runToEnd)) {}
    bool Supports(uint8_t) const override { return true; }
    void CtrlComm(uint8_t& kind, int32_t& unit) override {
        ++Starts;
        // The sequencer's entry (by value), not the shell's that calls this link.
        ::gsb_CtrlComm(static_cast<uint8_t>(kind), static_cast<int32_t>(unit));
        if (g_CommState > 1) {
            m_RunToEnd();
        }
    }
    void EndComm(uint8_t& result, std::string& insert) override {
        ::gsb_EndComm(static_cast<uint8_t>(result), std::string(insert));
    }
    void SetClockView(IUnitClockView*) override {}
    void SetFirmwareView(IFirmwareView*) override {}
    int Starts = 0;

  private:
    std::function<bool()> m_RunToEnd;
};

class LogViewerTest : public SeqTest {
  protected:
    std::vector<MsgRow> Messages() override {
        std::vector<MsgRow> rows = SeqTest::Messages();
        for (const MsgRow& r : gfn_LogMessages()) {
            rows.push_back(r);
        }
        rows.push_back({99, 420, "The history log cannot be read.", 2, 0});
        return rows;
    }
    void SetUp() override {
        SeqTest::SetUp();
        g_MasterDb.CloseDB();
        gsb_WriteLogTexts(Folder.File("Teron.mdb"), gfn_LogListCounts());
        // The window's caption table: its 24 texts, in the order the window sets them.
        std::string sql =
            "CREATE TABLE Log (Name_Jap TEXT, Name_Eng TEXT, Name_Ger TEXT, "
            "Name_Fra TEXT, Name_Other TEXT);";
        for (int i = 0; i < 24; ++i) {
            sql += "INSERT INTO Log (Name_Eng) VALUES ('log" + std::to_string(i) + "');";
        }
        gsb_ExecRaw(Folder.File("Teron.mdb"), sql);
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
        gsb_SetUnitLink(&Link);
        gsb_SetFileDialog(&Files);
        g_DbErrFlag = 1;
        g_PrinterWarned = 0;
    }
    void TearDown() override {
        g_PrinterWarned = 0;
        Viewer.Unload();
        gfn_PrintLogSeam() = nullptr;
        gsb_SetFileDialog(nullptr);
        gsb_SetUnitLink(nullptr);
        gsb_ClearLogProject();
        SeqTest::TearDown();
    }
    // Rows in log_tbl: kinds 0, 1, 2 in turn, mode 4 for every fourth.
    static void AddRows(int n) {
        for (int i = 1; i <= n; ++i) {
            ASSERT_EQ(gfn_LogAddRs(gfn_LogRec(i, "20260301", "101010", i % 4 == 0 ? 4 : 1,
                                              static_cast<uint8_t>(i % 3), {0x16, 1})),
                      0);
        }
    }
    static std::vector<uint8_t> UnitRecord(uint8_t n) {
        return {0x07, 0xEA, 3, n, 9, 8, 7, 0x40, 0x16, 4, 0, 0, 0, 0, 0, n};
    }
    static std::string Dump() { return gfn_ProjectRows("SELECT * FROM log_tbl ORDER BY Id"); }
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> ids;
        for (const auto& r : Viewer.Records()) {
            ids.push_back(r.Id);
        }
        return ids;
    }

    VirtualTimeLink Link{[this] { return RunToEnd(); }};
    QueuedSaveDialog Files;
    clsLogViewer Viewer;
};

TEST_F(LogViewerTest, LoadListsEveryRecordAndRefreshUsesTheFilter) {
    AddRows(7);
    Viewer.Load();
    EXPECT_EQ(Viewer.ListedCount(), 7);
    EXPECT_TRUE(Viewer.SaveEnabled());
    EXPECT_FALSE(Viewer.PrintEnabled());  // no log report in the program
    EXPECT_FALSE(Viewer.KindBoxesEnabled());
    EXPECT_TRUE(Shown().empty());
    std::vector<std::string> lines;
    Viewer.FillRows([&](int32_t row, const typLogLine& l) {
        lines.push_back(std::to_string(row) + "|" + l[0] + "|" + l[1] + "|" + l[3] + "|" + l[5] +
                        "|" + l[6]);
    });
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "1|1|2026/03/01|<0:1>|<2:5>|<0:1>");
    Viewer.Filter = {1, {1, 0, 1}, {0, 1}};
    EXPECT_TRUE(Viewer.ModeBoxesEnabled());
    Viewer.Refresh();
    // Control events in the emergency mode (none: ids 3 and 6 are in mode 1) and errors.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 5}));
    Viewer.Filter.SelEvent = {1, 0};
    Viewer.Refresh();
    EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 3, 5, 6}));
    Viewer.Filter = {1, {0, 1, 0}, {0, 0}};
    Viewer.Refresh();
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 4, 7}));
    EXPECT_EQ(Viewer.ListedWhere(), "(LogCode=1)");
}

TEST_F(LogViewerTest, AGoodReceiveReplacesTheLogAndListsEverything) {
    AddRows(5);
    for (uint8_t n = 1; n <= 3; ++n) {
        unit.Log.push_back(UnitRecord(n));
    }
    Viewer.Load();
    Viewer.Filter = {1, {0, 1, 0}, {0, 0}};
    Viewer.Refresh();
    ASSERT_TRUE(Viewer.Receive());
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_EQ(Viewer.Filter.Option, 0);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Viewer.ListedWhere(), "");
    EXPECT_EQ(Dump(),
              "1|20260301|090807|4|0|22|4|0|0|0|0|0|1\n"
              "2|20260302|090807|4|0|22|4|0|0|0|0|0|2\n"
              "3|20260303|090807|4|0|22|4|0|0|0|0|0|3\n");
    EXPECT_THAT(Shown(), ElementsAre("msg0[Get log]"));
}

TEST_F(LogViewerTest, AReceiveFailingMidwayLeavesTheLogAsItWas) {
    AddRows(6);
    unit.Log = {UnitRecord(1), UnitRecord(2), UnitRecord(3)};
    unit.SilentAfterLogRecord = true;
    Viewer.Load();
    Viewer.Filter = {1, {0, 0, 1}, {0, 0}};
    Viewer.Refresh();
    const std::string before = Dump();
    EXPECT_FALSE(Viewer.Receive());
    EXPECT_EQ(g_CommResult, 106);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 5}));  // the list as it was
    EXPECT_EQ(Viewer.Filter.Option, 1);
    EXPECT_THAT(Shown(), ElementsAre("msg106[]", "Log not received."));
    // The file is whole: a second viewer reads the same rows.
    clsLogViewer other;
    other.Load();
    EXPECT_EQ(other.ListedCount(), 6);
    other.Unload();
}

TEST_F(LogViewerTest, AFailedDeleteAsksNothingOfTheUnit) {
    AddRows(2);
    gsb_ProjectExec(
        "CREATE TRIGGER keep BEFORE DELETE ON log_tbl BEGIN SELECT RAISE(ABORT, 'kept'); END");
    Viewer.Load();
    const size_t sent = Texts().size();
    EXPECT_FALSE(Viewer.Receive());
    EXPECT_EQ(Link.Starts, 0);
    EXPECT_EQ(Texts().size(), sent);
    EXPECT_EQ(Viewer.ListedCount(), 2);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM log_tbl"), 2);
    EXPECT_THAT(Shown(), ElementsAre("Log not emptied."));
}

TEST_F(LogViewerTest, AReceiveTheLinkCannotStartRestoresTheLog) {
    AddRows(2);
    g_CommResult = 0;  // the last operation succeeded
    g_CommState = 0;   // but the port is closed now
    Viewer.Load();
    EXPECT_FALSE(Viewer.Receive());
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM log_tbl"), 2);
    EXPECT_THAT(Shown(), ElementsAre("Log not received."));
}

TEST_F(LogViewerTest, AMissingTextListIsReportedAndTheLoadGoesOn) {
    AddRows(3);
    g_MasterDb.CloseDB();
    gsb_ExecRaw(Folder.File("Teron.mdb"), "DELETE FROM PrintInf WHERE InfNo=28 AND InfKind=5");
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    Viewer.Load();
    EXPECT_THAT(Shown(), ElementsAre("Report texts missing.", "Log texts missing."));
    EXPECT_EQ(Viewer.ListedCount(), 3);
    std::vector<std::string> modes;
    Viewer.FillRows([&](int32_t, const typLogLine& l) { modes.push_back(l[3] + "/" + l[5]); });
    EXPECT_EQ(modes[0], "<0:1>/<2:5>");
    EXPECT_EQ(gfn_SetLogInf(1, 5), "1");
}

TEST_F(LogViewerTest, AReadErrorLeavesTheListEmptyAndIsLoggedWithoutABox) {
    AddRows(3);
    gsb_ProjectExec("ALTER TABLE log_tbl RENAME TO log_old");
    Viewer.Load();
    EXPECT_EQ(Viewer.ListedCount(), 0);
    EXPECT_FALSE(Viewer.SaveEnabled());
    EXPECT_TRUE(Shown().empty());
    const std::string log = TempFolder::ReadAll(gfn_DbErrLogPath());
    EXPECT_THAT(log, ::testing::HasSubstr("The history log cannot be read."));
    EXPECT_THAT(log, ::testing::HasSubstr(",21,"));
}

TEST_F(LogViewerTest, ExportAsksBeforeReplacingAndEmptiesTheListOnlyWhenWritten) {
    AddRows(3);
    Viewer.Load();
    const std::string path = Folder.File("out.txt");
    // Cancel: nothing written, the list stays.
    EXPECT_FALSE(Viewer.Export());
    ASSERT_EQ(Files.Requests.size(), 1u);
    EXPECT_EQ(Files.Requests[0].FileName, "*.txt");
    EXPECT_EQ(Files.Requests[0].Filter, "");  // the fixture has no CmnDlg table
    EXPECT_EQ(Viewer.ListedCount(), 3);
    // An existing file: No shows the dialog again with its name, Cancel and a closed box end.
    TempFolder::WriteAll(path, "old");
    for (int answer : {2, 0}) {
        Files.Paths = {path, path};
        Presenter.Answers = {7, answer};
        EXPECT_FALSE(Viewer.Export()) << answer;
        EXPECT_EQ(Files.Requests.back().FileName, path);
        EXPECT_EQ(TempFolder::ReadAll(path), "old");
    }
    EXPECT_EQ(Viewer.ListedCount(), 3);
    // Yes writes the whole file and the list shows empty; its records stay.
    Files.Paths = {path};
    Presenter.Answers = {6};
    ASSERT_TRUE(Viewer.Export());
    EXPECT_THAT(TempFolder::ReadAll(path), ::testing::StartsWith("\xEF\xBB\xBF"
                                                                 "0,2026/03/01,10:10:10,"));
    const std::string written = TempFolder::ReadAll(path);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3);
    EXPECT_EQ(Viewer.ListedCount(), 0);
    EXPECT_FALSE(Viewer.SaveEnabled());
    EXPECT_EQ(Viewer.LogCnt(), 3);
    // Two questions for each refusal, one for the Yes.
    EXPECT_THAT(Shown(), ::testing::ElementsAreArray(
                             std::vector<std::string>(5, "The file out.txt exists.")));
}

// The message names the file and says what is wrong; the list and the file stay as they were.
TEST_F(LogViewerTest, AnUnwritableTargetIsNamedWithTheCauseAndChangesNothing) {
    AddRows(2);
    Viewer.Load();
    const std::string missing = Folder.File("missing/out.txt");
    const std::string locked = Folder.File("locked.txt");
    TempFolder::WriteAll(locked, "kept");
    chmod(locked.c_str(), 0444);
    const struct {
        std::string Path;
        const char* Cause;
        std::vector<std::string> Asked;  // before the failure: replace the file?
    } cases[] = {
        {missing, "The folder does not exist.", {}},
        {locked,
         "The file or its folder is write-protected, or access to it is denied.",
         {"The file locked.txt exists."}},
    };
    for (const auto& c : cases) {
        Presenter.Boxes.clear();
        Presenter.Answers = {6};  // replace the existing file
        Files.Paths = {c.Path};
        EXPECT_FALSE(Viewer.Export());
        std::vector<std::string> boxes = c.Asked;
        boxes.push_back("The log cannot be written to " + c.Path + ".\r" + c.Cause);
        EXPECT_EQ(Shown(), boxes);
        EXPECT_EQ(Viewer.ListedCount(), 2);
        EXPECT_TRUE(Viewer.SaveEnabled());
    }
    EXPECT_EQ(TempFolder::ReadAll(locked), "kept");
}

TEST_F(LogViewerTest, PrintGetsTheWhereTextOfTheLastRead) {
    AddRows(4);
    std::vector<std::pair<int16_t, std::string>> printed;
    gfn_PrintLogSeam() = [&](int16_t fromViewer, const std::string& where) {
        printed.emplace_back(fromViewer, where);
        return int16_t{-1};
    };
    Viewer.Load();
    EXPECT_TRUE(Viewer.PrintEnabled());
    Viewer.Filter = {1, {0, 1, 0}, {0, 0}};
    Viewer.Print(true);  // the boxes changed, the list did not
    Viewer.Refresh();
    Viewer.Print(false);
    Viewer.Print(false);  // a missing printer is reported once a run, as by the Print dialog
    EXPECT_EQ(g_PrintMode, 2);
    EXPECT_EQ(printed, (std::vector<std::pair<int16_t, std::string>>{
                           {-1, ""}, {-1, "(LogCode=1)"}, {-1, "(LogCode=1)"}}));
    EXPECT_THAT(Shown(), ElementsAre("No printer."));
}

// The form's grid after loading 0, 3, 20 and 21 records: the rows and the blank lines after
// the last record; once the scroll bar shows (more than twenty records) the additional
// information, column 6, gives way to it, while the kind, column 4, keeps its width. Whether
// every text shows whole at those widths is the History Log window's test.
TEST_F(LogViewerTest, TheGridShowsAtLeastTwentyLinesAndNarrowsColumnSixForTheScrollBar) {
    gfn_TestApp();
    struct Case {
        int Records;
        int32_t Rows;
        bool Enabled;
    };
    int added = 0;
    std::map<int, int32_t> sixth;
    std::set<int32_t> kinds;
    for (const Case& c :
         {Case{0, 2, false}, Case{3, 21, true}, Case{20, 21, true}, Case{21, 22, true}}) {
        for (; added < c.Records; ++added) {
            ASSERT_EQ(gfn_LogAddRs(gfn_LogRec(added + 1, "20260301", "", 1, 2, {0x16, 1})), 0);
        }
        frmLog form;
        const FlexGridModel& grid = form.msgLog()->Model();
        EXPECT_EQ(grid.Rows(), c.Rows) << c.Records;
        sixth[c.Records] = grid.ColWidth(6);
        kinds.insert(grid.ColWidth(4));
        EXPECT_EQ(form.msgLog()->isEnabled(), c.Enabled) << c.Records;
        EXPECT_EQ(form.cmdSave()->isEnabled(), c.Enabled) << c.Records;
        EXPECT_FALSE(form.cmdPrint()->isEnabled());
        EXPECT_EQ(form.lblCount()->text().toInt(), c.Records);
        if (c.Records == 0) {
            EXPECT_EQ(grid.TextMatrix(1, 0), " * ");
            continue;
        }
        EXPECT_EQ(grid.TextMatrix(c.Records, 0), QString::number(c.Records));
        EXPECT_EQ(grid.TextMatrix(c.Records, 2), "::");
        EXPECT_EQ(grid.TextMatrix(c.Records, 4), "<1:2>");
        if (c.Records < 20) {
            EXPECT_EQ(grid.TextMatrix(c.Records + 1, 0), "");  // blank, unnumbered
        }
        EXPECT_EQ(grid.BackColorAt(1, 3), kSysHighlight);
    }
    EXPECT_LT(sixth[21], sixth[20]) << "column 6 did not give way to the scroll bar";
    EXPECT_EQ(sixth[20], sixth[3]) << "column 6 narrowed without a scroll bar";
    EXPECT_EQ(kinds.size(), 1U) << "the kind's column changed its width";
}

// Every cell of the form's grid holds the record's text, where texts repeat from row to row
// (the time, the mode) and where they change (number, kind, detail), and after a refresh
// lists other records in the same rows.
TEST_F(LogViewerTest, TheGridShowsEveryTextOfEveryListedRecord) {
    gfn_TestApp();
    AddRows(25);
    ASSERT_EQ(gfn_LogAddRs(gfn_LogRec(26, "20260302", "", 2, 0, {0x11, 3, 0x41})), 0);
    const auto expectCells = [](const frmLog& form, const clsLogViewer& listed) {
        const FlexGridModel& grid = form.msgLog()->Model();
        // A short list is shown on at least twenty blank lines.
        ASSERT_EQ(grid.Rows(), std::max(listed.ListedCount() + 1, 21));
        for (int32_t row = listed.ListedCount() + 1; row < grid.Rows(); ++row) {
            for (int32_t c = 0; c < grid.Cols(); ++c) {
                EXPECT_EQ(grid.TextMatrix(row, c), "") << row << "," << c;
            }
        }
        listed.FillRows([&](int32_t row, const typLogLine& line) {
            for (int32_t c = 0; c < grid.Cols(); ++c) {
                EXPECT_EQ(grid.TextMatrix(row, c).toStdString(), line[static_cast<size_t>(c)])
                    << row << "," << c;
            }
        });
    };
    frmLog form;
    expectCells(form, form.Model());
    form.optLog(1)->click();
    form.chkSelData(1)->click();
    form.cmdDsp()->click();
    ASSERT_GT(form.Model().ListedCount(), 0);
    ASSERT_LT(form.Model().ListedCount(), 26);
    expectCells(form, form.Model());
}

// Refresh with a filter, a receive, and the export through the form.
TEST_F(LogViewerTest, AReadThatListsNothingEndsItsProgressBar) {
    // Each read starts the status-bar job; a fill ends it, and so must a read with no rows,
    // or the bar stays on screen after the window has closed.
    struct Jobs : IProgressSink {
        void Start(int32_t, int16_t, int16_t, int16_t) override { Running = true; }
        void Update(int32_t, int16_t, int16_t) override {}
        void End(int16_t) override { Running = false; }
        bool Running = false;
    } jobs;
    gsb_SetProgressSink(&jobs);
    gfn_TestApp();
    {
        frmLog form;
        EXPECT_FALSE(jobs.Running);
        form.optLog(1)->click();
        form.chkSelData(0)->click();
        form.cmdDsp()->click();
        EXPECT_EQ(form.lblCount()->text(), "0");
        EXPECT_FALSE(jobs.Running);
    }
    gsb_SetProgressSink(nullptr);
}

TEST_F(LogViewerTest, TheFormRefreshesReceivesAndSaves) {
    gfn_TestApp();
    AddRows(6);
    unit.Log = {UnitRecord(1)};
    frmLog form;
    EXPECT_FALSE(form.chkSelData(0)->isEnabled());
    form.optLog(1)->click();
    EXPECT_TRUE(form.chkSelData(0)->isEnabled());
    EXPECT_FALSE(form.chkSelEvent(0)->isEnabled());
    form.chkSelData(0)->click();
    EXPECT_TRUE(form.chkSelEvent(0)->isEnabled());
    form.chkSelData(0)->click();
    form.chkSelData(1)->click();
    form.cmdDsp()->click();
    EXPECT_EQ(form.lblCount()->text(), "2");
    EXPECT_EQ(form.msgLog()->Model().TextMatrix(2, 4), "<1:1>");
    form.cmdRcv()->click();
    EXPECT_THAT(Shown(), ::testing::ElementsAre("msg0[Get log]"));
    EXPECT_TRUE(form.optLog(0)->isChecked());
    EXPECT_FALSE(form.chkSelData(1)->isEnabled());
    EXPECT_TRUE(form.chkSelData(1)->isChecked());  // a disabled box keeps its value
    EXPECT_EQ(form.lblCount()->text(), "1");
    Files.Paths = {Folder.File("log.txt")};
    form.cmdSave()->click();
    EXPECT_EQ(form.lblCount()->text(), "0");
    EXPECT_FALSE(form.cmdSave()->isEnabled());
    EXPECT_EQ(form.msgLog()->Model().TextMatrix(1, 0), " * ");
    // English: UTF-8 behind its byte-order mark.
    EXPECT_EQ(TempFolder::ReadAll(Folder.File("log.txt")).substr(0, 16),
              "\xEF\xBB\xBF"
              "0,2026/03/01,");
}

}  // namespace
