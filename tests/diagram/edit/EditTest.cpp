/*
 * Gives the diagram edit tests their surroundings and a way to prove that an edit is all or
 * nothing. SetUp routes the interface callbacks into counters and logs of the fixture, and a fake
 * RM window writes its calls to a shared log. For the failure checks, the database rows, lists,
 * controls and unit tables are captured, an SQLite trigger makes one kind of write fail, the edit
 * runs, and everything is compared with the capture. TearDown resets the global hooks, which would
 * otherwise point into a destroyed fixture.
 */
#include "EditTest.h"

#include <filesystem>

#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "support/ProjectQuery.h"

#include "diagram/edit/EditUi.h"
#include "diagram/edit/NameEdit.h"
#include "diagram/edit/RmClipboard.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"

// Appends the window's slot to each entry, so a log with several windows open tells them apart.
// The slot is known from Open on.
void FakeRmWindow::Note(const std::string& what) {
    m_Log.Calls.push_back(what + " " + std::to_string(m_Slot));
}

void FakeRmWindow::Open(int16_t slot, bool modal) {
    m_Slot = slot;
    // The RM is taken from the global selection, so the entry also proves that the caller set it
    // before opening the window; for example "open 1-2-1 0".
    Note(std::string(modal ? "modal" : "open") + " " + std::to_string(g_CurKzId) + "-" +
         std::to_string(g_CurKzSlot) + "-" + std::to_string(g_CurRmNo));
}

int16_t FakeRmWindow::Ask(int16_t closeMode) {
    ++m_Log.Asked;
    Note("ask" + std::to_string(closeMode));
    return m_Log.Answer;
}

bool FakeRmWindow::Check() {
    Note("check");
    return m_Log.CheckOk;
}

bool FakeRmWindow::Save() {
    Note("save");
    // Fails for one chosen slot, so a test can let some windows save and another refuse.
    return m_Slot != m_Log.FailSaveSlot;
}

void FakeRmWindow::Close() {
    Note("close");
}

void FakeRmWindow::ToFront() {
    Note("front");
}

void EditTest::SetUp() {
    DiagramTest::SetUp();
    gsb_SetProgressSink(&Bar);
    gsb_ResetRmWindows();
    typEditUi& ui = gfn_EditUi();
    ui.Hourglass = [this](bool on) { Hourglass.push_back(on); };
    // Records the enabled state of the items as a string of 1 and 0 in menu order, taken at the
    // moment the popup would appear.
    ui.Popup = [this](enmMenu menu) {
        std::string enabled;
        for (const typMenuItemState& item : Controller.Menu().Menu(menu).Items) {
            enabled += item.Enabled ? '1' : '0';
        }
        Popups.emplace_back(menu, enabled);
        // A pick of zero or more is clicked at once, inside the popup call, as if the user had
        // chosen it; a negative pick just shows the menu.
        if (PopupPick >= 0) {
            Controller.MenuClick(menu, static_cast<int16_t>(PopupPick));
        }
    };
    ui.Refresh = [this] { ++Refreshes; };
    ui.FocusCanvas = [this] { ++CanvasFocus; };
}

void EditTest::UseDeliveredMasterTables() {
    // The database is closed while tables are added to its file, then opened again to use them.
    g_MasterDb.CloseDB();
    gsb_AddMissingMasterTables(Folder.File("Teron.mdb"), TERON_BUILT_MASTERDB);
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
}

std::vector<MsgRow> EditTest::Messages() {
    std::vector<MsgRow> rows = DiagramTest::Messages();
    rows.push_back({2, 50, "Linked, zones without amplifier", 2, 0});
    rows.push_back({2, 51, "Linked", 2, 0});
    rows.push_back({3, 1, "Four emergency RMs", 2, 0});
    rows.push_back({3, 2, "Emergency RM on KZ 1 only", 2, 0});
    rows.push_back({3, 4, "Over 315 keys", 2, 0});
    return rows;
}

void EditTest::TearDown() {
    gsb_SetProgressSink(nullptr);
    // The callbacks capture this fixture, so they are replaced by empty ones before it goes away.
    gfn_EditUi() = typEditUi{};
    gsb_SetRmWindowFactory(nullptr);
    gsb_ResetRmWindows();
    gsb_SetNewRms({});
    gsb_ClearRmClip();
    gsb_ResetNameEdit();
    gfn_Commands().Clear();
    g_DlgResult = 0;
    g_RMCloseRefused = 0;
    DiagramTest::TearDown();
}

// Writes the lists as text so that two states can be compared and a difference read in the test
// output. It stops at Cnt, so entries left in Dtl beyond the count do not matter.
std::string EditTest::Lists() {
    std::string text;
    for (const typKzMng* l : {&g_KzMng, &g_KzCmdMng, &g_RmMng, &g_MusicMng}) {
        text += std::to_string(l->Cnt) + ":";
        for (int16_t i = 0; i < l->Cnt; ++i) {
            const typKzDtl& e = l->Dtl[static_cast<std::size_t>(i)];
            text += " " + std::to_string(e.Key1) + "," + std::to_string(e.Key2) + "," +
                    std::to_string(e.Key3) + "," + std::to_string(e.Key4) + "," +
                    std::to_string(e.Key5) + "@" + std::to_string(e.CtlIdx);
        }
        text += "\n";
    }
    for (const typSfMng* l : {&g_SfMng, &g_SfCmdMng, &g_SAmpMng, &g_AmpMng, &g_CinMng, &g_CoutMng,
                              &g_WatariMng, &g_ZoneMng}) {
        text += std::to_string(l->Cnt) + ":";
        for (int16_t i = 0; i < l->Cnt; ++i) {
            const typSfDtl& e = l->Dtl[static_cast<std::size_t>(i)];
            text += " " + std::to_string(e.Key1) + "," + std::to_string(e.Key2) + "," +
                    std::to_string(e.Key3) + "," + std::to_string(e.Key6) + "," +
                    std::to_string(e.Key7) + "@" + std::to_string(e.CtlIdx);
        }
        text += "\n";
    }
    return text;
}

std::string EditTest::Controls() {
    std::string text;
    for (DgmArray* a : g_MainChild.Arrays()) {
        text += a->Name();
        // Starts at 1, so element 0 of a control array is not part of the picture. Indexes that
        // are not loaded are skipped, which makes an added or removed control show up as a
        // difference.
        for (int16_t i = 1; i <= a->UBound(); ++i) {
            if (a->IsLoaded(i)) {
                const DgmCtl& c = (*a)(i);
                text += " " + std::to_string(i) + ":" + c.Caption + "/" +
                        std::to_string(static_cast<int>(c.Top)) + (c.Visible ? "v" : "h");
            }
        }
        text += "\n";
    }
    return text;
}

void EditTest::UseRmWindows() {
    // The windows get a reference to the fixture's log, so their calls can still be read after
    // they are destroyed.
    gsb_SetRmWindowFactory([this] { return std::make_unique<FakeRmWindow>(Windows); });
}

void gsb_SetNewRms(std::initializer_list<std::array<int32_t, 3>> rms) {
    // Marks every entry as empty with -1 first, so a shorter list leaves nothing from an earlier
    // call. More RMs than the arrays hold make at() throw.
    for (std::size_t i = 0; i < g_NewRm.KZId.size(); ++i) {
        g_NewRm.KZId.at(i) = -1;
        g_NewRm.KZSlotNo.at(i) = -1;
        g_NewRm.RMNo.at(i) = -1;
    }
    std::size_t i = 0;
    for (const auto& rm : rms) {
        g_NewRm.KZId.at(i) = rm[0];
        g_NewRm.KZSlotNo.at(i) = rm[1];
        g_NewRm.RMNo.at(i) = rm[2];
        ++i;
    }
}

// Runs the edit with one kind of write on one table made to fail. Returns false, without comparing
// anything, if no message appeared and mustFail is off: the edit never met that write and may have
// changed the project, so the caller has to restore it. Otherwise the state must equal the
// capture.
bool EditTest::RunInjected(const typEditFailure& c, bool mustFail) {
    SCOPED_TRACE(std::string(c.Table) + " " + c.Op);
    const std::string rows = gfn_ProjectDump();
    const std::string lists = Lists();
    const std::string controls = Controls();
    const typKzStatus status = g_KzStatus;
    const auto kzUnits = g_KzUnitTbl;
    const auto kzSlots = g_KzSlotTbl;
    const auto sfUnits = g_SfUnitTbl;
    const auto sfSlots = g_SfSlotTbl;
    const std::size_t shown = Presenter.Boxes.size();
    // RAISE(ABORT) undoes the failing statement but leaves an open transaction standing, so
    // undoing the edit's earlier statements is up to the edit.
    gsb_ProjectExec(std::string("CREATE TRIGGER fail BEFORE ") + c.Op + " ON " + c.Table +
                    " BEGIN SELECT RAISE(ABORT, 'injected'); END");
    Hourglass.clear();
    Windows.Calls.clear();
    c.Edit();
    // Dropped right after the edit, or later writes to the table would fail too.
    gsb_ProjectExec("DROP TRIGGER fail");
    // A new message box is the sign of failure. With mustFail on and no box, the box count below
    // reports the miss.
    const bool failed = Presenter.Boxes.size() > shown;
    if (!failed && !mustFail) {
        return false;
    }
    EXPECT_EQ(gfn_ProjectDump(), rows);
    EXPECT_EQ(Lists(), lists);
    EXPECT_EQ(Controls(), controls);
    EXPECT_EQ(g_KzStatus, status);
    EXPECT_EQ(g_KzUnitTbl, kzUnits);
    EXPECT_EQ(g_KzSlotTbl, kzSlots);
    EXPECT_EQ(g_SfUnitTbl, sfUnits);
    EXPECT_EQ(g_SfSlotTbl, sfSlots);
    EXPECT_EQ(Presenter.Boxes.size(), shown + 1);
    EXPECT_EQ(Presenter.Boxes.back().Text.substr(0, 14), "Writing failed");
    EXPECT_TRUE(Windows.Calls.empty()) << "no RM window for an RM that was not added";
    EXPECT_FALSE(Bar.Running);
    EXPECT_EQ(Hourglass, (std::vector<bool>{true, false}));
    return true;
}

void EditTest::ExpectAllOrNothing(const std::vector<typEditFailure>& cases) {
    for (const typEditFailure& c : cases) {
        RunInjected(c, true);
    }
}

// Tries the edit against INSERT, UPDATE and DELETE on each table found, so the caller need not
// know which ones it writes. The result is the number of combinations that the edit ran into; a
// zero would mean that nothing was tested.
int EditTest::ExpectAllOrNothingEverywhere(const std::function<void()>& prepare,
                                           const std::function<void()>& edit) {
    const std::string path = g_ProjectPath;
    const std::string pristine = Folder.File("pristine.md2");
    // Closed before copying, so the copy is taken from a file that is not in use.
    g_ProjectDb.CloseDB();
    std::filesystem::copy_file(path, pristine, std::filesystem::copy_options::overwrite_existing);
    const auto reopen = [&] {
        g_ProjectDb.CloseDB();
        std::filesystem::copy_file(pristine, path,
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(g_ProjectDb.OpenDB(path), kTrue);
        Draw();
        prepare();
    };
    reopen();
    std::vector<std::string> tables;
    for (const auto& row : gfn_ProjectQuery(
             "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '%_tbl'")) {
        tables.push_back(row[0]);
    }
    int met = 0;
    for (const std::string& table : tables) {
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            if (RunInjected({table.c_str(), op, edit}, false)) {
                ++met;
                // A failed edit left the project as it was, so preparing again is enough; a
                // successful one changed it, and the file is restored from the copy.
                prepare();
            } else {
                reopen();
            }
        }
    }
    return met;
}
