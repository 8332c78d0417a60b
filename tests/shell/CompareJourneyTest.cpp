// File > Compare with file... and Communication > Compare with unit... through the running main
// window, with the diagram drawn by the program's own host and every dialog registered as the
// program registers it, on sample project files: the result window lists the differences by
// window, narrows them by its filter, opens the window of a difference, saves them as text and
// prints them; a refused file gets File, Open's own box; the unit's settings come through an
// upload into a temporary file that is gone afterwards, however the upload ends, with the open
// project's file byte for byte as it was.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <set>

#include "SampleProject.h"
#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "comm/CommUi.h"
#include "comm/qt/frmCommDlg.h"
#include "data/compare/ProjectCompare.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "diagram/view/DgmHost.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportPresenter.h"
#include "settings/kz/frmKZProperty.h"
#include "shell/UploadProjectHost.h"
#include "shell/compare/CmpCaptions.h"
#include "shell/compare/CompareRun.h"
#include "shell/compare/frmCmpResult.h"
#include "shell/frmMain.h"
#include "support/DiagramState.h"
#include "ui/QtTestApp.h"
#include "ui/common/FlexGrid.h"

namespace {

constexpr const char* kCompareConfirm =
    "The settings of the KZ main unit are uploaded and compared with the open project. The "
    "project is not changed.\rDo you want to start?";
constexpr const char* kComparePictures[] = {"TeronRM.bmp",   "TeronMusic.bmp", "TeronCMusic.bmp",
                                            "TeronSAmp.bmp", "TeronAmp.bmp",   "TeronZone.bmp"};

// Runs statements on a project file that no program holds.
void EditFile(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// What the result window showed, read while it was open.
struct typSeen {
    bool Shown = false;
    std::string Title;
    std::vector<std::string> Groups;      // the group rows' texts
    std::vector<typSettingDiff> Diffs;    // the difference rows, in order
    std::vector<std::string> FirstCells;  // column 0 of every row
    bool NoneShown = false;
};

class CompareJourneyTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        g_CommSetting = {1, 4, 3, 1};
        const auto programDir = std::filesystem::path(TERON_PROGRAM).parent_path();
        for (const char* pic : kComparePictures) {
            std::filesystem::copy_file(programDir / pic, Folder.File(pic));
        }
        gsb_SetDiagramHost(&Diagram);
        UsePrivatePort();
        // The temporary file of a comparison with the unit goes into a folder of the test's.
        std::filesystem::create_directory(Folder.File("tmp"));
        m_HadTmp = qEnvironmentVariableIsSet("TMPDIR");
        m_Tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString(Folder.File("tmp")));
    }
    void TearDown() override {
        Window.reset();
        ShellTest::TearDown();
        gsb_ResetDiagramState();
        if (m_HadTmp) {
            qputenv("TMPDIR", m_Tmp);
        } else {
            qunsetenv("TMPDIR");
        }
    }

    // The sample installation as "site.md2", and a copy "other.md2" changed by sql.
    std::string Site(demo::enmSampleSize size = demo::enmSampleSize::Small) {
        const std::string site = Folder.File("site.md2");
        std::string error;
        EXPECT_TRUE(demo::gfn_WriteSample(site, size, error)) << error;
        return site;
    }
    std::string Other(const std::string& site, const std::string& sql) {
        const std::string other = Folder.File("other.md2");
        std::filesystem::copy_file(site, other);
        EditFile(other, sql);
        return other;
    }

    void StartWith(const std::string& site, bool serve = false) {
        if (serve) {
            Serve();
        }
        Window = std::make_unique<frmMain>();
        gsb_SetFileDialog(&Dialog);
        Window->Load();
        Open(site);
    }
    void Open(const std::string& path) {
        Dialog.Choose(path);
        Window->ItemAction(kMenuFile, 1)->trigger();
        ASSERT_EQ(g_ProjectPath, path) << ::testing::PrintToString(Shown());
    }

    // Reads the result window when it opens, then runs act on it and closes it.
    void ReadResult(typSeen& seen, std::function<void(frmCmpResult&)> act = {}) {
        AnswerModal<frmCmpResult>([&seen, act](frmCmpResult& w) {
            seen.Shown = true;
            seen.Title = w.windowTitle().toStdString();
            seen.NoneShown = w.NoneLabel()->isVisibleTo(&w);
            FlexGridModel& grid = w.Grid()->Model();
            for (int32_t r = 1; !seen.NoneShown && r < grid.Rows(); ++r) {
                seen.FirstCells.push_back(grid.TextMatrix(r, 0).toStdString());
                if (const typSettingDiff* d = w.DiffAt(r)) {
                    seen.Diffs.push_back(*d);
                } else {
                    seen.Groups.push_back(grid.TextMatrix(r, 0).toStdString());
                }
            }
            if (act) {
                act(w);
            }
            w.CloseButton()->click();
        });
    }

    void CompareWithFile(const std::string& other) {
        Dialog.Choose(other);
        ASSERT_TRUE(Window->ItemAction(kMenuFile, kFileCompare)->isEnabled());
        Window->ItemAction(kMenuFile, kFileCompare)->trigger();
    }

    void ExpectDownloaded() {
        EXPECT_EQ(Shown(), std::vector<std::string>({"The settings of this project are downloaded "
                                                     "to the KZ main unit.\rDo you want to start?",
                                                     "Download has finished."}));
        Presenter.Boxes.clear();
    }

    // After a comparison with the unit, however it ended: no temporary file, the open project
    // on the connection again with the program's upload host, and its file as it was.
    void ExpectLeftAsItWas(const std::string& site, const std::string& siteBytes) {
        EXPECT_TRUE(TempFiles().empty()) << ::testing::PrintToString(TempFiles());
        EXPECT_EQ(g_ProjectPath, site);
        EXPECT_EQ(g_ProjectDb.FileName(), site);
        EXPECT_NE(dynamic_cast<UploadProjectHost*>(gfn_CommUi().Project), nullptr);
        g_ProjectDb.CloseDB();
        EXPECT_EQ(TempFolder::ReadAll(site), siteBytes);
    }

    // The files of the temporary folder.
    std::set<std::string> TempFiles() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Folder.File("tmp"))) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

    DgmHost Diagram;
    std::unique_ptr<frmMain> Window;

  private:
    QByteArray m_Tmp;
    bool m_HadTmp = false;
};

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

// The difference of table and column in a list, or nullptr.
const typSettingDiff* FindDiff(const std::vector<typSettingDiff>& diffs, const std::string& table,
                               const std::string& column) {
    for (const typSettingDiff& d : diffs) {
        if (d.Table == table && d.Column == column) {
            return &d;
        }
    }
    return nullptr;
}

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
    EXPECT_EQ(name->ValueB, "Hall B");
    ASSERT_FALSE(seen.Groups.empty());
    // Each group counts its rows.
    EXPECT_EQ(seen.Groups.front(), name->Window + " (" + std::to_string(seen.Diffs.size()) + ")");
    EXPECT_EQ(filtered.size(), 2U) << "the group and its one difference";
    std::string lines;
    for (const typSettingDiff& d : seen.Diffs) {
        lines += gfn_DiffText(d) + "\n";
    }
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0], lines);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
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
    EXPECT_EQ(name->ValueB, written);
    EXPECT_THAT(cells, ::testing::Contains(written));
    for (const std::string& cell : cells) {
        EXPECT_EQ(cell.find_first_of("\n\r\t\x1b"), std::string::npos) << cell;
    }
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'),
              static_cast<std::ptrdiff_t>(seen.Diffs.size()))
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

TEST_F(CompareJourneyTest, TheReportPrintsTheDifferences) {
    const std::string site = Site();
    const std::string other = Other(site, "UPDATE kz_tbl SET Name='Hall B' WHERE KZId=1");
    StartWith(site);
    setenv("TERON_REPORT_PDF_DIR", Folder.Path().c_str(), 1);
    gsb_InstallProgramReportPresenter();
    unsetenv("TERON_REPORT_PDF_DIR");
    typSeen seen;
    ReadResult(seen, [](frmCmpResult& w) { w.PrintButton()->click(); });
    CompareWithFile(other);
    ASSERT_TRUE(seen.Shown);
    const std::string pdf = Folder.File("dreCompare-1.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const std::string printed = text.readAllStandardOutput().toStdString();
    EXPECT_NE(printed.find("Differences between projects"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Hall B"), std::string::npos) << printed;
    gsb_SetReportPresenter(nullptr);
}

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

// What the unit holds against the open project: the unit is given the project (changed on
// the unit's side by Sql) by a download, and Compare with unit lists what the unit holds
// differently, and nothing of what an upload cannot bring back (names, a default in place of
// what the unit does not hold, the settings of a KZ unit other than 1).
struct typUnitCase {
    const char* Name;
    const char* Site;  // the project as the site keeps it, beyond the names below
    const char* Sql;   // the change on the unit's side; "" the project unchanged
    const char* Table;
    const char* Column;  // the one difference listed; nullptr none
};

// Modules the unit keeps in a form of its own: a crossing module (no module to the unit, and
// its crossing record), and the later amplifier models (the earlier models to the unit).
constexpr const char* kUnitModules =
    "UPDATE sfslot_tbl SET Module=8, Name='Crossing' WHERE SFId=1 AND SFSlotNo=5;"
    "INSERT INTO watari_tbl (SFId, SFSlotNo, Name) VALUES (1, 5, '');"
    "UPDATE sfslot_tbl SET Module=10 WHERE SFId=2 AND SFSlotNo=1;"
    "UPDATE sfslot_tbl SET Module=11 WHERE SFId=2 AND SFSlotNo=2;";

class CompareUnitTest : public CompareJourneyTest,
                        public ::testing::WithParamInterface<typUnitCase> {};

TEST_P(CompareUnitTest, ListsWhatTheUnitHoldsDifferentlyAndLeavesNoTemporaryFile) {
    const typUnitCase& c = GetParam();
    // Two KZ units: the link carries the settings of KZ unit 1 alone, and an upload gives
    // KZ unit 2 the rows of a new unit.
    const std::string site = Site(demo::enmSampleSize::Medium);
    // Names typed by the user, which the unit does not hold, and summer time on with its
    // dates stored to the minute, which the unit keeps to the second.
    EditFile(site,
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
             "UPDATE emrptn_tbl SET Name='Fire' WHERE Use<>0;"
             "UPDATE system_tbl SET SmrTmEnabled=1, SmrTmStr='202603290200', "
             "SmrTmEnd='202610250300';");
    EditFile(site, c.Site);
    const std::string unit = *c.Sql != '\0' ? Other(site, c.Sql) : site;
    StartWith(unit, true);
    ASSERT_TRUE(Window->ItemAction(kMenuComm, 3)->isEnabled());
    Window->ItemAction(kMenuComm, 3)->trigger();
    ASSERT_TRUE(gfn_CommEnds(60000));
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    ExpectDownloaded();
    Open(site);
    const std::string siteBytes = TempFolder::ReadAll(site);

    typSeen seen;
    ReadResult(seen);
    ASSERT_TRUE(Window->ItemAction(kMenuComm, kCommCompare)->isEnabled());
    Window->ItemAction(kMenuComm, kCommCompare)->trigger();
    ASSERT_TRUE(gfn_CommEnds(60000));
    EXPECT_EQ(Shown(), std::vector<std::string>({kCompareConfirm, "Upload has finished."}));
    ASSERT_TRUE(seen.Shown);
    std::vector<std::string> listed;
    for (const typSettingDiff& d : seen.Diffs) {
        listed.push_back(d.Table + "." + d.Column + ": " + gfn_DiffText(d));
    }
    if (c.Column == nullptr) {
        EXPECT_TRUE(seen.NoneShown) << ::testing::PrintToString(listed);
        EXPECT_TRUE(seen.Diffs.empty()) << ::testing::PrintToString(listed);
    } else {
        ASSERT_EQ(seen.Diffs.size(), 1U) << ::testing::PrintToString(listed);
        EXPECT_EQ(seen.Diffs[0].Table, c.Table);
        EXPECT_EQ(seen.Diffs[0].Column, c.Column);
    }
    ExpectLeftAsItWas(site, siteBytes);
}

INSTANTIATE_TEST_SUITE_P(
    RoundTrip, CompareUnitTest,
    ::testing::Values(typUnitCase{"Unchanged", "", "", "", nullptr},
                      typUnitCase{"SupervisionInterval", "",
                                  "UPDATE system_tbl SET BatIntvl=BatIntvl+1", "system_tbl",
                                  "BatIntvl"},
                      typUnitCase{"KzUnitOneSetting", "",
                                  "UPDATE kz_tbl SET TimerOption=1-TimerOption WHERE KZId=1",
                                  "kz_tbl", "TimerOption"},
                      typUnitCase{"ModulesTheUnitDoesNotTellApart", kUnitModules, "", "", nullptr}),
    [](const ::testing::TestParamInfo<typUnitCase>& param) { return param.param.Name; });

// An upload that fails or is cancelled shows its own end, lists nothing, and leaves the open
// project's file as it was and no temporary file.
class CompareUnitEndsEarlyTest : public CompareJourneyTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(CompareUnitEndsEarlyTest, LeavesTheProjectAndNoTemporaryFile) {
    const bool cancel = GetParam();
    const std::string site = Site();
    StartWith(site, true);
    Window->ItemAction(kMenuComm, 3)->trigger();
    ASSERT_TRUE(gfn_CommEnds(60000));
    ExpectDownloaded();
    const std::string siteBytes = [&] {
        g_ProjectDb.CloseDB();
        std::string bytes = TempFolder::ReadAll(site);
        g_ProjectDb.OpenDB(site);
        return bytes;
    }();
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
    EXPECT_EQ(shown[1], cancel ? "Upload was cancelled."
                               : "The KZ main unit answered with other data than requested.");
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
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (enmCmpCaption row : {kCmpResReportTitle, kCmpResColWindow, kCmpResColOpen}) {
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
        EXPECT_TRUE(png.waitForFinished(30000));
    }
    gsb_SetReportPresenter(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Written, CompareInLanguageTest,
                         ::testing::Values(kLangJap, kLangEng, kLangGer, kLangFra),
                         [](const ::testing::TestParamInfo<int16_t>& p) {
                             return gfn_LangSuffix(p.param);
                         });
