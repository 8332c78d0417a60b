#include "settings/sf/frmSFProperty.h"
#include "settings/SettingCommands.h"

#include <algorithm>
#include <string_view>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/DialogContract.h"
#include "data/model/SfModuleKinds.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/sf/SfDiagramView.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"
#include "ui/common/NameLabel.h"

namespace {

constexpr int16_t kSfPropDlgId = 2;
constexpr int16_t kSfAlignCentre = 4;

// The Detail button opens the impedance supervision dialog once it is registered.
bool ImpSvrcAvailable() {
    return gfn_Commands().Has(kCmdShell, 0, kShellImpSvrcSet);
}

std::string CaptionAt(const std::vector<std::string>& table, size_t row) {
    return row < table.size() ? table[row] : std::string();
}

template <class W, size_t N>
typCtlArray Controls(const std::array<W*, N>& controls) {
    return typCtlArray(controls.begin(), controls.end());
}

}  // namespace

frmSFProperty::frmSFProperty(ISfDiagramPort* diagram, QWidget* parent)
    : SettingDialog(parent), m_Model(diagram) {
    setObjectName("frmSFProperty");
    PlaceCentredTwips(9360, 5730);
    m_FraSFSet = gfn_PlaceTwips(new QGroupBox(this), 120, 120, 9120, 1335);
    m_LblSFSet[0] = gfn_PlaceTwips(new QLabel(m_FraSFSet), 240, 360, 1000, 255);
    m_TxtSFName = gfn_PlaceTwips(new VbTextBox(m_FraSFSet), 1320, 300, 3975, 270);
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
    m_LblSFSet[1] = gfn_PlaceTwips(new QLabel(m_FraSFSet), 240, 780, 1000, 255);
    m_LblKZName = gfn_PlaceTwips(new QLabel(m_FraSFSet), 1320, 780, 3975, 255);
    m_FraOption = gfn_PlaceTwips(new QGroupBox(m_FraSFSet), 5520, 240, 3360, 900);
    m_ChkOption = gfn_PlaceTwips(new QCheckBox(m_FraOption), 240, 360, 2900, 255);
    connect(m_ChkOption, &QCheckBox::toggled, this, [this](bool on) {
        if (m_Filling == 0) {
            m_Model.SetStandby(on);
            MarkChanged();
        }
    });

    m_FraSlotSet = gfn_PlaceTwips(new QGroupBox(this), 120, 1560, 9120, 3540);
    m_MsgSlot = new PopupGrid(kSfPropDlgId, m_FraSlotSet, 11, 2);
    m_MsgSlot->setObjectName("msgSlot");
    m_MsgSlot->Model().Move(240, 240, 3495, 3060);
    auto& ev = m_MsgSlot->Model().Events;
    ev.Click = [this] { msgSlot_Click(); };
    ev.SelChange = [this] {
        FlexGridModel& g = m_MsgSlot->Model();
        if (g.Row() != g.RowSel()) {
            gsb_DtrPluralSelect(g);
        }
        msgSlot_Click();
    };
    ev.MouseDown = [this](int16_t button, int16_t, float, float y) {
        msgSlot_MouseDown(button, y);
    };
    m_LblModuleKind = gfn_PlaceTwips(new QLabel(m_FraSlotSet), 3960, 300, 1320, 255);
    m_CmbModule = gfn_PlaceTwips(new VbComboBox(m_FraSlotSet), 5400, 240, 1935, 300);
    m_CmbModule->Click = [this] { cmbModule_Click(); };
    BuildPage();
    PlaceButtons(5220, 5190, 6540, 7890);
}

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
    gsb_SetNameLabel(*m_LblKZName, kz < g_KzUnitTbl.size()
                                       ? QString::fromStdString(g_KzUnitTbl[kz].Name)
                                       : QString());
    m_ChkOption->setChecked(w.SfRec.SAmpUse == 1);
    HoldUnreadLists();
    sb_SetZoneCntCombo();
    sb_InitFlexGrid();
    sb_InitCinFlexGrid();
    ShowSlot();
    ClearChanged();
    StartIn(m_TxtSFName);  // the unit's name first, as after Apply
    return true;
}

// The controls whose lists could not be read stay disabled: the module list, the zone count
// and the standby option without every list, the amplifier's boxes without the amplifiers
// (an amplifier name that its zone takes too also without the zones), the zone names
// without the zones, failure detection without the control inputs.
void frmSFProperty::HoldUnreadLists() {
    HoldUnread(m_Model.SlotsEditable(), {m_CmbModule, m_P.cmbZoneCnt[1], m_ChkOption});
    HoldUnread(m_Model.AmpEditable(),
               {m_P.chkEQAmp[0], m_P.chkEQAmp[1], m_P.chkEQAmp5SS, m_P.chkOutAtt});
    HoldUnread(m_Model.AmpNameEditable(false), {m_P.txtAmpName[0]});
    HoldUnread(m_Model.AmpNameEditable(true),
               {m_P.txtAmpName[1], m_P.txtAmpName[2], m_P.txtAmpName[3]});
    HoldUnread(m_Model.ZoneEditable(),
               std::vector<QWidget*>(m_P.txtZoneName.begin(), m_P.txtZoneName.end()));
    HoldUnread(m_Model.CinEditable(), {m_P.msgCin, m_P.cmdCin[0], m_P.cmdCin[1]});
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
        // The page frames and captions: rows 12 to 57 in this order, and the label of the
        // failure-detect list from the second table.
        int16_t p = 12;
        gsb_SetCaption(Controls(m_P.fraAmp), p, 6);
        gsb_SetCaption(Controls(m_P.fraZone), p, 4);
        gsb_SetCaption(Controls(m_P.lblSlotSet), p, 36);
        int16_t e = 0;
        gsb_SetCaptionEN(Controls(m_P.lblSlotSet), e, 37, 36);
        p = 58;
        gsb_SetCaptionEX(m_P.chkEQStandby, p);
        gsb_SetCaption(Controls(m_P.chkEQAmp), p, 2);
        gsb_SetCaptionEX(m_P.chkEQAmp5SS, p);
        int16_t i = 62;
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetFlexGridCaption(m_MsgSlot->Model(), i, 2, kTrue);
        m_FraOption->setTitle(QString::fromStdString(CaptionAt(c, 76)));
        m_P.chkOutAtt->setText(QString::fromStdString(CaptionAt(c, 78)));
        m_P.cmdDtl->setText(QString::fromStdString(CaptionAt(c, 79)));
        m_P.fraPilot->setTitle(QString::fromStdString(CaptionAt(c, 80)));
        m_P.lblPilot[0]->setText(QString::fromStdString(CaptionAt(c, 81)));
        m_P.lblPilot[1]->setText(QString::fromStdString(CaptionAt(c, 82)));
        m_P.cmdCin[0]->setText(QString::fromStdString(CaptionAt(g_CaptionEN, 1)));
        m_P.cmdCin[1]->setText(QString::fromStdString(CaptionAt(g_CaptionEN, 2)));
        for (int col = 0; col < 3; ++col) {
            m_P.msgCin->Model().SetTextMatrix(
                0, col,
                QString::fromStdString(CaptionAt(g_CaptionEN, static_cast<size_t>(3 + col))));
        }
        m_ChkOption->setText(QString::fromStdString(CaptionAt(c, 77)));
        m_ModuleTexts.clear();
        for (int16_t pos = 0; pos < kSfModuleListCount; ++pos) {
            const typCaptionRef word = gfn_SfModuleWord(pos);
            const bool own = std::string_view(word.Table) == "SFProperty";
            m_ModuleTexts.push_back(
                CaptionAt(own ? c : g_CaptionEN, static_cast<size_t>(word.Row)));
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
        g.SetRow(r);
        g.SetCol(0);
        g.SetCellAlignment(kSfAlignCentre);  // the slot number stands centred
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

// The zone counts a 5-station SS module offers; the slot shown selects its own.
void frmSFProperty::sb_SetZoneCntCombo() {
    for (VbComboBox* list : m_P.cmbZoneCnt) {
        list->clear();
        for (int n = 1; n <= 5; ++n) {
            list->addItem(QString::number(n));
        }
    }
}

// The control-input page's grid: 16 inputs with their failure-detection marks, greyed where
// the unit cannot choose them. The inputs keep their KZ unit while the dialog is open, so
// the rows keep their state for its whole life, Apply included.
void frmSFProperty::sb_InitCinFlexGrid() {
    FlexGridModel& g = m_P.msgCin->Model();
    gsb_SetCheckFlexGrid(g, 16, {350, 350, 1520, 0}, 2, 5);
    const typSfPropWork& w = m_Model.Work();
    gsb_InitCinInvRow(m_CinInvRow, w.CinRec, w.CinCnt, 0);
    // Without the inputs (their table could not be read) no row has a state to grey.
    gsb_SetCinInvRow(g, m_CinInvRow, std::min<int32_t>(16, w.CinCnt), w.KzId);
}

void frmSFProperty::RefreshRow(int32_t row) {
    const int32_t kind = m_Model.Work().SlotRec[static_cast<size_t>(row - 1)].Module;
    const int16_t pos = fn_CnvData(kind, 1);
    m_MsgSlot->Model().SetTextMatrix(
        row, 1,
        kind == 0 ? QString() : QString::fromStdString(m_ModuleTexts[static_cast<size_t>(pos)]));
}

void frmSFProperty::PaintRow(int32_t row, bool selected) {
    PaintGridRow(m_MsgSlot->Model(), row, selected,
                 m_Model.Work().SlotChg[static_cast<size_t>(row - 1)]);
}

void frmSFProperty::ShowSlot() {
    FillScope fill(m_Filling);
    const int32_t kind = ShownKind();
    m_CmbModule->SetListIndex(fn_CnvData(kind, 1));
    // A slot whose row is missing from the file keeps its empty look and takes no module.
    const bool editable = m_Model.SlotEditable(m_ShownRow - 1);
    m_CmbModule->setEnabled(editable);
    m_P.cmbZoneCnt[1]->setEnabled(editable);
    sb_CtrlPicVisible(fn_GetModulePage(kind));
    sb_DspCtrl(kind);
}

int32_t frmSFProperty::ShownKind() const {
    return m_Model.Work().SlotRec[static_cast<size_t>(m_ShownRow - 1)].Module;
}

void frmSFProperty::BuildPage() {
    gsb_BuildSfPages(*m_FraSlotSet, m_P);
    WireNameBoxes();
    WirePages();
}

// The name boxes write the slot's amplifier or zone. The single-zone amplifier modules and
// the amplifier with a 5-station SS name their first zone alike; the standby amplifier has no
// zone. Enter goes down the zone boxes shown, then to OK.
void frmSFProperty::WireNameBoxes() {
    for (size_t i = 0; i < m_P.txtAmpName.size(); ++i) {
        VbTextBox* box = m_P.txtAmpName[i];
        WireNameBox(*box);
        box->KeyDown = [this](int16_t& key, int16_t) {
            if (key == 13) {
                OkButton()->setFocus();
            }
        };
        box->Change = [this, box, i] {
            if (m_Filling == 0) {
                m_Model.SetAmpName(m_ShownRow, box->Text(), i != 0);
                SlotEdited();
            }
        };
    }
    for (size_t i = 0; i < m_P.txtZoneName.size(); ++i) {
        VbTextBox* box = m_P.txtZoneName[i];
        WireNameBox(*box);
        // Boxes 2 to 6 and 7 to 11 are the stations 1 to 5 of a 5-station page.
        const bool hasNext = (i >= 2 && i < 6) || (i >= 7 && i < 11);
        box->KeyDown = [this, i, hasNext](int16_t& key, int16_t) {
            if (key != 13) {
                return;
            }
            if (hasNext && m_P.txtZoneName[i + 1]->isVisible()) {
                m_P.txtZoneName[i + 1]->setFocus();
            } else {
                OkButton()->setFocus();
            }
        };
        const int32_t station = i <= 1 ? 1 : static_cast<int32_t>(i <= 6 ? i - 1 : i - 6);
        box->Change = [this, box, station] {
            if (m_Filling == 0) {
                m_Model.SetZoneName(m_ShownRow, station, box->Text());
                SlotEdited();
            }
        };
    }
}

void frmSFProperty::WirePages() {
    // The EQ boxes of the amplifier modules also end a bypass of the EQ; those of the standby
    // amplifier and of the amplifier with a 5-station SS leave it.
    const auto eq = [this](QCheckBox* box, bool clearBypass) {
        connect(box, &QCheckBox::toggled, this, [this, clearBypass](bool on) {
            if (m_Filling == 0) {
                m_Model.SetAmpEq(m_ShownRow, on, clearBypass);
                SlotEdited();
            }
        });
    };
    eq(m_P.chkEQAmp[0], true);
    eq(m_P.chkEQAmp[1], true);
    eq(m_P.chkEQAmp5SS, false);
    eq(m_P.chkEQStandby, false);
    connect(m_P.chkOutAtt, &QCheckBox::toggled, this, [this](bool on) {
        m_P.cmdDtl->setEnabled(on && ImpSvrcAvailable());
        if (m_Filling == 0) {
            m_Model.SetOutAtt(m_ShownRow, on);
            SlotEdited();
        }
    });
    connect(m_P.cmdDtl, &QPushButton::clicked, this,
            [] { gfn_Commands().Run(kCmdShell, 0, kShellImpSvrcSet); });
    m_P.cmbZoneCnt[1]->Click = [this] { cmbZoneCnt_Click(); };
    auto& ev = m_P.msgCin->Model().Events;
    const auto toggle = [this] {
        m_Model.ToggleCinFault(m_ShownRow, m_P.msgCin->Model().Row());
        if (m_Model.CinFaultSettable()) {
            FillCinGrid();
            SlotEdited();
        }
    };
    ev.DblClick = toggle;
    ev.KeyPress = [toggle](int32_t& key) {
        if (key == 32) {
            toggle();
        }
    };
    ev.MouseDown = [this](int16_t button, int16_t, float, float) {
        if (button == 1) {
            gsb_CtrlInvRow(m_P.msgCin->Model(), m_CinInvRow, 0, 0);
        }
    };
    ev.SelChange = [this] { gsb_CtrlInvRow(m_P.msgCin->Model(), m_CinInvRow, 1, 0); };
    for (size_t i = 0; i < 2; ++i) {
        connect(m_P.cmdCin[i], &QPushButton::clicked, this, [this, i] {
            if (m_Model.SetAllCinFault(m_ShownRow, i == 0) > 0) {
                FillCinGrid();
                SlotEdited();
            }
        });
    }
}

void frmSFProperty::SlotEdited() {
    PaintRow(m_ShownRow, true);
    MarkChanged();
}

void frmSFProperty::FillCinGrid() {
    FlexGridModel& g = m_P.msgCin->Model();
    const auto [first, last] = m_Model.CinRange(m_ShownRow);
    std::array<uint8_t, 2> map{};
    for (int32_t t = 1; t <= 16 && first > 0; ++t) {
        const typCIn& cin = m_Model.Work().CinRec[static_cast<size_t>(first + t - 2)];
        g.SetTextMatrix(t, 1, QString::number(first + t - 1));
        g.SetTextMatrix(t, 2, QString::fromStdString(cin.Name));
        if (m_Model.CinFault(m_ShownRow, t)) {
            map[static_cast<size_t>((t - 1) / 8)] |= static_cast<uint8_t>(1U << ((t - 1) % 8));
        }
    }
    gsb_SetFlexGridChecked(g, map, 3, 16, 0);
}

// Hides the page shown and shows the page of a kind, titled by the module list's text (its
// first entry for a kind the list does not offer). No module shows an empty page without a
// title; the standby amplifier module's page has no size.
void frmSFProperty::sb_CtrlPicVisible(int16_t page) {
    // The page shown stays up: hiding it would hand the focus of its list or box to the next
    // control of the dialog, and the next key would land there.
    if (page != m_PageIdx) {
        m_P.picModule[static_cast<size_t>(m_PageIdx)]->hide();
        m_P.picModule[static_cast<size_t>(page)]->show();
    }
    m_P.lblModule[static_cast<size_t>(page)]->setText(m_CmbModule->currentText());
    m_PageIdx = page;
}

// Fills the page of the shown slot's kind from the working set.
void frmSFProperty::sb_DspCtrl(int32_t kind) {
    const typSfPropWork& w = m_Model.Work();
    const int32_t a = gfn_FirstOfSlot(w.AmpRec, w.AmpCnt, w.SfId, m_ShownRow);
    const typAmp* amp = a >= 0 ? &w.AmpRec[static_cast<size_t>(a)] : nullptr;
    const bool eq = amp != nullptr && amp->EQ == 1;
    const int32_t s = gfn_FirstOfSlot(w.SsRec, w.SsCnt, w.SfId, m_ShownRow);
    const int32_t zones = s < 0 ? 0 : w.SsRec[static_cast<size_t>(s)].SSNum;
    switch (fn_GetModulePage(kind)) {
        case 1:
            m_P.chkEQStandby->setChecked(eq);
            sb_DspAmpInf(0, 0, 0, 0);
            break;
        case 2:
            m_P.chkEQAmp[0]->setChecked(eq);
            m_P.chkOutAtt->setChecked(amp != nullptr && amp->OutAtt == 1);
            m_P.cmdDtl->setEnabled(m_P.chkOutAtt->isChecked() && ImpSvrcAvailable());
            sb_DspZoneInf(1, 1);
            break;
        case 3:
            sb_DspAmpInf(3, 2, 9, 11);
            sb_DspOutZoneInf(1);
            break;
        case 4:
            m_P.chkEQAmp5SS->setChecked(eq);
            m_P.cmbZoneCnt[0]->SetListIndex(zones - 1);
            sb_DspAmpInf(2, 3, 15, 0);
            sb_DspOutZoneInf(2);
            break;
        case 5:
            m_P.cmbZoneCnt[1]->SetListIndex(zones - 1);
            sb_DspAmpInf(4, 4, 20, 22);
            sb_DspOutZoneInf(7);
            break;
        case 6:
            sb_DspCInInf();
            break;
        case 7:
            sb_DspCOutInf();
            break;
        case 8:
            sb_DspAmpInf(5, 5, 29, 31);
            break;
        case 9:
            m_P.chkEQAmp[1]->setChecked(eq);
            sb_DspZoneInf(0, 3);
            break;
        default:
            break;
    }
}

// The amplifier of an amplifier module's page: its number and its name box.
void frmSFProperty::sb_DspZoneInf(size_t label, size_t box) {
    std::string name;
    m_P.lblAmpNo[label]->setText(QString::fromStdString(m_Model.AmpNumber(m_ShownRow, name)));
    m_P.txtAmpName[box]->SetText(name);
}

// The standby amplifier and amplifier rows of a page (mode 0 the standby page, 2 the amplifier
// with a 5-station SS, 3, 4 and 5 the SS and crossing pages); the "Name" caption of a row
// stands only beside a number.
void frmSFProperty::sb_DspAmpInf(int mode, size_t row, size_t standbyCaption, size_t ampCaption) {
    std::string sampName;
    const std::string sampNo = m_Model.StandbyNumber(m_ShownRow, sampName);
    m_P.lblStandbyAmpNo[row]->setText(QString::fromStdString(sampNo));
    if (mode == 0) {
        m_P.txtAmpName[0]->SetText(sampName);
        return;
    }
    gsb_SetNameLabel(*m_P.lblStandbyAmpName[row], QString::fromStdString(sampName));
    m_P.lblSlotSet[standbyCaption]->setVisible(!sampNo.empty());
    std::string ampName;
    const std::string ampNo = m_Model.AmpNumber(m_ShownRow, ampName);
    m_P.lblAmpNo[row]->setText(QString::fromStdString(ampNo));
    if (mode == 2) {
        m_P.txtAmpName[2]->SetText(ampName);
        return;
    }
    gsb_SetNameLabel(*m_P.lblAmpName[row], QString::fromStdString(ampName));
    m_P.lblSlotSet[ampCaption]->setVisible(!ampNo.empty());
}

// The zone rows of an SS page from box first on: one on the single-station page, the slot's
// zone count on a 5-station page, whose other rows are hidden.
void frmSFProperty::sb_DspOutZoneInf(size_t first) {
    const typSfPropWork& w = m_Model.Work();
    const int32_t s = gfn_FirstOfSlot(w.SsRec, w.SsCnt, w.SfId, m_ShownRow);
    const int32_t boxes = first == 1 ? 1 : 5;
    const int32_t zones = std::min(s < 0 ? 0 : w.SsRec[static_cast<size_t>(s)].SSNum, boxes);
    for (int32_t station = 1; station <= zones; ++station) {
        const auto box = first + static_cast<size_t>(station - 1);
        std::string name;
        const std::string no = m_Model.ZoneNumber(m_ShownRow, station, name);
        m_P.lblZoneNo[box]->setText(QString::fromStdString(no));
        m_P.txtZoneName[box]->SetText(name);
    }
    if (first >= 2) {
        sb_CtrlTxtVisible(zones - 1, first);
    }
}

// Shows the zone rows first to first + last of a 5-station page; the others are hidden and
// emptied.
void frmSFProperty::sb_CtrlTxtVisible(int32_t last, size_t first) {
    for (int32_t i = 0; i < 5; ++i) {
        const auto box = first + static_cast<size_t>(i);
        const bool shown = i <= last;
        m_P.lblZoneNo[box]->setVisible(shown);
        m_P.txtZoneName[box]->setVisible(shown);
        if (!shown) {
            m_P.lblZoneNo[box]->clear();
            m_P.txtZoneName[box]->SetText("");
        }
    }
}

// The control-input page: the inputs' first and last numbers and their failure detection.
void frmSFProperty::sb_DspCInInf() {
    const auto [first, last] = m_Model.CinRange(m_ShownRow);
    m_P.lblCInNo[0]->setText(QString::number(first));
    m_P.lblCInNo[1]->setText(QString::number(last));
    m_P.cmdCin[0]->setEnabled(m_Model.CinFaultSettable());
    m_P.cmdCin[1]->setEnabled(m_Model.CinFaultSettable());
    FillCinGrid();
}

// The control-output page: the outputs' first and last numbers.
void frmSFProperty::sb_DspCOutInf() {
    const auto [first, last] = m_Model.CoutRange(m_ShownRow);
    m_P.lblCOutNo[0]->setText(QString::number(first));
    m_P.lblCOutNo[1]->setText(QString::number(last));
}

void frmSFProperty::msgSlot_Click() {
    const auto paint = [this](int32_t row, bool selected) { PaintRow(row, selected); };
    if (m_Filling != 0 || !MoveShownRow(m_MsgSlot->Model(), 10, m_ShownRow, paint)) {
        return;
    }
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
    if (m_Model.SetZoneCount(m_ShownRow, m_P.cmbZoneCnt[1]->ListIndex() + 1) == 0 &&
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
    FlexGridModel& g = m_MsgSlot->Model();
    RunSlotPopup(
        *m_MsgSlot, y, m_Model.Work().SlotChg[static_cast<size_t>(g.Row() - 1)],
        [this](int16_t action, int16_t idx, const typPopupState& saved) {
            if (!m_Model.GridAction(action, idx, {saved.ClipFlag, saved.UndoFlag, saved.UndoRow})) {
                return false;
            }
            RefreshRow(idx + 1);
            m_ShownRow = idx + 1;
            ShowSlot();
            return true;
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

void gsb_RegisterSfPropertyCommands(QWidget* parent) {
    gsb_RegisterSettingDialog<frmSFProperty, clsSfDiagramView>(parent, kSfPropDlgId,
                                                               kShellSfProperty);
}
