// File > Compare with file... and Communication > Compare with unit... through the running main
// window, with the diagram drawn by the program's own host and every dialog registered as the
// program registers it, on sample project files: the result window lists the differences by
// window, said from the open project's side, narrows them by its filter, moves through them by
// the keys, opens the window of a difference at its place, saves them as text and prints them;
// a refused file gets File, Open's own box; a comparison that fails says why and shows no
// result; the unit's settings come through an upload into a temporary file only the user can
// read and are compared with what a download of the open project sends (its loopback into a
// second temporary file), both files gone afterwards however it ends, the open project's file
// byte for byte as it was, and no box but the comparison's own.
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <set>

#include "CompareFixture.h"
#include "LargeAllocations.h"
#include "SampleProject.h"
#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "comm/CommUi.h"
#include "comm/qt/frmCommDlg.h"
#include "data/compare/ProjectCompare.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "data/records/DspCtrlInf.h"
#include "diagram/view/DgmHost.h"
#include "platform/Clock.h"
#include "platform/MessagePresenter.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportPresenter.h"
#include "print/engine/ReportRenderer.h"
#include "settings/cio/frmCoutSet.h"
#include "settings/emergency/frmPrioritySet.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/timer/frmTimerSet.h"
#include "shell/CommandRegistry.h"
#include "shell/UploadProjectHost.h"
#include "shell/compare/CmpCaptions.h"
#include "shell/compare/CompareRun.h"
#include "shell/compare/frmCmpResult.h"
#include "shell/frmMain.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "support/DiagramState.h"
#include "support/ProcessWait.h"
#include "support/ProjectQuery.h"
#include "ui/QtTestApp.h"
#include "ui/common/FlexGrid.h"

namespace {

constexpr const char* kCompareConfirm =
    "The settings of the KZ main unit are read and compared with the open project. The "
    "project is not changed.\rDo you want to start?";

// While it lives, notes and closes a result window that should not open.
class clsResultWatch {
  public:
    clsResultWatch() {
        m_Timer.setInterval(10);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            if (auto* w = qobject_cast<frmCmpResult*>(QApplication::activeModalWidget())) {
                Opened = true;
                w->CloseButton()->click();
            }
        });
        m_Timer.start();
    }
    bool Opened = false;

  private:
    QTimer m_Timer;
};

}  // namespace

TEST_F(CompareJourneyTest, TheItemsAreThereOnlyWithAProjectOpen) {
    Window = std::make_unique<frmMain>();
    gsb_SetFileDialog(&Dialog);
    Window->Load();
    EXPECT_FALSE(Window->ItemAction(kMenuFile, kFileCompare)->isEnabled());
    EXPECT_FALSE(Window->ItemAction(kMenuComm, kCommCompare)->isEnabled());
    EXPECT_EQ(Window->ItemAction(kMenuFile, kFileCompare)->text(), "&Compare with file...");
    EXPECT_EQ(Window->ItemAction(kMenuComm, kCommCompare)->text(), "&Compare with unit...");
    // Shown after Open, and after Upload.
    const QList<QAction*> file = Window->findChild<QMenu*>("mnuFile")->actions();
    ASSERT_GE(file.size(), 3);
    EXPECT_EQ(file[2], Window->ItemAction(kMenuFile, kFileCompare));
    Open(Site());
    EXPECT_TRUE(Window->ItemAction(kMenuFile, kFileCompare)->isEnabled());
}

TEST_F(CompareJourneyTest, AnotherFileIsListedByWindowAndLeftAsItWas) {
    const CmpStoppedClock clock;
    gsb_SetClock(&clock);
    const std::string site = Site();
    const std::string other = Other(site, "UPDATE kz_tbl SET Name='Hall B' WHERE KZId=1");
    StartWith(site);
    const std::string otherBytes = TempFolder::ReadAll(other);
    const std::string siteBytes = TempFolder::ReadAll(site);

    typSeen seen;
    std::vector<std::string> filtered;
    std::vector<std::string> saved;
    ReadResult(seen, [&](frmCmpResult& w) {
        // Text typed narrows the rows: a filter nothing holds leaves none.
        QTest::keyClicks(w.FilterBox(), "no such text anywhere");
        EXPECT_EQ(w.Grid()->Model().Rows(), 1);
        w.FilterBox()->clear();
        QTest::keyClicks(w.FilterBox(), "HALL b");
        for (int32_t r = 1; r < w.Grid()->Model().Rows(); ++r) {
            filtered.push_back(w.Grid()->Model().TextMatrix(r, 0).toStdString());
        }
        // A double-click on the difference opens the KZ unit's window at that unit.
        w.FilterBox()->clear();
        bool opened = false;
        AnswerModal<frmKZProperty>([&](frmKZProperty& d) {
            opened = true;
            d.CancelButton()->click();
        });
        for (int32_t r = 1; r < w.Grid()->Model().Rows(); ++r) {
            const typSettingDiff* d = w.DiffAt(r);
            if (d != nullptr && d->Table == "kz_tbl") {
                w.Grid()->Model().SetRow(r);
                w.Grid()->Model().UserDblClick();
                break;
            }
        }
        EXPECT_TRUE(opened);
        EXPECT_EQ(g_CurKzId, 1);
        // Save as text: one line per difference.
        Dialog.Choose(Folder.File("differences.txt"));
        w.SaveButton()->click();
        saved.push_back(TempFolder::ReadAll(Folder.File("differences.txt")));
    });
    CompareWithFile(other);

    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Title, "Differences");
    const typSettingDiff* name = FindDiff(seen.Diffs, "kz_tbl", "Name");
    ASSERT_NE(name, nullptr) << "the name of KZ unit 1";
    // The other file's name first, then this project's.
    EXPECT_EQ(name->ValueA, "Hall B");
    EXPECT_EQ(name->ValueB, "KZ-1");
    EXPECT_EQ(seen.Headers,
              (std::vector<std::string>{"Place", "Setting", "other.md2", "This project"}));
    ASSERT_FALSE(seen.Groups.empty());
    // Each group counts its rows.
    EXPECT_EQ(seen.Groups.front(), name->Window + " (" + std::to_string(seen.Diffs.size()) + ")");
    EXPECT_EQ(filtered.size(), 2U) << "the group and its one difference";
    // The text names both sides, the project and the time it was saved, then the columns in
    // the order of the lines.
    std::string lines = "Differences between projects\nThis project: " + site +
                        "\nCompared with: " + other +
                        "\nProject name: Sample\nSaved: 2025/06/01 14:05\n\n"
                        "Window | Place | Setting | other.md2 → This project\n";
    for (const typSettingDiff& d : seen.Diffs) {
        lines += gfn_DiffText(d) + "\n";
    }
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0], lines);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
    gsb_SetClock(nullptr);
    // The file dialog of the comparison said what it was for: File, Open's, then its own,
    // then Save as text's.
    ASSERT_EQ(Dialog.Requests.size(), 3U);
    EXPECT_EQ(Dialog.Requests[1].Title, "Compare with file");
    // Neither file was written, nor the other left locked.
    EXPECT_EQ(TempFolder::ReadAll(other), otherBytes);
    EXPECT_EQ(g_ProjectPath, site);
    g_ProjectDb.CloseDB();
    EXPECT_EQ(TempFolder::ReadAll(site), siteBytes);
}

// A name that holds a line break, a tab and a terminal's escape shows on its one row of the
// result window and its one line of the saved text, each written visibly, as --compare prints
// it: no difference spans two lines or reads as another.
TEST_F(CompareJourneyTest, ANameWithControlCharactersShowsOnItsOneRowAndLine) {
    const std::string site = Site();
    const std::string other = Other(site,
                                    "UPDATE kz_tbl SET Name='Hall'||char(10)||'| X'||char(9)||"
                                    "char(27)||'[2J' WHERE KZId=1;"
                                    "UPDATE kz_tbl SET LockOut = 1 - LockOut WHERE KZId=1");
    StartWith(site);
    const std::string written = "Hall\\n| X\\t\\x1b[2J";
    std::vector<std::string> cells;
    std::string saved;
    typSeen seen;
    ReadResult(seen, [&](frmCmpResult& w) {
        FlexGridModel& grid = w.Grid()->Model();
        for (int32_t r = 1; r < grid.Rows(); ++r) {
            for (int32_t c = 0; c < grid.Cols(); ++c) {
                cells.push_back(grid.TextMatrix(r, c).toStdString());
            }
        }
        Dialog.Choose(Folder.File("differences.txt"));
        w.SaveButton()->click();
        saved = TempFolder::ReadAll(Folder.File("differences.txt"));
    });
    CompareWithFile(other);

    ASSERT_TRUE(seen.Shown);
    const typSettingDiff* name = FindDiff(seen.Diffs, "kz_tbl", "Name");
    ASSERT_NE(name, nullptr);
    // The other file's value, said first.
    EXPECT_EQ(name->ValueA, written);
    EXPECT_THAT(cells, ::testing::Contains(written));
    for (const std::string& cell : cells) {
        EXPECT_EQ(cell.find_first_of("\n\r\t\x1b"), std::string::npos) << cell;
    }
    // One line for each difference after the head and the columns' line.
    const size_t listed = saved.find("\nWindow | ");
    ASSERT_NE(listed, std::string::npos) << saved;
    EXPECT_EQ(
        std::count(saved.begin() + static_cast<std::ptrdiff_t>(listed) + 1, saved.end(), '\n'),
        static_cast<std::ptrdiff_t>(seen.Diffs.size()) + 1)
        << saved;
    EXPECT_EQ(saved.find_first_of("\r\t\x1b"), std::string::npos) << saved;
    EXPECT_NE(saved.find(written), std::string::npos) << saved;
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}

TEST_F(CompareJourneyTest, TheSameFileSaysNoDifferences) {
    const std::string site = Site();
    const std::string other = Other(site, "SELECT 1");
    StartWith(site);
    typSeen seen;
    ReadResult(seen, [](frmCmpResult& w) {
        EXPECT_EQ(w.NoneLabel()->text(), "No differences");
        EXPECT_FALSE(w.PrintButton()->isEnabled());
    });
    CompareWithFile(other);
    EXPECT_TRUE(seen.Shown);
    EXPECT_TRUE(seen.NoneShown);
    EXPECT_TRUE(seen.Diffs.empty());
}

// The report names both sides, the project and the time printed at the head of each page,
// and wraps a place wider than its column over lines: every letter of it printed, every line
// whole in its cell.
TEST_F(CompareJourneyTest, TheReportNamesBothSidesAndCutsNoPlace) {
    const CmpStoppedClock clock;
    gsb_SetClock(&clock);
    const std::string site = Site();
    // Names as long as a name can be, and a setting changed under all of them.
    const std::string kz(60, 'K');
    const std::string rm = "Microphone on the stage of the great hall at the east entrance";
    const std::string key = "Announcement for the rooms of the second floor and the foyer";
    EditFile(site, "UPDATE kz_tbl SET Name='" + kz +
                       "' WHERE KZId=1;"
                       "UPDATE rm_tbl SET Name='" +
                       rm.substr(0, 60) +
                       "' WHERE KZId=1 AND RMNo=1;"
                       "UPDATE rmsw_tbl SET Name='" +
                       key.substr(0, 60) + "' WHERE KZId=1;");
    const std::string other = Other(site,
                                    "UPDATE rmsw_tbl SET OnChime=(OnChime+1)%5 WHERE KZId=1 AND "
                                    "KZSlotNo=1 AND SWNo=3;"
                                    "UPDATE system_tbl SET BatIntvl=BatIntvl+1");
    StartWith(site);
    RecordingReportPresenter reports;
    typSeen seen;
    ReadResult(seen, [](frmCmpResult& w) { w.PrintButton()->click(); });
    CompareWithFile(other);
    gsb_SetClock(nullptr);
    ASSERT_TRUE(seen.Shown);
    ASSERT_EQ(reports.Reports.size(), 1U);
    const std::vector<RptPage>& pages = reports.Reports[0].Pages;
    ASSERT_FALSE(pages.empty());
    std::string head;
    for (const RptDrawItem& it : pages[0].Items) {
        if (it.Kind == RptCtlKind::Label) {
            head += it.Text + "\n";
        }
    }
    for (const std::string& line :
         {std::string("Differences between projects"), "This project: " + site,
          "Compared with: " + other, std::string("Project name: Sample"),
          std::string("Printed: 2025/06/01 14:05"), std::string("other.md2"),
          std::string("This project")}) {
        EXPECT_NE(head.find(line), std::string::npos) << line << "\n" << head;
    }
    // Every line of every text whole in its cell; the place of the key all there.
    std::string places;
    for (const RptPage& page : pages) {
        for (const RptDrawItem& it : page.Items) {
            if (it.Kind != RptCtlKind::TextBox && it.Kind != RptCtlKind::Label) {
                continue;
            }
            const int32_t room =
                it.Room ? std::min(it.Width, it.Room->Right - it.Room->Left) : it.Width;
            for (const std::string& line : gfn_RptTextLines(it.Text)) {
                EXPECT_EQ(gfn_RptFitLine(gfn_RptQFont(it.Font), line, room).toStdString(), line)
                    << it.Name;
            }
            if (it.Name == "txtItem2") {
                places += it.Text + "\n";
            }
        }
    }
    const auto letters = [](std::string t) {
        std::erase_if(t, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
        return t;
    };
    for (const std::string& name : {kz, rm.substr(0, 60), key.substr(0, 60)}) {
        EXPECT_NE(letters(places).find(letters(name)), std::string::npos) << name << "\n" << places;
    }
}

// What the open project changed reads from its side, one difference per change: a module
// taken out of slot 4 and one put into slot 5 through the KZ unit's window read as the other
// file's module, then this project's, each one row under the KZ unit's window (not a source's
// row and a priority row beside it), its slot named once.
TEST_F(CompareJourneyTest, TheOpenProjectsChangesAreSaidFromItsSideOnePerChange) {
    const std::string site = Site();
    const std::string other = Other(site, "SELECT 1");  // the site as it was
    StartWith(site);
    bool edited = false;
    AnswerModal<frmKZProperty>([&edited](frmKZProperty& form) {
        edited = form.msgSlot().Model().Row() == 4;
        form.optSlotSet(kKzOptNone).click();
        form.msgSlot().Model().SetRow(5);
        form.msgSlot_Click();
        form.optSlotSet(kKzOptAudio).click();
        form.cmdOK_Click();
    });
    g_CurKzId = 1;
    g_CurKzSlot = 4;
    ASSERT_TRUE(gfn_Commands().Run(kCmdDialog, 0, 1));
    ASSERT_TRUE(edited) << "the KZ unit's window opened on slot 4";
    ASSERT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());

    typSeen seen;
    std::vector<std::vector<std::string>> rows;
    ReadResult(seen, [&rows](frmCmpResult& w) {
        FlexGridModel& grid = w.Grid()->Model();
        for (int32_t r = 1; r < grid.Rows(); ++r) {
            if (const typSettingDiff* d = w.DiffAt(r); d != nullptr && d->Table == "kzslot_tbl") {
                rows.push_back({grid.TextMatrix(r, 1).toStdString(),
                                grid.TextMatrix(r, 3).toStdString(),
                                grid.TextMatrix(r, 4).toStdString()});
            }
        }
    });
    CompareWithFile(other);
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Headers,
              (std::vector<std::string>{"Place", "Setting", "other.md2", "This project"}));
    std::vector<std::string> slots;
    for (const typSettingDiff& d : seen.Diffs) {
        if (d.Table == "kzslot_tbl" || d.Table == "music_tbl" || d.Table == "pri_tbl") {
            slots.push_back(d.Table + "." + d.Column + " " + gfn_DiffText(d));
        }
    }
    ASSERT_EQ(slots.size(), 2U) << ::testing::PrintToString(slots);
    ASSERT_EQ(rows.size(), 2U);
    // Place, the other file's module, this project's. Slot 4: a module in the other file,
    // none in this project; slot 5 the other way round.
    const std::string none = rows[0][2];
    EXPECT_EQ(rows[1][1], none);
    EXPECT_NE(rows[0][1], none);
    EXPECT_NE(rows[1][2], none);
    EXPECT_EQ(rows[0][0], "KZ unit 1 \"KZ-1\" / Slot 4");
    EXPECT_THAT(rows[1][0], ::testing::StartsWith("KZ unit 1 \"KZ-1\" / Slot 5 \""));
}

// The list has a current row: the first difference as the window opens, moved by the arrow
// keys in the list and in the filter box alike; Enter opens the window of the current
// difference and Esc closes the result window.
TEST_F(CompareJourneyTest, TheKeysMoveTheCurrentRowEnterOpensEscCloses) {
    const std::string site = Site();
    const std::string other = Other(site,
                                    "UPDATE kz_tbl SET TimerOption=1-TimerOption WHERE KZId=1;"
                                    "UPDATE pri_tbl SET PriStyle=1-PriStyle WHERE KZId=1 AND "
                                    "KZSlotNo=4 AND RMNo=0 AND EVNo=0");
    StartWith(site);
    std::vector<std::string> current;
    bool opened = false;
    bool closed = false;
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        FlexGridModel& grid = w.Grid()->Model();
        const auto note = [&] {
            const typSettingDiff* d = w.DiffAt(grid.Row());
            current.push_back(d != nullptr ? d->Table : "row " + std::to_string(grid.Row()));
        };
        note();
        QTest::keyClick(w.Grid(), Qt::Key_Down);
        note();
        QTest::keyClick(w.FilterBox(), Qt::Key_Down);
        note();
        QTest::keyClick(w.FilterBox(), Qt::Key_Up);
        QTest::keyClick(w.FilterBox(), Qt::Key_Down);
        note();
        AnswerModal<frmPrioritySet>([&opened](frmPrioritySet& d) {
            opened = true;
            d.CancelButton()->click();
        });
        QTest::keyClick(w.Grid(), Qt::Key_Return);
        closed = !w.isVisible();
        QTest::keyClick(w.Grid(), Qt::Key_Escape);
    });
    CompareWithFile(other);
    EXPECT_EQ(current, (std::vector<std::string>{"kz_tbl", "row 3", "pri_tbl", "pri_tbl"}));
    EXPECT_TRUE(opened) << "Enter opened the priority window";
    EXPECT_FALSE(closed) << "Enter left the result window open";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Esc closed it";
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}

// A difference opens its window at its place: the pattern on its page, a base pattern's page
// for its output zones, the day program and its event, the priority's source, the control
// output.
enum class enmPlaceWindow { Pattern, Timer, Priority, ControlOutput };

struct typPlaceCase {
    const char* Name;
    const char* Sql;  // the other file's setting that differs
    const char* Table;
    enmPlaceWindow Window;
    std::string Expected;
};

class CompareOpensAtThePlaceTest : public CompareJourneyTest,
                                   public ::testing::WithParamInterface<typPlaceCase> {
  protected:
    // Notes where the window of type T stands as it opens (read), and cancels it.
    template <class T>
    static void NotePlace(std::string& place, std::function<std::string(T&)> read) {
        AnswerModal<T>([&place, read](T& form) {
            place = read(form);
            form.CancelButton()->click();
        });
    }
    void NotePlace(enmPlaceWindow window, std::string& place) {
        switch (window) {
            case enmPlaceWindow::Pattern:
                return NotePlace<frmPtnSet>(place, [](frmPtnSet& f) {
                    const auto kind = static_cast<int16_t>(f.tabPtnSet().currentIndex());
                    return "page " + std::to_string(kind) + " row " +
                           std::to_string(f.List(kind).Model().Row());
                });
            case enmPlaceWindow::Timer:
                return NotePlace<frmTimerSet>(place, [](frmTimerSet& f) {
                    return "page " + std::to_string(f.tabTimerSet().currentIndex()) + " day " +
                           std::to_string(f.msgDay().Model().Row()) + " event " +
                           std::to_string(f.msgEvent().Model().Row());
                });
            case enmPlaceWindow::Priority:
                return NotePlace<frmPrioritySet>(place, [](frmPrioritySet& f) {
                    const typPriSetWork& w = f.Model().Work();
                    if (w.SelPriIdx < 0) {
                        return std::string("none");
                    }
                    const typPri& pri = w.Pri.at(static_cast<size_t>(w.SelPriIdx));
                    return "source " + std::to_string(pri.KZSlotNo) + "/" +
                           std::to_string(pri.RMNo) + "/" + std::to_string(pri.EVNo);
                });
            case enmPlaceWindow::ControlOutput:
                return NotePlace<frmCoutSet>(place, [](frmCoutSet& f) {
                    return "row " + std::to_string(f.msgList().Model().Row());
                });
        }
    }
};

TEST_P(CompareOpensAtThePlaceTest, TheWindowOpensAtTheDifferencesPlace) {
    const typPlaceCase& c = GetParam();
    const std::string site = Site();
    const std::string other = Other(site, c.Sql);
    StartWith(site);
    std::string place;
    NotePlace(c.Window, place);
    typSeen seen;
    ReadResult(seen, [&c](frmCmpResult& w) {
        for (int32_t r = 1; r < w.Grid()->Model().Rows(); ++r) {
            if (const typSettingDiff* d = w.DiffAt(r); d != nullptr && d->Table == c.Table) {
                w.Grid()->Model().SetRow(r);
                w.Grid()->Model().UserDblClick();
                return;
            }
        }
    });
    CompareWithFile(other);
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(place, c.Expected);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}

INSTANTIATE_TEST_SUITE_P(
    Places, CompareOpensAtThePlaceTest,
    ::testing::Values(
        typPlaceCase{"VolumePattern", "UPDATE volptn_tbl SET Name='Night' WHERE VolPtnID=2",
                     "volptn_tbl", enmPlaceWindow::Pattern, "page 4 row 2"},
        typPlaceCase{"BasePatternZones",
                     "UPDATE basezone_tbl SET Zone1=1-Zone1 WHERE BasePtnID=3 AND KZSlotNo=4",
                     "basezone_tbl", enmPlaceWindow::Pattern, "page 3 row 3"},
        typPlaceCase{"TimerEvent",
                     "UPDATE timerevent_tbl SET StrTime='0815', EndTime='0830' WHERE "
                     "DayProgramID=2 AND Id=3",
                     "timerevent_tbl", enmPlaceWindow::Timer, "page 0 day 2 event 3"},
        typPlaceCase{"Priority", "UPDATE pri_tbl SET PriStyle=1-PriStyle WHERE KZSlotNo=4",
                     "pri_tbl", enmPlaceWindow::Priority, "source 4/0/0"},
        typPlaceCase{"ControlOutput", "UPDATE cout_tbl SET Name='Lamp' WHERE SFId=0 AND TermNo=5",
                     "cout_tbl", enmPlaceWindow::ControlOutput, "row 5"}),
    [](const ::testing::TestParamInfo<typPlaceCase>& param) { return param.param.Name; });

// A text file that cannot be written is named with the cause, and the window stays.
TEST_F(CompareJourneyTest, ATextFileThatCannotBeWrittenIsNamed) {
    const std::string site = Site();
    const std::string other = Other(site, "UPDATE kz_tbl SET Name='Hall B' WHERE KZId=1");
    StartWith(site);
    const std::string path = Folder.File("missing/differences.txt");
    bool stayed = false;
    typSeen seen;
    ReadResult(seen, [&](frmCmpResult& w) {
        Dialog.Choose(path);
        w.SaveButton()->click();
        stayed = w.isVisible();
    });
    CompareWithFile(other);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_THAT(
        Presenter.Boxes[0].Text,
        ::testing::StartsWith("The differences cannot be written to the file " + path + ".\r"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A file File, Open refuses is refused here in the same words and box, and nothing is compared.
TEST_F(CompareJourneyTest, ARefusedFileGetsFileOpensBoxAndNoWindow) {
    const std::string site = Site();
    // A project file that holds a trigger cannot be used (0/112); the others are no project.
    const std::string trigger = Other(site,
                                      "CREATE TRIGGER t AFTER UPDATE ON kz_tbl BEGIN "
                                      "SELECT 1; END");
    std::filesystem::rename(trigger, Folder.File("trigger.md2"));
    StartWith(site);
    for (const std::string name : {"trigger.md2", "notes.md2", "absent.md2", "notes.txt"}) {
        const std::string path = Folder.File(name);
        if (name.starts_with("notes")) {
            TempFolder::WriteAll(path, "not a project\n");
        }
        const std::string bytes = TempFolder::ReadAll(path);
        Dialog.Choose(path);
        Window->ItemAction(kMenuFile, 1)->trigger();
        ASSERT_EQ(Presenter.Boxes.size(), 1U) << name;
        const ShownBox open = Presenter.Boxes[0];
        Presenter.Boxes.clear();

        clsResultWatch watch;
        CompareWithFile(path);
        ASSERT_EQ(Presenter.Boxes.size(), 1U) << name;
        EXPECT_EQ(Presenter.Boxes[0].Text, open.Text);
        EXPECT_EQ(Presenter.Boxes[0].Style, open.Style);
        EXPECT_EQ(Presenter.Boxes[0].Title, open.Title);
        Presenter.Boxes.clear();
        EXPECT_FALSE(watch.Opened) << name;
        EXPECT_EQ(TempFolder::ReadAll(path), bytes) << name;
    }
    EXPECT_EQ(g_ProjectPath, site);
}

// A comparison that runs out of memory is told with that reason and opens no result window: its
// empty list is no "No differences". The other file's private copy is gone.
TEST_F(CompareJourneyTest, AComparisonOutOfMemoryIsToldAndShowsNoResult) {
    if (!clsLargeAllocationsFail::Available()) {
        GTEST_SKIP() << "the address sanitizer's allocator sees every allocation";
    }
    const std::string site = Site();
    const std::string other = Other(site, "UPDATE kz_tbl SET Name='Hall B' WHERE KZId=1");
    StartWith(site);
    const std::string siteBytes = TempFolder::ReadAll(site);
    clsResultWatch watch;
    {
        const clsLargeAllocationsFail fail(size_t{128} << 10);
        CompareWithFile(other);
    }
    QApplication::processEvents();
    EXPECT_FALSE(watch.Opened);
    ASSERT_EQ(Shown(), std::vector<std::string>({"The comparison could not be completed.\rThere "
                                                 "is not enough memory."}));
    EXPECT_EQ(Presenter.Boxes[0].Style, kStyleCritical + kStyleOkOnly);
    EXPECT_TRUE(TempFiles().empty()) << ::testing::PrintToString(TempFiles());
    EXPECT_EQ(g_ProjectPath, site);
    g_ProjectDb.CloseDB();
    EXPECT_EQ(TempFolder::ReadAll(site), siteBytes);
}

// The unit's settings, the remote microphones' passwords among them, go into a file only the
// user can read, in a folder of its own only the user can enter, named after the program's
// process; neither is left once the comparison has ended.
TEST_F(CompareJourneyTest, TheUnitsSettingsGoIntoAFileOnlyTheUserCanRead) {
    const std::string site = Site();
    StartWith(site, true);
    Window->ItemAction(kMenuComm, 3)->trigger();
    ASSERT_TRUE(gfn_CommEnds(60000));
    ExpectDownloaded();
    // What the temporary folder holds while the upload runs: each name with its mode.
    std::map<std::string, unsigned> held;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!held.empty() ||
            qobject_cast<frmCommDlg*>(QApplication::activeModalWidget()) == nullptr) {
            return;
        }
        const std::filesystem::path tmp = Folder.File("tmp");
        for (const auto& e : std::filesystem::recursive_directory_iterator(tmp)) {
            held[e.path().lexically_relative(tmp).string()] =
                static_cast<unsigned>(e.symlink_status().permissions());
        }
    });
    look.start();
    clsResultWatch watch;
    Window->ItemAction(kMenuComm, kCommCompare)->trigger();
    ASSERT_TRUE(gfn_CommEnds(60000));
    look.stop();
    EXPECT_EQ(Shown(), std::vector<std::string>({kCompareConfirm}));
    ASSERT_FALSE(held.empty());
    const std::string folder = held.begin()->first;
    EXPECT_THAT(folder,
                ::testing::MatchesRegex("teron-" + std::to_string(getpid()) + "-[A-Za-z0-9]{6}"));
    EXPECT_EQ(held.begin()->second, 0700U);
    EXPECT_EQ(held.count(folder + "/unit.md2"), 1U) << ::testing::PrintToString(held);
    for (const auto& [name, mode] : held) {
        if (name != folder) {
            EXPECT_EQ(name.rfind(folder + "/", 0), 0U) << name;
            EXPECT_EQ(mode, 0600U) << name;
        }
    }
    QApplication::processEvents();
    EXPECT_TRUE(watch.Opened);
    EXPECT_TRUE(TempFiles().empty()) << ::testing::PrintToString(TempFiles());
}

// What the unit holds against what a download of the open project sends: the unit is given
// the project (changed on the unit's side by Sql) by a download, and Compare with unit lists
// each change made on the unit's side once, and nothing of what the link never carries (names,
// Lock out, the rows of KZ units other than 1) nor of the rows a download never sends.
struct typUnitCase {
    const char* Name;
    demo::enmSampleSize Size;
    const char* Site;  // the project as the site keeps it, beyond the names of kNames
    const char* Sql;   // the change on the unit's side; "" the project unchanged
    std::vector<std::string> Listed;  // "table.column" of each difference listed, sorted
};

// Names typed by the user, which the unit does not hold.
constexpr const char* kNames =
    "UPDATE kz_tbl SET Name='Hall';"
    "UPDATE sf_tbl SET Name='Rack '||SFId;"
    "UPDATE amp_tbl SET Name='Amp '||SFSlotNo;"
    "UPDATE zone_tbl SET Name='Floor '||rowid;"
    "UPDATE rm_tbl SET Name='Desk '||RMNo;"
    "UPDATE rmsw_tbl SET Name='Key '||SWNo WHERE Function<>0;"
    "UPDATE music_tbl SET Name='Radio '||KZSlotNo;"
    "UPDATE cin_tbl SET Name='Door '||TermNo;"
    "UPDATE cout_tbl SET Name='Lamp '||TermNo;"
    "UPDATE outptn_tbl SET Name='Evening' WHERE Use<>0;"
    "UPDATE emrptn_tbl SET Name='Fire' WHERE Use<>0;";

// What a download leaves as it is in the unit or never sends, on a project made on another
// day: Lock out on; control inputs on the own terminals of the KZ units other than 1; the
// holidays and day programs not in use with dates and timer events of their own; summer time
// on with its dates stored to the minute, which the unit keeps to the second.
constexpr const char* kNotSent =
    "UPDATE kz_tbl SET LockOut=1;"
    "UPDATE cin_tbl SET Function=4, CoutPtnID=1 WHERE KZId>1 AND SFId=0 AND TermNo<=2;"
    "UPDATE holidayprogram_tbl SET StrDate='20200102', EndDate='20200103' WHERE Use=0;"
    "UPDATE timerevent_tbl SET Function=4, CoutPtnID=1, StrTime='0700', EndTime='0710' "
    "WHERE Id=1 AND EXISTS (SELECT 1 FROM dayprogram_tbl d WHERE d.KZId=timerevent_tbl.KZId "
    "AND d.DayProgramID=timerevent_tbl.DayProgramID AND d.Use=0);"
    "UPDATE system_tbl SET SmrTmEnabled=1, SmrTmStr='202603290200', SmrTmEnd='202610250300';";

// Summer time off, its dates those of another day.
constexpr const char* kSummerOff =
    "UPDATE system_tbl SET SmrTmEnabled=0, SmrTmStr='20200329020000', "
    "SmrTmEnd='20201025030000';";

// Modules the unit keeps in a form of its own: a crossing module (no module to the unit, and
// its crossing record), and the later amplifier models (the earlier models to the unit).
constexpr const char* kUnitModules =
    "UPDATE sfslot_tbl SET Module=8, Name='Crossing' WHERE SFId=1 AND SFSlotNo=5;"
    "INSERT INTO watari_tbl (SFId, SFSlotNo, Name) VALUES (1, 5, '');"
    "UPDATE sfslot_tbl SET Module=10 WHERE SFId=2 AND SFSlotNo=1;"
    "UPDATE sfslot_tbl SET Module=11 WHERE SFId=2 AND SFSlotNo=2;";

class CompareUnitTest : public CompareJourneyTest,
                        public ::testing::WithParamInterface<typUnitCase> {
  protected:
    // Downloads the project at path to the unit through the window.
    void Download() {
        ASSERT_TRUE(Window->ItemAction(kMenuComm, 3)->isEnabled());
        Window->ItemAction(kMenuComm, 3)->trigger();
        ASSERT_TRUE(gfn_CommEnds(60000));
        ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
        ExpectDownloaded();
    }
    // Compare with unit through the window: what its result window listed ("table.column",
    // sorted). The result window must come up alone: no box shown but the confirmation, and
    // the communication dialog gone.
    std::vector<std::string> CompareListed() {
        typSeen seen;
        bool alone = false;
        ReadResult(seen, [this, &alone](frmCmpResult&) {
            alone = Shown() == std::vector<std::string>({kCompareConfirm});
            for (QWidget* w : QApplication::topLevelWidgets()) {
                alone = alone && !(qobject_cast<frmCommDlg*>(w) != nullptr && w->isVisible());
            }
        });
        EXPECT_TRUE(Window->ItemAction(kMenuComm, kCommCompare)->isEnabled());
        Window->ItemAction(kMenuComm, kCommCompare)->trigger();
        EXPECT_TRUE(gfn_CommEnds(60000));
        QTest::qWait(20);
        EXPECT_TRUE(seen.Shown);
        EXPECT_THAT(seen.Other,
                    ::testing::MatchesRegex("Compared with: KZ main unit, uploaded "
                                            "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}"));
        EXPECT_TRUE(alone) << ::testing::PrintToString(Shown());
        EXPECT_EQ(Shown(), std::vector<std::string>({kCompareConfirm}))
            << "no box after the result window";
        EXPECT_EQ(seen.NoneShown, seen.Diffs.empty());
        std::vector<std::string> listed;
        for (const typSettingDiff& d : seen.Diffs) {
            listed.push_back(d.Table + "." + d.Column);
            Texts.push_back(gfn_DiffText(d));
        }
        std::sort(listed.begin(), listed.end());
        return listed;
    }
    std::vector<std::string> Texts;  // the differences listed, as text
};

TEST_P(CompareUnitTest, ListsEachChangeOnTheUnitOnceAndLeavesNoTemporaryFile) {
    const typUnitCase& c = GetParam();
    const std::string site = Site(c.Size);
    EditFile(site, std::string(kNames) + c.Site);
    const std::string unit = *c.Sql != '\0' ? Other(site, c.Sql) : site;
    StartWith(unit, true);
    Download();
    Open(site);
    const std::string siteBytes = TempFolder::ReadAll(site);
    EXPECT_EQ(CompareListed(), c.Listed) << ::testing::PrintToString(Texts);
    if (std::string(c.Name) == "SummerTimeOnInTheUnit") {
        // Said from the open project's side: the unit's value, then the project's.
        EXPECT_THAT(Texts, ::testing::Contains(::testing::HasSubstr("| On → Off")))
            << ::testing::PrintToString(Texts);
    }
    ExpectLeftAsItWas(site, siteBytes);
}

INSTANTIATE_TEST_SUITE_P(
    RoundTrip, CompareUnitTest,
    ::testing::Values(
        typUnitCase{"SmallSample", demo::enmSampleSize::Small, "", "", {}},
        typUnitCase{"MediumSample", demo::enmSampleSize::Medium, "", "", {}},
        typUnitCase{"LargeSample", demo::enmSampleSize::Large, "", "", {}},
        typUnitCase{"WhatTheLinkDoesNotCarry", demo::enmSampleSize::Medium, kNotSent, "", {}},
        typUnitCase{
            "WhatTheLinkDoesNotCarryOfSevenKzUnits", demo::enmSampleSize::Large, kNotSent, "", {}},
        typUnitCase{"SummerTimeOff", demo::enmSampleSize::Small, kSummerOff, "", {}},
        typUnitCase{
            "ModulesTheUnitDoesNotTellApart", demo::enmSampleSize::Medium, kUnitModules, "", {}},
        typUnitCase{"SupervisionInterval",
                    demo::enmSampleSize::Medium,
                    kNotSent,
                    "UPDATE system_tbl SET BatIntvl=BatIntvl+1",
                    {"system_tbl.BatIntvl"}},
        typUnitCase{"KzUnitOneSetting",
                    demo::enmSampleSize::Medium,
                    kNotSent,
                    "UPDATE kz_tbl SET TimerOption=1-TimerOption WHERE KZId=1",
                    {"kz_tbl.TimerOption"}},
        typUnitCase{"SummerTimeOnInTheUnit",
                    demo::enmSampleSize::Small,
                    kSummerOff,
                    "UPDATE system_tbl SET SmrTmEnabled=1, SmrTmStr='202603290200', "
                    "SmrTmEnd='202610250300'",
                    {"system_tbl.SmrTmEnabled", "system_tbl.SmrTmEnd", "system_tbl.SmrTmStr"}},
        // A holiday put in use on the unit: its settings, and not the name an upload gives it.
        typUnitCase{"AHolidayInUseOnTheUnit",
                    demo::enmSampleSize::Small,
                    "",
                    "UPDATE holidayprogram_tbl SET Use=1, StrDate='20270101', "
                    "EndDate='20270102', DayProgramID=(SELECT MIN(DayProgramID) FROM "
                    "dayprogram_tbl WHERE KZId=1 AND Use=1) WHERE KZId=1 AND Id=3",
                    {"holidayprogram_tbl.DayProgramID", "holidayprogram_tbl.EndDate",
                     "holidayprogram_tbl.StrDate"}}),
    [](const ::testing::TestParamInfo<typUnitCase>& param) { return param.param.Name; });

// A project File > New has just made, downloaded as it is, is what the unit holds.
TEST_F(CompareUnitTest, ANewProjectDownloadedListsNothing) {
    Serve();
    Window = std::make_unique<frmMain>();
    gsb_SetFileDialog(&Dialog);
    Window->Load();
    Dialog.Choose(Folder.File("new"));
    bool made = false;
    AnswerModal<frmSystemInf>([&made](frmSystemInf& d) {
        made = true;
        d.OkButton()->click();
    });
    Window->ItemAction(kMenuFile, 0)->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(made);
    const std::string site = Folder.File("new.md2");
    ASSERT_EQ(g_ProjectPath, site);
    Download();
    const std::string siteBytes = BytesOfOpen(site);
    EXPECT_EQ(CompareListed(), std::vector<std::string>()) << ::testing::PrintToString(Texts);
    ExpectLeftAsItWas(site, siteBytes);
}

// Settings changed on the unit, taken over all from the list's head: the list made again
// (a new loopback against the same upload, no second upload) shows nothing, a second Compare
// with unit lists nothing, the names typed in the project stay, and no temporary file is left
// once the window has closed.
TEST_F(CompareUnitTest, TakeOverAllLeavesNothingToListAndKeepsTheNames) {
    const std::string site = Site();
    EditFile(site, kNames);
    const std::string unit = Other(site,
                                   "UPDATE system_tbl SET ImpIntv = 5, ImpTime = '0730';"
                                   "UPDATE kz_tbl SET InitVol11 = -7 WHERE KZId = 1;");
    StartWith(unit, true);
    Download();
    Open(site);
    const std::string names = gfn_ProjectRows(
        "SELECT Name FROM kz_tbl UNION ALL SELECT Name FROM zone_tbl UNION ALL "
        "SELECT Name FROM rm_tbl UNION ALL SELECT Name FROM cin_tbl");
    bool taken = false;
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        EXPECT_EQ(w.Model().Diffs().size(), 3U);
        EXPECT_TRUE(TempFiles().size() == 1U) << ::testing::PrintToString(TempFiles());
        w.Grid()->Model().SetRow(0);
        w.Grid()->Model().UserKeyDown(' ', 0);
        Presenter.Answers.push_back(kResultYes);
        w.TakeButton()->click();
        taken = w.NoneLabel()->isVisible() && w.UndoButton()->isEnabled();
        w.CloseButton()->click();
    });
    Window->ItemAction(kMenuComm, kCommCompare)->trigger();
    ASSERT_TRUE(gfn_CommEnds(60000));
    QTest::qWait(20);
    EXPECT_TRUE(taken);
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[0].Text, kCompareConfirm);
    EXPECT_EQ(Presenter.Boxes[1].Text,
              "Settings to be taken over from KZ main unit into this project: 3.\r"
              "Take them over?");
    Presenter.Boxes.clear();
    EXPECT_TRUE(TempFiles().empty()) << ::testing::PrintToString(TempFiles());
    EXPECT_EQ(gfn_ProjectInt("SELECT InitVol11 FROM kz_tbl WHERE KZId = 1"), -7);

    EXPECT_EQ(CompareListed(), std::vector<std::string>()) << ::testing::PrintToString(Texts);
    EXPECT_EQ(gfn_ProjectRows("SELECT Name FROM kz_tbl UNION ALL SELECT Name FROM zone_tbl "
                              "UNION ALL SELECT Name FROM rm_tbl UNION ALL SELECT Name FROM "
                              "cin_tbl"),
              names);
    EXPECT_TRUE(TempFiles().empty()) << ::testing::PrintToString(TempFiles());
}

// A project whose download cannot be built (a day program too long for a frame) cannot be
// compared: the box says so with the download's own reason, and nothing is left behind.
TEST_F(CompareUnitTest, AProjectADownloadCannotSendIsNotCompared) {
    const std::string site = Site();
    StartWith(site, true);
    Download();
    // Every byte 16 of a text travels doubled: sixteen such events overflow the frame.
    const std::string other =
        Other(site,
              "UPDATE dayprogram_tbl SET Use=1 WHERE KZId=1 AND DayProgramID=2;"
              "UPDATE timerevent_tbl SET Function=6, StrTime='1616', EndTime='1616', VolWidth=16, "
              "VolPtnID=16 WHERE KZId=1 AND DayProgramID=2 AND Id<=16");
    Open(other);
    const std::string otherBytes = BytesOfOpen(other);
    clsResultWatch watch;
    Window->ItemAction(kMenuComm, kCommCompare)->trigger();
    ASSERT_TRUE(gfn_CommEnds(60000));
    QTest::qWait(20);
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {kCompareConfirm,
                            "The open project cannot be compared with the KZ main unit: the "
                            "settings a download of it would send could not be put "
                            "together.\rA message for the KZ main unit could not be built "
                            "or sent."}));
    EXPECT_FALSE(watch.Opened);
    ExpectLeftAsItWas(other, otherBytes);
}

// An upload that fails or is cancelled says that nothing was compared, in the words of the
// comparison, lists nothing, and leaves the open project's file as it was and no temporary
// file.
class CompareUnitEndsEarlyTest : public CompareJourneyTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(CompareUnitEndsEarlyTest, LeavesTheProjectAndNoTemporaryFile) {
    const bool cancel = GetParam();
    const std::string site = Site();
    StartWith(site, true);
    Window->ItemAction(kMenuComm, 3)->trigger();
    ASSERT_TRUE(gfn_CommEnds(60000));
    ExpectDownloaded();
    const std::string siteBytes = BytesOfOpen(site);
    if (cancel) {
        // The unit bids for its turn on the supervision settings but sends no frame, and
        // Cancel is pressed while the program waits for it.
        SimUnit& line = Port->Unit();
        line.Answer = [this, &line](const SimUnit::Bytes& text) {
            if (text.size() >= 2 && text[0] == ' ' && text[1] == 0x26) {
                line.Inject(SimFault::NoFrame, 1);
            }
            return Unit->Answer(text);
        };
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer] {
            auto* dlg = qobject_cast<frmCommDlg*>(QApplication::activeModalWidget());
            if (dlg != nullptr && g_CommState == 18 && g_ReqSCode == 0x26) {
                timer->stop();
                timer->deleteLater();
                dlg->cmdCancel()->click();
            }
        });
        timer->start();
    } else {
        // The unit answers the request of the supervision settings with other codes.
        Unit->Replace.push_back({{' ', 0x26}, {'!', 0x2B}});
    }
    clsResultWatch watch;
    Window->ItemAction(kMenuComm, kCommCompare)->trigger();
    ASSERT_TRUE(gfn_CommEnds(60000));
    const BoxTexts shown = Shown();
    ASSERT_EQ(shown.size(), 2U) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[0], kCompareConfirm);
    EXPECT_EQ(shown[1], cancel ? "Reading the settings of the KZ main unit was cancelled. Nothing "
                                 "was compared."
                               : "The settings of the KZ main unit could not be read, so nothing "
                                 "was compared.\rThe KZ main unit answered with other data than "
                                 "requested.");
    QApplication::processEvents();
    EXPECT_FALSE(watch.Opened);
    ExpectLeftAsItWas(site, siteBytes);
}

INSTANTIATE_TEST_SUITE_P(FailedOrCancelled, CompareUnitEndsEarlyTest,
                         ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Cancel" : "Failure";
                         });

// The result window and its report in each written language: the window's title and the
// report's title are the language's, the differences and the place words are composed in it,
// and the report holds them. With TERON_WINDOW_SHOTS set, the window and the report's first
// page are saved as pictures there.
class CompareInLanguageTest : public CompareJourneyTest,
                              public ::testing::WithParamInterface<int16_t> {
  protected:
    void TearDown() override {
        CompareJourneyTest::TearDown();
        gsb_SetLanguage(kLangEng);
    }
};

TEST_P(CompareInLanguageTest, TheWindowAndTheReportReadInTheLanguage) {
    gsb_SetLanguage(GetParam());
    const std::string site = Site();
    const std::string other =
        Other(site,
              "UPDATE kz_tbl SET Name = Name || ' B'; UPDATE sf_tbl SET Name = Name || ' B'; "
              "UPDATE system_tbl SET BatIntvl = BatIntvl + 1");
    StartWith(site);
    const std::string pdfDir = Folder.File("pdf");
    std::filesystem::create_directory(pdfDir);
    setenv("TERON_REPORT_PDF_DIR", pdfDir.c_str(), 1);
    gsb_InstallProgramReportPresenter();
    unsetenv("TERON_REPORT_PDF_DIR");
    const char* shots = std::getenv("TERON_WINDOW_SHOTS");
    const std::string lang = gfn_LangSuffix(GetParam());
    const std::vector<std::string> captions = gfn_CmpCaptions();
    typSeen seen;
    ReadResult(seen, [&](frmCmpResult& w) {
        if (shots != nullptr && *shots != '\0') {
            std::filesystem::create_directories(shots);
            w.grab().save(QString::fromStdString(std::string(shots) + "/result-" + lang + ".png"));
        }
        w.PrintButton()->click();
    });
    CompareWithFile(other);
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Title, captions[kCmpResTitle]);
    EXPECT_GE(seen.Groups.size(), 2U) << "the system and the units' windows";
    const std::string pdf = pdfDir + "/dreCompare-1.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    QProcess text;
    text.start("pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(gfn_WaitForExit(text));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (enmCmpCaption row : {kCmpResReportTitle, kCmpResColWindow, kCmpResColThis}) {
        EXPECT_TRUE(printed.contains(QString::fromStdString(captions[row]))) << captions[row];
    }
    for (const typSettingDiff& d : seen.Diffs) {
        EXPECT_TRUE(printed.contains(QString::fromStdString(d.Caption).simplified()))
            << d.Caption << "\n"
            << printed.toStdString();
    }
    if (shots != nullptr && *shots != '\0') {
        QProcess png;
        png.start("pdftoppm",
                  {"-png", "-r", "80", "-f", "1", "-l", "1", QString::fromStdString(pdf),
                   QString::fromStdString(std::string(shots) + "/report-" + lang)});
        EXPECT_TRUE(gfn_WaitForExit(png));
    }
    gsb_SetReportPresenter(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Written, CompareInLanguageTest,
                         ::testing::Values(kLangJap, kLangEng, kLangGer, kLangFra),
                         [](const ::testing::TestParamInfo<int16_t>& p) {
                             return gfn_LangSuffix(p.param);
                         });
