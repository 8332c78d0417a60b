/*
 * Builds, fills and runs the dialog that edits one unit: its name, operation mode, EV and timer
 * options, and its eight slots. The constructor creates the widgets and connects their handlers;
 * Form_Load then sets the captions, loads the model and copies its working set into the widgets.
 * m_ShownRow, the 1-based grid row, says which slot the page beside the grid edits, so the model's
 * slot arrays are read at m_ShownRow - 1. An edit goes from the handler into the model, then back
 * out to the grid row or link marks, and ends in Changed. ShowSlotPage is the way back from model
 * to page, used after a row change, a new slot kind, a popup action and Apply.
 */
#include "settings/kz/frmKZProperty.h"
#include "settings/SettingCommands.h"

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/master/MasterFonts.h"
#include "data/model/DialogContract.h"
#include "data/model/KzSlotKinds.h"
#include "data/records/DiagramLists.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbOptionArray.h"
#include "platform/qt/VbTextBox.h"
#include "settings/kz/KzDiagramView.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"
#include "ui/common/InvalidRows.h"

namespace {

constexpr int16_t kGridId = 1;  // g_DlgId of the dialog and its slot grid

}  // namespace

frmKZProperty::frmKZProperty(IKzDiagramPort* diagram, QWidget* parent)
    : SettingDialog(parent), m_Model(diagram) {
    setObjectName("frmKZProperty");
    PlaceCentredTwips(11910, 7425);
    BuildUnitFrame();
    BuildSlotFrame();
    // The first value is the top, just under the slot frame that ends at 2160 + 4750 = 6910; the
    // other three are the lefts of the buttons, 1350 apart.
    PlaceButtons(6980, 7740, 9090, 10440);
    // The controls were made top to bottom, each frame's left to right.
    PutButtonsLast();
}

// Creates the upper frame and wires its handlers. They are live from here on, and setting text or
// checks in code fires them too, so each tests m_Filling before it marks the dialog as changed.
void frmKZProperty::BuildUnitFrame() {
    m_FraKZSet[0] = gfn_PlaceTwips(new QGroupBox(this), 120, 120, 11600, 1935);
    QGroupBox* unit = m_FraKZSet[0];
    m_LblKZSet = gfn_PlaceTwips(new QLabel(unit), 240, 255, 1000, 180);
    m_TxtKZName = gfn_PlaceTwips(new VbTextBox(unit), 1320, 210, 3975, 270);
    m_TxtKZName->setObjectName("txtKZName");
    WireNameBox(*m_TxtKZName);
    // The name reaches the model even during a fill; only the change mark is held back then. The
    // other handlers skip the model as well.
    m_TxtKZName->Change = [this] {
        m_Model.SetName(m_TxtKZName->Text());
        if (m_Filling == 0) {
            Changed();
        }
    };
    m_TxtKZName->KeyDown = [this](int16_t& key, int16_t) {
        if (key == 13) {
            m_MsgSlot->setFocus();  // Enter moves on to the slots, never to OK
            key = 0;
        }
    };
    // Has the same top left corner as the operation mode frame below, so the two cannot be visible
    // together. Its radio buttons still get captions and a checked state.
    m_FraKZSet[1] = gfn_PlaceTwips(new QGroupBox(unit), 240, 540, 2775, 1300);
    m_FraKZSet[1]->setVisible(false);  // the operating type is not offered
    for (int i = 0; i < 3; ++i) {
        m_OptKZType[static_cast<size_t>(i)] =
            gfn_PlaceTwips(new QRadioButton(m_FraKZSet[1]), 240, 240 + 240 * i, 2400, 255);
    }
    gfn_OptionGroup(m_OptKZType, this);
    m_FraKZSet[2] = gfn_PlaceTwips(new QGroupBox(unit), 240, 540, 3495, 1300);
    for (int i = 0; i < 2; ++i) {
        auto* opt = gfn_PlaceTwips(new QRadioButton(m_FraKZSet[2]), 240, 240 + 240 * i, 2400, 255);
        m_OptOpeMode[static_cast<size_t>(i)] = opt;
        // Switching modes toggles two buttons, one off and one on. Acting only on the one that
        // goes on gives a single model call per switch.
        connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_Filling == 0) {
                m_Model.SetRunMode(static_cast<int16_t>(i));
                Changed();
            }
        });
    }
    gfn_OptionGroup(m_OptOpeMode, this);
    m_FraKZSet[3] = gfn_PlaceTwips(new QGroupBox(unit), 3840, 540, 7575, 1300);
    m_LblEVSelect = gfn_PlaceTwips(new QLabel(m_FraKZSet[3]), 240, 330, 800, 255);
    m_CmbEVSelect = gfn_PlaceTwips(new VbComboBox(m_FraKZSet[3]), 1080, 270, 1455, 300);
    // Marks a change only when the model answers true to the new list index.
    m_CmbEVSelect->Click = [this] {
        if (m_Filling == 0 &&
            m_Model.SetEvSelect(static_cast<int16_t>(m_CmbEVSelect->ListIndex()))) {
            Changed();
        }
    };
    // Left and top of each box in twips: 0 to 3 form a column 240 apart at left 3000, 4 and 5
    // stand at the left margin.
    const int32_t chkPlace[6][2] = {{3000, 240}, {3000, 480}, {3000, 720},
                                    {3000, 960}, {240, 120},  {240, 630}};
    for (int i = 0; i < 6; ++i) {
        auto* chk =
            gfn_PlaceTwips(new QCheckBox(m_FraKZSet[3]), chkPlace[i][0], chkPlace[i][1], 2400, 255);
        m_ChkOption[static_cast<size_t>(i)] = chk;
        chk->setVisible(i == 5);  // the EQ slots and option 4 are not offered
        // toggled also fires for setChecked, so without the guard sb_InitControl would write the
        // loaded options back and mark the dialog as changed.
        connect(chk, &QCheckBox::toggled, this, [this, i](bool on) {
            if (m_Filling != 0) {
                return;
            }
            if (i <= 3) {
                m_Model.SetEqSlot(static_cast<int16_t>(i), on);
            } else if (i == 5) {
                m_Model.SetTimer(on);
            }
            Changed();
        });
    }
}

// Creates the slot grid on the left and, beside it, the page with the four kind options and the
// two detail frames. The detail frames overlap, and sb_CtrlFraVisible shows at most one of them.
void frmKZProperty::BuildSlotFrame() {
    m_FraSlotSet[0] = gfn_PlaceTwips(new QGroupBox(this), 120, 2160, 11600, 4750);
    // Nine rows: the caption row 0 and one for each of the eight slots, so slot n sits in row n.
    m_MsgSlot = new PopupGrid(kGridId, m_FraSlotSet[0], 9, 3);
    m_MsgSlot->setObjectName("msgSlot");
    m_MsgSlot->Model().Move(240, 240, 3495, 2520);
    auto& ev = m_MsgSlot->Model().Events;
    ev.Click = [this] { msgSlot_Click(); };
    // Moving through the rows without a click arrives here, and a range of several rows goes
    // through gsb_DtrPluralSelect first, since the page can show only one slot.
    ev.SelChange = [this] {
        FlexGridModel& g = m_MsgSlot->Model();
        if (g.Row() != g.RowSel()) {
            gsb_DtrPluralSelect(g);
        }
        msgSlot_Click();
    };
    // m_ShownRow still names the row being left, so this takes the selected look off the old row.
    // During a fill the filling code paints the rows itself.
    ev.LeaveCell = [this] {
        if (m_Filling == 0) {
            PaintSlotRow(m_ShownRow, false);
        }
    };
    ev.MouseDown = [this](int16_t button, int16_t, float, float y) {
        msgSlot_MouseDown(button, y);
    };

    m_PicSlotSet[0] = gfn_PlaceTwips(new QWidget(m_FraSlotSet[0]), 3840, 240, 7575, 4400);
    QWidget* pic = m_PicSlotSet[0];
    m_LblSlotSet[0] = gfn_PlaceTwips(new QLabel(pic), 240, 240, 1800, 255);
    // Top, width and height of each option in twips; the left is 120 for all. Options 1 and 2 are
    // taller than the others.
    const int32_t optPlace[4][3] = {
        {600, 1575, 255}, {960, 2055, 615}, {1560, 2055, 495}, {2160, 1215, 255}};
    for (int i = 0; i < 4; ++i) {
        auto* opt = gfn_PlaceTwips(new QRadioButton(pic), 120, optPlace[i][0], optPlace[i][1],
                                   optPlace[i][2]);
        opt->setObjectName(QString("optSlotSet%1").arg(i));
        m_OptSlotSet[static_cast<size_t>(i)] = opt;
        // clicked, unlike toggled, is not emitted by setChecked, so ShowSlotPage can check an
        // option without starting a change of kind. It does fire when the user clicks the option
        // already checked.
        connect(opt, &QRadioButton::clicked, this,
                [this, i] { optSlotSet_Click(static_cast<int16_t>(i)); });
    }
    gfn_OptionGroup(m_OptSlotSet, this);
    m_FraSlotSet[1] = gfn_PlaceTwips(new QGroupBox(pic), 2160, 120, 5175, 4160);
    m_LblSlotSet[1] = gfn_PlaceTwips(new QLabel(m_FraSlotSet[1]), 360, 300, 1485, 255);
    m_TxtMusicName[0] = gfn_PlaceTwips(new VbTextBox(m_FraSlotSet[1]), 1920, 240, 2175, 270);
    m_PicSlotSet[1] = gfn_PlaceTwips(new QWidget(m_FraSlotSet[1]), 120, 600, 2415, 3435);
    m_PicSlotSet[2] = gfn_PlaceTwips(new QWidget(m_FraSlotSet[1]), 2640, 600, 2415, 3435);
    BuildLinkGrid(0, m_PicSlotSet[1]);
    BuildLinkGrid(1, m_PicSlotSet[2]);

    m_FraSlotSet[2] = gfn_PlaceTwips(new QGroupBox(pic), 2160, 1080, 4935, 1695);
    m_LblSlotSet[2] = gfn_PlaceTwips(new QLabel(m_FraSlotSet[2]), 360, 300, 1485, 255);
    m_TxtMusicName[1] = gfn_PlaceTwips(new VbTextBox(m_FraSlotSet[2]), 1920, 240, 2175, 270);
    m_LblSlotSet[3] = gfn_PlaceTwips(new QLabel(m_FraSlotSet[2]), 360, 780, 1485, 255);
    m_CmbModule = gfn_PlaceTwips(new VbComboBox(m_FraSlotSet[2]), 1920, 720, 1215, 300);
    m_CmbModule->Click = [this] { cmbModule_Click(); };
    m_ChkBGM = gfn_PlaceTwips(new QCheckBox(m_FraSlotSet[2]), 360, 1200, 2655, 255);
    connect(m_ChkBGM, &QCheckBox::toggled, this, [this](bool on) {
        if (m_Filling == 0) {
            m_Model.SetBgm(m_ShownRow, on);
            RefreshSlotRow(m_ShownRow);
            Changed();
        }
    });
    // Box 0 is the name on the input page and box 1 the name on the audio page. Both write to the
    // shown slot, so they share one handler and differ only in where Enter leads: to the first
    // link grid or to the module list.
    for (int i = 0; i < 2; ++i) {
        VbTextBox* box = m_TxtMusicName[static_cast<size_t>(i)];
        WireNameBox(*box);
        box->Change = [this, box] {
            if (m_Filling == 0) {
                m_Model.SetMusicName(m_ShownRow, box->Text());
                RefreshSlotRow(m_ShownRow);
                Changed();
            }
        };
        box->KeyDown = [this, i](int16_t& key, int16_t) {
            if (key == 13) {
                if (i == 0) {
                    m_MsgLink[0]->setFocus();
                } else {
                    m_CmbModule->setFocus();
                }
                key = 0;
            }
        };
    }
}

// Creates one link grid with its two buttons; grid 0 is the zone grid and 1 the Cout grid, the
// same index the model's link calls take. The four columns match the four widths in FillLinkGrid,
// which fills in the real rows later.
void frmKZProperty::BuildLinkGrid(int grid, QWidget* pic) {
    auto* g = new FlexGrid(pic, 2, 4);
    g->Model().Move(30, 30, 2300, 600);
    m_MsgLink[static_cast<size_t>(grid)] = g;
    auto& ev = g->Model().Events;
    ev.DblClick = [this, grid] { LinkToggle(grid); };
    ev.KeyPress = [this, grid](int32_t& key) {
        // 32 is the space bar, the keyboard's equivalent of a double click.
        if (key == 32) {
            LinkToggle(grid);
        }
    };
    for (int i = 0; i < 2; ++i) {
        auto* b = gfn_PlaceTwips(new QPushButton(pic), i == 0 ? 120 : 1255, 2970, 1000, 375);
        m_CmdLink[static_cast<size_t>(grid)][static_cast<size_t>(i)] = b;
        // The left button sets every link of this grid, the right one clears them.
        connect(b, &QPushButton::clicked, this, [this, grid, i] { LinkAll(grid, i == 0); });
    }
}

// The fill scope covers the whole call, including the focus change at the end. Captions come
// before the model because sb_SetCaption also collects the texts that the EV list is filled from.
// ClearChanged must follow the fill, so that the dialog opens without a pending change.
bool frmKZProperty::Form_Load() {
    FillScope fill(m_Filling);
    gfn_CaptionSelectRs("KZProperty");
    sb_SetCaption();
    if (m_Model.Load(g_CurKzId, g_CurKzSlot) != 0) {
        return false;
    }
    sb_InitControl();
    ClearChanged();
    m_TxtKZName->setFocus();  // the unit's name first, as after Apply
    return true;
}

// Hands out the caption list in sequence: i is the position of the next text and runs on from call
// to call. The order and the counts therefore have to match the list, and a control added or
// dropped in the middle shifts all captions after it. Hidden controls take their texts too.
void frmKZProperty::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        int16_t i = 0;
        // Turns an array of one widget type into the general control array that gsb_SetCaption
        // takes.
        auto arr = [](auto& a) { return typCtlArray(a.begin(), a.end()); };
        gsb_SetCaptionEX(this, i);
        gsb_SetCaption(arr(m_FraKZSet), i, 4);
        gsb_SetCaptionEX(m_LblKZSet, i);
        gsb_SetCaption(arr(m_OptKZType), i, 3);
        gsb_SetCaption(arr(m_OptOpeMode), i, 2);
        gsb_SetCaption(arr(m_ChkOption), i, 6);
        gsb_SetCaption(typCtlArray{m_FraSlotSet[0], m_FraSlotSet[1]}, i, 2);
        gsb_SetCaption(arr(m_LblSlotSet), i, 4);
        gsb_SetCaption(arr(m_OptSlotSet), i, 4);
        gsb_SetCaption(arr(m_CmdLink[0]), i, 2);
        gsb_SetCaption(arr(m_CmdLink[1]), i, 2);
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetFlexGridCaption(m_MsgSlot->Model(), i, 3, kTrue);
        gsb_SetFlexGridCaption(m_MsgLink[0]->Model(), i, 3, kTrue);
        gsb_SetFlexGridCaption(m_MsgLink[1]->Model(), i, 3, kTrue);
        gsb_SetCaptionEX(m_ChkBGM, i);
        gsb_SetCaptionEX(m_LblEVSelect, i);
        for (auto& text : m_EvSelText) {
            // A list that is too short gives an empty entry instead of a read past its end.
            text = static_cast<size_t>(i) < g_Caption.size() ? g_Caption[static_cast<size_t>(i)]
                                                             : std::string();
            ++i;
        }
    });
}

// Copies the working set into the widgets. Lists are filled before an entry in them is selected,
// and HoldUnreadLists comes last because the setEnabled calls here would otherwise undo what it
// disables.
void frmKZProperty::sb_InitControl() {
    const typKzPropWork& w = m_Model.Work();
    m_TxtKZName->SetText(w.KzRec.Name);
    // Any run type other than 1 or 2 counts as 0, which keeps t a valid index into the three
    // options.
    const int t = w.SysRec.RunType == 1 ? 1 : (w.SysRec.RunType == 2 ? 2 : 0);
    for (int i = 0; i < 3; ++i) {
        // On units other than 1 only the current type stays enabled, so it shows normally but
        // cannot be switched away from.
        m_OptKZType[static_cast<size_t>(i)]->setEnabled(w.KZId == 1 || i == t);
    }
    m_OptKZType[static_cast<size_t>(t)]->setChecked(true);
    const int m = w.SysRec.RunMode == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        // The operation mode is the system's: only unit 1 may change it.
        m_OptOpeMode[static_cast<size_t>(i)]->setEnabled(w.KZId == 1 || i == m);
    }
    m_OptOpeMode[static_cast<size_t>(m)]->setChecked(true);
    for (int k = 0; k < 4; ++k) {
        // Run type 0 leaves the four EQ boxes disabled, though they still show their stored state.
        m_ChkOption[static_cast<size_t>(k)]->setEnabled(w.SysRec.RunType != 0);
        // Box k shows bit k of EQOption, the shift binding tighter than the mask: with a value of
        // 5, boxes 0 and 2 are checked and 1 and 3 are not.
        m_ChkOption[static_cast<size_t>(k)]->setChecked((w.KzRec.EQOption >> k & 1) != 0);
    }
    sb_SetEVSelectCombo(0);
    sb_SetEVSelectCombo(1);
    m_ChkOption[5]->setChecked(w.KzRec.TimerOption != 0);
    sb_InitFlexGrid();
    sb_InitZoneFlexGrid();
    sb_InitCoutFlexGrid();
    // After the link grids: an input slot's page marks its source's links in them.
    sb_InitModule();
    HoldUnreadLists();
}

// A list the slots need could not be read: the slots are shown as they are and stay so. The
// EQ slots wait for the unit's EQ rows.
void frmKZProperty::HoldUnreadLists() {
    // Everything that edits a slot is gathered here, so a new slot control has to be added to this
    // list to be held with the rest. The slot grid is left out, which keeps browsing the slots
    // possible.
    std::vector<QWidget*> slotEdits(m_OptSlotSet.begin(), m_OptSlotSet.end());
    slotEdits.insert(slotEdits.end(), {m_TxtMusicName[0], m_TxtMusicName[1], m_CmbModule, m_ChkBGM,
                                       m_MsgLink[0], m_MsgLink[1]});
    for (const auto& buttons : m_CmdLink) {
        slotEdits.insert(slotEdits.end(), buttons.begin(), buttons.end());
    }
    HoldUnread(m_Model.SlotsEditable(), slotEdits);
    HoldUnread(m_Model.EqEditable(),
               {m_ChkOption[0], m_ChkOption[1], m_ChkOption[2], m_ChkOption[3]});
}

void frmKZProperty::sb_SetEVSelectCombo(int16_t mode) {
    if (mode != 0) {
        m_CmbEVSelect->SetListIndex(m_Model.EvListIndex());
        return;
    }
    m_CmbEVSelect->clear();
    for (const auto& text : m_EvSelText) {
        m_CmbEVSelect->addItem(gfn_QText(text));
    }
    // Its frame leaves room to its right: it grows there to show its longest text, keeping
    // the frame's left margin free on the right.
    m_CmbEVSelect->WidenToEntries(m_FraKZSet[3]->width() - 1 - m_LblEVSelect->x());
}

// The module list has to be filled first, because ShowSlotPage selects an entry in it.
void frmKZProperty::sb_InitModule() {
    sb_SetModuleCombo(0);
    ShowSlotPage();
}

void frmKZProperty::sb_SetModuleCombo(int16_t mode) {
    if (mode == 0) {
        m_CmbModule->clear();
        for (int16_t i = 0; i < kKzModuleCount; ++i) {
            m_CmbModule->addItem(gfn_QText(gfn_KzModuleText(i)));
        }
        return;
    }
    const typKzSlot& slot = m_Model.Work().Slot[static_cast<size_t>(m_ShownRow - 1)];
    // The test only guards: a slot whose module is not in the list leaves the selection alone. The
    // entry selected is the working set's ModuleIdx.
    if (gfn_KzModuleIndex(slot.Module) >= 0) {
        m_CmbModule->SetListIndex(m_Model.Work().ModuleIdx);
    }
}

// Sizes and fills the slot grid, then selects the opening slot. Nine rows of 270 make 2430 and the
// columns add up to 3400, so both fit into the 2520 by 3495 grid.
void frmKZProperty::sb_InitFlexGrid() {
    FlexGridModel& g = m_MsgSlot->Model();
    const int32_t widths[3] = {500, 1200, 1700};
    for (int c = 0; c < 3; ++c) {
        g.SetColWidth(c, widths[c]);
    }
    for (int r = 0; r <= 8; ++r) {
        g.SetRowHeight(r, 270);
    }
    for (int32_t r = 1; r <= 8; ++r) {
        g.SetTextMatrix(r, 0, QString::number(r));
        RefreshSlotRow(r);
    }
    g.SetScrollBars(2);
    g.SetFillStyle(FlexGridModel::kFillRepeat);
    g.SetSelectionMode(FlexGridModel::kSelByRow);
    g.SetHighLight(0);
    // Must be set before the page is shown, as ShowSlotPage and the handlers take the slot from
    // it.
    m_ShownRow = m_Model.Work().CurSlot;
    g.SetRow(m_ShownRow);
    g.SetCol(0);
    // The far end of the selection is set after Row and Col, since in a FlexGrid setting those
    // collapses the selection to one cell.
    g.SetRowSel(m_ShownRow);
    g.SetColSel(2);
    // Painted by hand, because the grid's own events are ignored while the form fills.
    PaintSlotRow(m_ShownRow, true);
}

// Rewrites the texts of one row, with row counted from 1. The name column stays blank unless the
// module is 2 or more and the slot has a music entry, so a negative index is never used to read
// Music.
void frmKZProperty::RefreshSlotRow(int32_t row) {
    const typKzPropWork& w = m_Model.Work();
    const typKzSlot& slot = w.Slot[static_cast<size_t>(row - 1)];
    FlexGridModel& g = m_MsgSlot->Model();
    g.SetTextMatrix(row, 1, gfn_QText(fn_GetSlotModelName(slot.Module)));
    const int16_t m = m_Model.MusicIdx(row);
    g.SetTextMatrix(
        row, 2,
        slot.Module >= 2 && m >= 0 ? gfn_QText(w.Music[static_cast<size_t>(m)].Name) : QString());
}

// The slot's change flag goes into the painting along with the selection, so a row has to be
// painted again after an edit that may alter the flag.
void frmKZProperty::PaintSlotRow(int32_t row, bool selected) {
    PaintGridRow(m_MsgSlot->Model(), row, selected,
                 m_Model.Work().SlotChg[static_cast<size_t>(row - 1)]);
}

void frmKZProperty::FillLinkGrid(int grid) {
    const typKzPropWork& w = m_Model.Work();
    FlexGridModel& g = m_MsgLink[static_cast<size_t>(grid)]->Model();
    // The last column has width 0 and is invisible; ShowLinks passes its index to
    // gsb_SetFlexGridChecked. The visible three take 2220 of the grid's 2300.
    const std::vector<int32_t> widths{350, 350, 1520, 0};
    // The row states are first worked out from the list, then applied to the grid for this unit,
    // which is why the grid is filled beforehand.
    typInvRow state;
    if (grid == kKzLinkZone) {
        gsb_SetZoneFlexGrid(g, w.ZoneList, w.ZoneCnt, widths, 2, 11);
        gsb_InitZoneInvRow(state, w.ZoneList, w.ZoneCnt);
        gsb_SetZoneInvRow(g, state, w.ZoneCnt, w.KZId);
    } else {
        gsb_SetCoutFlexGrid(g, w.CoutList, w.CoutCnt, widths, 2, 11);
        gsb_InitCoutInvRow(state, w.CoutList, w.CoutCnt);
        gsb_SetCoutInvRow(g, state, w.CoutCnt, w.KZId);
    }
}

void frmKZProperty::sb_InitZoneFlexGrid() {
    FillLinkGrid(kKzLinkZone);
}

void frmKZProperty::sb_InitCoutFlexGrid() {
    FillLinkGrid(kKzLinkCout);
}

// Redraws the marks in both link grids from the music entry of the shown slot. A slot without an
// entry leaves the marks untouched, and an empty list is skipped as it has no rows to mark.
void frmKZProperty::ShowLinks() {
    const int16_t m = m_Model.MusicIdx(m_ShownRow);
    if (m < 0) {
        return;
    }
    const typKzPropWork& w = m_Model.Work();
    const typMusic& music = w.Music[static_cast<size_t>(m)];
    if (w.ZoneCnt > 0) {
        FlexGridModel& g = m_MsgLink[0]->Model();
        gsb_SetFlexGridChecked(g, music.Zone, g.Cols() - 1, w.ZoneCnt, w.ZoneAdj);
    }
    if (w.CoutCnt > 0) {
        FlexGridModel& g = m_MsgLink[1]->Model();
        gsb_SetFlexGridChecked(g, music.Cout, g.Cols() - 1, w.CoutCnt, w.CoutAdj);
    }
}

// Any option other than these two hides both frames.
void frmKZProperty::sb_CtrlFraVisible(int16_t option) {
    m_FraSlotSet[1]->setVisible(option == kKzOptCin);
    m_FraSlotSet[2]->setVisible(option == kKzOptAudio);
}

// Brings the page in line with the slot in m_ShownRow, which callers set beforehand. The fill
// scope stops the text, check and list handlers from sending the shown values back as edits. It
// can run inside the scope of Form_Load or AfterApply.
void frmKZProperty::ShowSlotPage() {
    FillScope fill(m_Filling);
    // The model is told of the slot first; the working set is read only after that.
    m_Model.ShowSlot(m_ShownRow);
    const typKzPropWork& w = m_Model.Work();
    const typKzSlot& slot = w.Slot[static_cast<size_t>(m_ShownRow - 1)];
    const int16_t option = gfn_KzSlotOption(slot.Module);
    const int16_t m = m_Model.MusicIdx(m_ShownRow);
    const typMusic* music = m >= 0 ? &w.Music[static_cast<size_t>(m)] : nullptr;
    if (option == kKzOptCin && music != nullptr) {
        m_TxtMusicName[0]->SetText(music->Name);
        ShowLinks();
    } else if (option == kKzOptAudio && music != nullptr) {
        m_TxtMusicName[1]->SetText(music->Name);
        sb_SetModuleCombo(1);
        m_ChkBGM->setChecked(music->BGM == 1);
    }
    // The option doubles as the index of its radio button, so gfn_KzSlotOption has to stay within
    // 0 to 3.
    m_OptSlotSet[static_cast<size_t>(option)]->setChecked(true);
    sb_CtrlFraVisible(option);
}

// Reached from both Click and SelChange. When MoveShownRow returns false the page is left as it
// is, so the fields are not refilled.
void frmKZProperty::msgSlot_Click() {
    const auto paint = [this](int32_t row, bool selected) { PaintSlotRow(row, selected); };
    if (m_Filling != 0 || !MoveShownRow(m_MsgSlot->Model(), 8, m_ShownRow, paint)) {
        return;
    }
    ShowSlotPage();
}

void frmKZProperty::optSlotSet_Click(int16_t index) {
    if (m_Filling != 0) {
        return;
    }
    // 0 means the kind was changed, 1 that there is nothing to do, and any other value a refusal.
    // By now the radio button has already switched, hence the reset on refusal.
    const int16_t result = m_Model.SetSlotKind(m_ShownRow, index);
    if (result == 1) {
        return;
    }
    if (result != 0) {
        ShowSlotPage();  // refused: the option goes back to the slot's kind
        // The kind is read back from the model, not from index, which is the option that was
        // refused.
        m_OptSlotSet[static_cast<size_t>(gfn_KzSlotOption(
                         m_Model.Work().Slot[static_cast<size_t>(m_ShownRow - 1)].Module))]
            ->setFocus();
        return;
    }
    // Text and colour of the row come from the changed slot, and the page is switched before the
    // focus moves, so that the name box is visible when it gets it.
    RefreshSlotRow(m_ShownRow);
    PaintSlotRow(m_ShownRow, true);
    ShowSlotPage();
    Changed();
    if (index == kKzOptCin || index == kKzOptAudio) {
        // Subtracting kKzOptCin turns the option into a box index: 0 for input, 1 for audio. This
        // relies on kKzOptAudio being the next value after kKzOptCin.
        m_TxtMusicName[static_cast<size_t>(index - kKzOptCin)]->setFocus();
    }
}

void frmKZProperty::cmbModule_Click() {
    if (m_Filling != 0) {
        return;
    }
    if (m_Model.SetModule(m_ShownRow, static_cast<int16_t>(m_CmbModule->ListIndex()))) {
        RefreshSlotRow(m_ShownRow);
        PaintSlotRow(m_ShownRow, true);
        Changed();
    }
}

// Works on the grid's current row, which the model checks first, as a double click or space can
// come while no usable row is current. The grid is not edited directly: the model flips the link
// and ShowLinks redraws the marks from it.
void frmKZProperty::LinkToggle(int grid) {
    FlexGridModel& g = m_MsgLink[static_cast<size_t>(grid)]->Model();
    const int32_t row = g.Row();
    if (!m_Model.LinkRowValid(static_cast<int16_t>(grid), row)) {
        return;
    }
    m_Model.ToggleLink(m_ShownRow, static_cast<int16_t>(grid), row);
    ShowLinks();
    PaintSlotRow(m_ShownRow, true);
    Changed();
}

void frmKZProperty::LinkAll(int grid, bool on) {
    // A result of 0 ends the call with no redraw and no change mark.
    if (m_Model.SetAllLinks(m_ShownRow, static_cast<int16_t>(grid), on) == 0) {
        return;
    }
    ShowLinks();
    PaintSlotRow(m_ShownRow, true);
    Changed();
}

// Button 2 is the right one. The menu is not offered while the slots are held, since its actions
// write to them.
void frmKZProperty::msgSlot_MouseDown(int16_t button, float y) {
    if (button != 2 || !m_Model.SlotsEditable()) {
        return;
    }
    FlexGridModel& g = m_MsgSlot->Model();
    RunSlotPopup(*m_MsgSlot, y, m_Model.Work().SlotChg[static_cast<size_t>(g.Row() - 1)],
                 [this](int16_t action, int16_t idx, const typPopupState& saved) {
                     // The callback gets a 0-based slot index, while the grid counts from 1: idx 2
                     // is row 3. A refused action returns false before any widget is touched.
                     if (!m_Model.GridAction(action, idx, saved.UndoFlag, saved.UndoRow)) {
                         return false;
                     }
                     RefreshSlotRow(idx + 1);
                     // Moved before ShowSlotPage, which shows whatever slot m_ShownRow names.
                     m_ShownRow = idx + 1;
                     ShowSlotPage();
                     return true;
                 });
}

void frmKZProperty::Changed() {
    MarkChanged();
}

bool frmKZProperty::Save() {
    // The model reports success as 0, the frame expects true.
    return m_Model.Save() == 0;
}

// Brings the widgets back in line with the model after Apply while the dialog stays open on the
// same slot. The snapshots come first, so the rows are painted with the change flags as they stand
// afterwards.
void frmKZProperty::AfterApply() {
    FillScope fill(m_Filling);
    m_Model.TakeSnapshots();
    m_TxtKZName->setFocus();
    for (int32_t r = 1; r <= 8; ++r) {
        RefreshSlotRow(r);
        PaintSlotRow(r, r == m_ShownRow);
    }
    // Both link grids are filled anew, so ShowSlotPage has to follow to put the shown slot's marks
    // back.
    sb_InitZoneFlexGrid();
    sb_InitCoutFlexGrid();
    ShowSlotPage();
}

void gsb_RegisterKzPropertyCommands(QWidget* parent) {
    gsb_RegisterSettingDialog<frmKZProperty, clsKzDiagramView>(parent, kGridId, kShellKzProperty);
}
