/*
 * Runs the real main window on a project file and checks what each dialog step writes to it. SetUp
 * installs the diagram host, and a start helper then creates the window, so the helpers that use
 * the window or its menu need that start first. Each Step compares project snapshots and adds its
 * rows to Stored, which the reopening later checks against the file. Project path, diagram host
 * and unit tables are process-wide, so TearDown puts them back for the next test.
 */
#include "JourneyTest.h"

#include <sqlite3.h>

#include <filesystem>

#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "diagram/DgmState.h"
#include "diagram/edit/RmWindows.h"
#include "shell/CommandRegistry.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "support/DiagramState.h"
#include "support/ProjectQuery.h"
#include "support/ProjectSnapshot.h"
#include "ui/QtTestApp.h"

namespace {

// The pictures the build puts beside the program.
constexpr const char* kPictures[] = {"TeronRM.bmp",     "TeronMusic.bmp",   "TeronCMusic.bmp",
                                     "TeronSAmp.bmp",   "TeronAmp.bmp",     "TeronZone.bmp",
                                     "TeronRM650A.bmp", "TeronRM650AF.bmp", "TeronRM660.bmp"};

}  // namespace

void JourneyTest::SetUp() {
    gfn_TestApp();
    ShellTest::SetUp();
    const std::filesystem::path bin = std::filesystem::path(TERON_BUILT_MASTERDB).parent_path();
    for (const char* pic : kPictures) {
        // Throws when the picture is missing from the build folder or already stands in the test's
        // folder, since copy_file does not overwrite by default.
        std::filesystem::copy_file(bin / pic, Folder.File(pic));
    }
    // The window's load opens the serial port: one of its own, not the machine's.
    UsePrivatePort();
    Diagram = std::make_unique<DgmHost>();
    gsb_SetDiagramHost(Diagram.get());
}

void JourneyTest::Start() {
    Window = std::make_unique<frmMain>();
    // The one double of the program's services: the file dialog answers from its script.
    gsb_SetFileDialog(&Dialog);
    Window->Load();
    QApplication::processEvents();
}

void JourneyTest::TearDown() {
    // The window goes before the diagram host it runs with.
    gsb_ResetRmWindows();
    Window.reset();
    QApplication::processEvents();
    // Objects given to deleteLater are destroyed here, while the host still exists; processEvents
    // alone leaves such events waiting when no event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The fixture's own host takes over first, so that the global pointer never names a destroyed
    // one.
    gsb_SetDiagramHost(&Host);
    Diagram.reset();
    // A path left here would make the next test's Start reopen this test's project.
    g_ProjectPath.clear();
    gsb_ResetDiagramState();
    g_KzUnitTbl.clear();
    g_KzSlotTbl.clear();
    g_SfUnitTbl.clear();
    g_SfSlotTbl.clear();
    ShellTest::TearDown();
}

// A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
// failure itself.
void JourneyTest::StartOnSample(const std::string& sql) {
    const std::string sample = Folder.File("sample.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(sample, demo::enmSampleSize::Medium, error)) << error;
    if (!sql.empty()) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(sample.c_str(), &db), SQLITE_OK);
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        // Closed before rc is checked, so that a failing statement does not leave the file open.
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << sql;
    }
    g_ProjectPath = sample;
    Start();
    ASSERT_EQ(g_ProjectPath, sample);
}

std::string JourneyTest::NewThroughFileMenu(const std::string& name, int sfUnits) {
    // The file answer and the dialog's handler must both be in place before the trigger, which
    // returns only after the menu command has run.
    Dialog.Choose(Folder.File(name));
    bool seen = false;
    AnswerModal<frmSystemInf>([&seen, sfUnits](frmSystemInf& d) {
        seen = true;
        d.Tabs()->setCurrentIndex(1);
        // The options count from 0: sfUnits 3 clicks element 2, so sfUnits must be at least 1.
        d.SfCntOptions(0).Element(sfUnits - 1)->click();
        d.OkButton()->click();
    });
    Window->ItemAction(kMenuFile, 0)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(seen) << "the new-project dialog";
    return Folder.File(name + ".md2");
}

QPushButton* JourneyTest::KzButton(int32_t kz, int32_t slot, int32_t code) const {
    // A negative index means that no such button exists; the result is then null, as it is without
    // a diagram window or for a widget that is no push button.
    const int16_t index = gfn_GetKZCmdIndex(g_KzCmdMng, kz, slot, code);
    DiagramWindow* view = Diagram->Window();
    if (index < 0 || view == nullptr) {
        return nullptr;
    }
    return qobject_cast<QPushButton*>(view->WidgetOf(g_MainChild.cmdKZ, index));
}

QPushButton* JourneyTest::SfButton(int32_t sf) const {
    const int16_t index = gfn_GetSFCmdIndex(g_SfCmdMng, sf, 1, 0);
    DiagramWindow* view = Diagram->Window();
    if (index < 0 || view == nullptr) {
        return nullptr;
    }
    return qobject_cast<QPushButton*>(view->WidgetOf(g_MainChild.cmdSF, index));
}

std::string JourneyTest::FileText(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // Stays so when the file does not open or the SQL does not compile; no row or a NULL in the
    // first column gives an empty text instead.
    std::string text = "(unreadable)";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            text = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr
                       ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                       : "";
        }
        sqlite3_finalize(st);
    }
    // SQLite hands out a connection even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return text;
}

void JourneyTest::Step(const std::string& dialog, std::initializer_list<std::string> fields,
                       const std::vector<std::string>& changes, const std::function<void()>& step) {
    SCOPED_TRACE(dialog);
    std::vector<std::string> before;
    for (const std::string& rows : fields) {
        before.push_back(gfn_ProjectRows(rows));
    }
    const typProjectSnapshot whole = gfn_ProjectSnapshot();
    step();
    QApplication::processEvents();
    // Compared as a vector, so the expected changes must also stand in the order the snapshot
    // comparison lists them.
    EXPECT_EQ(gfn_SnapshotChanges(whole, gfn_ProjectSnapshot()), changes)
        << "what the dialog changed in the project, cell by cell";
    size_t i = 0;
    for (const std::string& rows : fields) {
        // Recorded even when a check fails. A later step must not alter rows an earlier query
        // selects, or the earlier After no longer matches on reopening.
        Stored.push_back({dialog, rows, gfn_ProjectRows(rows)});
        EXPECT_NE(Stored.back().After, before[i++]) << "not stored: " << rows;
    }
}

// Takes the first match: with option 0 checked and 1 disabled, it clicks 2 and returns 2. The
// option function must give a button for each index it is asked for.
int JourneyTest::ClickAnother(const std::function<QAbstractButton*(int)>& option, int count) {
    for (int i = 0; i < count; ++i) {
        if (QAbstractButton* o = option(i); o->isEnabled() && !o->isChecked()) {
            o->click();
            return i;
        }
    }
    ADD_FAILURE() << "no other option";
    return -1;
}

void JourneyTest::ReopenAndExpectEveryChange(const std::string& path) {
    // Taken before the menu command, as the opening replaces the project it is compared with.
    const typProjectSnapshot stored = gfn_ProjectSnapshot();
    Dialog.Choose(path);
    Window->ItemAction(kMenuFile, 1)->trigger();
    QApplication::processEvents();
    // Stops here when another project is open, since the row checks below would then read the
    // wrong file.
    ASSERT_EQ(g_ProjectPath, path);
    EXPECT_EQ(gfn_SnapshotChanges(stored, gfn_ProjectSnapshot()), std::vector<std::string>{})
        << "the opening changed the project";
    for (const typStored& s : Stored) {
        EXPECT_EQ(gfn_ProjectRows(s.Rows), s.After) << s.Dialog;
    }
}
