/*
 * Drives the program through one generated project file at a time and reports the rule it breaks.
 * The constructor sets up the program's global state once, with a file dialog and a popup that
 * answer from members instead of a user. Feed then makes the file, opens it by the menu over a
 * previous project, and hands over to the checks for a refused or for an opened file. What the
 * program says is gathered in m_Presenter.Boxes, which fn_BoxesAllowed judges after the open, the
 * table reads and each edit. A check that fails leaves its text in Finding and returns false up to
 * Feed.
 */
#include "ProjectFileRun.h"

#include <filesystem>
#include <stdexcept>

#include "ProjectFileInput.h"
#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "data/project/ProjectFileCheck.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmWindow.h"
#include "diagram/edit/DgmCommands.h"
#include "diagram/edit/EditUi.h"
#include "diagram/view/DgmHost.h"
#include "shell/CommandRegistry.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellGlobals.h"
#include "support/DiagramState.h"
#include "support/ProjectQuery.h"

namespace {

// Texts that only a failure inside the program puts into a box: the standard library's
// exception texts.
const char* const kExceptionTexts[] = {
    "vector::", "basic_string", "std::",        "_M_",        "bad_alloc",
    "stoi",     "stol",         "out_of_range", "bad_variant"};

// The run-time failures of reading a value that a field cannot hold (Overflow, Type
// mismatch, Invalid use of Null), reported by the common failure report (message 0/102).
// They are the plain report of a file with odd values, not a fault of the program.
bool fn_IsValueFailure(const std::string& text, std::string& kind) {
    static const std::string kReport = "An error occurred in ";
    static const std::string kOpen = "(";
    static const std::string kClose = ")";
    const size_t open = text.find(kOpen);
    const size_t close = text.find(kClose, open);
    // kReport holds no parenthesis, so in a text that starts with it open lies behind it and the
    // lengths below cannot wrap. "An error occurred in gfn_SystemSelectRs(94)" gives the kind
    // "gfn_SystemSelectRs (94)".
    if (text.rfind(kReport, 0) != 0 || open == std::string::npos || close < open) {
        return false;
    }
    const std::string number = text.substr(open + kOpen.size(), close - open - kOpen.size());
    kind = text.substr(kReport.size(), open - kReport.size()) + " (" + number + ")";
    return number == "6" || number == "13" || number == "94";
}

// Reads rows through a table reader into a list of its own.
template <class T, class... P, class... A>
void sb_Read(int16_t (*reader)(std::vector<T>&, P...), A... args) {
    std::vector<T> rows;
    // The casts turn the plain numbers of the calls into the reader's own parameter types. Result
    // and rows are dropped; what counts is the boxes the read leaves.
    reader(rows, static_cast<P>(args)...);
}

// The topology in memory as one text: units and slots by their keys.
std::string fn_ModelKeys() {
    // Counts come first, then a letter for each kind: one KZ unit 1 with slot 2 and no SF units
    // gives "1/0 K1 k1.2". Only keys are in it, so a change to another field of a unit does not
    // show here.
    std::string keys = std::to_string(g_KzStatus.KzCnt) + "/" + std::to_string(g_KzStatus.SfCnt);
    for (const typKz& kz : g_KzUnitTbl) {
        keys += " K" + std::to_string(kz.KZId);
    }
    for (const typKzSlot& s : g_KzSlotTbl) {
        keys += " k" + std::to_string(s.KZId) + "." + std::to_string(s.KZSlotNo);
    }
    for (const typSf& sf : g_SfUnitTbl) {
        keys += " S" + std::to_string(sf.SFId) + "@" + std::to_string(sf.KZId);
    }
    for (const typSfSlot& s : g_SfSlotTbl) {
        keys += " s" + std::to_string(s.SFId) + "." + std::to_string(s.SFSlotNo);
    }
    return keys;
}

}  // namespace

typFileDialogResult OneFileDialog::ShowOpen(const typFileDialogRequest&) {
    typFileDialogResult answer;
    answer.Cancelled = Next.empty();
    answer.FileName = Next;
    answer.FileTitle = std::filesystem::path(Next).filename().string();
    Next.clear();
    return answer;
}

ProjectFileRun::ProjectFileRun() {
    std::filesystem::copy_file(TERON_BUILT_MASTERDB, m_Folder.File("Teron.mdb"));
    gsb_SetLanguage(kLangEng);
    g_MsgTitle = "Teron";
    if (g_MasterDb.OpenDB(m_Folder.File("Teron.mdb")) != kTrue) {
        throw std::runtime_error("project-file run: no master text database");
    }
    gsb_InitShellState();
    gsb_ResetProjectModel();
    gfn_Commands().Clear();
    gsb_SetFileDialog(&m_Dialog);
    g_DbErrFlag = 1;
    // The program's own diagram host, without its window: the diagram is built on the model,
    // and the KZ popup's items run their registered edits.
    m_Host = std::make_unique<DgmHost>();
    gsb_SetDiagramHost(m_Host.get());
    // The handler looks up m_Main only when it is called, so it can be set before the controller
    // exists. A disabled item is not clicked, and m_PopupOffered tells fn_KzPopup so.
    gfn_EditUi().Popup = [this](enmMenu menu) {
        m_PopupOffered = m_Main->Menu().Item(menu, m_PopupPick).Enabled;
        if (m_PopupOffered) {
            m_Main->MenuClick(menu, m_PopupPick);
        }
    };
    frmMainChild_Load();
    frmMainChild_Resize(11830, 7645, false);
    m_Main = std::make_unique<MainController>(nullptr);

    m_Previous = m_Folder.File("previous.md2");
    m_Path = m_Folder.File("fuzz.md2");
    std::string error;
    if (!demo::gfn_WriteSample(m_Previous, demo::enmSampleSize::Small, error)) {
        throw std::runtime_error("project-file run: " + error);
    }
    m_Sample = m_Folder.File("sample.md2");
    std::filesystem::copy_file(m_Previous, m_Sample);
}

ProjectFileRun::~ProjectFileRun() {
    m_Presenter.Boxes.clear();
    m_Main.reset();
    // The globals let go of the host and the dialog before these are destroyed, and the databases
    // are closed while m_Folder still exists.
    gsb_SetDiagramHost(nullptr);
    m_Host.reset();
    gsb_SetFileDialog(nullptr);
    gfn_Commands().Clear();
    gsb_ResetProjectModel();
    gsb_InitShellState();
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    // The diagram built without a window stays loaded: the next test starts from a fresh one.
    gsb_ResetDiagramState();
}

void ProjectFileRun::sb_Clean() {
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path())) {
        // The prefix also takes a journal left beside fuzz.md2, which SQLite could otherwise play
        // back into the next file of that name.
        if (entry.path().filename().string().rfind("fuzz", 0) == 0) {
            std::filesystem::remove(entry.path());
        }
    }
}

void ProjectFileRun::sb_OpenPrevious() {
    // After a refused file the previous project is still open and is kept. After an opened one
    // fn_CheckOpened has emptied g_ProjectPath, so the previous project is opened and read anew.
    if (g_ProjectPath == m_Previous && g_ProjectDb.FileName() == m_Previous) {
        return;
    }
    g_ProjectDb.CloseDB();
    g_ProjectPath = m_Previous;
    if (g_ProjectDb.OpenDB(m_Previous) != kTrue || gfn_ProjectModel().ReadData() != 0) {
        throw std::runtime_error("project-file run: the previous project does not open");
    }
    gfn_DiagramHost().DspControls();
}

std::string ProjectFileRun::fn_ShownTexts() {
    std::string shown;
    for (const auto& box : m_Presenter.Boxes) {
        shown += "\n" + box.Text;
    }
    return shown;
}

bool ProjectFileRun::fn_Fail(const std::string& what) {
    Finding = what;
    return false;
}

bool ProjectFileRun::fn_BoxesAllowed() {
    // Any message about the file is fine; a failure inside the program is not.
    for (const auto& box : m_Presenter.Boxes) {
        std::string kind;
        // This test has to come before the general one: a report with 94 begins like any other
        // failure report and would count as internal below.
        if (fn_IsValueFailure(box.Text, kind)) {
            ValueFailures.insert(kind);
            continue;
        }
        bool internal = box.Text.rfind("An error occurred in ", 0) == 0;
        for (const char* part : kExceptionTexts) {
            internal = internal || box.Text.find(part) != std::string::npos;
        }
        if (internal) {
            return fn_Fail("box: " + box.Text);
        }
    }
    // Reached only when every box passed; emptied here, so the next call judges new boxes only.
    m_Presenter.Boxes.clear();
    return true;
}

bool ProjectFileRun::fn_CheckRefused(const std::string& before) {
    if (!g_ProjectDb.IsOpen() || g_ProjectDb.FileName() != m_Previous) {
        return fn_Fail("the project open before is not open after a refused file");
    }
    if (TempFolder::ReadAll(m_Path) != before) {
        return fn_Fail("a refused file was changed");
    }
    if (std::filesystem::exists(m_Path + "-journal")) {
        return fn_Fail("a refused file has a journal beside it");
    }
    return true;
}

void ProjectFileRun::sb_ReadEveryTable() {
    // Key 0 is in both lists, so each reader that takes a unit key runs at least once even when
    // the model has no units.
    std::vector<int32_t> kzIds{0};
    for (const typKz& kz : g_KzUnitTbl) {
        kzIds.push_back(kz.KZId);
    }
    std::vector<int32_t> sfIds{0};
    for (const typSf& sf : g_SfUnitTbl) {
        sfIds.push_back(sf.SFId);
    }
    for (int32_t kz : kzIds) {
        sb_Read(gfn_ReadRM, kz, 0, 0, 110);
        sb_Read(gfn_ReadRMSW, kz, 0, 0, 130);
        sb_Read(gfn_ReadMusic, kz, 0, 120);
        sb_Read(gfn_ReadCIn, kz, 200);
        sb_Read(gfn_ReadCout, kz, 210);
        sb_Read(gfn_ReadEVMsg, kz, 400);
        sb_Read(gfn_ReadKZEQ, kz, 410);
        sb_Read(gfn_ReadPri, kz, 430);
        sb_Read(gfn_ReadIntPtn, kz, 300);
        sb_Read(gfn_ReadEVPtn, kz, 310);
        sb_Read(gfn_ReadBasePtn, kz, 320);
        sb_Read(gfn_ReadCoutPtn, kz, 330);
        sb_Read(gfn_ReadVolPtn, kz, 340);
        sb_Read(gfn_ReadDayTimer, kz, 450);
        sb_Read(gfn_ReadTimerEvent, kz, 440);
        sb_Read(gfn_ReadWeekTimer, kz, 460);
        sb_Read(gfn_ReadHolidayTimer, kz, 470);
        sb_Read(gfn_ReadBaseZone, kz, 380);
    }
    for (int32_t sf : sfIds) {
        sb_Read(gfn_ReadAmp, sf, 0, 100);
        sb_Read(gfn_ReadOutZone, sf, 220);
        sb_Read(gfn_ReadWatari, sf, 240);
    }
    sb_Read(gfn_ReadSS, 230);
    sb_Read(gfn_ReadEmrPtn, 0, 350);
    sb_Read(gfn_ReadSavPF, 0, 360);
    sb_Read(gfn_ReadEmr, 0, 370);
}

bool ProjectFileRun::fn_KzPopup(int16_t item) {
    if (g_KzUnitTbl.empty()) {
        return false;
    }
    const int32_t last = g_KzUnitTbl.back().KZId;
    const int16_t button = gfn_GetKZCmdIndex(g_KzCmdMng, last, 1, 0);
    if (button <= 0) {
        return false;
    }
    // The popup handler gets only the menu, so the item reaches it through m_PopupPick. The flag
    // is reset first, since the popup may not come up at all and an old true would then be
    // returned.
    m_PopupPick = item;
    m_PopupOffered = false;
    cmdKZ_MouseDown(button, 2);
    return m_PopupOffered;
}

bool ProjectFileRun::fn_CheckEdit(const char* name, const std::string& dumpBefore,
                                  const std::string& modelBefore) {
    const std::string what = std::string(name) + ": ";
    if (!fn_BoxesAllowed()) {
        return fn_Fail(what + Finding);
    }
    if (g_ProjectDb.InTransaction()) {
        return fn_Fail(what + "a transaction stays open");
    }
    const std::string model = fn_ModelKeys();
    // An item that was not offered ends here too: equal keys count as a refused edit, and then the
    // dump must be equal as well.
    if (model == modelBefore) {
        ++EditsRefused;
        return gfn_ProjectDump() == dumpBefore
                   ? true
                   : fn_Fail(what + "the model did not change, but the file did");
    }
    ++EditsWritten;
    if (gfn_ProjectDump() == dumpBefore) {
        return fn_Fail(what + "the model changed, but the file did not");
    }
    // The whole edit is in the file: read again, it gives the model the edit left.
    if (gfn_ProjectModel().ReadData() != 0) {
        return fn_Fail(what + "the edited file does not load" + fn_ShownTexts());
    }
    if (fn_ModelKeys() != model) {
        return fn_Fail(what + "the file and the model disagree:\n" + fn_ModelKeys() + "\n" + model);
    }
    return fn_BoxesAllowed() ? true : fn_Fail(what + Finding);
}

bool ProjectFileRun::fn_CheckOpened() {
    // The name is compared with g_ProjectPath and not with m_Path, because an older project is
    // opened as a converted copy.
    if (!g_ProjectDb.IsOpen() || g_ProjectDb.FileName() != g_ProjectPath) {
        return fn_Fail("the opened project is not the open database");
    }
    sb_ReadEveryTable();
    if (!fn_BoxesAllowed()) {
        return false;
    }
    std::string dump = gfn_ProjectDump();
    std::string model = fn_ModelKeys();
    fn_KzPopup(0);
    if (!fn_CheckEdit("adding a KZ unit", dump, model)) {
        return false;
    }
    // Both are taken again: the first edit may have changed them, and the second must be measured
    // against the state it starts from.
    dump = gfn_ProjectDump();
    model = fn_ModelKeys();
    fn_KzPopup(1);
    if (!fn_CheckEdit("deleting the last KZ unit", dump, model)) {
        return false;
    }
    // What the program wrote, the program opens again.
    const std::string opened = g_ProjectPath;
    g_ProjectDb.CloseDB();
    g_ProjectPath.clear();
    // The check runs on the closed file and asks for Current, also when the project was an older
    // one converted on opening.
    const typProjectFileVerdict v = gfn_ExamineProjectFile(opened);
    if (v.Kind != enmProjectFileKind::Current) {
        return fn_Fail("the edited file no longer passes the check: " + v.Reason);
    }
    return true;
}

bool ProjectFileRun::Feed(const uint8_t* data, size_t size) {
    Finding.clear();
    m_Presenter.Boxes.clear();
    sb_Clean();
    gsb_MakeProjectFile(data, size, m_Sample, m_Path);
    sb_OpenPrevious();
    // Bytes and verdict are taken before the open, which may change the file; fn_CheckRefused
    // compares with the bytes, the one-gate test below uses the verdict.
    const std::string before = TempFolder::ReadAll(m_Path);
    const enmProjectFileKind checked = gfn_ExamineProjectFile(m_Path).Kind;
    // An older project is converted on a copy once the user agrees.
    m_Presenter.Answers = {kResultOk};
    m_Dialog.Next = m_Path;
    m_Main->MenuClick(kMenuFile, 1);
    // An answer the open did not ask for must not be left over for a box of the edits.
    m_Presenter.Answers.clear();
    // Taken now, since fn_BoxesAllowed empties the boxes and the finding below still needs their
    // texts.
    const std::string shown = fn_ShownTexts();
    if (!fn_BoxesAllowed()) {
        return false;
    }
    // A path that still names the previous project is the sign of a refusal; any other path is
    // checked as an opened project.
    if (g_ProjectPath == m_Previous) {
        ++Refused;
        // One gate: what the check accepts, the model's read accepts.
        if (checked == enmProjectFileKind::Current) {
            return fn_Fail("the check accepted a file that the open refused:" + shown);
        }
        return fn_CheckRefused(before);
    }
    ++Opened;
    return fn_CheckOpened();
}
