/*
 * Gives each shell test a fresh program state and takes it down again. SetUp opens a copied master
 * database and hands the program pointers to the fixture's doubles, which answer from queues or
 * flags and note what they were asked. The program's state is global, so TearDown puts back what a
 * test may have changed, or the next test would inherit it. A simulated unit on its own thread is
 * optional: UsePrivatePort first, then Serve. The project builders borrow the global project
 * connection and leave it on the file that was open before.
 */
#include "ShellTest.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>

#include "comm/CommEnd.h"
#include "comm/CommLink.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/DeviceRecords.h"
#include "data/records/DiagramLists.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/CtrTables.h"
#include "data/tables/KzTables.h"
#include "data/tables/SfTables.h"
#include "data/tables/SystemTable.h"
#include "diagram/DgmLists.h"
#include "settings/rm/RmPropModel.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellGlobals.h"
#include "support/MasterFixture.h"
#include "support/OlderProject.h"
#include "ui/QtTestApp.h"

// The request is noted before the queue is looked at, so a dialog that finds no answer still
// counts in Requests.
typFileDialogResult ScriptedFileDialog::ShowOpen(const typFileDialogRequest& request) {
    Requests.push_back(request);
    if (Answers.empty()) {
        return {};
    }
    typFileDialogResult answer = Answers.front();
    Answers.pop_front();
    return answer;
}

// Open and save share one queue and one request list, so a test queues its answers in the order
// the dialogs appear, whichever kind they are.
typFileDialogResult ScriptedFileDialog::ShowSave(const typFileDialogRequest& request) {
    return ShowOpen(request);
}

// For "/tmp/a/site.md2" the title becomes "site.md2"; an empty path gives an empty title and
// Cancelled set.
void ScriptedFileDialog::Choose(const std::string& path) {
    typFileDialogResult answer;
    answer.Cancelled = path.empty();
    answer.FileName = path;
    answer.FileTitle = std::filesystem::path(path).filename().string();
    Answers.push_back(answer);
}

// kCommInit is offered even when Kinds is empty, so a test lists just the further operations it
// wants.
bool RecordingLink::Supports(uint8_t kind) const {
    return kind == kCommInit || std::find(Kinds.begin(), Kinds.end(), kind) != Kinds.end();
}

// Nothing is exchanged. kCommInit sets the idle state 1; another kind leaves g_CommState untouched
// unless Hold is set, and then it stays 2 until EndComm.
void RecordingLink::CtrlComm(uint8_t& kind, int32_t& /*unit*/) {
    Started.push_back(kind);
    ProjectOpenAtStart.push_back(g_ProjectDb.IsOpen());
    if (kind == kCommInit) {
        g_CommState = 1;
    } else if (Hold) {
        g_CommState = 2;
    }
}

void RecordingLink::EndComm(uint8_t& result, std::string& insert) {
    Ended.emplace_back(result, insert);
    g_CommState = 1;
}

void ShellTest::SetUp() {
    // A copy, because tests drop tables from this file or delete it.
    std::filesystem::copy_file(TERON_BUILT_MASTERDB, Folder.File("Teron.mdb"));
    gsb_SetLanguage(kLangEng);
    g_MsgTitle = "Teron";
    // A failure here leaves SetUp at once and skips the test body, but TearDown still runs.
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    gsb_InitShellState();
    gsb_ResetProjectModel();
    gfn_Commands().Clear();
    gsb_SetFileDialog(&Dialog);
    gsb_SetDiagramHost(&Host);
    gsb_SetUnitLink(&Link);
    gsb_SetStatusBarView(&Ui);
    g_CommState = 0;
    g_NewUploadFile = 0;
    g_NewUploadFileKeep = 0;
    g_DbErrFlag = 1;
}

// Must come before Serve, which runs the Port made here. The callbacks given to the unit look Port
// up at each call, so Port has to outlive Unit.
void ShellTest::UsePrivatePort() {
    // No pacing: the tests look at what is exchanged, not at the line rate.
    Port = std::make_unique<PtyUnitRunner>(0, 11);
    Unit = std::make_unique<SimKzUnit>(
        Port->Unit(),
        [this](int64_t delayUs, std::function<void()> task) {
            Port->After(delayUs, std::move(task));
        },
        [this] { return Port->NowUs(); });
    // The device goes into both the settings file and the settings in memory, so reading the file
    // again gives the same port.
    INIWriteSetting("Comm", "Device", Port->DevicePath(), gfn_IniFilePath());
    g_CommSetting.Device = Port->DevicePath();
}

// Call once per port: assigning to a thread that is still joinable ends the process.
void ShellTest::Serve() {
    m_PortThread = std::thread([this] { Port->Run(); });
}

// May be called by the test and again by TearDown: the second call finds no Port and returns.
void ShellTest::EndServing() {
    if (Port == nullptr) {
        return;
    }
    // Stop comes before join, which waits for Run to return. The objects go after that, when the
    // thread no longer uses them, and Unit before the Port it calls.
    Port->Stop();
    if (m_PortThread.joinable()) {
        m_PortThread.join();
    }
    Unit.reset();
    Port.reset();
}

void ShellTest::TearDown() {
    // The end of an operation still waiting for the event loop would show its message and
    // hide the bar in the next test: it runs here, and the test must have waited for it.
    const size_t boxes = Presenter.Boxes.size();
    gsb_RunPendingEnds();
    EXPECT_EQ(Presenter.Boxes.size(), boxes) << "an operation ended after its test";
    // A press left without its release would make the next test's keyboard focus a click.
    EXPECT_EQ(QApplication::mouseButtons(), Qt::NoButton) << "a mouse button is still held down";
    EndServing();
    gsb_DeleteReleasedWindows();
    // The doubles are members of the fixture, so the program must drop its pointers to them before
    // the fixture is destroyed.
    gsb_SetFileDialog(nullptr);
    gsb_SetDiagramHost(nullptr);
    gsb_SetUnitLink(nullptr);
    gsb_SetStatusBarView(nullptr);
    gfn_Commands().Clear();
    gsb_ResetProjectModel();
    gsb_InitShellState();
    gsb_InitSFMg();
    g_System = typSystem{};
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    g_Caption.clear();
    g_CaptionEN.clear();
    g_DspCtrlInf = typDspCtrlInf{};
    g_CommSetting = typCommSetting{};
    g_CommState = 0;
}

// Failed steps are reported but do not stop the building, so the path comes back either way.
std::string ShellTest::NewProject(const std::string& name, const std::string& systemName) {
    // The creator works on the project connection: the project open before is opened again.
    const std::string open = g_ProjectDb.IsOpen() ? g_ProjectDb.FileName() : "";
    // Kept and put back at the end, so that making a file does not change the upload flag the test
    // sees.
    const int16_t uploadFile = g_NewUploadFile;
    const std::string path = Folder.File(name);
    EXPECT_EQ(gfn_Newm_mdb(path, "", ""), kTrue);
    typSystem sys;
    gsb_InitSystem(sys);
    sys.Id = 1;
    sys.SystemName = systemName;
    sys.ApExpl = "Explained";
    sys.Warning = "Careful";
    EXPECT_EQ(gfn_SystemAddRs(sys), 0);
    // KZ unit 1 with its terminals and SF unit 1, each with its slots: the least a project
    // holds.
    typKz kz;
    kz.KZId = 1;
    kz.Name = "KZ";
    EXPECT_EQ(gfn_KzAddRs(kz), 0);
    // The unit's own 16 control inputs and outputs, which adding a KZ unit writes.
    for (int t = 1; t <= 16; ++t) {
        typCIn in{};
        in.KZId = 1;
        in.TermNo = t;
        EXPECT_EQ(gfn_CtrInAddRs(in), 0);
        EXPECT_EQ(gfn_CtrOutAddRs(typCOut{1, 0, 0, t, "Cout-"}), 0);
    }
    typSf sf;
    sf.SFId = 1;
    sf.Name = "SF";
    sf.KZId = 1;
    EXPECT_EQ(gfn_SFAddRs(sf), 0);
    for (int slot = 1; slot <= 10; ++slot) {
        const std::string slotName = "Slot-" + std::to_string(slot);
        // A KZ unit has 8 slots and an SF unit 10, so slots 9 and 10 get an SF row alone.
        if (slot <= 8) {
            EXPECT_EQ(gfn_KzSlotAddRs(typKzSlot{1, slot, slotName, 0, 0}), 0);
        }
        EXPECT_EQ(gfn_SfSlotAddRs(typSfSlot{1, slot, slotName, 0}), 0);
    }
    g_ProjectDb.CloseDB();
    if (!open.empty()) {
        g_ProjectDb.OpenDB(open);
    }
    g_NewUploadFile = uploadFile;
    return path;
}

// Tests compare this with the box shown, so it must match the program's wording to the letter,
// including the \r that breaks the line.
std::string gfn_SfLinesMovedText(const std::string& units, const std::string& path) {
    return "The control inputs and outputs of " + units +
           " were kept under other KZ units in the project file " + path +
           ". They have been brought under KZ unit 1, where this program keeps them, and the "
           "file has been changed so.\rAn upload by an earlier version may have put them in "
           "other rows. Check them: the modules in SF Unit Properties of each SF unit named, and "
           "the inputs and outputs that use their lines in Control Input Settings and Control "
           "Output Names of KZ unit 1.";
}

// For "old.md2" a current project is made as "made-old.md2", altered by the SQL and renamed, so
// just "old.md2" remains.
std::string ShellTest::OlderProject(const std::string& name) {
    const std::string made = NewProject("made-" + name, "Older site");
    std::string sql = gfn_OlderProjectSql();
    gsb_ExecRaw(made, sql);
    const std::string path = Folder.File(name);
    std::filesystem::rename(made, path);
    return path;
}

// The command captures the fixture; TearDown clears the registry before the fixture goes.
void ShellTest::Record(int16_t shellCommand, const std::string& name) {
    gfn_Commands().Register(kCmdShell, 0, shellCommand, [this, name] { Ran.push_back(name); });
}

// The command takes no arguments and finds its key in these globals, so they are set first. Queue
// the dialog's answer with AnswerModal before calling.
void gsb_RunRmKeyStep() {
    g_CurKzId = 1;
    g_CurKzSlot = 1;
    g_CurRmNo = 1;
    g_CurRmDevice = 0;
    g_CmdBtnIdx = 1;
    g_CurRmSwNo = 3;
    gfn_Commands().Run(kCmdShell, 0, kShellRmSw);
}

bool gfn_MakeActive(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 5000);
}

::testing::AssertionResult gfn_CommEnds(int ms) {
    // Both conditions are needed, as the state alone does not show that the dialog is gone. State
    // 0, which SetUp leaves, does not count as ended: a wait with no operation started runs the
    // full time and fails.
    if (QTest::qWaitFor([] { return g_CommState == 1 && g_CommDlgLoaded == 0; }, ms)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the communication did not end within " << ms << " ms: g_CommState " << g_CommState
           << ", g_CommDlgLoaded " << g_CommDlgLoaded;
}
