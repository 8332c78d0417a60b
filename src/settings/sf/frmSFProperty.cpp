#include "settings/sf/frmSFProperty.h"
#include "settings/SettingCommands.h"

#include <algorithm>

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
#include "ui/common/CheckGrids.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"

namespace {

constexpr int16_t kDlgId = 2;
constexpr int16_t kAlignCentre = 4;

// The Detail button opens the impedance supervision dialog once it is registered.
bool ImpSvrcAvailable() {
    return gfn_Commands().Has(kCmdShell, 0, kShellImpSvrcSet);
}

std::string CaptionAt(const std::vector<std::string>& table, size_t row) {
    return row < table.size() ? table[row] : std::string();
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
    m_MsgSlot = new PopupGrid(kDlgId, m_FraSlotSet, 11, 2);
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
    m_LblKZName->setText(kz < g_KzUnitTbl.size() ? QString::fromStdString(g_KzUnitTbl[kz].Name)
                                                 : QString());
    m_ChkOption->setChecked(w.SfRec.SAmpUse == 1);
    // Without a complete working set only the names can be edited.
    m_ChkOption->setEnabled(m_Model.SlotsEditable());
    sb_SetZoneCntCombo();
    sb_InitFlexGrid();
    sb_InitCinFlexGrid();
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
        m_LblSAmpCap->setText(QString::fromStdString(CaptionAt(c, 12)));
        m_LblAmpCap->setText(QString::fromStdString(CaptionAt(c, 13)));
        m_ChkEQ->setText(QString::fromStdString(CaptionAt(c, 59)));
        m_ChkOutAtt->setText(QString::fromStdString(CaptionAt(c, 78)));
        m_CmdDtl->setText(QString::fromStdString(CaptionAt(c, 79)));
        m_FraPilot->setTitle(QString::fromStdString(CaptionAt(c, 80)));
        m_LblPilot[0]->setText(QString::fromStdString(CaptionAt(c, 81)));
        m_LblPilot[1]->setText(QString::fromStdString(CaptionAt(c, 82)));
        m_CmdCin[0]->setText(QString::fromStdString(CaptionAt(g_CaptionEN, 1)));
        m_CmdCin[1]->setText(QString::fromStdString(CaptionAt(g_CaptionEN, 2)));
        for (int col = 0; col < 3; ++col) {
            m_MsgCin->Model().SetTextMatrix(
                0, col,
                QString::fromStdString(CaptionAt(g_CaptionEN, static_cast<size_t>(3 + col))));
        }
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
        g.SetRow(r);
        g.SetCol(0);
        g.SetCellAlignment(kAlignCentre);  // the slot number stands centred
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
    m_CmbZoneCnt->clear();
    for (int n = 1; n <= 5; ++n) {
        m_CmbZoneCnt->addItem(QString::number(n));
    }
}

// The control-input page's grid: 16 inputs with their failure-detection marks.
void frmSFProperty::sb_InitCinFlexGrid() {
    gsb_SetCheckFlexGrid(m_MsgCin->Model(), 16, {350, 350, 1520, 0}, 2, 5);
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
    const typSfPropWork& w = m_Model.Work();
    const int32_t kind = w.SlotRec[static_cast<size_t>(m_ShownRow - 1)].Module;
    m_CmbModule->SetListIndex(fn_CnvData(kind, 1));
    // A slot whose row is missing from the file keeps its empty look and takes no module.
    const bool editable = m_Model.SlotEditable(m_ShownRow - 1);
    m_CmbModule->setEnabled(editable);
    m_CmbZoneCnt->setEnabled(editable);
    // Only the 5-station SS module offers its zone count; the amplifier with a 5-station SS
    // shows its zones by the rows alone, and its count is never the user's to change.
    const bool station = kind == 5;
    m_LblZoneCnt->setVisible(station);
    m_CmbZoneCnt->setVisible(station);
    if (station) {
        const int32_t s = gfn_FirstOfSlot(w.SsRec, w.SsCnt, w.SfId, m_ShownRow);
        m_CmbZoneCnt->SetListIndex(s < 0 ? 4 : w.SsRec[static_cast<size_t>(s)].SSNum - 1);
    }
    ShowPage();
}

void frmSFProperty::BuildPage() {
    // The page stands right of the slot grid; its title names the module, and the zone count
    // of a 5-station SS module stands on the title's line. The rows of the page start below.
    m_Page = gfn_PlaceTwips(new QWidget(m_FraSlotSet), 3960, 640, 4860, 2655);
    m_LblModule = gfn_PlaceTwips(new QLabel(m_Page), 0, 60, 2300, 255);
    m_LblZoneCnt = gfn_PlaceTwips(new QLabel(m_Page), 2400, 60, 1300, 255);
    m_CmbZoneCnt = gfn_PlaceTwips(new VbComboBox(m_Page), 3840, 0, 735, 300);
    m_CmbZoneCnt->Click = [this] { cmbZoneCnt_Click(); };
    constexpr int32_t y = 360;
    m_LblAmpCap = gfn_PlaceTwips(new QLabel(m_Page), 0, y + 60, 1100, 255);
    m_LblAmpNo = gfn_PlaceTwips(new QLabel(m_Page), 1140, y + 60, 400, 255);
    m_TxtAmpName = gfn_PlaceTwips(new VbTextBox(m_Page), 1560, y, 2400, 270);
    m_LblAmpName = gfn_PlaceTwips(new QLabel(m_Page), 1560, y + 60, 2400, 255);
    WireNameBox(*m_TxtAmpName);
    m_TxtAmpName->KeyDown = [this](int16_t& key, int16_t) {
        if (key == 13) {
            OkButton()->setFocus();
        }
    };
    m_TxtAmpName->Change = [this] {
        if (m_Filling == 0) {
            // The single-zone amplifier modules name their zone alike.
            const int32_t kind = m_Model.Work().SlotRec[static_cast<size_t>(m_ShownRow - 1)].Module;
            m_Model.SetAmpName(m_ShownRow, m_TxtAmpName->Text(), kind != 1);
            SlotEdited();
        }
    };
    m_LblSAmpCap = gfn_PlaceTwips(new QLabel(m_Page), 0, y + 330, 1100, 255);
    m_LblSAmpNo = gfn_PlaceTwips(new QLabel(m_Page), 1140, y + 330, 400, 255);
    m_LblSAmpName = gfn_PlaceTwips(new QLabel(m_Page), 1560, y + 330, 2400, 255);
    m_ChkEQ = gfn_PlaceTwips(new QCheckBox(m_Page), 0, y + 630, 1800, 255);
    connect(m_ChkEQ, &QCheckBox::toggled, this, [this](bool on) {
        if (m_Filling == 0) {
            const int32_t kind = m_Model.Work().SlotRec[static_cast<size_t>(m_ShownRow - 1)].Module;
            m_Model.SetAmpEq(m_ShownRow, on, kind != 4 && kind != 1);
            SlotEdited();
        }
    });
    // 100 twips left of and 150 wider than its design place: "External attenuator" fits
    // before the Detail button.
    m_ChkOutAtt = gfn_PlaceTwips(new QCheckBox(m_Page), 1800, y + 630, 1950, 255);
    connect(m_ChkOutAtt, &QCheckBox::toggled, this, [this](bool on) {
        m_CmdDtl->setEnabled(on && ImpSvrcAvailable());
        if (m_Filling == 0) {
            m_Model.SetOutAtt(m_ShownRow, on);
            SlotEdited();
        }
    });
    // Enabled while the external attenuator is on.
    m_CmdDtl = gfn_PlaceTwips(new QPushButton(m_Page), 3760, y + 570, 1000, 375);
    m_CmdDtl->setEnabled(false);
    connect(m_CmdDtl, &QPushButton::clicked, this,
            [] { gfn_Commands().Run(kCmdShell, 0, kShellImpSvrcSet); });
    for (int i = 0; i < 5; ++i) {
        m_LblZoneNo[static_cast<size_t>(i)] =
            gfn_PlaceTwips(new QLabel(m_Page), 1140, y + 930 + 270 * i, 400, 255);
        VbTextBox* box = gfn_PlaceTwips(new VbTextBox(m_Page), 1560, y + 930 + 270 * i, 2400, 270);
        m_TxtZoneName[static_cast<size_t>(i)] = box;
        WireNameBox(*box);
        // Enter goes down the zone rows shown, then to OK.
        box->KeyDown = [this, i](int16_t& key, int16_t) {
            if (key != 13) {
                return;
            }
            if (i + 1 < 5 && m_TxtZoneName[static_cast<size_t>(i + 1)]->isVisible()) {
                m_TxtZoneName[static_cast<size_t>(i + 1)]->setFocus();
            } else {
                OkButton()->setFocus();
            }
        };
        box->Change = [this, box, i] {
            if (m_Filling == 0) {
                m_Model.SetZoneName(m_ShownRow, i + 1, box->Text());
                SlotEdited();
            }
        };
    }
    // The pilot-tone amplifiers carry a frame of captions about their pilot tone.
    m_FraPilot = gfn_PlaceTwips(new QGroupBox(m_Page), 0, y + 960, 3960, 900);
    for (int i = 0; i < 2; ++i) {
        m_LblPilot[static_cast<size_t>(i)] =
            gfn_PlaceTwips(new QLabel(m_FraPilot), 240, 300 + 270 * i, 3480, 255);
    }
    m_LblRange = gfn_PlaceTwips(new QLabel(m_Page), 0, y + 60, 2400, 255);
    m_MsgCin = new FlexGrid(m_Page, 17, 4);
    m_MsgCin->Model().Move(0, y + 360, 2300, 1500);
    auto& ev = m_MsgCin->Model().Events;
    const auto toggle = [this] {
        m_Model.ToggleCinFault(m_ShownRow, m_MsgCin->Model().Row());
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
    for (int i = 0; i < 2; ++i) {
        auto* b = gfn_PlaceTwips(new QPushButton(m_Page), 2500, y + 360 + 420 * i, 1000, 375);
        m_CmdCin[static_cast<size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] {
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
    FlexGridModel& g = m_MsgCin->Model();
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

// The page of the shown slot's module: the page itself, its amplifier rows, its zone rows and
// its control inputs or outputs.
void frmSFProperty::ShowPage() {
    const int32_t kind = m_Model.Work().SlotRec[static_cast<size_t>(m_ShownRow - 1)].Module;
    // Kinds that share a page (10 with 2, 11 with 9, 12 with 6) show the same controls.
    const int16_t page = fn_GetModulePage(kind);
    sb_CtrlPicVisible(page);
    if (page == 2 || page == 9) {
        sb_DspZoneInf(kind, page);
    } else {
        sb_DspAmpInf(kind, page);
    }
    sb_DspOutZoneInf(kind);
    const bool cin = page == 6;
    const bool cout = page == 7;
    m_LblRange->setVisible(cin || cout);
    m_MsgCin->setVisible(cin);
    m_CmdCin[0]->setVisible(cin);
    m_CmdCin[1]->setVisible(cin);
    if (cin) {
        sb_DspCInInf();
    } else if (cout) {
        sb_DspCOutInf();
    }
}

void frmSFProperty::sb_CtrlPicVisible(int16_t page) {
    // No module shows no page; the standby amplifier module's page has no size, so its slot
    // leaves the page area empty. Every other page is titled by the module list's text, which
    // is its first entry for a kind the list does not offer.
    m_Page->setVisible(page != 0 && page != 1);
    m_LblModule->setText(m_CmbModule->currentText());
    m_FraPilot->setVisible(page == 9);
}

// The amplifier row: the slot's own amplifier, or the one an SS or crossing module is fed by,
// with the amplifier's EQ switch and, on page 2, its external attenuator.
void frmSFProperty::ShowAmpRow(int32_t kind, int16_t page) {
    const typSfPropWork& w = m_Model.Work();
    const int32_t fam = gfn_SfFamilies(kind);
    std::string ampName;
    const std::string ampNo = m_Model.AmpNumber(m_ShownRow, ampName);
    std::string sampName;
    const std::string sampNo = m_Model.StandbyNumber(m_ShownRow, sampName);
    const bool ownAmp = (fam & kSfFamAmp) != 0;
    const bool fed = (fam & kSfFamSs) != 0 || kind == 8;
    m_LblAmpCap->setVisible(ownAmp || fed);
    m_LblAmpNo->setVisible(ownAmp || fed);
    m_LblAmpNo->setText(QString::fromStdString(kind == 1 ? sampNo : ampNo));
    m_TxtAmpName->setVisible(ownAmp);
    m_TxtAmpName->SetText(kind == 1 ? sampName : ampName);
    m_LblAmpName->setVisible(!ownAmp && fed);
    m_LblAmpName->setText(QString::fromStdString(ampName));
    const int32_t a = gfn_FirstOfSlot(w.AmpRec, w.AmpCnt, w.SfId, m_ShownRow);
    const typAmp* amp = a >= 0 ? &w.AmpRec[static_cast<size_t>(a)] : nullptr;
    m_ChkEQ->setVisible(ownAmp);
    m_ChkEQ->setEnabled(kind != 1);
    m_ChkEQ->setChecked(amp != nullptr && amp->EQ == 1);
    const bool att = page == 2;
    m_ChkOutAtt->setVisible(att);
    m_ChkOutAtt->setChecked(amp != nullptr && amp->OutAtt == 1);
    m_CmdDtl->setVisible(att);
    m_CmdDtl->setEnabled(m_ChkOutAtt->isChecked() && ImpSvrcAvailable());
}

// The amplifier modules' page: the amplifier row; no standby row.
void frmSFProperty::sb_DspZoneInf(int32_t kind, int16_t page) {
    ShowAmpRow(kind, page);
    m_LblSAmpCap->setVisible(false);
    m_LblSAmpNo->setVisible(false);
    m_LblSAmpName->setVisible(false);
}

// Every other page: the amplifier row and, under an SS or crossing module, the standby
// amplifier row.
void frmSFProperty::sb_DspAmpInf(int32_t kind, int16_t page) {
    ShowAmpRow(kind, page);
    std::string sampName;
    const std::string sampNo = m_Model.StandbyNumber(m_ShownRow, sampName);
    const bool standbyRow = (gfn_SfFamilies(kind) & kSfFamSs) != 0 || kind == 8;
    m_LblSAmpCap->setVisible(standbyRow && !sampNo.empty());
    m_LblSAmpNo->setVisible(standbyRow);
    m_LblSAmpNo->setText(QString::fromStdString(sampNo));
    m_LblSAmpName->setVisible(standbyRow);
    m_LblSAmpName->setText(QString::fromStdString(sampName));
}

// Zone rows: the stations of an SS module; the zone of a single-station amplifier module
// follows the amplifier's name.
void frmSFProperty::sb_DspOutZoneInf(int32_t kind) {
    const typSfPropWork& w = m_Model.Work();
    int32_t stations = kind == 3 ? 1 : 0;
    if (kind == 4 || kind == 5) {
        const int32_t s = gfn_FirstOfSlot(w.SsRec, w.SsCnt, w.SfId, m_ShownRow);
        stations = s < 0 ? 0 : w.SsRec[static_cast<size_t>(s)].SSNum;
    }
    sb_CtrlTxtVisible(stations - 1);
    for (int32_t i = 0; i < 5; ++i) {
        std::string zoneName;
        const std::string zoneNo =
            i < stations ? m_Model.ZoneNumber(m_ShownRow, i + 1, zoneName) : "";
        m_LblZoneNo[static_cast<size_t>(i)]->setText(QString::fromStdString(zoneNo));
        m_TxtZoneName[static_cast<size_t>(i)]->SetText(zoneName);
    }
}

// Shows the zone rows 0 to last and hides the rest.
void frmSFProperty::sb_CtrlTxtVisible(int32_t last) {
    for (int32_t i = 0; i < 5; ++i) {
        m_LblZoneNo[static_cast<size_t>(i)]->setVisible(i <= last);
        m_TxtZoneName[static_cast<size_t>(i)]->setVisible(i <= last);
    }
}

// The control-input page: the inputs' number range and their failure detection.
void frmSFProperty::sb_DspCInInf() {
    const auto [first, last] = m_Model.CinRange(m_ShownRow);
    m_LblRange->setText(QString("%1 - %2").arg(first).arg(last));
    m_CmdCin[0]->setEnabled(m_Model.CinFaultSettable());
    m_CmdCin[1]->setEnabled(m_Model.CinFaultSettable());
    FillCinGrid();
}

// The control-output page: the outputs' number range.
void frmSFProperty::sb_DspCOutInf() {
    const auto [first, last] = m_Model.CoutRange(m_ShownRow);
    m_LblRange->setText(QString("%1 - %2").arg(first).arg(last));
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
    gsb_RegisterSettingDialog<frmSFProperty, clsSfDiagramView>(parent, kDlgId, kShellSfProperty);
}
