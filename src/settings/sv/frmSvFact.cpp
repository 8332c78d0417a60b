/*
 * Edits the supervision patterns of one KZ unit: a list of patterns on the left, tabbed factor
 * grids and a control-output combo on the right. Moving in the list runs msgSavPF_Click, which
 * redraws the right side through sb_DspCtrl when the row's pattern differs from m_ShownIdx. A
 * toggled factor or a chosen output goes to clsSvFactModel first and, if accepted, on to the list
 * row through ShowEdited and to MarkChanged. m_CtrlState and m_Filling tell the handlers that
 * code, not the user, is moving a control. Form_Load must succeed before the dialog is shown.
 */
#include "settings/sv/frmSvFact.h"

#include <QFrame>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/master/MasterFonts.h"
#include "data/model/DialogContract.h"
#include "data/records/DiagramLists.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbOptionArray.h"
#include "platform/qt/VbTextBox.h"
#include "settings/sv/SvFormText.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"
#include "ui/common/ListGrid.h"
#include "ui/common/NameEditor.h"
#include "ui/common/NameLabel.h"
#include "ui/common/PageTurn.h"

namespace {

constexpr int16_t kStateLoading = kEditLoading;
constexpr int16_t kStateUse = 3;
// Held while sb_DspCtrl sets the combo from the model; cmbCout_Click returns in this state, so
// showing another pattern is not taken for an edit.
constexpr int16_t kStateCombo = 5;
constexpr int16_t kFactAlignLeft = 1;
constexpr int16_t kFactAlignCentre = 4;

// A caption set with fewer rows than expected gives empty text here instead of a read past its
// end.
std::string FactCaption(size_t row) {
    return row < g_Caption.size() ? g_Caption[row] : std::string();
}

// The tab strip's tab (from 0) and the page it shows: tab 0 owns page 0, tab k from 1 on
// page k + 1, so the connection page 1 belongs to no tab once the design's tab 2 is gone.
int PageOfTab(int tab) {
    // A tab strip without a current tab reports -1, which also falls on page 0. With five tabs
    // left, tabs 1 to 4 show pages 2 to 5.
    return tab <= 0 ? 0 : tab + 1;
}

}  // namespace

frmSvFact::frmSvFact(QWidget* parent)
    : SettingDialog(parent),
      m_LblKZName(gfn_PlaceTwips(new QLabel(this), 1080, 60, 7500, 195)),
      m_FraSavPF{gfn_PlaceTwips(new QGroupBox(this), 120, 360, 3015, 6460),
                 gfn_PlaceTwips(new QGroupBox(this), 3240, 360, 8460, 6460)},
      m_MsgSavPF(new PopupGrid(kDlgId, m_FraSavPF[0], 2, 2)),
      m_TxtBase(new VbTextBox(m_FraSavPF[0])),
      m_TxtName(new VbTextBox(m_FraSavPF[0])),
      m_FraUse(gfn_PlaceTwips(new QGroupBox(m_FraSavPF[0]), 120, 240, 2775, 735)),
      m_TabSavPF(gfn_PlaceTwips(new QTabBar(m_FraSavPF[1]), 240, 240, 7920, 330)),
      m_Pages(m_FraSavPF[1]),
      m_CmbCout(gfn_PlaceTwips(new VbComboBox(m_FraSavPF[1]), 3480, 6000, 1890, 300)) {
    setObjectName("frmSvFact");
    PlaceCentredTwips(11880, 7425);
    // The title of the unit name is plain and ends where the bold name begins, as in the
    // other setting dialogs.
    m_LblSavPF[0] = gfn_PlaceTwips(new QLabel(this), 240, 60, 840, 195);
    gsb_StyleKzName(*m_LblKZName);
    m_FraSavPF[0]->setObjectName("fraSavPF0");
    m_FraSavPF[1]->setObjectName("fraSavPF1");
    // The labels of the panels are numbered as the form has them.
    const std::array<std::pair<int, int16_t>, 11> panelLabels{{{1, kSvGridRM},
                                                               {2, kSvGridEV},
                                                               {3, kSvGridKZSF},
                                                               {4, kSvGridAmp},
                                                               {5, kSvGridSpeaker},
                                                               {6, kSvGridDS},
                                                               {8, kSvGridKZ},
                                                               {9, kSvGridSFBus},
                                                               {10, kSvGridSFSF},
                                                               {11, kSvGridExtFault},
                                                               {12, kSvGridCinFault}}};
    // These labels belong to m_Pages. Keeping them under the form's numbers lets sb_SetCaption
    // caption them as one run; slots 0 and 7 are filled by labels made here.
    for (const auto& [label, grid] : panelLabels) {
        m_LblSavPF[static_cast<size_t>(label)] = &m_Pages.PanelLabel(grid);
    }
    m_LblSavPF[7] = gfn_PlaceTwips(new QLabel(m_FraSavPF[1]), 240, 6030, 3120, 195);
    m_LblSavPF[7]->setAlignment(Qt::AlignCenter);

    m_MsgSavPF->setObjectName("msgSavPF");
    m_MsgSavPF->Model().Move(120, 1130, 2775, 540);
    for (VbTextBox* box : {m_TxtBase, m_TxtName}) {
        box->setFrame(false);
        box->setStyleSheet("background-color: rgb(255, 255, 128)");
        box->setVisible(false);
    }
    m_TxtName->setObjectName("txtName");
    WireNameBox(*m_TxtName);
    m_FraUse->setVisible(false);  // the option follows the shown pattern; nobody operates it
    for (int i = 0; i < 2; ++i) {
        m_OptUse[static_cast<size_t>(i)] =
            gfn_PlaceTwips(new QRadioButton(m_FraUse), 120 + 1300 * i, 300, 1200, 255);
    }
    gfn_OptionGroup(m_OptUse, this);
    // Six tabs exist while the captions are set, because both caption sets are laid out for six.
    // sb_InitControl takes the second one off afterwards.
    for (int i = 0; i < 6; ++i) {
        m_TabSavPF->addTab(QString());
    }
    // The tab strip's body, under the pages.
    auto* body = gfn_PlaceTwips(new QFrame(m_FraSavPF[1]), 240, 570, 7920, 5355);
    body->setFrameShape(QFrame::StyledPanel);
    // A widget made later is stacked above its siblings, so without this the body would cover the
    // pages built before it.
    body->lower();
    // Connected after the tabs are added, since the first addTab already changes the current tab
    // and would call the handler during construction.
    connect(m_TabSavPF, &QTabBar::currentChanged, this, [this](int) { tabSavPF_Click(); });
    new clsPageTurn(*this, *m_TabSavPF, [this](int tab) { return &m_Pages.Page(PageOfTab(tab)); });
    m_CmbCout->setObjectName("cmbCout");
    m_CmbCout->Click = [this] { cmbCout_Click(); };
    PlaceButtons(6940, 7800, 9150, 10500);

    for (int16_t g = 0; g < kSvGridCount; ++g) {
        FlexGridModel::typEvents& e = m_Pages.Grid(g).Model().Events;
        // g is captured by value: the handlers run long after the loop variable is gone.
        e.DblClick = [this, g] { ToggleFactor(g); };
        e.KeyPress = [this, g](int32_t& key) {
            if (key == ' ') {
                ToggleFactor(g);
            }
        };
    }

    // The list comes before the editor, which takes a reference to it, and it works on the model's
    // own change flags.
    m_List = std::make_unique<clsListGrid>(m_MsgSavPF->Model(), m_Model.ChgFlags());
    clsNameEditor::typHooks hooks;
    hooks.Rename = [this](const std::string& name) { m_Model.Rename(ShownIdx(), name); };
    hooks.EnableApply = [this] { MarkChanged(); };
    // With no pattern under the current row ShownIdx gives -1, and the answer is no rather than a
    // read before the first record.
    hooks.InUse = [this] {
        const int32_t idx = ShownIdx();
        return idx >= 0 && m_Model.Work().SavPFRec[static_cast<size_t>(idx)].Use == 1;
    };
    hooks.TakeDefault = [this] { TakeDefault(); };
    hooks.RestoreDefault = [this] { RestoreDefault(); };
    hooks.FocusGrid = [this] { m_MsgSavPF->setFocus(); };
    m_Editor = std::make_unique<clsNameEditor>(*m_List, *m_TxtName, *m_TxtBase, m_CtrlState, hooks,
                                               clsNameEditor::typAdjust{10, 20, 0, 30});
    FlexGridModel::typEvents& e = m_MsgSavPF->Model().Events;
    // The editor's handler is copied before it is replaced, so that the new one can call it first
    // and then redraw the pages. This has to follow the making of m_Editor, and assigning without
    // the copy would cut the name box off from moves in the list.
    const auto editorSelChange = e.SelChange;
    e.SelChange = [this, editorSelChange] {
        editorSelChange();
        msgSavPF_Click();
    };
    // One mouse click can raise both SelChange and Click. The second call finds the pattern
    // already shown and redraws nothing.
    e.Click = [this] { msgSavPF_Click(); };
    const auto editorMouseDown = e.MouseDown;
    // The editor sees the button first; the popup opens after it has dealt with the press.
    e.MouseDown = [this, editorMouseDown](int16_t button, int16_t shift, float x, float y) {
        editorMouseDown(button, shift, x, y);
        msgSavPF_MouseDown(button, y);
    };
}

// Out of line: the list and the name editor are complete types here only.
frmSvFact::~frmSvFact() = default;

bool frmSvFact::Form_Load() {
    // While this state holds, msgSavPF_Click and cmbCout_Click return at once, so filling the list
    // and the combo neither redraws pages nor marks a change. It is ended below on failure too, as
    // is the hourglass.
    m_CtrlState = kStateLoading;
    gfn_CaptionSelectRs("SavPFSet");
    gfn_CaptionSelectRsEN("SavPFSetEN");
    sb_SetCaption();
    const bool loaded = m_Model.Load(g_CurKzId) == 0;
    if (loaded) {
        sb_InitControl();
        StartIn(m_MsgSavPF);
    }
    gsb_SetHourglass(false);
    m_CtrlState = kEditIdle;
    return loaded;
}

void frmSvFact::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // i is the next row of the caption set and moves on with each call, so the order here is
        // the order of the rows. Adding or moving a call shifts the text of the controls after it.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaption(typCtlArray(m_LblSavPF.begin(), m_LblSavPF.begin() + 11), i, 11);
        gsb_SetTabStripCaption(*m_TabSavPF, i, 5);
        gsb_SetCaptionEX(m_FraSavPF[0], i);
        gsb_SetCaptionEX(m_FraSavPF[1], i);
        gsb_SetFlexGridCaption(m_MsgSavPF->Model(), i, 2, kTrue);
        // The grids stand in the order of their captions, which is not that of the label numbers
        // in the constructor.
        for (int16_t g : {kSvGridRM, kSvGridEV, kSvGridKZ, kSvGridSFBus, kSvGridKZSF, kSvGridSFSF,
                          kSvGridAmp, kSvGridDS}) {
            gsb_SetFlexGridCaption(m_Pages.Grid(g).Model(), i, 3, kTrue);
        }
        gsb_SetFlexGridCaptionEX(
            m_Pages.Grid(kSvGridSpeaker).Model(), i, 5,
            {kFactAlignLeft, kFactAlignLeft, kFactAlignCentre, kFactAlignCentre, kFactAlignCentre});
        // The calls above take 1 + 11 + 5 + 1 + 1 + 2 + 24 + 5 = 50 rows, the 24 being eight grids
        // of three columns. Rows 50 to 53 are skipped.
        i = 54;  // four texts of the speaker grid's unused columns
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetCaptionEX(m_FraUse, i);
        gsb_SetCaption(typCtlArray(m_OptUse.begin(), m_OptUse.end()), i, 2);
        // Three buttons, a frame and two options have moved i from 54 to 60, the row of the
        // combo's empty choice. The row texts follow in 61 to 66; sb_InitControl uses the first
        // and the last, but reading all six brings i to the next panel's caption.
        m_NoneText = FactCaption(static_cast<size_t>(i++));
        for (std::string& text : m_RowText) {
            text = FactCaption(static_cast<size_t>(i++));
        }
        gsb_SetCaptionEX(&m_Pages.PanelLabel(kSvGridSAmp), i);
        gsb_SetFlexGridCaption(m_Pages.Grid(kSvGridSAmp).Model(), i, 3, kTrue);
        gsb_SetCaptionEX(&m_Pages.PanelLabel(kSvGridSF), i);
        gsb_SetFlexGridCaption(m_Pages.Grid(kSvGridSF).Model(), i, 3, kTrue);

        // The second caption set, selected by gfn_CaptionSelectRsEN, is counted from its own row
        // 0.
        int16_t j = 0;
        gsb_SetCaptionEN(typCtlArray{m_LblSavPF[11], m_LblSavPF[12]}, j, 2, 0);
        gsb_SetTabStripCaptionEN(*m_TabSavPF, j, 6, 5);
        gsb_SetFlexGridCaptionEN(m_Pages.Grid(kSvGridExtFault).Model(), j, 3, kTrue);
        gsb_SetFlexGridCaptionEN(m_Pages.Grid(kSvGridCinFault).Model(), j, 3, kTrue);
    });
}

void frmSvFact::sb_InitControl() {
    const typSvFactWork& w = m_Model.Work();
    const std::string kzName = gfn_KzUnitName(w.EditKzId);
    gsb_SetNameLabel(*m_LblKZName, gfn_QText(kzName));
    sb_InitFlexGrid();
    const bool patterns = w.SavPFCnt > 0;
    // Without patterns there is nothing to edit, so both halves are disabled and m_ShownIdx stays
    // at -1.
    m_FraSavPF[0]->setEnabled(patterns);
    m_FraSavPF[1]->setEnabled(patterns);
    if (patterns) {
        m_OptUse[w.SavPFRec[0].Use == 1 ? 1 : 0]->setChecked(true);
    }
    // The model gets this name before the pages are built from it.
    m_Model.sb_SetDSName(m_RowText[5]);
    m_Pages.Build(m_Model, {m_RowText[0], kzName});
    m_ShownIdx = patterns ? 0 : -1;
    // Blocked so that removing a tab does not run tabSavPF_Click half way; ShowPage below sets the
    // page instead. A second Form_Load on the same form would remove a further tab, so a form is
    // loaded once.
    m_TabSavPF->blockSignals(true);
    m_TabSavPF->removeTab(1);
    m_TabSavPF->setCurrentIndex(0);
    m_TabSavPF->blockSignals(false);
    sb_SetCoutCombo();
    m_Pages.ShowPage(0);
    ClearChanged();
}

void frmSvFact::sb_InitFlexGrid() {
    const typSvFactWork& w = m_Model.Work();
    FlexGridModel& g = m_MsgSavPF->Model();
    m_List->Layout(w.SavPFCnt, {370, 2310}, 1, 17);
    gsb_Guard("sb_InitFlexGrid", [&] {
        const QString font = gfn_QText(gfn_GetFont(2));
        // Single fill keeps each setting to the current cell. Repeat is put back after the loop
        // for later changes to the list.
        g.SetFillStyle(FlexGridModel::kFillSingle);
        g.SetCol(1);
        for (int32_t r = 1; r <= w.SavPFCnt; ++r) {
            const typSavPF& rec = w.SavPFRec[static_cast<size_t>(r - 1)];
            g.SetRow(r);
            g.SetCellFontName(font);
            g.SetCellFontSize(9);
            g.SetCellAlignment(kFactAlignLeft);
            // A pattern not in use is listed with a blank name, whatever name its record holds.
            // Record r - 1 stands in row r, below the heading.
            g.SetText(rec.Use == 1 ? gfn_QText(rec.Name) : QString());
        }
        g.SetFillStyle(FlexGridModel::kFillRepeat);
    });
    m_List->Ready(w.SavPFCnt);
}

void frmSvFact::sb_SetCoutCombo() {
    const typSvFactWork& w = m_Model.Work();
    FillScope quiet(m_Filling);
    m_CmbCout->clear();
    // The empty choice takes position 0, so the outputs start at 1: CoutRec[0] is position 1.
    // CoutIdx is used as such a position unchanged.
    m_CmbCout->addItem(gfn_QText(m_NoneText));
    for (const typCOut& c : w.CoutRec) {
        m_CmbCout->addItem(gfn_QText(c.Name));
    }
    m_CmbCout->setEnabled(w.SavPFCnt > 0);
    if (w.SavPFCnt > 0) {
        // ShowPattern comes before CoutIdx is read, as the position belongs to the pattern shown.
        m_Model.ShowPattern(0);
        m_CmbCout->SetListIndex(w.CoutIdx);
    }
}

int32_t frmSvFact::ShownIdx() const {
    const int32_t row = m_MsgSavPF->Model().Row();
    // The heading row and rows beyond the last pattern give -1; row 3 gives pattern 2. Callers
    // test for a negative result before indexing.
    return row >= 1 && row <= m_Model.Work().SavPFCnt ? row - 1 : -1;
}

void frmSvFact::sb_DspCtrl(int32_t idx) {
    gsb_Guard("sb_DspCtrl", [&] {
        const typSvFactWork& w = m_Model.Work();
        if (idx < 0 || idx >= w.SavPFCnt) {
            return;
        }
        // The pages are drawn and m_ShownIdx is set before the combo and the use option follow,
        // each under its own state. The idle state at the end lets user edits through again.
        m_Pages.Draw(m_Model, idx);
        m_ShownIdx = idx;
        m_CtrlState = kStateCombo;
        m_Model.ShowPattern(idx);
        m_CmbCout->SetListIndex(w.CoutIdx);
        m_CtrlState = kStateUse;
        m_OptUse[w.SavPFRec[static_cast<size_t>(idx)].Use == 1 ? 1 : 0]->setChecked(true);
        m_CtrlState = kEditIdle;
    });
}

void frmSvFact::msgSavPF_Click() {
    if (m_CtrlState == kStateLoading) {
        return;
    }
    gsb_Guard("msgSavPF_Click", [&] {
        m_List->RepaintCurrent();
        // A click on the row already shown redraws nothing: hiding and showing the grids
        // would take the focus from a factor grid.
        if (ShownIdx() != m_ShownIdx) {
            sb_DspCtrl(ShownIdx());
        }
    });
}

void frmSvFact::msgSavPF_MouseDown(int16_t button, float y) {
    // Button 2 is the right one; with an empty list there is no record for an action to work on.
    if (button != 2 || m_Model.Work().SavPFCnt < 1) {
        return;
    }
    FlexGridModel& g = m_MsgSavPF->Model();
    RunSlotPopup(
        *m_MsgSavPF, y, m_List->Flag(g.Row()),
        [this, &g](int16_t action, int16_t idx, const typPopupState& saved) {
            // A refused action leaves the list and pages as they are. An accepted one calls
            // sb_DspCtrl directly, because the pattern number is unchanged and msgSavPF_Click
            // would skip the redraw.
            if (!m_Model.GridAction(action, idx, {saved.ClipFlag, saved.UndoFlag, saved.UndoRow})) {
                return false;
            }
            const typSavPF& rec = m_Model.Work().SavPFRec[static_cast<size_t>(idx)];
            g.SetTextMatrix(idx + 1, 1, rec.Use == 1 ? gfn_QText(rec.Name) : QString());
            sb_DspCtrl(idx);
            return true;
        });
}

void frmSvFact::cmbCout_Click() {
    if (m_Filling != 0 || m_CtrlState == kStateLoading || m_CtrlState == kStateCombo) {
        return;
    }
    const int32_t idx = ShownIdx();
    // A choice the model does not accept leaves the row unpainted and the dialog unchanged.
    if (idx >= 0 && m_Model.SetCout(idx, static_cast<int16_t>(m_CmbCout->ListIndex()))) {
        ShowEdited(idx);
        MarkChanged();
    }
}

void frmSvFact::tabSavPF_Click() {
    m_Pages.ShowPage(PageOfTab(m_TabSavPF->currentIndex()));
}

void frmSvFact::ToggleFactor(int16_t grid) {
    const int32_t idx = ShownIdx();
    if (idx < 0) {
        return;
    }
    FlexGridModel& g = m_Pages.Grid(grid).Model();
    const int32_t row = g.Row();
    const int32_t col = g.Col();
    // A negative mark means that the cell toggled nothing; 1 means the factor is now set, and
    // another value that it is cleared.
    const int16_t mark = m_Model.Toggle(idx, grid, row, col);
    if (mark < 0) {
        return;
    }
    m_Pages.MarkRow(grid, row, col, mark == 1);
    m_CtrlState = kStateUse;
    // A toggle can alter the pattern's Use, so the option and, through ShowEdited, the name cell
    // are taken from the record again.
    m_OptUse[m_Model.Work().SavPFRec[static_cast<size_t>(idx)].Use == 1 ? 1 : 0]->setChecked(true);
    m_CtrlState = kEditIdle;
    ShowEdited(idx);
    MarkChanged();
}

void frmSvFact::ShowEdited(int32_t idx) {
    // idx must be a valid pattern; both callers have checked it. Pattern 2 is row 3 of the list.
    FlexGridModel& g = m_MsgSavPF->Model();
    const typSavPF& rec = m_Model.Work().SavPFRec[static_cast<size_t>(idx)];
    g.SetTextMatrix(idx + 1, 1, rec.Use == 1 ? gfn_QText(rec.Name) : QString());
    gsb_SelectGridRow(g, idx + 1);
    gsb_ChgRowState(g, 1, m_Model.Work().SavPFChg[static_cast<size_t>(idx)]);
}

bool frmSvFact::Save() {
    m_CtrlState = kEditApplying;
    // The flags are copied before the model saves, so that AfterApply still knows which rows were
    // changed when it resets their look.
    m_AppliedFlags = m_Model.Work().SavPFChg;
    const bool saved = m_Model.Save() == 0;
    m_CtrlState = kEditIdle;
    return saved;
}

void frmSvFact::AfterApply() {
    // The state is held while the focus moves and the rows are reset, and returns to idle for the
    // next edit.
    m_CtrlState = kEditApplying;
    m_MsgSavPF->setFocus();
    gsb_ResetFlexGrid(m_MsgSavPF->Model(), m_AppliedFlags, 0);
    m_CtrlState = kEditIdle;
}

void gsb_ShowSvFact(QWidget* parent) {
    // Set before Form_Load, which can already report a failed read.
    g_DlgId = frmSvFact::kDlgId;  // the dialog number its database reports carry
    frmSvFact form(parent);
    if (!form.Form_Load()) {
        return;
    }
    form.ShowModal();
}
