// Tools, History log of the real main window: the viewer opens on the open project with the
// delivered captions; the boxes enable with the filter; clicks and drags highlight one row;
// Save goes through the file dialog; Print hands the log report the listed filter; Enter
// and Esc close.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "ShellTest.h"
#include "data/db/DbGlobals.h"
#include "data/records/LogInf.h"
#include "log/qt/frmLog.h"
#include "platform/AnsiText.h"
#include "print/FakePrinters.h"
#include "shell/IniSettings.h"
#include "shell/frmMain.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"
#include "ui/QtTestApp.h"
#include "ui/common/FlexGrid.h"

namespace {

class LogWindowTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
        g_ProjectPath = NewProject("site.md2");
        std::string sql;
        for (int i = 1; i <= 4; ++i) {
            sql += "INSERT INTO log_tbl VALUES (" + std::to_string(i) + ", '2026030" +
                   std::to_string(i) + "', '101010', 1, " + std::to_string(i % 3) +
                   ", 22, 4, 0, 0, 0, 0, 0, 0);";
        }
        gsb_ExecRaw(g_ProjectPath, sql);
    }
    void TearDown() override {
        gsb_SetPrinterList(nullptr);
        gfn_PrintLogSeam() = nullptr;
        ShellTest::TearDown();
    }
    // Opens the viewer from Tools item 8 and runs check on it once it shows.
    void Open(frmMain& window, const std::function<void(frmLog&)>& check) {
        int shows = 0;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<frmLog*>(QApplication::activeModalWidget())) {
                ++shows;
                check(*dialog);
            }
        });
        ASSERT_TRUE(window.ItemAction(kMenuTool, 8)->isEnabled());
        window.ItemAction(kMenuTool, 8)->trigger();
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_F(LogWindowTest, ToolsHistoryLogShowsTheListWithItsCaptionsAndEnterCloses) {
    frmMain window;
    window.Load();
    std::vector<std::string> texts;
    Open(window, [&](frmLog& dlg) {
        for (const QString& t :
             {dlg.windowTitle(), dlg.lblLog(0)->text(), dlg.lblKZName()->text(),
              dlg.lblLog(1)->text(), dlg.lblCount()->text(), dlg.fraLog()->title(),
              dlg.optLog(1)->text(), dlg.chkSelEvent(1)->text(), dlg.cmdDsp()->text(),
              dlg.msgLog()->Model().TextMatrix(0, 7), dlg.cmdRcv()->text(),
              dlg.cmdClose()->text()}) {
            texts.push_back(t.toStdString());
        }
        EXPECT_TRUE(dlg.cmdPrint()->isEnabled());  // the main window lends the log report
        EXPECT_TRUE(dlg.cmdSave()->isEnabled());
        QTest::keyClick(&dlg, Qt::Key_Return);
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"History Log", "KZ name:", "KZ", "Records:", "4",
                                               "Display conditions", "Selection", "Emergency",
                                               "Refresh", "Name", "Receive", "Close"}));
    EXPECT_EQ(g_CurKzId, 1);
}

TEST_F(LogWindowTest, BoxesHighlightSavePrintAndEsc) {
    std::vector<std::pair<int16_t, std::string>> printed;
    frmMain window;
    window.Load();
    // In place of the report the main window installed.
    gfn_PrintLogSeam() = [&](int16_t fromViewer, const std::string& where) {
        printed.emplace_back(fromViewer, where);
        return int16_t{-1};
    };
    gsb_SetFileDialog(&Dialog);  // the window installed its own
    // No printer installed: Print says so, and the report is still made for the preview.
    NoPrinters none;
    gsb_SetPrinterList(&none);
    Presenter.Expect("The printer cannot be set up. Reports can still be previewed.");
    const std::string path = Folder.File("log.txt");
    Open(window, [&](frmLog& dlg) {
        EXPECT_FALSE(dlg.chkSelData(0)->isEnabled());
        dlg.optLog(1)->click();
        EXPECT_TRUE(dlg.chkSelData(2)->isEnabled());
        EXPECT_FALSE(dlg.chkSelEvent(0)->isEnabled());
        dlg.chkSelData(0)->click();
        EXPECT_TRUE(dlg.chkSelEvent(0)->isEnabled());
        dlg.chkSelEvent(1)->click();
        dlg.chkSelData(1)->click();
        dlg.cmdDsp()->click();
        EXPECT_EQ(dlg.lblCount()->text(), "2");
        // A click on row 2 moves the highlight there; a drag ends on the row it ends on.
        FlexGridModel& grid = dlg.msgLog()->Model();
        const float y2 = static_cast<float>(grid.RowHeight(0) + grid.RowHeight(1) + 10);
        grid.UserMouseDown(1, 0, 100, y2);
        grid.UserMouseUp(1, 0, 100, y2);
        grid.DeliverEvents();
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.BackColorAt(2, 5), kSysHighlight);
        EXPECT_NE(grid.BackColorAt(1, 5), kSysHighlight);
        const float y1 = static_cast<float>(grid.RowHeight(0) + 10);
        grid.UserMouseDown(1, 0, 100, y1);
        grid.UserMouseMove(1, 0, 100, y2);
        grid.UserMouseUp(1, 0, 100, y2);
        grid.DeliverEvents();
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.RowSel(), 2);
        EXPECT_EQ(grid.BackColorAt(2, 5), kSysHighlight);
        EXPECT_NE(grid.BackColorAt(1, 5), kSysHighlight);
        dlg.chkSelData(1)->click();  // changes what Print would print only after Refresh
        dlg.cmdPrint()->click();
        Dialog.Choose(path);
        dlg.cmdSave()->click();
        EXPECT_EQ(dlg.lblCount()->text(), "0");
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(printed, (std::vector<std::pair<int16_t, std::string>>{
                           {-1, "(LogCode=0 and (LogMvMode=4)) or (LogCode=1)"}}));
    EXPECT_EQ(Link.Started, std::vector<int>{});  // Esc received nothing
    EXPECT_NE(TempFolder::ReadAll(path).find("\r\n"), std::string::npos);
}

// Every operating mode and every kind the master text database names shows whole in its
// column, in the grid's own font and not condensed, whether the list is short or shows its
// scroll bar (which takes its room from a column).
TEST_F(LogWindowTest, EveryModeAndKindShowsWholeInItsColumn) {
    frmMain window;
    window.Load();
    for (const int rows : {20, 40}) {
        SCOPED_TRACE(rows);
        std::string sql = "DELETE FROM log_tbl;";
        for (int i = 1; i <= rows; ++i) {
            // Every mode and every kind within 8 rows.
            sql += "INSERT INTO log_tbl VALUES (" + std::to_string(i) + ", '20260301', '101010', " +
                   std::to_string(i % 8) + ", " + std::to_string(i % 3) +
                   ", 22, 4, 0, 0, 0, 0, 0, 0);";
        }
        gsb_ProjectExec(sql);
        Open(window, [&](frmLog& dlg) {
            FlexGrid& grid = *dlg.msgLog();
            ASSERT_EQ(grid.Model().Rows(), std::max(rows + 1, 21));
            EXPECT_EQ(g_LogInf.Lst[0].size(), 8U);
            EXPECT_EQ(g_LogInf.Lst[1].size(), 3U);
            std::vector<std::string> cut;
            for (int32_t r = 1; r <= rows; ++r) {
                for (const int32_t c : {3, 4}) {
                    const QString text = grid.Model().TextMatrix(r, c);
                    const typFitText fit = grid.FittedText(r, c);
                    const bool whole = !fit.Cut && (fit.Font.stretch() == QFont::AnyStretch ||
                                                    fit.Font.stretch() >= QFont::Unstretched);
                    if (!whole || fit.Text != text) {
                        QFont plain = fit.Font;
                        plain.setStretch(QFont::AnyStretch);
                        cut.push_back(text.toStdString() + ": " +
                                      std::to_string(QFontMetrics(plain).horizontalAdvance(text)) +
                                      " pixels in " +
                                      std::to_string(grid.Model().ColWidth(c) / 15 - 4));
                    }
                }
            }
            EXPECT_EQ(cut, std::vector<std::string>{});
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
    }
}

// Save in each written language: Japanese writes CP932 as before; German, French and English
// write UTF-8 behind a byte-order mark, so the program's own words and the names keep every
// letter. The lines are the grid's rows, numbered from 0, each field followed by a comma.
TEST_F(LogWindowTest, SaveKeepsEveryLetterOfTheWordsAndNamesInEachLanguage) {
    // A control input named with letters Shift-JIS lacks, and a record that names it.
    gsb_ExecRaw(
        g_ProjectPath,
        "UPDATE cin_tbl SET Name = 'K\u00FCche \u00C9tage';"
        "INSERT INTO log_tbl VALUES (5, '20260305', '101010', 1, 0, 19, 1, 3, 0, 0, 1, 0, 0);");
    struct typCase {
        int16_t Language;
        bool Utf8;
    };
    for (const typCase& c : {typCase{kLangJap, false}, typCase{kLangEng, true},
                             typCase{kLangGer, true}, typCase{kLangFra, true}}) {
        SCOPED_TRACE(c.Language);
        gsb_SetLanguage(c.Language);
        frmMain window;
        window.Load();
        gsb_SetFileDialog(&Dialog);
        const std::string path = Folder.File("log" + std::to_string(c.Language) + ".txt");
        std::string lines;
        Open(window, [&](frmLog& dlg) {
            const FlexGridModel& grid = dlg.msgLog()->Model();
            for (int32_t r = 1; r < grid.Rows() && !grid.TextMatrix(r, 1).isEmpty(); ++r) {
                lines += std::to_string(r - 1) + ",";
                for (int32_t col = 1; col <= 7; ++col) {
                    lines += grid.TextMatrix(r, col).toStdString() + ",";
                }
                lines += "\r\n";
            }
            Dialog.Choose(path);
            dlg.cmdSave()->click();
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        ASSERT_NE(lines, "");
        const std::string written = TempFolder::ReadAll(path);
        if (c.Utf8) {
            EXPECT_EQ(written, "\xEF\xBB\xBF" + lines);
            EXPECT_NE(lines.find("K\u00FCche \u00C9tage"), std::string::npos);
        } else {
            EXPECT_EQ(written, gfn_ToAnsiBaseLetters(lines));
            EXPECT_NE(written.find("Kuche Etage"), std::string::npos);
        }
        // German and French words of the program have their own letters.
        if (c.Language == kLangGer || c.Language == kLangFra) {
            EXPECT_TRUE(std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(lines.find('\n')),
                                    lines.end(), [](char ch) { return ch & 0x80; }));
        }
    }
    gsb_SetLanguage(kLangEng);
}

}  // namespace
