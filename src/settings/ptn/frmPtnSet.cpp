/*
 * Builds and loads the window for a unit's patterns: five tabbed pages, each with a pattern list
 * and its settings. The constructor creates the widgets and wires their events to handlers that
 * work through m_Model, without reading any data. Form_Load must then run before the window is
 * shown; it sets captions, loads the model, fills lists and check grids and shows one pattern per
 * page. Afterwards a row change in a list leads to ShowPattern, which redraws that page from the
 * model. m_Filling and m_EditState are shared by these steps and tell user actions from the form's
 * own filling.
 */
#include "settings/ptn/frmPtnSet.h"

#include <QFrame>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/Topology.h"
#include "platform/IndexCast.h"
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
#include "ui/common/GridRows.h"
#include "ui/common/NameLabel.h"
#include "ui/common/PageTurn.h"

namespace {

constexpr int16_t kPtnDlgId = 25;
// The page's kind is added to this number, so kind 0 gets grid 11 and kind 4 gets grid 15.
constexpr int16_t kFirstGridId = 11;  // the five lists are grids 11 to 15
constexpr int16_t kNoneTextRow = 99;
const std::vector<int32_t> kListWidths{350, 2340};
// The fourth column has width 0 and takes no room on screen, which is why sb_SetCaption gives
// these grids three column captions and not four.
const std::vector<int32_t> kPtnCheckWidths{350, 350, 2420, 0};

}  // namespace

frmPtnSet::frmPtnSet(typPtnNoDiagram* /*diagram*/, QWidget* parent) : SettingDialog(parent) {
    setObjectName("frmPtnSet");
    PlaceCentredTwips(11880, 7425);
    m_LblPtnSet = gfn_PlaceTwips(new QLabel(this), 240, 60, 840, 180);
    m_LblKZName = PlaceUnitName(1080, 60, 4000, 180);
    auto* body = gfn_PlaceTwips(new QFrame(this), 120, 600, 11580, 6135);
    body->setFrameShape(QFrame::StyledPanel);
    m_Tab = gfn_PlaceTwips(new QTabBar(this), 120, 240, 11580, 375);
    m_Tab->setObjectName("tabPtnSet");
    m_Tab->setExpanding(false);
    for (int16_t k = 0; k < kPtnKinds; ++k) {
        m_Tab->addTab(QString());
        BuildPage(k);
    }
    // Connected only after the loop, because QTabBar reports a current tab as soon as the first
    // one is added, and tabPtnSet_Click reaches into every page's Pic, which would still be null
    // then.
    connect(m_Tab, &QTabBar::currentChanged, this, [this] { tabPtnSet_Click(); });
    new clsPageTurn(*this, *m_Tab,
                    [this](int tab) { return Page(static_cast<int16_t>(tab)).List; });
    PlaceButtons(6940, 7800, 9150, 10500);
}

// Members, m_Page and its editors among them, are destroyed after this body, and child widgets
// only later in QWidget's destructor, so the hooks have to be cut here.
frmPtnSet::~frmPtnSet() {
    for (int16_t k = 0; k < kPtnKinds; ++k) {
        // The boxes outlive their editors and lose the focus while the window goes.
        VbTextBox* box = m_Page[gfn_Index(k)].TxtName;
        box->GotFocus = nullptr;
        box->LostFocus = nullptr;
        box->Change = nullptr;
        box->KeyDown = nullptr;
    }
}

// Every page gets a list frame and a settings frame, and the kind decides what fills the second.
// Control output patterns have one check panel and no source list, volume patterns get their own
// side, and the others get a source list with a zone panel and a control output panel next to each
// other. Code elsewhere relies on this: a null Cmb means the page has no sources, and Panels[0] of
// the base page is its zone panel.
void frmPtnSet::BuildPage(int16_t kind) {
    typPage& p = m_Page[gfn_Index(kind)];
    p.Pic = gfn_PlaceTwips(new QWidget(this), 240, 750, 11410, kind == kPtnVol ? 5955 : 5985);
    // Page 0 starts visible to match the tab bar's first current tab; no tab handler is connected
    // yet that could do it.
    p.Pic->setVisible(kind == 0);
    p.Fra[0] = gfn_PlaceTwips(new QGroupBox(p.Pic), 0, 0, 3015, 5955);
    p.Fra[1] = gfn_PlaceTwips(new QGroupBox(p.Pic), 3120, 0, 8130, 5955);
    BuildList(kind);
    QGroupBox* set = p.Fra[1];
    p.Panels.reserve(2);
    if (kind == kPtnCout) {
        p.Panels.push_back(BuildPanel(kind, set, kListCout, 240, 570));
        return;
    }
    p.Lbl[0] = gfn_PlaceTwips(new QLabel(set), 240, 240, 1100, 255);
    if (kind == kPtnVol) {
        BuildVolumeSide();
        return;
    }
    p.Cmb = gfn_PlaceTwips(new VbComboBox(set), 1360, 210, 2370, 300);
    p.Cmb->setObjectName(QString("cmbSource%1").arg(kind));
    p.Cmb->Click = [this, kind] { Combo_Click(kind); };
    p.Panels.push_back(BuildPanel(kind, set, kListZone, 240, 570));
    p.Panels.push_back(BuildPanel(kind, set, kListCout, 4200, 570));
}

// The music panel and the amplifier panel are placed at the same spot, 240 by 570, and
// ShowVolumeSide shows one of them at a time. Option 0 stands for input and option 1 for output,
// the same values as InOut in the pattern's record.
void frmPtnSet::BuildVolumeSide() {
    typPage& p = m_Page[kPtnVol];
    QGroupBox* set = p.Fra[1];
    for (int i = 0; i < 2; ++i) {
        auto* opt = gfn_PlaceTwips(new QRadioButton(set), i == 0 ? 1440 : 2520, 210, 975, 255);
        opt->setObjectName(QString("optSetObj%1").arg(i));
        m_OptSetObj[gfn_Index(i)] = opt;
        // The clicked signal comes from the user and not from setChecked, so ShowVolumeSide can
        // set the option without starting an edit.
        connect(opt, &QRadioButton::clicked, this,
                [this, i] { optSetObj_Click(static_cast<int16_t>(i)); });
    }
    gfn_OptionGroup(m_OptSetObj, this);
    m_PicMusic = gfn_PlaceTwips(new QWidget(set), 240, 570, 3735, 5255);
    p.Lbl[1] = gfn_PlaceTwips(new QLabel(m_PicMusic), 120, 120, 3000, 180);
    p.Cmb = gfn_PlaceTwips(new VbComboBox(m_PicMusic), 120, 360, 3210, 300);
    p.Cmb->setObjectName("cmbMusicNameV");
    p.Cmb->Click = [this] { Combo_Click(kPtnVol); };
    p.Panels.push_back(BuildPanel(kPtnVol, set, kListAmp, 240, 570));
    m_PicAmp = p.Panels.back().Pic;
}

// The list's row 0 is the header and row r holds pattern r - 1, which is why the callbacks
// subtract one. MakeListEditor has to come before the event wiring below, since that wraps the
// handlers already in place.
void frmPtnSet::BuildList(int16_t kind) {
    typPage& p = m_Page[gfn_Index(kind)];
    QGroupBox* fra = p.Fra[0];
    p.List = new PopupGrid(static_cast<int16_t>(kFirstGridId + kind), fra, 2, 2);
    p.List->setObjectName(QString("msgPtnList%1").arg(kind));
    p.List->Model().Move(120, 910, 2775, 600);
    p.ListGrid = std::make_unique<clsListGrid>(p.List->Model(), m_Model.ChangeFlags(kind));
    FlexGridModel& g = p.List->Model();
    typListEditor e = MakeListEditor(
        fra, QString("txtName%1").arg(kind), *p.ListGrid, m_EditState, p.List,
        [this, kind, &g](const std::string& name) { m_Model.SetName(kind, g.Row() - 1, name); },
        [this, kind, &g] {
            // With 20 patterns, rows 1 to 20 pass. The row tests come first, so UseOf is not asked
            // for pattern -1 when the header is the current row.
            return g.Row() >= 1 && g.Row() <= m_Model.Count(kind) &&
                   m_Model.UseOf(kind, g.Row() - 1) != 0;
        });
    p.TxtName = e.Edit;
    p.TxtBase = e.Frame;
    p.Editor = std::move(e.Editor);
    // The editor keeps the selection to one row and the name edit; the page follows the
    // shown row, and the right button opens the list's grid popup.
    auto& ev = g.Events;
    // The capture copies the handler already installed before this assignment replaces it. Calling
    // that copy first lets the editor finish with the row before the page is redrawn; without it
    // the editor would no longer hear of row changes.
    ev.SelChange = [this, kind, editor = ev.SelChange] {
        editor();
        ShowPattern(kind);
    };
    ev.Click = [this, kind] { ShowPattern(kind); };
    ev.MouseDown = [this, kind, editor = ev.MouseDown](int16_t button, int16_t shift, float x,
                                                       float y) {
        editor(button, shift, x, y);
        if (button == 2) {
            List_MouseDown(kind, button, y);
        }
    };
}

// Creates one check panel and returns it by value; the caller must append it to the page's Panels
// before building the next one, because the handlers find their panel again by its position there.
frmPtnSet::typCheckPanel frmPtnSet::BuildPanel(int16_t kind, QWidget* parent, int16_t list,
                                               int32_t left, int32_t top) {
    typCheckPanel c;
    c.List = list;
    c.Pic = gfn_PlaceTwips(new QWidget(parent), left, top, 3735, 5280);
    c.Lbl = gfn_PlaceTwips(new QLabel(c.Pic), 120, 60, 3000, 180);
    c.Grid = new FlexGrid(c.Pic, 2, 4);
    c.Grid->setObjectName(QString("msgCheck%1_%2").arg(kind).arg(list));
    c.Grid->Model().Move(360, 300, 3195, 600);
    const bool readOnly = kind == kPtnBase && list == kListZone;
    // The size before appending is the position this panel will get: 0 for the zones of an
    // interrupt-free start, 1 for the control outputs built after them.
    const int panel = static_cast<int>(m_Page[gfn_Index(kind)].Panels.size());
    auto& ev = c.Grid->Model().Events;
    FlexGridModel& g = c.Grid->Model();
    ev.MouseDown = [this, list, &g](int16_t button, int16_t, float, float) {
        if (button == 1) {
            gsb_CtrlInvRow(g, InvOf(list), 0, 0);
        }
    };
    ev.SelChange = [this, list, &g] { gsb_CtrlInvRow(g, InvOf(list), 1, 0); };
    // The base page's zones are not ticked here, so this branch returns before the toggle handlers
    // and the button pair are made. Cmd stays null, and sb_SetCaption takes that as the sign to
    // caption the Edit button instead.
    if (readOnly) {
        // The model is told the clicked row, and cmdEdt_Click later passes the model's ZoneRowB on
        // to the matrix.
        ev.Click = [this, &g] { m_Model.SetZoneRowB(g.Row()); };
        m_CmdEdt = gfn_PlaceTwips(new QPushButton(c.Pic), 2325, 4780, 1215, 375);
        m_CmdEdt->setObjectName("cmdEdt");
        connect(m_CmdEdt, &QPushButton::clicked, this, [this] { cmdEdt_Click(); });
        return c;
    }
    // Captures the page and panel numbers, not the address of c, because c is a local that is
    // handed back and stored in Panels; a reference to it would dangle.
    auto toggle = [this, kind, panel] {
        CheckToggle(kind, m_Page[gfn_Index(kind)].Panels[gfn_Index(panel)]);
    };
    ev.DblClick = toggle;
    ev.KeyPress = [toggle](int32_t& key) {
        // Key 32 is the space bar, which does the same as a double click.
        if (key == 32) {
            toggle();
        }
    };
    for (int i = 0; i < 2; ++i) {
        auto* b = gfn_PlaceTwips(new QPushButton(c.Pic), i == 0 ? 975 : 2325, 4780, 1215, 375);
        c.Cmd[gfn_Index(i)] = b;
        // Button 0 selects all rows and button 1 clears them, as CheckAll tests for index 0.
        connect(b, &QPushButton::clicked, this, [this, kind, panel, i] {
            CheckAll(kind, m_Page[gfn_Index(kind)].Panels[gfn_Index(panel)],
                     static_cast<int16_t>(i));
        });
    }
    return c;
}

// The order matters: captions come before the text taken from g_Caption, the model is loaded
// before the grids are sized by its counts, and the row records are set up before sb_InitControl
// passes them to the grids. When the load fails it returns false with m_EditState still at
// kEditLoading.
bool frmPtnSet::Form_Load() {
    // The pattern button shows the hourglass while the dialog loads; it ends whatever the
    // load does.
    const clsDefaultPointerOnExit pointer;
    // Held until the function returns, so Combo_Click ignores whatever the filling sets off.
    FillScope fill(m_Filling);
    m_EditState = kEditLoading;
    gfn_CaptionSelectRs("PtnSet");
    sb_SetCaption();
    // A caption table of 99 rows or fewer has no entry 99, and the model then gets an empty text.
    m_Model.SetNoneText(gfn_Index(kNoneTextRow) < g_Caption.size()
                            ? g_Caption[gfn_Index(kNoneTextRow)]
                            : std::string());
    if (m_Model.Load(g_CurKzId) != 0) {
        return false;
    }
    const typPtnSetWork& w = m_Model.Work();
    gsb_InitZoneInvRow(m_ZoneInv, w.OutZone, w.Cnt[8]);
    gsb_InitCoutInvRow(m_CoutInv, w.Cout, w.Cnt[9]);
    gsb_InitAmpInvRow(m_AmpInv, w.Amp, w.Cnt[10]);
    sb_InitControl();
    // Has to follow sb_InitControl, which ends by turning to the first tab and would undo the
    // place chosen here.
    sb_ShowPlace();
    // Comes after all filling, so the dialog starts as unchanged.
    ClearChanged();
    m_EditState = kEditIdle;
    // The list of the page shown: the first, or the one of the place asked for.
    StartIn(Page(static_cast<int16_t>(m_Tab->currentIndex())).List);
    return true;
}

// Tries the tables in order and stops at the first whose key belongs to a pattern of this unit.
// When none fits, nothing is moved and the first page stays in front.
void frmPtnSet::sb_ShowPlace() {
    // The tables of the pages, each keyed by the unit and the pattern's number; a base
    // pattern's output zones are set from its page.
    static constexpr struct {
        const char* Table;
        int16_t Kind;
    } kPlaces[] = {{"outptn_tbl", kPtnCout},  {"intptn_tbl", kPtnInt},    {"evptn_tbl", kPtnEV},
                   {"baseptn_tbl", kPtnBase}, {"basezone_tbl", kPtnBase}, {"volptn_tbl", kPtnVol}};
    for (const auto& p : kPlaces) {
        const int32_t idx = m_Model.PatternIdx(p.Kind, g_DlgPlace.KeyAt(p.Table, 1));
        if (idx < 0 || idx >= m_Model.Count(p.Kind)) {
            continue;
        }
        FillScope fill(m_Filling);
        m_Tab->setCurrentIndex(p.Kind);
        typPage& page = m_Page[gfn_Index(p.Kind)];
        FlexGridModel& list = page.List->Model();
        // Pattern idx is on row idx + 1, which also becomes the top row unless the list cannot
        // scroll that far. With idx 9 and a MaxTopRow of 4, row 10 becomes current and row 4 is at
        // the top.
        page.ListGrid->ShowBlock(0, idx + 1, std::min(idx + 1, list.MaxTopRow()));
        ShowPattern(p.Kind);
        return;
    }
}

// One running index, i, goes through all the calls, so their order is the order of the rows in the
// caption table. Adding, dropping or moving a call shifts every caption after it.
void frmPtnSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaptionEX(m_LblPtnSet, i);
        gsb_SetTabStripCaption(*m_Tab, i, kPtnKinds);
        for (int16_t k = 0; k < kPtnKinds; ++k) {
            typPage& p = m_Page[gfn_Index(k)];
            gsb_SetCaption(typCtlArray{p.Fra[0], p.Fra[1]}, i, 2);
            gsb_SetFlexGridCaption(p.List->Model(), i, 2, kTrue);
            if (k == kPtnCout) {
                gsb_SetCaptionEX(p.Panels[0].Lbl, i);
            } else if (k == kPtnVol) {
                gsb_SetCaption(typCtlArray{p.Lbl[0], p.Lbl[1], p.Panels[0].Lbl}, i, 3);
                gsb_SetCaptionEX(m_OptSetObj[1], i);  // the output option comes first
                gsb_SetCaptionEX(m_OptSetObj[0], i);
            } else {
                gsb_SetCaption(typCtlArray{p.Lbl[0], p.Panels[0].Lbl, p.Panels[1].Lbl}, i, 3);
            }
            // Grid headers of all panels come first and the buttons of all panels second, so the
            // two loops cannot be merged without mixing up the captions.
            for (const typCheckPanel& c : p.Panels) {
                gsb_SetFlexGridCaption(c.Grid->Model(), i, 3, kTrue);
            }
            for (const typCheckPanel& c : p.Panels) {
                if (c.Cmd[0] != nullptr) {
                    gsb_SetCaption(typCtlArray{c.Cmd[0], c.Cmd[1]}, i, 2);
                } else {
                    gsb_SetCaptionEX(m_CmdEdt, i);
                }
            }
        }
        gsb_SetCmdBtnCaption(*this, i, 3);
    });
}

// Fills each page in the order its parts depend on each other: sources, list rows, check grids,
// and last ShowPattern, which needs all three.
void frmPtnSet::sb_InitControl() {
    gsb_Guard("sb_InitControl", [&] {
        const typPtnSetWork& w = m_Model.Work();
        // Unit numbers start at 1 and the table at 0, so unit 1 is read from entry 0; a number
        // outside the table leaves the label as it is.
        if (w.KzId >= 1 && gfn_Index(w.KzId) <= g_KzUnitTbl.size()) {
            gsb_SetNameLabel(*m_LblKZName, gfn_QText(g_KzUnitTbl[gfn_Index(w.KzId - 1)].Name));
        }
        for (int16_t k = 0; k < kPtnKinds; ++k) {
            typPage& p = m_Page[gfn_Index(k)];
            if (p.Cmb != nullptr) {
                FillCombo(k);
            }
            InitList(k);
            for (typCheckPanel& c : p.Panels) {
                InitCheckGrid(k, c);
            }
            // A page without patterns is greyed out as a whole, and the ShowPattern call below
            // returns without drawing anything.
            if (m_Model.Count(k) < 1) {
                p.Fra[0]->setEnabled(false);
                p.Fra[1]->setEnabled(false);
            }
            ShowPattern(k);
        }
        // Only unit 1 can give a volume pattern amplifiers as its target.
        m_OptSetObj[1]->setEnabled(w.KzId == 1);
        m_Tab->setCurrentIndex(0);
    });
}

void frmPtnSet::InitList(int16_t kind) {
    typPage& p = m_Page[gfn_Index(kind)];
    const int16_t n = m_Model.Count(kind);
    p.ListGrid->Layout(n, kListWidths, 1, 17);
    p.ListGrid->FormatNames(n);
    for (int32_t r = 1; r <= n; ++r) {
        RefreshName(kind, r);
    }
    p.ListGrid->Ready(n);
}

// Fills the grid by its list type and enables the panel only when there is both a pattern to edit
// and a row to tick. The base page's zone panel needs Cnt[4] above zero as well.
void frmPtnSet::InitCheckGrid(int16_t kind, typCheckPanel& c) {
    const typPtnSetWork& w = m_Model.Work();
    FlexGridModel& g = c.Grid->Model();
    int16_t rows = 0;
    if (c.List == kListZone) {
        rows = kind == kPtnBase ? sb_InitZoneFlexGridB(g) : sb_InitZoneFlexGrid(g);
    } else if (c.List == kListCout) {
        rows = sb_InitCoutFlexGrid(g);
    } else {
        rows = sb_InitAmpFlexGrid(g);
    }
    bool enabled = m_Model.Count(kind) >= 1 && rows > 0;
    if (kind == kPtnBase && c.List == kListZone) {
        enabled = enabled && w.Cnt[4] > 0;
        // Gives the model a row at once, so that the Edit button has one to pass on before the
        // user has clicked in the grid.
        m_Model.SetZoneRowB(g.Row());
    }
    c.Pic->setEnabled(enabled);
}

// The check grids of a page; each gives its row count.
int16_t frmPtnSet::sb_InitZoneFlexGrid(FlexGridModel& g) {
    const typPtnSetWork& w = m_Model.Work();
    gsb_SetZoneFlexGrid(g, w.OutZone, w.Cnt[8], kPtnCheckWidths, 2, 17);
    gsb_SetZoneInvRow(g, m_ZoneInv, w.Cnt[8], w.KzId);
    return w.Cnt[8];
}

// The base page's zones are set through the matrix: their marks stand on the button face.
int16_t frmPtnSet::sb_InitZoneFlexGridB(FlexGridModel& g) {
    const typPtnSetWork& w = m_Model.Work();
    gsb_SetZoneFlexGridEX(g, w.OutZone, w.Cnt[8], kPtnCheckWidths, 2, 17);
    gsb_SetZoneInvRow(g, m_ZoneInv, w.Cnt[8], w.KzId);
    return w.Cnt[8];
}

int16_t frmPtnSet::sb_InitCoutFlexGrid(FlexGridModel& g) {
    const typPtnSetWork& w = m_Model.Work();
    gsb_SetCoutFlexGrid(g, w.Cout, w.Cnt[9], kPtnCheckWidths, 2, 17);
    gsb_SetCoutInvRow(g, m_CoutInv, w.Cnt[9], w.KzId);
    return w.Cnt[9];
}

// Uses the plain check grid and writes the names itself: row 1 takes Amp[0], and so on. The row
// record goes through the zone function, but with m_AmpInv.
int16_t frmPtnSet::sb_InitAmpFlexGrid(FlexGridModel& g) {
    const typPtnSetWork& w = m_Model.Work();
    const int16_t rows = w.Cnt[10];
    gsb_SetCheckFlexGrid(g, rows, kPtnCheckWidths, 2, 17);
    for (int32_t r = 1; r <= rows; ++r) {
        g.SetTextMatrix(r, 2, gfn_QText(w.Amp[gfn_Index(r - 1)].Name));
    }
    // Without amplifiers there is no data row to make current.
    if (rows > 0) {
        g.SetRow(1);
        g.SetCol(0);
    }
    gsb_SetZoneInvRow(g, m_AmpInv, rows, w.KzId);
    return rows;
}

// The table is indexed by pattern kind. Its -1 is not reached, since control output patterns have
// no combo box and sb_InitControl skips pages whose Cmb is null.
void frmPtnSet::FillCombo(int16_t kind) {
    static constexpr std::array<int16_t, kPtnKinds> kSource{-1, kSrcInt, kSrcEv, kSrcBase, kSrcVol};
    VbComboBox& cmb = *m_Page[gfn_Index(kind)].Cmb;
    cmb.clear();
    for (const std::string& text : m_Model.Source(kSource[gfn_Index(kind)]).Texts()) {
        cmb.addItem(gfn_QText(text));
    }
    cmb.SetListIndex(0);
}

void frmPtnSet::tabPtnSet_Click() {
    for (int16_t k = 0; k < kPtnKinds; ++k) {
        m_Page[gfn_Index(k)].Pic->setVisible(m_Tab->currentIndex() == k);
    }
}

// Returns true only when the model reports 0. m_EditState stays at kEditApplying through the
// redraw as well, and goes back to its former value on success and failure alike.
bool frmPtnSet::Save() {
    const int16_t keep = m_EditState;
    m_EditState = kEditApplying;
    const bool stood = m_Model.Save() == 0;
    // The save empties patterns without a zone whether it stands or not; the rows show the
    // flags that are left.
    RefreshAll();
    m_EditState = keep;
    return stood;
}

void frmPtnSet::AfterApply() {
    m_Tab->setFocus();
}

// The command keeps the parent pointer, so that widget must still exist whenever the command runs.
void gsb_RegisterPtnSetCommands(QWidget* parent) {
    gfn_Commands().Register(kCmdDialog, 0, kPtnDlgId, [parent] {
        gsb_ShowSettingDialog<frmPtnSet, typPtnNoDiagram>(parent, kPtnDlgId);
    });
}
