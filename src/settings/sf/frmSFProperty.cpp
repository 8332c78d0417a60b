#include "settings/sf/frmSFProperty.h"

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/sf/SfDiagramView.h"
#include "settings/sf/SfModuleKinds.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"

namespace {

constexpr int16_t kDlgId = 2;

template <class W>
W* Place(W* w, int32_t left, int32_t top, int32_t width, int32_t height) {
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
    return w;
}

class FillScope {
  public:
    explicit FillScope(int& n) : m_N(n) { ++m_N; }
    ~FillScope() { --m_N; }
    FillScope(const FillScope&) = delete;
    FillScope& operator=(const FillScope&) = delete;

  private:
    int& m_N;
};

std::string CaptionAt(const std::vector<std::string>& table, size_t row) {
    return row < table.size() ? table[row] : std::string();
}

}  // namespace

frmSFProperty::frmSFProperty(ISfDiagramPort* diagram, QWidget* parent)
    : SettingDialog(parent), m_Model(diagram) {
    setObjectName("frmSFProperty");
    MoveTwips(0, 0, 9360, 5730);
    m_FraSFSet = Place(new QGroupBox(this), 120, 120, 9120, 1335);
    m_LblSFSet[0] = Place(new QLabel(m_FraSFSet), 240, 360, 1000, 255);
    m_TxtSFName = Place(new VbTextBox(m_FraSFSet), 1320, 300, 3975, 270);
    WireNameBox(*m_TxtSFName);
    m_TxtSFName->Change = [this] {
        if (m_Filling == 0) {
            m_Model.SetName(m_TxtSFName->Text());
            MarkChanged();
        }
    };
    m_TxtSFName->KeyDown = [this](int16_t& key, int16_t) {
        if (key == 13) {
            m_MsgSlot->setFocus();  // Enter moves on to the slots, never to OK
            key = 0;
        }
    };
    m_LblSFSet[1] = Place(new QLabel(m_FraSFSet), 240, 780, 1000, 255);
    m_LblKZName = Place(new QLabel(m_FraSFSet), 1320, 780, 3975, 255);
    m_FraOption = Place(new QGroupBox(m_FraSFSet), 5520, 240, 3360, 900);
    m_ChkOption = Place(new QCheckBox(m_FraOption), 240, 360, 2900, 255);
    connect(m_ChkOption, &QCheckBox::toggled, this, [this](bool on) {
        if (m_Filling == 0) {
            m_Model.SetStandby(on);
            MarkChanged();
        }
    });

    m_FraSlotSet = Place(new QGroupBox(this), 120, 1560, 9120, 3540);
    m_MsgSlot = new FlexGrid(m_FraSlotSet, 11, 2);
    m_MsgSlot->setObjectName("msgSlot");
    m_MsgSlot->Model().Move(240, 240, 3495, 3060);
    auto& ev = m_MsgSlot->Model().Events;
    ev.Click = [this] { msgSlot_Click(); };
    ev.SelChange = [this] {
        FlexGridModel& g = m_MsgSlot->Model();
        if (g.Row() != g.RowSel()) {
            g.SetRow(g.RowSel());
            g.SetColSel(g.Cols() - 1);
        }
        msgSlot_Click();
    };
    ev.MouseDown = [this](int16_t button, int16_t, float, float y) {
        msgSlot_MouseDown(button, y);
    };
    m_LblModuleKind = Place(new QLabel(m_FraSlotSet), 3960, 300, 1320, 255);
    m_CmbModule = Place(new VbComboBox(m_FraSlotSet), 5400, 240, 1935, 300);
    m_CmbModule->Click = [this] { cmbModule_Click(); };
    m_LblZoneCnt = Place(new QLabel(m_FraSlotSet), 3960, 780, 1320, 255);
    m_CmbZoneCnt = Place(new VbComboBox(m_FraSlotSet), 5400, 720, 735, 300);
    for (int n = 1; n <= 5; ++n) {
        m_CmbZoneCnt->addItem(QString::number(n));
    }
    m_CmbZoneCnt->Click = [this] { cmbZoneCnt_Click(); };
    PlaceButtons(5220, 5190, 6540, 7890);
}

frmSFProperty::~frmSFProperty() = default;

bool frmSFProperty::Form_Load() {
    FillScope fill(m_Filling);
    gfn_CaptionSelectRs("SFProperty");
    gfn_CaptionSelectRsEN("SFPropertyZone80");
    sb_SetCaption();
    if (m_Model.Load(g_CurKzId, g_CurSfId, g_CurSfSlot) != 0) {
        return false;
    }
    const typSfPropWork& w = m_Model.Work();
    m_TxtSFName->SetText(w.SfRec.Name);
    const size_t kz = static_cast<size_t>(w.KzId - 1);
    m_LblKZName->setText(kz < g_KzUnitTbl.size() ? QString::fromStdString(g_KzUnitTbl[kz].Name)
                                                 : QString());
    m_ChkOption->setChecked(w.SfRec.SAmpUse == 1);
    sb_InitFlexGrid();
    ShowSlot();
    ClearChanged();
    return true;
}

// The captions of the controls this form has, by their rows in the two tables; the module
// list takes five rows of the first table and two of the second.
void frmSFProperty::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        const auto& c = g_Caption;
        setWindowTitle(QString::fromStdString(CaptionAt(c, 0)));
        m_FraSFSet->setTitle(QString::fromStdString(CaptionAt(c, 1)));
        m_LblSFSet[0]->setText(QString::fromStdString(CaptionAt(c, 4)));
        m_LblSFSet[1]->setText(QString::fromStdString(CaptionAt(c, 5)));
        m_FraSlotSet->setTitle(QString::fromStdString(CaptionAt(c, 10)));
        m_LblModuleKind->setText(QString::fromStdString(CaptionAt(c, 11)));
        m_LblZoneCnt->setText(QString::fromStdString(CaptionAt(c, 19)));
        int16_t i = 62;
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetFlexGridCaption(m_MsgSlot->Model(), i, 2, kTrue);
        m_FraOption->setTitle(QString::fromStdString(CaptionAt(c, 76)));
        m_ChkOption->setText(QString::fromStdString(CaptionAt(c, 77)));
        m_ModuleTexts.clear();
        for (size_t r = 83; r <= 87; ++r) {
            m_ModuleTexts.push_back(CaptionAt(c, r));
        }
        for (size_t r = 6; r <= 7; ++r) {
            m_ModuleTexts.push_back(CaptionAt(g_CaptionEN, r));
        }
        m_CmbModule->clear();
        for (const auto& t : m_ModuleTexts) {
            m_CmbModule->addItem(QString::fromStdString(t));
        }
    });
}

void frmSFProperty::sb_InitFlexGrid() {
    FlexGridModel& g = m_MsgSlot->Model();
    g.SetColWidth(0, 500);
    g.SetColWidth(1, 2900);
    for (int r = 0; r <= 10; ++r) {
        g.SetRowHeight(r, 270);
    }
    for (int32_t r = 1; r <= 10; ++r) {
        g.SetTextMatrix(r, 0, QString::number(r));
        RefreshRow(r);
    }
    g.SetScrollBars(2);
    g.SetFillStyle(FlexGridModel::kFillRepeat);
    g.SetSelectionMode(FlexGridModel::kSelByRow);
    g.SetHighLight(0);
    m_ShownRow = m_Model.Work().CurSlotIdx + 1;
    g.SetRow(m_ShownRow);
    PaintRow(m_ShownRow, true);
}

void frmSFProperty::RefreshRow(int32_t row) {
    const int32_t kind = m_Model.Work().SlotRec[static_cast<size_t>(row - 1)].Module;
    const int16_t pos = fn_CnvData(kind, 1);
    m_MsgSlot->Model().SetTextMatrix(
        row, 1,
        kind == 0 ? QString() : QString::fromStdString(m_ModuleTexts[static_cast<size_t>(pos)]));
}

void frmSFProperty::PaintRow(int32_t row, bool selected) {
    FlexGridModel& g = m_MsgSlot->Model();
    const int32_t keepRow = g.Row();
    g.SetRow(row);
    g.SetCol(0);
    g.SetRowSel(row);
    g.SetColSel(1);
    gsb_ChgRowState(g, selected ? 1 : 0, m_Model.Work().SlotChg[static_cast<size_t>(row - 1)]);
    g.SetRow(keepRow);
    g.SetRowSel(keepRow);
}

void frmSFProperty::ShowSlot() {
    FillScope fill(m_Filling);
    const typSfPropWork& w = m_Model.Work();
    const int32_t kind = w.SlotRec[static_cast<size_t>(m_ShownRow - 1)].Module;
    m_CmbModule->SetListIndex(fn_CnvData(kind, 1));
    const bool station = kind == 4 || kind == 5;
    m_LblZoneCnt->setVisible(station);
    m_CmbZoneCnt->setVisible(station);
    if (station) {
        const int32_t s = gfn_FirstOfSlot(w.SsRec, w.SsCnt, w.SfId, m_ShownRow);
        m_CmbZoneCnt->SetListIndex(s < 0 ? 4 : w.SsRec[static_cast<size_t>(s)].SSNum - 1);
    }
}

void frmSFProperty::msgSlot_Click() {
    if (m_Filling != 0) {
        return;
    }
    const int32_t row = m_MsgSlot->Model().Row();
    if (row < 1 || row > 10) {
        return;
    }
    if (row != m_ShownRow) {
        PaintRow(m_ShownRow, false);
    }
    m_ShownRow = row;
    PaintRow(row, true);
    ShowSlot();
}

void frmSFProperty::cmbModule_Click() {
    if (m_Filling != 0) {
        return;
    }
    const int16_t result =
        m_Model.SetModule(m_ShownRow, static_cast<int16_t>(m_CmbModule->ListIndex()));
    if (result == 0) {
        RefreshRow(m_ShownRow);
        PaintRow(m_ShownRow, true);
        MarkChanged();
    }
    ShowSlot();  // a refusal puts the list back on the slot's module
}

void frmSFProperty::cmbZoneCnt_Click() {
    if (m_Filling != 0) {
        return;
    }
    if (m_Model.SetZoneCount(m_ShownRow, m_CmbZoneCnt->ListIndex() + 1) == 0 &&
        m_Model.Work().SlotChg[static_cast<size_t>(m_ShownRow - 1)] == kTrue) {
        PaintRow(m_ShownRow, true);
        MarkChanged();
    }
    ShowSlot();
}

void frmSFProperty::msgSlot_MouseDown(int16_t button, float y) {
    if (button != 2) {
        return;
    }
    gsb_Guard("msgSlot_MouseDown", [&] {
        FlexGridModel& g = m_MsgSlot->Model();
        if (gfn_SetGridMenu(g, y) != kTrue) {
            return;
        }
        g_DlgId = kDlgId;
        g_PopupGridRow = g.Row();
        g_PopupRowFlag = m_Model.Work().SlotChg[static_cast<size_t>(g.Row() - 1)];
        const clsSlotClipboard<typSfSlotSnap>::typSaved saved{g_GridClipFlag, g_GridUndoFlag,
                                                              g_GridUndoRow};
        g_PopupAction = kGridNone;
        if (clsGridMenu* menu = gfn_LoadedGridMenu()) {
            menu->Show(*this);
        }
        if (g_PopupAction == kGridNone) {
            return;
        }
        const int16_t idx = g_PopupRecIdx;
        if (g_PopupAction == kGridUndo) {
            gsb_SetRow();
        }
        if (m_Model.GridAction(g_PopupAction, idx, saved)) {
            RefreshRow(idx + 1);
            m_ShownRow = idx + 1;
            int16_t flag = kTrue;
            gsb_SetChg([this] { MarkChanged(); }, g, idx, flag);
            ShowSlot();
        }
    });
}

bool frmSFProperty::Save() {
    return m_Model.Save() == 0;
}

void frmSFProperty::AfterApply() {
    m_Model.TakeSnapshots();
    m_TxtSFName->setFocus();
    for (int32_t r = 1; r <= 10; ++r) {
        PaintRow(r, r == m_ShownRow);
    }
}

void frmSFProperty::Form_Unload() {
    g_GridClipFlag = kFalse;
    g_GridUndoFlag = kFalse;
}

void gsb_ShowSfProperty(QWidget* parent) {
    g_DlgId = kDlgId;
    static clsSfDiagramView diagram;
    frmSFProperty form(&diagram, parent);
    if (!form.Form_Load()) {
        return;
    }
    form.ShowModal();
}

void gsb_RegisterSfPropertyCommands(QWidget* parent) {
    CommandRegistry& commands = gfn_Commands();
    const auto open = [parent] { gsb_ShowSfProperty(parent); };
    commands.Register(kCmdDialog, 0, kDlgId, open);
    commands.Register(kCmdShell, 0, kShellSfProperty, open);
}
