/*
 * Runs the modal dialog in which the keys of an RM get their names and functions: a key grid on
 * the left, the function options in the middle, and on the right the settings frame of the chosen
 * function. User actions are passed to m_Model, and Mirror copies the model's view back into the
 * widgets. m_Filling is nonzero while widgets are being written, and the handlers test it so that
 * a refill is not taken for an edit. The constructor builds widgets and hooks without data;
 * Form_Load must then succeed before the dialog is shown. Edits to a key end in KeyEdited or
 * MarkChanged, and Save and AfterApply finish the job.
 */
#include "settings/rm/frmRMSW.h"

#include "ui/common/NameLabel.h"

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbOptionArray.h"
#include "platform/qt/VbTextBox.h"
#include "shell/CommandRegistry.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"

namespace {

constexpr int16_t kKeyGridId = 4;  // g_DlgId of the key grid, the form id of message 4/0

// The caption setters take a typCtlArray, while the members are fixed arrays of different widget
// types, so the pointers are converted one by one into a temporary array.
template <class A>
typCtlArray CtlArr(const A& a) {
    return typCtlArray(a.begin(), a.end());
}

// Where the visible emergency uses lie in their frame, each with its list below it (uses 3
// and 4 are never shown).
constexpr std::array<int32_t, kRmSwEmrUses> kEmrTop = {300, 1020, 1740, 0, 0, 2460, 3180};

}  // namespace

frmRMSW::frmRMSW(QWidget* parent) : SettingDialog(parent) {
    setObjectName("frmRMSW");
    PlaceCentredTwips(11760, 7245);
    m_LblRMSW = gfn_PlaceTwips(new QLabel(this), 120, 150, 900, 240);
    m_LblKZName = gfn_PlaceTwips(new QLabel(this), 1080, 150, 3600, 240);
    m_LblKZName->setObjectName("lblKZName");
    BuildKeyFrame();
    BuildOptions();
    BuildFrames();
    PlaceButtons(6600, 7605, 8925, 10245);
}

frmRMSW::~frmRMSW() = default;

// Builds the grid first, then m_List over its model, then the editor that works on m_List and the
// two text boxes. Both boxes start hidden. The editor is also handed m_EditState, which Form_Load
// and AfterApply set around their work.
void frmRMSW::BuildKeyFrame() {
    m_FraRMSW = gfn_PlaceTwips(new QGroupBox(this), 120, 450, 4785, 6000);
    m_MsgRMSW = new PopupGrid(kKeyGridId, m_FraRMSW, 2, 3);
    m_MsgRMSW->setObjectName("msgRMSW");
    m_MsgRMSW->Model().Move(120, 240, 4545, 600);
    m_TxtBase = new VbTextBox(m_FraRMSW);
    m_TxtSWName = new VbTextBox(m_FraRMSW);
    m_TxtSWName->setObjectName("txtSWName");
    m_TxtBase->hide();
    m_TxtSWName->hide();
    m_List = std::make_unique<clsListGrid>(m_MsgRMSW->Model(), m_Model.Chg());
    clsNameEditor::typHooks hooks;
    hooks.Rename = [this](const std::string& name) { m_Model.SetKeyName(name); };
    hooks.EnableApply = [this] { MarkChanged(); };
    hooks.TakeDefault = [this] { TakeDefault(); };
    hooks.RestoreDefault = [this] { RestoreDefault(); };
    hooks.FocusGrid = [this] { m_MsgRMSW->setFocus(); };
    m_Editor =
        std::make_unique<clsNameEditor>(*m_List, *m_TxtSWName, *m_TxtBase, m_EditState, hooks);
    // Has to follow the making of list and editor: WireKeyGrid picks up the grid's present
    // MouseDown and SelChange handlers and calls them without testing for an empty one.
    WireKeyGrid();
}

// Joins copy and paste on the key grid to the model. Record, Flag and Refuse take a zero-based key
// index, Rewrite a one-based grid row, so grid row 3 is key index 2.
void frmRMSW::WireKeyGrid() {
    clsGridPopup<typRmSw>::typHooks hooks;
    hooks.Record = [this](int16_t k) -> typRmSw& { return m_Model.KeyRecord(k); };
    hooks.Reset = [](typRmSw& key) { clsRmSwModel::ResetKey(key); };
    // Takes the four fields that say which key this is from keys, so that key does not go on with
    // the numbers of another place on the unit.
    hooks.KeepKeys = [](typRmSw& key, const typRmSw& keys) {
        key.KZId = keys.KZId;
        key.KZSlotNo = keys.KZSlotNo;
        key.RMNo = keys.RMNo;
        key.SWNo = keys.SWNo;
    };
    // The model adjusts the key first, because RewriteRow reads the name and function back from
    // it; Mirror then brings the options and lists into line.
    hooks.Rewrite = [this](int32_t row, const typRmSw&) {
        m_Model.AfterClipboard(static_cast<int16_t>(row - 1));
        RewriteRow(row);
        m_MsgCheck[0]->Model().SetTopRow(1);
        Mirror();
    };
    hooks.Flag = [this](int16_t k) -> int16_t& { return m_Model.Flag(k); };
    hooks.EnableApply = [this] { MarkChanged(); };
    // Returns true to stop the action, after telling the user. Just a paste on the first key (k =
    // 0) can be refused, and then when the copied function is not allowed there; for k = 1 the
    // test ends before the clipboard is looked at. m_Popup is read when the hook runs, so the hook
    // may be written before m_Popup is set.
    hooks.Refuse = [this](int16_t action, int16_t k) {
        if (action != kGridPaste || k != 0 ||
            clsRmSwModel::PastableOnKey1(m_Popup->ClipRecord().Function)) {
            return false;
        }
        gfn_DspMsg(kKeyGridId, 0, kTrue, "", "", "");
        return true;
    };
    m_Popup = std::make_unique<clsGridPopup<typRmSw>>(*m_MsgRMSW, *this, hooks);
    auto& ev = m_MsgRMSW->Model().Events;
    const auto editorDown = ev.MouseDown;
    // The earlier handler runs first and the popup after it; assigning without the saved copy
    // would cut the earlier handler off.
    ev.MouseDown = [this, editorDown](int16_t b, int16_t s, float x, float y) {
        editorDown(b, s, x, y);
        m_Popup->OnMouseDown(b, y);
    };
    const auto editorSel = ev.SelChange;
    // Chained like MouseDown, so the options and frames on the right follow when the selected row
    // changes, by keyboard as well as by mouse.
    ev.SelChange = [this, editorSel] {
        editorSel();
        msgRMSW_Click();
    };
    ev.Click = [this] { msgRMSW_Click(); };
}

// The option index i is also the index of the settings frame in m_FraAbility and the function
// index used by the model, so the three orders must stay the same.
void frmRMSW::BuildOptions() {
    m_FraAbilitySel = gfn_PlaceTwips(new QGroupBox(this), 5025, 450, 2700, 6000);
    for (int i = 0; i < kRmSwOptions; ++i) {
        auto* opt =
            gfn_PlaceTwips(new QRadioButton(m_FraAbilitySel), 150, 270 + 285 * i, 2475, 255);
        opt->setObjectName(QString("optAbility%1").arg(i));
        m_OptAbility[static_cast<size_t>(i)] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] {
            if (m_Filling != 0) {
                return;
            }
            // When the model turns the choice down, nothing is marked as changed, but Mirror still
            // runs: Qt has already checked the clicked button, and Mirror moves the check back to
            // the function the model holds.
            if (m_Model.ChooseAbility(static_cast<int16_t>(i))) {
                RewriteRow(m_Model.Row());
                KeyEdited(true);
                // The check grids lie in the zone select frame alone, so their marks need
                // redrawing here just when that function is chosen.
                if (i == kRmSwOptZoneSelect) {
                    ShowChecks();
                }
            }
            Mirror();
        });
    }
    gfn_OptionGroup(m_OptAbility, this);
}

// Makes the list box with number combo, files it under that number in m_Cmb and returns it. The
// position picked goes to the model as it is, which works because sb_InitControl fills the box
// from the model's own items in the same order. A pick the model does not accept leaves Apply
// untouched.
VbComboBox* frmRMSW::AddCombo(QWidget* parent, int16_t combo, int32_t left, int32_t top,
                              int32_t width) {
    auto* c = gfn_PlaceTwips(new VbComboBox(parent), left, top, width, 300);
    c->setObjectName(QString("cmb%1").arg(combo));
    m_Cmb[static_cast<size_t>(combo)] = c;
    c->Click = [this, c, combo] {
        if (m_Filling == 0 && m_Model.Pick(combo, static_cast<int16_t>(c->ListIndex()))) {
            KeyEdited(false);
        }
    };
    return c;
}

// All settings frames share one place and start hidden; Mirror shows at most one of them. Frames
// without an entry here or a builder below stay empty.
void frmRMSW::BuildFrames() {
    for (int i = 0; i < kRmSwOptions; ++i) {
        auto* fra = gfn_PlaceTwips(new QGroupBox(this), 7845, 450, 3795, 6000);
        fra->setObjectName(QString("fraAbility%1").arg(i));
        fra->setVisible(false);
        m_FraAbility[static_cast<size_t>(i)] = fra;
    }
    // Pairs of frame index and list number, for the functions whose setting is a single list.
    const std::array<std::pair<int, int16_t>, 8> lists = {{{1, kCmbBasePtn},
                                                           {2, kCmbCoutPtn},
                                                           {3, kCmbVoiceZone},
                                                           {4, kCmbVUpPtn},
                                                           {5, kCmbVDownPtn},
                                                           {6, kCmbSvrcPF},
                                                           {13, kCmbEV},
                                                           {18, kCmbTimeOutPass}}};
    for (const auto& [frame, combo] : lists) {
        AddCombo(m_FraAbility[static_cast<size_t>(frame)], combo, 240, 360, 3200);
    }
    BuildEmergencyFrame(m_FraAbility[kRmSwOptEmergency]);
    BuildZoneFrame(m_FraAbility[kRmSwOptZoneSelect]);
    BuildTalkFrame(m_FraAbility[12]);
    for (int i = 0; i < 4; ++i) {
        auto* opt =
            gfn_PlaceTwips(new QRadioButton(m_FraAbility[14]), 240, 360 + 300 * i, 1800, 255);
        m_OptChime[static_cast<size_t>(i)] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] {
            if (m_Filling == 0) {
                m_Model.ChooseChime(static_cast<int16_t>(i));
                KeyEdited(false);
            }
        });
    }
    gfn_OptionGroup(m_OptChime, this);
}

// Puts each list 330 twips below its option: use 1 lies at 1020, its list at 1350. Mirror and the
// model index the uses 0 to 6, so the two hidden ones keep their places in the array.
void frmRMSW::BuildEmergencyFrame(QGroupBox* fra) {
    for (int i = 0; i < kRmSwEmrUses; ++i) {
        auto* opt =
            gfn_PlaceTwips(new QRadioButton(fra), 120, kEmrTop[static_cast<size_t>(i)], 3500, 300);
        opt->setObjectName(QString("optEmr%1").arg(i));
        m_OptEmr[static_cast<size_t>(i)] = opt;
        // The false-alarm and recovery EV uses are kept in stored keys but never offered.
        opt->setVisible(i != 3 && i != 4);
        connect(opt, &QRadioButton::clicked, this, [this, i] {
            if (m_Filling != 0) {
                return;
            }
            // As with the functions, Mirror follows even a refused choice, to put the check back
            // where the model has it.
            if (m_Model.ChooseEmr(static_cast<int16_t>(i))) {
                KeyEdited(false);
            }
            Mirror();
        });
        // The last use, 6, has no list, so kRmSwEmrCombos is read for 0 to 5.
        if (i < 6) {
            VbComboBox* c = AddCombo(fra, kRmSwEmrCombos[static_cast<size_t>(i)], 360,
                                     kEmrTop[static_cast<size_t>(i)] + 330, 3300);
            c->setVisible(i != 3 && i != 4);
        }
    }
    gfn_OptionGroup(m_OptEmr, this);
}

// Fills four boxes: 0 the lock options, 1 the time-out list, 2 and 3 the chimes. The two chime
// boxes are alike and are built by one loop, where side 0 goes into box 2 and side 1 into box 3.
void frmRMSW::BuildTalkFrame(QGroupBox* fra) {
    m_FraTalk[0] = gfn_PlaceTwips(new QGroupBox(fra), 120, 240, 3435, 600);
    m_FraTalk[1] = gfn_PlaceTwips(new QGroupBox(fra), 120, 900, 3435, 660);
    m_FraTalk[2] = gfn_PlaceTwips(new QGroupBox(fra), 120, 1620, 3435, 1740);
    m_FraTalk[3] = gfn_PlaceTwips(new QGroupBox(fra), 120, 3420, 3435, 1740);
    for (int i = 0; i < 2; ++i) {
        auto* opt = gfn_PlaceTwips(new QRadioButton(m_FraTalk[0]), 240 + 1560 * i, 270, 1400, 255);
        opt->setObjectName(QString("optLockPTT%1").arg(i));
        m_OptLockPTT[static_cast<size_t>(i)] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] {
            if (m_Filling == 0) {
                m_Model.ChooseLockPTT(static_cast<int16_t>(i));
                KeyEdited(false);
                // Unlike the chime choices below, a lock choice is followed by Mirror, so that
                // whatever it changes in the view reaches the other widgets.
                Mirror();
            }
        });
    }
    gfn_OptionGroup(m_OptLockPTT, this);
    AddCombo(m_FraTalk[1], kCmbTimeOut, 240, 270, 2900);
    for (int side = 0; side < 2; ++side) {
        auto& opts = side == 0 ? m_OptOnChime : m_OptOffChime;
        for (int i = 0; i < 5; ++i) {
            auto* opt = gfn_PlaceTwips(new QRadioButton(m_FraTalk[static_cast<size_t>(2 + side)]),
                                       240, 270 + 285 * i, 2000, 255);
            opts[static_cast<size_t>(i)] = opt;
            connect(opt, &QRadioButton::clicked, this, [this, side, i] {
                if (m_Filling != 0) {
                    return;
                }
                if (side == 0) {
                    m_Model.ChooseOnChime(static_cast<int16_t>(i));
                } else {
                    m_Model.ChooseOffChime(static_cast<int16_t>(i));
                }
                KeyEdited(false);
            });
        }
        gfn_OptionGroup(opts, this);
    }
}

// Both pages lie on the same spot and Mirror shows the one whose tab is current. Page 0 holds
// check list 0 (zones), page 1 check list 1.
void frmRMSW::BuildZoneFrame(QGroupBox* fra) {
    m_TabZone = gfn_PlaceTwips(new QTabBar(fra), 120, 240, 3435, 330);
    m_TabZone->setObjectName("tabZone");
    m_TabZone->addTab(QString());
    m_TabZone->addTab(QString());
    for (int i = 0; i < 2; ++i) {
        m_PicZone[static_cast<size_t>(i)] = gfn_PlaceTwips(new QWidget(fra), 120, 600, 3435, 5300);
        BuildCheckGrid(i, m_PicZone[static_cast<size_t>(i)]);
    }
    connect(m_TabZone, &QTabBar::tabBarClicked, this, [this](int tab) {
        // Qt reports -1 for a click beside the tabs. The model counts tabs from 1, so tab 0
        // becomes SelectTab(1), and Mirror turns it back into index 0.
        if (m_Filling == 0 && tab >= 0) {
            m_Model.SelectTab(static_cast<int16_t>(tab + 1));
            Mirror();
        }
    });
}

void frmRMSW::BuildCheckGrid(int list, QWidget* pic) {
    auto* g = new FlexGrid(pic, 2, 4);
    g->setObjectName(list == 0 ? "msgZone" : "msgCout");
    g->Model().Move(0, 0, 3195, 600);
    m_MsgCheck[static_cast<size_t>(list)] = g;
    auto& ev = g->Model().Events;
    // The handlers below keep a reference to this element of m_Inv after the method has returned,
    // so it must stay in place as long as the grid can raise events.
    typInvRow& inv = m_Inv[static_cast<size_t>(list)];
    ev.DblClick = [this, list] { CheckToggle(list); };
    ev.KeyPress = [this, list](int32_t& key) {
        if (key == 32) {
            CheckToggle(list);
        }
    };
    ev.MouseDown = [g, &inv](int16_t button, int16_t, float, float) {
        if (button == 1) {
            gsb_CtrlInvRow(g->Model(), inv, 0, 0);
        }
    };
    ev.SelChange = [g, &inv] { gsb_CtrlInvRow(g->Model(), inv, 1, 0); };
    for (int i = 0; i < 2; ++i) {
        auto* b = gfn_PlaceTwips(new QPushButton(pic), i == 0 ? 120 : 1680, 4560, 1400, 375);
        b->setObjectName(QString(list == 0 ? "cmdZone%1" : "cmdCout%1").arg(i));
        m_CmdCheck[static_cast<size_t>(list)][static_cast<size_t>(i)] = b;
        // Button 0 checks the whole list, button 1 clears it.
        connect(b, &QPushButton::clicked, this, [this, list, i] { CheckAll(list, i == 0); });
    }
}

// Returns false when the model could not load; the widgets are then not filled and the dialog must
// not be shown. Edit state, change mark and hourglass are reset on both paths.
bool frmRMSW::Form_Load(const typRmSwRequest& request) {
    // Lasts until the return. Mirror opens a scope of its own inside this one, which is why the
    // handlers test m_Filling for nonzero.
    FillScope fill(m_Filling);
    m_EditState = kEditLoading;
    gfn_CaptionSelectRs("RMSW");
    gfn_CaptionSelectRsEN("RMSWEN");
    typRmSwTexts texts;
    // Must run before sb_InitControl, since RewriteRow takes the function names in the key grid
    // from the captions of the option buttons.
    sb_SetCaption();
    // The three list texts follow the key grid's captions and the buttons.
    auto text = [](std::size_t i) { return i < g_Caption.size() ? g_Caption[i] : std::string(); };
    // The indexes follow from sb_SetCaption: the texts used up before these three are 4 + 16 + 16
    // + 3 + 2 + 4 + 2 + 5 + 5 + 4 + 6 + 3 + 3 = 73. Adding or removing a caption there shifts
    // them. A text beyond the end of g_Caption becomes an empty string.
    texts.CapTimeOut = text(73);
    texts.CapResEv2 = text(74);
    texts.CapEmrPtn = text(75);
    const bool ok = m_Model.Load(request, texts) == 0;
    if (ok) {
        sb_InitControl();
        StartIn(m_MsgRMSW);
    }
    m_EditState = kEditIdle;
    // Comes after the filling, so the dialog opens with nothing to apply.
    ClearChanged();
    gsb_SetHourglass(false);  // the RM window showed the hourglass before opening the dialog
    return ok;
}

// The index i runs on through the caption table from call to call, so the order of the calls and
// their counts must match the order of the texts. A call moved or left out gives wrong captions to
// those after it.
void frmRMSW::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaptionEX(m_LblRMSW, i);
        gsb_SetCaptionEX(m_FraRMSW, i);
        gsb_SetCaptionEX(m_FraAbilitySel, i);
        gsb_SetCaption(CtlArr(m_FraAbility), i, 16);
        gsb_SetCaption(CtlArr(m_OptAbility), i, 16);
        gsb_SetFlexGridCaption(m_MsgCheck[0]->Model(), i, 3, kTrue);
        gsb_SetCaption(CtlArr(m_CmdCheck[0]), i, 2);
        gsb_SetCaption(CtlArr(m_FraTalk), i, 4);
        gsb_SetCaption(CtlArr(m_OptLockPTT), i, 2);
        gsb_SetCaption(CtlArr(m_OptOnChime), i, 5);
        gsb_SetCaption(CtlArr(m_OptOffChime), i, 5);
        gsb_SetCaption(CtlArr(m_OptChime), i, 4);
        gsb_SetCaption(CtlArr(m_OptEmr), i, 6);
        gsb_SetFlexGridCaption(m_MsgRMSW->Model(), i, 3, kTrue);
        gsb_SetCmdBtnCaption(*this, i, 3);
        // Steps from 73 to 76, where the tab captions start.
        i = static_cast<int16_t>(i + 3);  // the three list texts, taken by Form_Load
        gsb_SetTabStripCaption(*m_TabZone, i, 2);
        gsb_SetFlexGridCaption(m_MsgCheck[1]->Model(), i, 3, kTrue);
        gsb_SetCaption(CtlArr(m_CmdCheck[1]), i, 2);
        // The second text list has its own index and supplies the captions the first leaves out:
        // functions 16 to 18, where the first stops after 16 texts, and emergency use 6, where it
        // stops after 6.
        int16_t e = 0;
        gsb_SetCaptionEN(CtlArr(m_FraAbility), e, 19, 16);
        gsb_SetCaptionEN(CtlArr(m_OptAbility), e, 19, 16);
        ++e;  // a text the dialog does not use
        gsb_SetCaptionEN(CtlArr(m_OptEmr), e, 7, 6);
    });
}

// Needs a loaded model. The lists get their items before Mirror runs, because Mirror selects by
// position and needs the items to be there.
void frmRMSW::sb_InitControl() {
    const typRmSwWork& w = m_Model.Work();
    // Unit ids count from 1 and the table from 0, so unit 1 is entry 0; at() throws for an id
    // outside the table.
    gsb_SetNameLabel(*m_LblKZName, gfn_QText(g_KzUnitTbl.at(static_cast<size_t>(w.KzId - 1)).Name));
    for (int16_t c = 0; c < kRmSwCombos; ++c) {
        VbComboBox* combo = m_Cmb[static_cast<size_t>(c)];
        combo->clear();
        for (const auto& item : m_Model.View().Combo[static_cast<size_t>(c)].Items) {
            combo->addItem(gfn_QText(item));
        }
    }
    InitCheckGrid(0);
    InitCheckGrid(1);
    sb_InitFlexGrid();
    m_FraRMSW->setEnabled(m_Model.View().KeysEnabled);
    Mirror();
    ShowChecks();
}

// Lays out a row for each key and selects the model's current one. With no keys it stops after the
// layout, as there is no row to select and no flag to show.
void frmRMSW::sb_InitFlexGrid() {
    const typRmSwWork& w = m_Model.Work();
    FlexGridModel& g = m_MsgRMSW->Model();
    m_List->Layout(w.SwCnt, {350, 2000, 1900}, 1, 21);
    for (int32_t r = 1; r <= w.SwCnt; ++r) {
        RewriteRow(r);
    }
    m_List->Ready(w.SwCnt);
    if (w.SwCnt <= 0) {
        return;
    }
    const int32_t row = m_Model.Row();
    // A current row far down is brought into view with nine rows above it: for row 25 the top row
    // becomes 16. Up to row 20 the grid stays at the top.
    if (row > 20) {
        g.SetTopRow(row - 9);
    }
    gsb_ChgRowState(g, 0, m_Model.Flag(0));
    g.SelectRows(row, row);
    m_List->RepaintCurrent();
}

void frmRMSW::InitCheckGrid(int list) {
    const typRmSwWork& w = m_Model.Work();
    FlexGridModel& g = m_MsgCheck[static_cast<size_t>(list)]->Model();
    typInvRow& inv = m_Inv[static_cast<size_t>(list)];
    // The last column has width 0 and is not seen; ShowChecks passes its index, Cols() - 1, when
    // it sets the marks.
    const std::vector<int32_t> widths{350, 350, 2420, 0};
    const int16_t rows = m_Model.CheckRows(static_cast<int16_t>(list));
    if (list == kRmSwZones) {
        gsb_SetZoneFlexGrid(g, w.OutZone, rows, widths, 2, 15);
        gsb_InitZoneInvRow(inv, w.OutZone, rows);
        gsb_SetZoneInvRow(g, inv, rows, w.KzId);
    } else {
        gsb_SetCoutFlexGrid(g, w.Cout, rows, widths, 2, 15);
        gsb_InitCoutInvRow(inv, w.Cout, rows);
        gsb_SetCoutInvRow(g, inv, rows, w.KzId);
    }
}

std::string frmRMSW::AbiCaption(int16_t option) const {
    return m_OptAbility.at(static_cast<size_t>(option))->text().toStdString();
}

// Writes name and function of one key from the model into its grid row; row 1 is key 0. Rows
// outside 1 to SwCnt, such as the caption row, are ignored, so callers need not check.
void frmRMSW::RewriteRow(int32_t row) {
    const typRmSwWork& w = m_Model.Work();
    if (row < 1 || row > w.SwCnt) {
        return;
    }
    FlexGridModel& g = m_MsgRMSW->Model();
    const int16_t k = static_cast<int16_t>(row - 1);
    g.SetTextMatrix(row, 1, gfn_QText(w.RmSw[static_cast<size_t>(k)].Name));
    g.SetTextMatrix(row, 2, gfn_QText(AbiCaption(m_Model.AbiOptIdx(k))));
}

// Copies the view one way, from model to widgets, and changes nothing in the model, so it can be
// called after any action, accepted or refused.
void frmRMSW::Mirror() {
    FillScope fill(m_Filling);
    const typRmSwView& v = m_Model.View();
    for (int i = 0; i < kRmSwOptions; ++i) {
        m_OptAbility[static_cast<size_t>(i)]->setEnabled(v.AbiEnabled[static_cast<size_t>(i)]);
        // The frames of functions without settings are borderless and empty: nothing shows.
        const bool empty = i == 0 || i == 7 || i == 10 || i == 11 || (i >= 15 && i <= 17);
        // The frame of the current function shows if the keys can be edited and it has settings;
        // the others are hidden in the same pass, so two never show together.
        m_FraAbility[static_cast<size_t>(i)]->setVisible(i == v.AbiIdx && v.KeysEnabled && !empty);
    }
    // AbiIdx is used unchecked and must be a valid option index. The indexes below may be out of
    // range, and then no button of their group is touched.
    m_OptAbility[static_cast<size_t>(v.AbiIdx)]->setChecked(true);
    for (int i = 0; i < kRmSwEmrUses; ++i) {
        m_OptEmr[static_cast<size_t>(i)]->setEnabled(v.EmrEnabled[static_cast<size_t>(i)]);
    }
    if (v.EmrIdx >= 0) {
        m_OptEmr[static_cast<size_t>(v.EmrIdx)]->setChecked(true);
    }
    for (int16_t c = 0; c < kRmSwCombos; ++c) {
        const typRmSwCombo& combo = v.Combo[static_cast<size_t>(c)];
        m_Cmb[static_cast<size_t>(c)]->SetListIndex(combo.Index);
        m_Cmb[static_cast<size_t>(c)]->setEnabled(combo.Enabled);
    }
    // A value other than 1 shows as option 0.
    m_OptLockPTT[static_cast<size_t>(v.LockPTT == 1 ? 1 : 0)]->setChecked(true);
    if (v.OnChime >= 0 && v.OnChime < 5) {
        m_OptOnChime[static_cast<size_t>(v.OnChime)]->setChecked(true);
    }
    if (v.OffChime >= 0 && v.OffChime < 5) {
        m_OptOffChime[static_cast<size_t>(v.OffChime)]->setChecked(true);
    }
    if (v.Chime >= 0 && v.Chime < 4) {
        m_OptChime[static_cast<size_t>(v.Chime)]->setChecked(true);
    }
    m_TabZone->setCurrentIndex(v.ZoneTab - 1);
    for (int i = 0; i < 2; ++i) {
        m_PicZone[static_cast<size_t>(i)]->setVisible(v.ZoneTab == i + 1);
    }
    m_PicZone[0]->setEnabled(v.ZonePageEnabled);
    m_PicZone[1]->setEnabled(v.CoutPageEnabled);
}

// Redraws the marks of both check lists from the current key's record. Does nothing without a
// current key, and passes over a list that has no rows.
void frmRMSW::ShowChecks() {
    const int16_t k = m_Model.KeyIdx(m_Model.Row());
    if (k < 0) {
        return;
    }
    const typRmSwWork& w = m_Model.Work();
    const typRmSw& key = w.RmSw[static_cast<size_t>(k)];
    for (int list = 0; list < 2; ++list) {
        const int16_t rows = m_Model.CheckRows(static_cast<int16_t>(list));
        if (rows > 0) {
            FlexGridModel& g = m_MsgCheck[static_cast<size_t>(list)]->Model();
            if (list == kRmSwZones) {
                gsb_SetFlexGridChecked(g, key.Zone, g.Cols() - 1, rows, w.ZoneAdj);
            } else {
                gsb_SetFlexGridChecked(g, key.Cout, g.Cols() - 1, rows, w.CoutAdj);
            }
        }
    }
}

// Runs on a click and on a change of selection. The caption row and events raised during a refill
// are ignored. The model must move to the new key first, as Mirror and ShowChecks read the current
// key from it.
void frmRMSW::msgRMSW_Click() {
    FlexGridModel& g = m_MsgRMSW->Model();
    if (m_Filling != 0 || g.Row() < 1 || g.Row() > m_Model.Work().SwCnt) {
        return;
    }
    m_List->RepaintCurrent();
    m_Model.ShowKey(g.Row());
    Mirror();
    ShowChecks();
}

// Common end of an edit made outside the name box: repaints the key's row and marks the dialog as
// changed. The model must already hold the edit. With reselect the selection is spread from column
// 0 to the last, so the whole row is marked again.
void frmRMSW::KeyEdited(bool reselect) {
    FlexGridModel& g = m_MsgRMSW->Model();
    if (reselect) {
        g.SetCol(0);
        g.SetColSel(g.Cols() - 1);
    }
    m_List->RepaintCurrent();
    MarkChanged();
}

// CurRow 0 means that no row is marked in the list, so there is nothing to toggle. A row the model
// does not toggle leaves key and Apply as they were.
void frmRMSW::CheckToggle(int list) {
    FlexGridModel& g = m_MsgCheck[static_cast<size_t>(list)]->Model();
    if (m_Inv[static_cast<size_t>(list)].CurRow == 0 ||
        !m_Model.ToggleCheck(static_cast<int16_t>(list), g.Row())) {
        return;
    }
    ShowChecks();
    KeyEdited(true);
}

void frmRMSW::CheckAll(int list, bool on) {
    // Zero means the model changed nothing, so Apply is not enabled for it.
    if (m_Model.SetAllChecks(static_cast<int16_t>(list), on) == 0) {
        return;
    }
    ShowChecks();
    KeyEdited(true);
}

// Returns false when the model's save gives a nonzero result, and leaves the grid as it is. After
// a good save the rows are written again from the model, so they show what it now holds.
bool frmRMSW::Save() {
    if (m_Model.Save() != 0) {
        return false;
    }
    FillScope fill(m_Filling);
    // The row is read before the rewrite and set again after it, so the user stays on the same
    // key; the fill scope keeps msgRMSW_Click quiet meanwhile.
    const int32_t row = m_MsgRMSW->Model().Row();
    for (int32_t r = 1; r <= m_Model.Work().SwCnt; ++r) {
        RewriteRow(r);
    }
    m_MsgRMSW->Model().SetRow(row);
    return true;
}

// Focus goes to the grid, and so out of the name box, while the state says applying. The list does
// its own clean-up before the model clears its change flags, because m_List was built on those
// flags.
void frmRMSW::AfterApply() {
    m_EditState = kEditApplying;
    m_MsgRMSW->setFocus();
    m_List->AfterSave();
    m_Model.ClearChanges();
    m_EditState = kEditIdle;
}

// The dialog is a local of the command, so it is built anew for each call and gone when it closes.
// The parent pointer is kept in the command and must outlive its registration.
void gsb_RegisterRmSwCommands(QWidget* parent) {
    gfn_Commands().Register(kCmdShell, 0, kShellRmSw, [parent] {
        frmRMSW form(parent);
        if (form.Form_Load(typRmSwRequest::FromSelection())) {
            form.ShowModal();
        }
    });
}
