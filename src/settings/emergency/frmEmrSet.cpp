/*
 * Builds the widgets of the emergency dialog, captions them and fills them from the model when the
 * dialog opens. The constructor creates the three pages and wires their handlers; Form_Load then
 * sets the captions, loads the model and hands over to sb_InitControl, which arranges the pages by
 * the unit's EVOption and shows the first one. The load runs with m_Filling above 0, which makes
 * the tab and combo handlers return at once, so filling is not taken for user edits. The handlers,
 * and the redrawing they share with the fill, are in frmEmrSetPages.cpp.
 */
#include "settings/emergency/frmEmrSet.h"

#include <QFrame>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbOptionArray.h"
#include "platform/qt/VbTextBox.h"
#include "settings/SettingCommands.h"
#include "shell/ShellGlobals.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/GridPopup.h"
#include "ui/common/NameLabel.h"
#include "ui/common/PageTurn.h"

namespace {

// Widths in twips, 2690 together inside the 2775 wide list; column 1 takes the pattern names.
const std::vector<int32_t> kEmrListWidths{350, 2340};
// Shared by the three check grids. The last column has width 0 and so is out of sight, yet it is
// the one (Cols() - 1 = 3) named when the check marks are set.
const std::vector<int32_t> kEmrCheckWidths{350, 350, 2420, 0};

// A read-only box with the button-face background.
VbTextBox* LockedBox(QWidget* parent, const QString& name) {
    auto* box = new VbTextBox(parent);
    box->setObjectName(name);
    // Read-only rather than disabled, so the box can still take the focus; the tab order set in
    // the constructor and the Enter key of the phase names count on that.
    box->setReadOnly(true);
    box->setStyleSheet("background: palette(button);");
    return box;
}

}  // namespace

frmEmrSet::frmEmrSet(QWidget* parent) : SettingDialog(parent) {
    setObjectName("frmEmrSet");
    PlaceCentredTwips(11910, 7425);
    BuildHead();
    auto* body = gfn_PlaceTwips(new QFrame(this), 120, 960, 11580, 5880);
    body->setFrameShape(QFrame::StyledPanel);
    for (std::size_t p = 0; p < m_PicBase.size(); ++p) {
        // The three pages share one rectangle and start hidden. sb_InitControl shows the first one
        // and tabEmrSet_Click swaps them later.
        m_PicBase[p] = gfn_PlaceTwips(new QWidget(this), 240, 1020, 11340, 5760);
        m_PicBase[p]->setObjectName(QString("picBase%1").arg(p));
        m_PicBase[p]->hide();
    }
    BuildSequencePage(m_PicBase[0]);
    BuildPatternPage(m_PicBase[1]);
    BuildOutputsPage(m_PicBase[2]);
    PlaceButtons(6940, 7800, 9150, 10500);
    // Tab goes down the first phase's column (name, EV message, duration) and then down the
    // second's, as the columns read; the boxes were made row by row across both.
    SetTabOrder({m_TxtPhName[0], m_CmbEV[0], m_CmbTime, m_TxtPhName[1], m_CmbEV[1], m_TxtTimeP2});
}

// Members such as m_Editor are destroyed after this body but before the QWidget base deletes the
// child widgets, so the box's callbacks have to go here, while both still exist.
frmEmrSet::~frmEmrSet() {
    // The name box outlives its editor and loses the focus while the window goes.
    m_TxtName->GotFocus = nullptr;
    m_TxtName->LostFocus = nullptr;
    m_TxtName->Change = nullptr;
    m_TxtName->KeyDown = nullptr;
}

void frmEmrSet::BuildHead() {
    m_LblEmrSet = gfn_PlaceTwips(new QLabel(this), 240, 180, 840, 255);
    m_LblKZName = PlaceUnitName(1080, 180, 4560, 255);
    m_FraAfterFM = gfn_PlaceTwips(new QGroupBox(this), 5760, 0, 5940, 600);
    m_FraAfterFM->setObjectName("fraAfterFM");
    for (int16_t i = 0; i < 2; ++i) {
        auto* o = gfn_PlaceTwips(new QRadioButton(m_FraAfterFM), 120 + 2940 * i, 270, 2820, 255);
        o->setObjectName(QString("optAfterFM%1").arg(i));
        // clicked comes from the user and not from setChecked, so checking the stored option while
        // loading does not arrive here.
        connect(o, &QRadioButton::clicked, this, [this, i] { optAfterFM_Click(i); });
        m_OptAfterFM[At(i)] = o;
    }
    gfn_OptionGroup(m_OptAfterFM, this);
    m_TabEmrSet = gfn_PlaceTwips(new QTabBar(this), 120, 600, 11580, 375);
    m_TabEmrSet->setObjectName("tabEmrSet");
    m_TabEmrSet->setExpanding(false);
    for (int i = 0; i < 3; ++i) {
        m_TabEmrSet->addTab(QString());
    }
    // Connected after the tabs are added, because a QTabBar announces a current tab as soon as it
    // gets its first one, and the pages do not exist yet at that point.
    connect(m_TabEmrSet, &QTabBar::currentChanged, this, [this](int i) { tabEmrSet_Click(i); });
    new clsPageTurn(*this, *m_TabEmrSet, [this](int) { return FirstInput(); });
}

// Two panels side by side, 4200 twips apart, one for each of the first two phases. The labels and
// boxes of both are made in one pass, row by row.
void frmEmrSet::BuildSequencePage(QWidget* page) {
    m_FraSequence = gfn_PlaceTwips(new QGroupBox(page), 0, 0, 11340, 5760);
    m_FraSequence->setObjectName("fraSequence");
    QFont bold = font();
    bold.setBold(true);
    for (int16_t k = 0; k < 2; ++k) {
        auto* pic = gfn_PlaceTwips(new QWidget(m_FraSequence), 360 + 4200 * k, 600, 3480, 2640);
        pic->setObjectName(QString("picPhase%1").arg(k));
        m_PicPhase[At(k)] = pic;
        // The phase number, then a label above each of the name, EV and duration boxes.
        for (int16_t row = 0; row < 4; ++row) {
            // Gives 120, 480, 1140 and 1800. The boxes of the last three rows stand at 735, 1395
            // and 2055, each 255 below its label, so a change of one needs the other.
            const int32_t top = row == 0 ? 120 : 480 + 660 * (row - 1);
            // The index keeps three places per row, in caption order: phase 1 fills 0, 3, 6 and 9,
            // phase 2 fills 1, 4, 7 and 10, and 2, 5, 8 and 11 stay null for the third phase.
            m_LblSequence[At(k + 3 * row)] = gfn_PlaceTwips(new QLabel(pic), 120, top, 3240, 255);
        }
        m_LblSequence[At(k)]->setFont(bold);
        m_TxtPhName[At(k)] =
            gfn_PlaceTwips(LockedBox(pic, QString("txtPhName%1").arg(k)), 120, 735, 3240, 315);
        m_CmbEV[At(k)] = gfn_PlaceTwips(new VbComboBox(pic), 120, 1395, 3240, 315);
        m_CmbEV[At(k)]->setObjectName(QString("cmbEV%1").arg(k));
        m_CmbEV[At(k)]->Click = [this, k] { cmbEV_Click(k); };
        // Enter in the read-only name box goes on to the phase's EV list.
        VbTextBox* box = m_TxtPhName[At(k)];
        WireNameBox(*box);
        box->KeyDown = [this, k](int16_t& key, int16_t) {
            if (key == 13) {
                key = 0;
                m_CmbEV[At(k)]->setFocus();
            }
        };
    }
    m_LblArrow = gfn_PlaceTwips(new QLabel("->", m_FraSequence), 3900, 1800, 600, 255);
    m_LblArrow->setAlignment(Qt::AlignCenter);
    m_CmbTime = gfn_PlaceTwips(new VbComboBox(m_PicPhase[0]), 120, 2055, 3240, 315);
    m_CmbTime->setObjectName("cmbTime0");
    m_CmbTime->Click = [this] { cmbTime_Click(); };
    // Same place as the duration list of phase 1, but for reading only: the user picks just the
    // first duration, and this one shows what the model says.
    m_TxtTimeP2 = gfn_PlaceTwips(LockedBox(m_PicPhase[1], "txtTimeP2"), 120, 2055, 3240, 315);
}

// Builds both layouts of the page at once, the one with phase tabs and the one with block tabs.
// sb_SetControl decides later which widgets show and moves the frames to suit.
void frmEmrSet::BuildPatternPage(QWidget* page) {
    m_TabEmrPtn = gfn_PlaceTwips(new QTabBar(page), 0, 0, 6000, 345);
    m_TabEmrPtn->setObjectName("tabEmrPtn");
    m_TabEmrPtn->setExpanding(false);
    m_TabEmrPtn->addTab(QString());
    m_TabEmrPtn->addTab(QString());
    m_TabEmrPtn->hide();
    connect(m_TabEmrPtn, &QTabBar::currentChanged, this, [this](int i) { tabEmrPtn_Click(i); });
    m_FraEmrPtn[0] = gfn_PlaceTwips(new QGroupBox(page), 0, 0, 3015, 5760);
    m_FraEmrPtn[1] = gfn_PlaceTwips(new QGroupBox(page), 3120, 0, 8220, 5760);
    BuildPatternList(m_FraEmrPtn[0]);
    QGroupBox* set = m_FraEmrPtn[1];
    m_TabPhase = gfn_PlaceTwips(new QTabBar(set), 120, 240, 7980, 345);
    m_TabPhase->setObjectName("tabPhase");
    m_TabPhase->setExpanding(false);
    // This bar has no tabs yet; sb_ChgPhaseTab adds them under a FillScope, so the first one does
    // not set off tabPhase_Click.
    connect(m_TabPhase, &QTabBar::currentChanged, this, [this] { tabPhase_Click(); });
    m_PicEmrPtn = gfn_PlaceTwips(new QWidget(set), 120, 660, 7980, 375);
    m_LblEmrPtn[2] = gfn_PlaceTwips(new QLabel(m_PicEmrPtn), 0, 60, 1200, 255);
    m_TxtEVMsgName = gfn_PlaceTwips(LockedBox(m_PicEmrPtn, "txtEVMsgName"), 1260, 0, 2700, 315);
    for (int16_t b = 0; b < 2; ++b) {
        // Both lists lie on the spot of txtEVMsgName, one for each block tab. At most one of the
        // three may be visible at a time.
        auto* c = gfn_PlaceTwips(new VbComboBox(m_PicEmrPtn), 1260, 0, 2700, 315);
        c->setObjectName(QString("cmbEV2_%1").arg(b));
        c->Click = [this, b] { cmbEV2_Click(b); };
        c->hide();
        m_CmbEV2[At(b)] = c;
    }
    m_LblEmrPtn[3] = gfn_PlaceTwips(new QLabel(m_PicEmrPtn), 4140, 60, 1080, 255);
    m_TxtContTime = gfn_PlaceTwips(LockedBox(m_PicEmrPtn, "txtContTime"), 5280, 0, 2160, 315);
    BuildPanel(kPanelZone, set, 120, 1080, 3900, 4620);
    BuildPanel(kPanelCoutP, set, 4200, 1080, 3900, 4620);
}

// The order counts: the list grid needs the grid model, the editor needs the list grid, and the
// event wrappers below need the handlers that are already on the grid.
void frmEmrSet::BuildPatternList(QGroupBox* fra) {
    m_MsgEmrPtn = new PopupGrid(kDlgId, fra, 2, 2);
    m_MsgEmrPtn->setObjectName("msgEmrPtn");
    m_MsgEmrPtn->Model().Move(120, 300, 2775, 600);
    m_List = std::make_unique<clsListGrid>(m_MsgEmrPtn->Model(), m_Model.ChangeFlags());
    FlexGridModel& g = m_MsgEmrPtn->Model();
    typListEditor e = MakeListEditor(
        fra, "txtName", *m_List, m_EditState, m_MsgEmrPtn,
        [this](const std::string& name) { m_Model.SetName(CurIdx(), name); },
        [this] {
            // A name can be edited only for a record within the loaded count and in use; the other
            // rows are refused here.
            const int32_t idx = CurIdx();
            const typEmrSetWork& w = m_Model.Work();
            return idx >= 0 && idx < w.RecCnt[1] && w.EmrPtn[At(idx)].Use != 0;
        });
    m_TxtName = e.Edit;
    m_TxtBase = e.Frame;
    m_Editor = std::move(e.Editor);
    // The editor keeps the selection to one row and the name edit; the right side follows
    // the list's row, and the right button opens the grid popup.
    auto& ev = g.Events;
    // The previous handler is captured by value before it is replaced, and runs first. Assigning
    // without the capture would drop the editor's part.
    ev.SelChange = [this, editor = ev.SelChange] {
        editor();
        msgEmrPtn_Click();
    };
    ev.Click = [this] { msgEmrPtn_Click(); };
    ev.MouseDown = [this, editor = ev.MouseDown](int16_t button, int16_t shift, float x, float y) {
        editor(button, shift, x, y);
        if (button == 2) {
            List_MouseDown(y);
        }
    };
}

// Makes one check grid with its two buttons. The handlers hold c by reference, which is sound
// because it is an element of the m_Panel array and stays in place as long as the dialog.
void frmEmrSet::BuildPanel(int16_t panel, QWidget* parent, int32_t left, int32_t top, int32_t width,
                           int32_t height) {
    typCheckPanel& c = Panel(panel);
    static const std::array<const char*, 3> kFra{"fraZone", "fraCout", "picEmrSet"};
    static const std::array<const char*, 3> kGrid{"msgZone", "msgCoutP", "msgCout"};
    static const std::array<const char*, 3> kCmd{"cmdZone%1", "cmdCoutP%1", "cmdCout%1"};
    const bool framed = panel != kPanelCout;
    c.Fra = framed ? static_cast<QWidget*>(new QGroupBox(parent)) : new QWidget(parent);
    gfn_PlaceTwips(c.Fra, left, top, width, height);
    c.Fra->setObjectName(kFra[At(panel)]);
    c.Grid = new FlexGrid(c.Fra, 2, 4);
    c.Grid->setObjectName(kGrid[At(panel)]);
    // The outputs panel has no frame title but a label from 60 to 315 above its grid, so the grid
    // starts lower, at 360.
    const int32_t gridTop = framed ? 240 : 360;
    c.Grid->Model().Move(120, gridTop, 3435, 600);
    FlexGridModel& g = c.Grid->Model();
    auto& ev = g.Events;
    ev.MouseDown = [&g, &c](int16_t button, int16_t, float, float) {
        if (button == 1) {
            gsb_CtrlInvRow(g, c.Inv, 0, 0);
        }
    };
    ev.SelChange = [&g, &c] { gsb_CtrlInvRow(g, c.Inv, 1, 0); };
    ev.DblClick = [this, panel] { CheckToggle(panel); };
    // The space bar does the same as a double click; both end in CheckToggle, which refuses when
    // no current row is set in c.Inv.
    ev.KeyPress = [this, panel](int32_t& key) {
        if (key == 32) {
            CheckToggle(panel);
        }
    };
    for (int16_t i = 0; i < 2; ++i) {
        // The buttons hang from the bottom edge: 4185 in a panel 4620 high, 4965 in one 5400 high.
        // Button 0 selects all and button 1 clears all, which is how CheckAll reads the index.
        auto* b = gfn_PlaceTwips(new QPushButton(c.Fra), 120 + 1800 * i, height - 435, 1680, 375);
        b->setObjectName(QString(kCmd[At(panel)]).arg(i));
        connect(b, &QPushButton::clicked, this, [this, panel, i] { CheckAll(panel, i); });
        c.Cmd[At(i)] = b;
    }
}

void frmEmrSet::BuildOutputsPage(QWidget* page) {
    m_FraEmrOut = gfn_PlaceTwips(new QGroupBox(page), 0, 0, 11340, 5760);
    m_FraEmrOut->setObjectName("fraEmrOut");
    BuildPanel(kPanelCout, m_FraEmrOut, 120, 240, 11100, 5400);
    m_PicEmrSet = Panel(kPanelCout).Fra;
    m_LblEmrOut = gfn_PlaceTwips(new QLabel(m_PicEmrSet), 120, 60, 8000, 255);
}

// Captions come before the data, so the model has its texts when it loads and when the lists are
// filled. On a failed read the widgets are left unfilled, but the edit state and the hourglass are
// still put back.
bool frmEmrSet::Form_Load() {
    FillScope fill(m_Filling);
    m_EditState = kEditLoading;
    gfn_CaptionSelectRs("EmrSet");
    sb_SetCaption();
    const bool ok = m_Model.Load(g_CurKzId) == 0;
    if (ok) {
        sb_InitControl();
        // After sb_InitControl, because FirstInput chooses by m_ShownPage, which is set there.
        StartIn(FirstInput());
    }
    ClearChanged();
    m_EditState = kEditIdle;
    gsb_SetHourglass(false);  // the diagram showed the hourglass before opening the dialog
    return ok;
}

// Walks g_Caption with the one running index i, which the helpers advance by what they take. The
// order of the calls is therefore the order of the caption records: a call added, dropped or moved
// shifts every caption after it, unless gsb_SkipCaptions makes up the difference.
void frmEmrSet::sb_SetCaption() {
    typEmrSetTexts texts;
    gsb_Guard("sb_SetCaption", [&] {
        int16_t i = 0;
        // Reads the caption at i without moving on, hence the skip of one after each use. Past the
        // end of the list it gives an empty text.
        const auto text = [&i] {
            const auto at = static_cast<std::size_t>(i);
            return at < g_Caption.size() ? g_Caption[at] : std::string();
        };
        gsb_SetCaptionEX(this, i);
        gsb_SetCaptionEX(m_LblEmrSet, i);
        gsb_SetTabStripCaption(*m_TabEmrSet, i, 3);
        gsb_SetCaptionEX(m_FraSequence, i);
        // Phase 3 has no panel: its four labels are not built.
        for (QLabel* l : m_LblSequence) {
            if (l != nullptr) {
                gsb_SetCaptionEX(l, i);
            } else {
                gsb_SkipCaptions(i, 1);
            }
        }
        gsb_SetCaption(typCtlArray{m_FraEmrPtn[0], m_FraEmrPtn[1]}, i, 2);
        gsb_SetFlexGridCaption(m_MsgEmrPtn->Model(), i, 2, kTrue);
        gsb_SkipCaptions(i, 2);  // the phase number and name are never shown
        gsb_SetCaption(typCtlArray{m_LblEmrPtn[2], m_LblEmrPtn[3]}, i, 2);
        // A panel takes five captions: three for the grid's columns and two for its buttons. The
        // frame's own caption is taken before the call.
        const auto panel = [&i](typCheckPanel& c) {
            gsb_SetFlexGridCaption(c.Grid->Model(), i, 3, kTrue);
            gsb_SetCaption(typCtlArray{c.Cmd[0], c.Cmd[1]}, i, 2);
        };
        gsb_SetCaptionEX(Panel(kPanelZone).Fra, i);
        panel(Panel(kPanelZone));
        gsb_SetCaptionEX(m_FraEmrOut, i);
        gsb_SetCaptionEX(m_LblEmrOut, i);
        panel(Panel(kPanelCout));
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SkipCaptions(i, 3);  // the use options are never shown
        texts.TimeUnit = text();
        gsb_SkipCaptions(i, 1);
        texts.LastText = text();
        gsb_SkipCaptions(i, 1);
        texts.NoneText = text();
        gsb_SkipCaptions(i, 1);
        gsb_SetTabStripCaption(*m_TabEmrPtn, i, 2);
        // The pattern page's outputs come last among the panels in the caption list, far from the
        // zones they stand beside on screen.
        gsb_SetCaptionEX(Panel(kPanelCoutP).Fra, i);
        panel(Panel(kPanelCoutP));
        gsb_SetCaptionEX(m_FraAfterFM, i);
        gsb_SetCaption(typCtlArray{m_OptAfterFM[0], m_OptAfterFM[1]}, i, 2);
    });
    m_Model.SetTexts(texts);
}

// Expects m_Filling to be raised by Form_Load. The grids need their rows before marks can be set,
// so they are laid out first and the marks follow in ShowSequenceOutputs and msgEmrPtn_Click.
void frmEmrSet::sb_InitControl() {
    gsb_Guard("sb_InitControl", [&] {
        const typEmrSetWork& w = m_Model.Work();
        gsb_SetNameLabel(*m_LblKZName, gfn_QText(w.KzName));
        if (m_Model.HasSequence()) {
            // A stored value other than 1 checks the first option.
            m_OptAfterFM[w.Emr[0].AfterFM == 1 ? 1 : 0]->setChecked(true);
        }
        m_FraAfterFM->setEnabled(m_Model.HasSequence());
        sb_InitFlexGrid();
        sb_InitZoneFlexGrid();
        sb_InitCoutFlexGridEX();
        sb_InitCoutFlexGrid();
        const bool patterns = m_Model.HasPatterns();
        m_FraEmrPtn[0]->setEnabled(patterns);
        m_FraEmrPtn[1]->setEnabled(patterns);
        Panel(kPanelZone).Fra->setEnabled(patterns && w.RecCnt[3] > 0);
        Panel(kPanelCoutP).Fra->setEnabled(patterns && w.RecCnt[4] > 0);
        sb_SetControl();
        // Runs after the frames were enabled above, since without a sequence it disables them
        // again.
        if (w.EVOption <= 1) {
            InitSequencePage();
        }
        ShowSequenceOutputs();
        m_ShownPage = m_Model.FirstTab();
        // The tab handler stays quiet while loading, so the page belonging to the tab is made
        // visible by hand below. m_ShownPage counts from 1, the tab bar and m_PicBase from 0.
        m_TabEmrSet->setCurrentIndex(m_ShownPage - 1);
        for (int16_t p = 0; p < 3; ++p) {
            m_PicBase[At(p)]->setVisible(p == m_ShownPage - 1);
        }
        msgEmrPtn_Click();
        // msgEmrPtn_Click shows only the marks; the EV message and duration of the phase tab are
        // added here.
        if (w.EVOption <= 1) {
            sb_SetPhaseData();
        }
    });
}

void frmEmrSet::sb_InitFlexGrid() {
    m_List->Layout(kEmrBlock, kEmrListWidths, 1, 17);
    m_List->FormatNames(kEmrBlock);
    sb_DspPtnNameList();
    m_List->Ready(kEmrBlock);
    // Base 0 is the list of patterns 1-50, where the laid out grid is used as it is. With the
    // block tabs the base is 50 or more, and the list grid has to be told, so that its rows stand
    // for the same records as CurIdx.
    const int32_t base = m_Model.Work().PtnBase;
    if (base > 0) {
        m_List->ShowBlock(static_cast<int16_t>(base), 1, 1);
    }
}

// The pattern page's zone grid.
void frmEmrSet::sb_InitZoneFlexGrid() {
    InitCheckGrid(kPanelZone);
}

// The pattern page's output grid.
void frmEmrSet::sb_InitCoutFlexGridEX() {
    InitCheckGrid(kPanelCoutP);
}

// The outputs page's grid.
void frmEmrSet::sb_InitCoutFlexGrid() {
    InitCheckGrid(kPanelCout);
}

// The rows are written first, then the invalid rows are worked out into c.Inv, then applied to the
// grid. RecCnt[3] counts the zones and RecCnt[4] the outputs.
void frmEmrSet::InitCheckGrid(int16_t panel) {
    const typEmrSetWork& w = m_Model.Work();
    typCheckPanel& c = Panel(panel);
    FlexGridModel& g = c.Grid->Model();
    const int32_t visible = panel == kPanelCout ? 17 : 15;
    if (panel == kPanelZone) {
        gsb_SetZoneFlexGrid(g, w.OutZone, w.RecCnt[3], kEmrCheckWidths, 2, visible);
        gsb_InitZoneInvRow(c.Inv, w.OutZone, w.RecCnt[3]);
        gsb_SetZoneInvRow(g, c.Inv, w.RecCnt[3], w.KzId);
    } else {
        gsb_SetCoutFlexGrid(g, w.Cout, w.RecCnt[4], kEmrCheckWidths, 2, visible);
        gsb_InitCoutInvRow(c.Inv, w.Cout, w.RecCnt[4]);
        gsb_SetCoutInvRow(g, c.Inv, w.RecCnt[4], w.KzId);
    }
}

// The widgets are built for the phase tab layout, so with EVOption 0 or 1 only visibility is set.
// Above 1 the block tabs replace the phase tabs and the frames are moved.
void frmEmrSet::sb_SetControl() {
    const bool option3 = m_Model.Work().EVOption > 1;
    m_TabEmrPtn->setVisible(option3);
    m_TabPhase->setVisible(!option3);
    m_TxtEVMsgName->setVisible(!option3);
    m_LblEmrPtn[3]->setVisible(!option3);
    m_TxtContTime->setVisible(!option3);
    m_CmbEV2[0]->setVisible(option3);
    m_CmbEV2[1]->hide();
    if (!option3) {
        return;
    }
    // Down by 360 to clear the block tab bar, which is 345 high, and shorter by 360, so the bottom
    // edge stays at 5760.
    gfn_PlaceTwips(m_FraEmrPtn[0], 0, 360, 3015, 5400);
    gfn_PlaceTwips(m_FraEmrPtn[1], 3120, 360, 8220, 5400);
    // move takes pixels, at 15 twips each: 300 twips are 20 pixels. The row goes up by 360 into
    // the space of the hidden phase tabs, and the two panels follow by the same amount, from 1080
    // to 720.
    m_PicEmrPtn->move(120 / 15, 300 / 15);
    for (QWidget* f : {Panel(kPanelZone).Fra, Panel(kPanelCoutP).Fra}) {
        f->move(f->x(), 720 / 15);
    }
    for (int16_t b = 1; b <= 2; ++b) {
        // Entry 0 is only a start; msgEmrPtn_Click sets the entry of the current pattern.
        FillCombo(*m_CmbEV2[At(b - 1)], m_Model.PtnEvList(b).Texts(), 0);
    }
}

// Fills the sequence page for EVOption 0 and 1. Without a sequence, Emr[0] must not be read, so
// the frames are disabled and the method ends before the phase tabs are made.
void frmEmrSet::InitSequencePage() {
    const typEmrSetWork& w = m_Model.Work();
    if (!m_Model.HasSequence()) {
        m_FraSequence->setEnabled(false);
        m_FraEmrPtn[0]->setEnabled(false);
        m_FraEmrPtn[1]->setEnabled(false);
        m_FraEmrOut->setEnabled(false);
        m_TxtTimeP2->setText(gfn_QText(m_Model.DurationText(0)));
        return;
    }
    const typEmr& e = w.Emr[0];
    m_TxtPhName[0]->SetText(e.Phase1_Name);
    m_TxtPhName[1]->SetText(e.Phase2_Name);
    for (int16_t k = 0; k < 2; ++k) {
        FillCombo(*m_CmbEV[At(k)], m_Model.EvList(k).Texts(), m_Model.EvList(k).Index());
    }
    FillCombo(*m_CmbTime, m_Model.TimeTexts(), m_Model.TimeIndex(0));
    m_TxtTimeP2->setText(gfn_QText(m_Model.DurationText(0)));
    sb_SetPhaseEnabled();
    sb_ChgPhaseTab();
    m_TabPhase->setCurrentIndex(0);
}

// Replaces the entries under its own FillScope, so it is quiet whoever calls it. With five texts,
// index 4 selects the last one, while 5 or -1 selects none.
void frmEmrSet::FillCombo(VbComboBox& combo, const std::vector<std::string>& texts, int32_t index) {
    FillScope fill(m_Filling);
    combo.clear();
    for (const std::string& t : texts) {
        combo.addItem(gfn_QText(t));
    }
    // A stored value without an entry shows none and stays until the user picks one.
    combo.SetListIndex(index >= 0 && index < combo.count() ? index : -1);
}

// The edit state says applying for the length of the model's save and is then put back, whether
// the save stood or not. The model answers 0 for success.
bool frmEmrSet::Save() {
    const int16_t keep = m_EditState;
    m_EditState = kEditApplying;
    const bool stood = m_Model.Save() == 0;
    m_EditState = keep;
    return stood;
}

// Goes by m_ShownPage and not by the tab bar, which can already stand on a page that is about to
// be refused.
QWidget* frmEmrSet::FirstInput() const {
    switch (m_ShownPage) {
        case kEmrTabSequence:
            return m_CmbEV[0];  // the phase names above it are the unit's own
        case kEmrTabPatterns:
            return m_MsgEmrPtn;
        default:
            return m_Panel[At(kPanelCout)].Grid;
    }
}

// The change flags are indexed by pattern over all blocks, so the list's base is passed to match
// row 1 with its flag.
void frmEmrSet::AfterApply() {
    m_TabEmrSet->setFocus();
    // The model cleared the flags; the rows lose their changed look.
    gsb_ResetFlexGrid(m_MsgEmrPtn->Model(), m_Model.ChangeFlags(), m_List->Base());
    m_List->RepaintCurrent();
}

// The command keeps parent as a bare pointer and uses it on each run, so parent has to outlive the
// registration.
void gsb_RegisterEmrSetCommands(QWidget* parent) {
    gfn_Commands().Register(kCmdDialog, 0, frmEmrSet::kDlgId, [parent] {
        gsb_ShowSettingDialog<frmEmrSet>(parent, frmEmrSet::kDlgId);
    });
}
