// The system information dialog and the project properties dialog on real new project files:
// layouts of both modes, results by button sequence, what OK writes, and failed writes and
// reads that keep the dialog open or OK disabled.
#include <gtest/gtest.h>
#include <QRadioButton>
#include <QTest>
#include <ostream>

#include "../ShellTest.h"
#include "LifecycleTest.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "platform/Twips.h"
#include "shell/lifecycle/frmProperty1.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "support/FaultVfs.h"
#include "support/ProjectQuery.h"
#include "support/TwipsRect.h"
#include "ui/QtTestApp.h"

namespace {

// Drives frmSystemInf, which fills a new project, and frmProperty1, which edits the system row it
// left. Each test works on a fresh project in g_ProjectDb, sets fields and clicks buttons, then
// reads the result from g_DlgResult, the tables, the message boxes caught by Presenter and the
// calls recorded by Host and Progress. Tests of the properties dialog that need a system row first
// save one through frmSystemInf. Write faults run through a derived fixture, which makes a fault,
// tries both buttons, ends the fault and saves.
QSize TwipsSize(int width, int height) {
    return {gfn_TwipsToPixels(width), gfn_TwipsToPixels(height)};
}

class SystemDialogsTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        gsb_SetProgressSink(&Progress);
        ASSERT_EQ(gfn_Newm_mdb(Folder.File("new.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
                  kTrue);
    }
    void TearDown() override {
        gsb_SetProgressSink(nullptr);
        // Saving fills these globals, so they are emptied to keep one test's units out of the
        // next.
        g_KzStatus = typKzStatus{};
        g_KzUnitTbl.clear();
        g_SfUnitTbl.clear();
        ShellTest::TearDown();
    }
    static int64_t Int(const std::string& sql) { return gfn_ProjectInt(sql); }
    static std::string Text(const std::string& sql) { return gfn_ProjectText(sql); }
    static void Exec(const std::string& sql) { gsb_ProjectExec(sql); }
    static std::string Today() {
        // Turns eight digits into the form of the date label: "20200102" becomes "2020/01/02".
        const std::string t = gfn_TodayText();
        return t.substr(0, 4) + "/" + t.substr(4, 2) + "/" + t.substr(6, 2);
    }

    RecordingProgress Progress;
};

TEST_F(SystemDialogsTest, NewProjectModeOpensOnTwoTabs) {
    // Read when the dialog is constructed, so it has to be set first.
    g_DspCtrlInf.g_NewForUpload = 0;
    frmSystemInf d;
    EXPECT_EQ(g_DlgResult, -3);
    EXPECT_EQ(d.Tabs()->count(), 2);
    EXPECT_EQ(d.Tabs()->tabText(1), "KZ-8400");
    EXPECT_EQ(d.CurrentTab(), 1);
    EXPECT_EQ(d.SystemBox(2)->Text(), "V1.0.0");
    EXPECT_EQ(d.DateLabel()->text().toStdString(), Today());
    EXPECT_TRUE(d.SfCntOptions(0).Value(0));
    EXPECT_EQ(d.SfCntOptions(0).Element(7)->text(), "8 SF units");
    EXPECT_TRUE(d.ApplyButton()->isEnabled());
    EXPECT_TRUE(d.KzCntFrame()->isHidden() && d.KzTypeFrame()->isHidden());
    // Without the multi-unit switch of the display record only one KZ unit is offered.
    EXPECT_EQ(g_DspCtrlInf.g_MultiKz, 0);
    EXPECT_TRUE(d.KzCntOptions().Element(1)->isHidden());
    // The KZ count and type frames are hidden, and the same 1560 twips are taken off the dialog
    // here and off the unit page below.
    EXPECT_EQ(d.size(), TwipsSize(6375, 5745 - 1560));
    EXPECT_EQ(d.OkButton()->geometry(), gfn_TwipsRect(2340, 3720, 1215, 375));
    EXPECT_EQ(d.ApplyButton()->geometry(), gfn_TwipsRect(5040, 3720, 1215, 375));
    EXPECT_EQ(d.KzNameBox(0)->geometry(), gfn_TwipsRect(1800, 240, 3900, 270));
    EXPECT_EQ(d.KzLabel(0, 0)->geometry(), gfn_TwipsRect(360, 240, 1200, 180));
    EXPECT_EQ(d.SfCntFrame(0)->geometry(), gfn_TwipsRect(360, 600, 5415, 2295));
    EXPECT_EQ(d.Page(1)->height(), gfn_TwipsToPixels(4700 - 1560));
    EXPECT_EQ(d.windowTitle(), "System Information");
    EXPECT_EQ(d.DefTexts()[2], "Do not change the settings while the system is in operation.");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(SystemDialogsTest, UploadModeShowsTheSystemPageAlone) {
    g_DspCtrlInf.g_NewForUpload = 1;
    frmSystemInf d;
    EXPECT_TRUE(d.TabStrip()->isHidden());
    EXPECT_TRUE(d.ApplyButton()->isHidden());
    // The height is the top of the buttons, their height and a margin of 120.
    EXPECT_EQ(d.size(), TwipsSize(6000, 1720 + 375 + 120));
    // Only the corner is compared, so the zero width and height do not matter.
    EXPECT_EQ(d.Page(0)->pos(), gfn_TwipsRect(-120, -60, 0, 0).topLeft());
    EXPECT_EQ(d.OkButton()->geometry(), gfn_TwipsRect(2340 + 720, 1720, 1215, 375));
    EXPECT_EQ(d.CancelButton()->geometry(), gfn_TwipsRect(3690 + 720, 1720, 1215, 375));
    d.OkButton()->click();
    EXPECT_EQ(g_DlgResult, -4);
    // OK saves the default of one SF unit although the unit page could not be reached in this
    // mode.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sf_tbl"), 1);
}

TEST_F(SystemDialogsTest, ResultsByButtonSequence) {
    // -3 means that nothing was saved, 0 that Apply saved and -4 that OK saved units. In "AT3O"
    // Apply writes one SF unit and sets 0, then the new count makes OK write three and set -4.
    // "ANO" stays at 0: a changed name alone does not turn the result into -4.
    struct typCase {
        // A Apply, O OK, C Cancel, E Esc, X close box, N name, T unit tab, 3 three SF units
        const char* steps;
        int16_t result;
        int64_t sfRows;
    };
    const typCase cases[] = {
        {"C", -3, 0}, {"E", -3, 0},  {"X", -3, 0},    {"O", -4, 1},   {"AC", 0, 1},
        {"AO", 0, 1}, {"ANO", 0, 1}, {"AT3O", -4, 3}, {"T3O", -4, 3},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        // Each case gets a project file of its own, so rows saved by the case before cannot count
        // towards this one.
        g_ProjectDb.CloseDB();
        ASSERT_EQ(gfn_Newm_mdb(Folder.File("case" + std::to_string(++n) + ".md2"),
                               ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
                  kTrue);
        frmSystemInf d;
        for (const char* s = c.steps; *s != 0; ++s) {
            switch (*s) {
                case 'A':
                    d.ApplyButton()->click();
                    break;
                case 'O':
                    d.OkButton()->click();
                    break;
                case 'C':
                    d.CancelButton()->click();
                    break;
                case 'E':
                    // Sent straight to the dialog, so it needs neither focus nor a visible window.
                    QTest::keyClick(&d, Qt::Key_Escape);
                    break;
                case 'X':
                    // Goes through the close event, as the close box does.
                    d.close();
                    break;
                case 'N':
                    d.SystemBox(0)->SetText("Renamed");
                    break;
                case 'T':
                    // Has to come before step 3: the SF count frame is disabled until its page is
                    // shown, and a click on a disabled button does nothing.
                    d.Tabs()->setCurrentIndex(1);
                    break;
                case '3':
                    d.SfCntOptions(0).Element(2)->click();
                    break;
            }
        }
        EXPECT_EQ(g_DlgResult, c.result);
        EXPECT_EQ(Int("SELECT COUNT(*) FROM sf_tbl"), c.sfRows);
        // The system row and the units are saved together: either both are there or neither is.
        EXPECT_EQ(Int("SELECT COUNT(*) FROM system_tbl"), c.sfRows > 0 ? 1 : 0);
    }
}

TEST_F(SystemDialogsTest, ApplyThenOkWritesNothingAgain) {
    frmSystemInf d;
    d.ApplyButton()->click();
    // Apply goes grey once everything is saved.
    EXPECT_FALSE(d.ApplyButton()->isEnabled());
    EXPECT_EQ(Host.Scroll, (std::vector<int>{100, 200}));
    EXPECT_EQ(Host.TitleHidden, 1);
    EXPECT_EQ(g_KzStatus.KzSlotCnt, 8);
    EXPECT_EQ(g_KzStatus.SfSlotCnt, 10);
    d.OkButton()->click();
    // A second write would have announced a second total, so one entry shows that OK wrote
    // nothing.
    EXPECT_EQ(Progress.Totals.size(), 1U);
    EXPECT_EQ(g_DlgResult, 0);
    // The title is hidden once for Apply and once more for OK, even though OK had nothing to save.
    EXPECT_EQ(Host.TitleHidden, 2);
}

TEST_F(SystemDialogsTest, TheChosenSfCountSurvivesTabChanges) {
    frmSystemInf d;
    // The frame of the SF count is enabled once its page is shown.
    EXPECT_FALSE(d.SfCntFrame(0)->isEnabled());
    d.Tabs()->setCurrentIndex(1);
    d.SfCntOptions(0).Element(7)->click();
    // Leaving and returning runs the page change twice, which must neither reset the option nor
    // lower the count in the status.
    d.Tabs()->setCurrentIndex(0);
    d.Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(d.SfCntOptions(0).Value(7));
    EXPECT_EQ(d.Work().Status.KzSf[0].SfCnt, 8);
    EXPECT_EQ(d.Work().Status.KzSf[0].SfMax, 8);
    EXPECT_TRUE(d.SfCntFrame(0)->isEnabled());
    // The key goes to the focus widget, which exists only in an active window, so this part needs
    // the dialog on screen.
    d.show();
    ASSERT_TRUE(gfn_MakeActive(d));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    // With two tabs, Ctrl+Tab moves from the last one round to the first.
    EXPECT_EQ(d.Tabs()->currentIndex(), 0);
    EXPECT_TRUE(d.SfCntOptions(0).Value(7));
    d.hide();
}

TEST_F(SystemDialogsTest, AnInvalidVersionIsReportedAndKept) {
    frmSystemInf d;
    d.SystemBox(2)->SetText("V1.2.3.4");
    // Return makes the box check its text; setting the text alone reports nothing.
    QTest::keyClick(d.SystemBox(2), Qt::Key_Return);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("version number is not valid"), std::string::npos);
    // The wrong text stays, so the user can correct it.
    EXPECT_EQ(d.SystemBox(2)->Text(), "V1.2.3.4");
    d.SystemBox(2)->SetText("V1.");
    QTest::keyClick(d.SystemBox(2), Qt::Key_Return);
    // An incomplete version is not an error: the parts left out become 0, and no second message
    // appears.
    EXPECT_EQ(d.SystemBox(2)->Text(), "V1.0.0");
    EXPECT_EQ(Presenter.Boxes.size(), 1U);
}

// A way in which writing the project fails, made and ended on the project open in
// g_ProjectDb, and the cause that the message gives for it.
struct typWriteFault {
    const char* Name;
    // Plain function pointers, so the lambdas in the table must not capture anything; they reach
    // the project through g_ProjectDb.
    void (*Make)();
    void (*End)();
    // Compared as part of the whole message, so it must match the program's wording exactly.
    const char* Cause;
};

// GoogleTest finds this by its name and argument type, and prints the fault's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const typWriteFault& f, std::ostream* os) {
    *os << f.Name;
}

const typWriteFault kWriteFaults[] = {
    {"RowsRefused",
     [] {
         gsb_ProjectExec(
             "CREATE TRIGGER f BEFORE INSERT ON sf_tbl BEGIN SELECT RAISE(ABORT,'x'); END");
     },
     [] { gsb_ProjectExec("DROP TRIGGER f"); }, "Its contents are not what the program expects."},
    // The engine reports a file that may not grow as it reports a full disk.
    {"DiskFull",
     [] {
         // The limit is set to the present size, so the file cannot gain a page. With 40 pages in
         // use, a write that needs a 41st fails as on a full disk.
         gsb_ProjectExec("PRAGMA max_page_count=" +
                         std::to_string(gfn_ProjectInt("PRAGMA page_count")));
     },
     [] { gsb_ProjectExec("PRAGMA max_page_count=1073741823"); }, "The disk is full."},
    // The file's folder became read-only after the file was opened: the journal that keeps
    // a change undoable cannot be made beside it.
    {"FolderMadeReadOnly",
     [] {
         // An SQLite connection keeps the file layer it was opened with, so the layer is installed
         // first and the project then opened again through it.
         gsb_InstallFaultVfs();
         const std::string path = g_ProjectDb.FileName();  // the open clears the held name
         // A fatal assertion returns from this lambda only, not from the test that called it.
         ASSERT_EQ(g_ProjectDb.OpenDB(path), kTrue);
         // Turned on after the open, so that the open itself is not disturbed.
         gsb_RefuseJournals(true);
     },
     [] { gsb_RefuseJournals(false); },
     "The file's folder cannot be written to: the folder or the disk may have been made "
     "read-only."},
};

class SystemWriteFaultTest : public SystemDialogsTest,
                             public ::testing::WithParamInterface<typWriteFault> {
  protected:
    void TearDown() override {
        // Repeats what the fault's End does, because a fatal assertion in the test can return
        // before End is called. It also runs after the faults that never installed the layer.
        gsb_RefuseJournals(false);
        gsb_RemoveFaultVfs();
        SystemDialogsTest::TearDown();
    }
};

// The message names the project file and says what is wrong; nothing is written, the
// dialog stays, and once the cause is gone the same OK saves.
TEST_P(SystemWriteFaultTest, AFailedApplyOrOkNamesTheFileAndTheCauseAndKeepsTheDialog) {
    // The fault is in place before the dialog is built, so the constructor has to work under it
    // too.
    GetParam().Make();
    frmSystemInf d;
    d.ApplyButton()->click();
    EXPECT_EQ(g_DlgResult, -3);
    // Apply must stay usable after a failure, since nothing was saved.
    EXPECT_TRUE(d.ApplyButton()->isEnabled());
    d.OkButton()->click();
    EXPECT_EQ(g_DlgResult, -3);
    // One message for each failed try. The assertion is fatal because the loop would pass on an
    // empty list.
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    for (const auto& box : Presenter.Boxes) {
        EXPECT_EQ(box.Text, gfn_WriteFailedText(GetParam().Cause));
    }
    // Reading still works under these faults. With SF rows refused, the empty KZ table shows that
    // a unit written earlier in the same save was undone.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM kz_tbl"), 0);
    EXPECT_EQ(Host.TitleHidden, 0);
    GetParam().End();
    // The same dialog saves now, and gives -4 as if the earlier tries had not happened.
    d.OkButton()->click();
    EXPECT_EQ(g_DlgResult, -4);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM kz_tbl"), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, SystemWriteFaultTest, ::testing::ValuesIn(kWriteFaults),
                         [](const ::testing::TestParamInfo<typWriteFault>& p) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, which is why the names in the table have no spaces.
                             return std::string(p.param.Name);
                         });

TEST_F(SystemDialogsTest, PropertiesShowAndWriteTheSystemRow) {
    // The properties dialog needs a system row, and saving through this dialog makes one.
    frmSystemInf inf;
    inf.SystemBox(0)->SetText("Hall");
    inf.OkButton()->click();
    // Values that differ from the defaults, so the fields checked below can only have come from
    // the row.
    Exec(
        "UPDATE system_tbl SET MakeDate='20200102', Version1=4, Version2=5, Version3=6, "
        "SmrTmStr='0301'");
    frmProperty1 d;
    EXPECT_EQ(d.size(), TwipsSize(6000, 2600));
    EXPECT_EQ(d.OkButton()->geometry(), gfn_TwipsRect(2940, 1720, 1215, 375));
    EXPECT_EQ(d.CancelButton()->geometry(), gfn_TwipsRect(4320, 1720, 1215, 375));
    EXPECT_EQ(d.DateLabel()->text(), "2020/01/02");
    EXPECT_EQ(d.SystemBox(0)->Text(), "Hall");
    EXPECT_EQ(d.SystemBox(2)->Text(), "V4.5.6");
    d.SystemBox(1)->SetText("O'Neil");
    // An empty version is saved as three zeros.
    d.SystemBox(2)->SetText("");
    d.OkButton()->click();
    // The date becomes today's in place of 2020, SmrTmStr keeps its 0301 and the warning is the
    // default text. In SQLite a NULL in any of these columns would make the whole joined text
    // NULL.
    EXPECT_EQ(Text("SELECT MakeDate||'|'||MakePerson||'|'||Version1||Version2||Version3||'|'||"
                   "SmrTmStr||'|'||Warning FROM system_tbl"),
              gfn_TodayText() + "|O'Neil|000|0301|" + d.DefTexts()[2]);
    EXPECT_EQ(g_System.MakePerson, "O'Neil");
    EXPECT_EQ(Host.TitleHidden, 2);
    // With one KZ unit and one SF unit this is 150 * 3 = 450.
    EXPECT_EQ(Progress.Totals.back(), 150 * (1 + g_KzStatus.KzCnt + g_KzStatus.SfCnt));
}

TEST_F(SystemDialogsTest, PropertiesCancelWritesNothing) {
    frmSystemInf inf;
    inf.OkButton()->click();
    const std::string before = Text("SELECT ProjName||MakeDate FROM system_tbl");
    // Each way out gets a new dialog with a changed name, so a field saved by mistake would show
    // in the row.
    for (int way = 0; way < 3; ++way) {
        frmProperty1 d;
        d.SystemBox(0)->SetText("Other");
        if (way == 0) {
            d.CancelButton()->click();
        } else if (way == 1) {
            QTest::keyClick(&d, Qt::Key_Escape);
        } else {
            d.close();
        }
    }
    EXPECT_EQ(Text("SELECT ProjName||MakeDate FROM system_tbl"), before);
    // The one call comes from the OK of the first dialog; leaving without saving must not touch
    // the title.
    EXPECT_EQ(Host.TitleHidden, 1);
}

TEST_F(SystemDialogsTest, PropertiesKeepOkDisabledAfterAFailedRead) {
    // Done before the dialog is built, because the constructor reads the row. OK then stays
    // disabled, so fields that were never filled cannot be saved over it.
    Exec("ALTER TABLE system_tbl RENAME TO hidden_tbl");
    frmProperty1 d;
    EXPECT_FALSE(d.OkButton()->isEnabled());
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("The system row could not be read."), std::string::npos)
        << Presenter.Boxes[0].Text;
}

TEST_F(SystemDialogsTest, PropertiesKeepTheDialogOpenAfterAFailedWrite) {
    frmSystemInf inf;
    inf.OkButton()->click();
    // A value the row does not hold, so a g_System changed or reloaded by the failed write would
    // be noticed.
    g_System.ProjName = "Kept";
    Exec("CREATE TRIGGER f BEFORE UPDATE ON system_tbl BEGIN SELECT RAISE(ABORT,'x'); END");
    frmProperty1 d;
    // Shown, because isVisible() below would otherwise be false whatever OK did.
    d.show();
    d.SystemBox(0)->SetText("Lost");
    d.OkButton()->click();
    EXPECT_TRUE(d.isVisible());
    // The record in memory changes only when the row has been written, so the two cannot drift
    // apart on a failure.
    EXPECT_EQ(g_System.ProjName, "Kept");
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, gfn_WriteFailedText());
}

}  // namespace
