/*
 * Runs the dialog that sizes a new project: the load puts defaults into the controls, edits set
 * flags in m_Work, and a shared update gathers the controls into one input record for the writer.
 * The enabled state of the Apply button doubles as the mark that something is unwritten: edits
 * switch it on, a successful Apply switches it off, and OK looks at it to decide whether to write.
 * g_DlgResult carries the outcome to the caller and is put back when a write fails.
 */
#include "shell/lifecycle/SystemInfDialog.h"

#include "data/app/DbErrLog.h"
#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/tables/KzTables.h"
#include "data/tables/SfTables.h"
#include "platform/qt/MousePointer.h"
#include "shell/DiagramHost.h"
#include "shell/ShellGlobals.h"
#include "ui/common/KeyFilters.h"
#include "ui/common/PageTurn.h"

namespace {

constexpr int16_t kDlgNo = 26;

}  // namespace

// The base constructor has connected its own currentChanged handler first, and Qt calls slots in
// the order of connection, so the chosen page is already visible when tabSystemInf_Click runs. The
// tab bar counts from 0 and the handler from 1.
SystemInfDialog::SystemInfDialog(QWidget* parent) : SystemInfForm(false, parent) {
    SystemChanged = [this](int) { MarkChanged(m_Work.SysChanged); };
    KzNameChanged = [this](int) { MarkChanged(m_Work.NameChanged); };
    connect(Tabs(), &QTabBar::currentChanged, this, [this](int tab) {
        gsb_Guard("tabSystemInf_Click", [&] { tabSystemInf_Click(tab + 1); });
    });
    // After the page and its frames are shown and enabled: the keys go to the page's name box.
    new clsPageTurn(*this, *Tabs(), [this](int tab) { return Page(tab); });
    connect(OkButton(), &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(CancelButton(), &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(ApplyButton(), &QPushButton::clicked, this, [this] { cmdApply_Click(); });
}

// The working records are reset after the controls are filled, so flags set by change callbacks
// during the filling do not count. All three are then set on purpose, which makes OK write even an
// untouched dialog.
void SystemInfDialog::Form_Load() {
    m_Suppress = kLoading;
    g_DlgResult = -3;
    gsb_Guard("Form_Load", [&] { Form_LoadCaptions(); });
    gsb_Guard("sb_InitControl", [&] {
        InitNewProjectControls();
        LayOut();
        // The project's name comes first: what the user types goes there, not to the tabs.
        SystemBox(0)->SetFocus();
    });
    gsb_Guard("sb_InitData", [&] {
        const auto defTexts = DefTexts();
        gsb_InitSystemInfWork(m_Work);
        m_Work.DefTexts = defTexts;
        m_Work.SysChanged = m_Work.CntChanged = m_Work.NameChanged = true;
        WorkReset();
        ApplyButton()->setEnabled(true);
    });
    m_Suppress = 0;
    gsb_SetHourglass(false);
}

void SystemInfDialog::InitNewProjectControls() {
    const std::string today = gfn_TodayText();
    // The date text must be year, month and day digits without separators, cut 4-2-2 here;
    // sb_CtrlUpdate takes the slashes out again before writing.
    DateLabel()->setText(QString::fromStdString(today.substr(0, 4) + "/" + today.substr(4, 2) +
                                                "/" + today.substr(6, 2)));
    SystemBox(0)->SetText("");
    SystemBox(1)->SetText("");
    SystemBox(2)->SetText("V1.0.0");
    const char* names[] = {"KZ-8400", "Local1", "Local2", "Local3"};
    for (int i = 0; i < 4; ++i) {
        KzNameBox(i)->SetText(names[i]);
    }
    KzCntOptions().SetValue(0);
    KzTypeOptions().SetValue(0);
    for (int page = 0; page < 4; ++page) {
        SfCntOptions(page).SetValue(0);
    }
    // Without the multi-unit switch a project keeps its one KZ unit.
    if (g_DspCtrlInf.g_MultiKz == 0) {
        for (int16_t i = 1; i < 4; ++i) {
            KzCntOptions().Element(i)->hide();
        }
    }
    for (int i = 0; i < 4; ++i) {
        SetUnitTab(i + 1, QString::fromStdString(KzNameBox(i)->Text()));
    }
    // Removed from the end, since removing a tab renumbers those after it. Tabs 0 and 1 stay: the
    // system page and the first KZ unit.
    for (int tab = 4; tab >= 2; --tab) {
        Tabs()->removeTab(tab);
    }
    FitUnitTabs();
    // The tab bar already stands at index 0, so ShowTab(1) sends no currentChanged; the page has
    // to be shown and m_CurTab set directly.
    Page(0)->show();
    ShowTab(1);
    m_CurTab = 1;
}

void SystemInfDialog::MarkChanged(bool& flag) {
    flag = true;
    ApplyButton()->setEnabled(true);
}

// Tab 1 is the system page and tabs 2 to 5 are KZ units, so tab 3 gives page 1 and the maximum in
// KzSf[1].
void SystemInfDialog::tabSystemInf_Click(int tab) {
    if (tab >= 2) {
        const auto page = tab - 2;
        sb_CtrlSFCntOptEnabled(m_Work.Status.KzSf[static_cast<size_t>(page)].SfMax,
                               SfCntOptions(page));
    }
    sb_CtrlSFCntFraEnabled(tab);
    m_CurTab = tab;
}

// Option i stands for i + 1 SF units: a max of 3 enables options 0 to 2, a max of 0 none.
void SystemInfDialog::sb_CtrlSFCntOptEnabled(int16_t max, VbOptionArray& options) {
    for (int16_t i = 0; i < options.Count(); ++i) {
        options.Element(i)->setEnabled(i < max);
    }
}

void SystemInfDialog::sb_CtrlSFCntFraEnabled(int tab) {
    if (tab >= 2) {
        SfCntFrame(tab - 2)->setEnabled(true);
    }
}

// The leading :: is needed because the member of the same name hides the writer's function.
int16_t SystemInfDialog::WriteWork(const typSystemInfInput& input) {
    return ::sb_CtrlUpdate(m_Work, input, [] { gfn_DiagramHost().UnloadControl(); });
}

bool SystemInfDialog::sb_CtrlUpdate() {
    typSystemInfInput input;
    std::string date = DateLabel()->text().toStdString();
    std::erase(date, '/');
    input.MakeDate = date;
    input.ProjName = SystemBox(0)->Text();
    input.MakePerson = SystemBox(1)->Text();
    input.VersionText = SystemBox(2)->Text();
    input.RunTypeIdx = gfn_GetOptIndex(KzTypeOptions(), 3);
    for (int i = 0; i < 4; ++i) {
        input.KzNames[static_cast<size_t>(i)] = KzNameBox(i)->Text();
    }
    // Starts as a failure, so that a write ending before it gives a result counts as not written.
    int16_t result = -2;
    gsb_Guard("sb_CtrlUpdate", [&] { result = WriteWork(input); });
    return result == 0;
}

void SystemInfDialog::ReadSlots() {
    const int16_t kzSlots = gfn_KzSlotSelectRs(0, 0, g_KzSlotTbl);
    g_KzStatus.KzSlotCnt = kzSlots > 0 ? kzSlots : int16_t{0};
    if (kzSlots <= 0) {
        gsb_CtrlDBErr(g_DbErrFlag, 4, kDlgNo, 0, 0);
        g_DbErrFlag = 1;
    }
    if (g_System.RunType == 0) {
        const int16_t sfSlots = gfn_SfSlotSelectRs(0, 0, g_SfSlotTbl);
        g_KzStatus.SfSlotCnt = sfSlots > 0 ? sfSlots : int16_t{0};
        if (sfSlots <= 0) {
            gsb_CtrlDBErr(g_DbErrFlag, 5, kDlgNo, 0, 0);
            g_DbErrFlag = 1;
        }
    }
}

void SystemInfDialog::cmdApply_Click() {
    gsb_Guard("cmdApply_Click", [&] {
        gsb_SetHourglass(true);
        setEnabled(false);
        const int16_t before = g_DlgResult;
        g_DlgResult = 0;
        if (sb_CtrlUpdate()) {
            if (m_Work.CntChanged) {
                ReadSlots();
                IDiagramHost& host = gfn_DiagramHost();
                host.DspCmd();
                host.SetScbStateH(0);
                host.SetScbStateV(0);
                // Cleared once the diagram is rebuilt: a later OK then ends with 0 instead of -4,
                // unless the counts change again.
                m_Work.CntChanged = false;
            }
            ApplyButton()->setEnabled(false);
            gfn_DiagramHost().HideTitle();
        } else {
            g_DlgResult = before;
        }
        setEnabled(true);
        gsb_SetHourglass(false);
    });
}

void SystemInfDialog::cmdOK_Click() {
    gsb_Guard("cmdOK_Click", [&] {
        gsb_SetHourglass(true);
        const int16_t before = g_DlgResult;
        g_DlgResult = 0;
        if (ApplyButton()->isEnabled()) {
            if (m_Work.CntChanged) {
                g_DlgResult = -4;
            }
            if (!sb_CtrlUpdate()) {
                g_DlgResult = before;
                gsb_SetHourglass(false);
                return;
            }
        }
        // The hourglass stays on past the closing; for File, New it is taken off at the end of
        // gsb_CtrlNew, after the project is read.
        Unload();
        gfn_DiagramHost().HideTitle();
    });
}

void SystemInfDialog::cmdCancel_Click() {
    // A result of 0 means an earlier Apply has written the project, which File, New goes on to
    // read, so the hourglass covers that wait.
    if (g_DlgResult == 0) {
        gsb_SetHourglass(true);
    }
    Unload();
}
