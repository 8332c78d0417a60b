// The emergency dialog's pages at work: the page, block and phase tabs, showing the pattern
// of the list's row, and handing every edit (sequence lists, AfterFM, check grids, pattern
// messages, grid popup) to the model, after which the widgets are redrawn from it.
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/emergency/frmEmrSet.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/GridPopup.h"
#include "ui/common/NameLabel.h"

// Grid rows count from 1 and records from 0: row 3 with base 50 is index 52, the 53rd pattern. Row
// 0 with base 0 gives -1, so callers have to check the row or the index before using it.
int32_t frmEmrSet::CurIdx() const {
    return m_MsgEmrPtn->Model().Row() + m_Model.Work().PtnBase - 1;
}

// Counts from 1. With the block tabs a pattern is worked through its phase 1 maps, and the same
// answer serves while the phase bar has no tabs (currentIndex -1).
int16_t frmEmrSet::PhaseTab() const {
    if (m_Model.Work().EVOption > 1 || m_TabPhase->currentIndex() < 0) {
        return 1;
    }
    return static_cast<int16_t>(m_TabPhase->currentIndex() + 1);
}

void frmEmrSet::tabEmrSet_Click(int index) {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("tabEmrSet_Click", [&] {
        const auto tab = static_cast<int16_t>(index + 1);
        // The model is asked before anything on screen changes, so a refusal only has to put the
        // tab back.
        if (!m_Model.SelectTab(tab)) {
            // Refused with its message: the page shown stays, and so does its tab.
            FillScope fill(m_Filling);
            m_TabEmrSet->setCurrentIndex(m_ShownPage - 1);
            return;
        }
        m_ShownPage = tab;
        for (int16_t p = 0; p < 3; ++p) {
            m_PicBase[At(p)]->setVisible(p == index);
        }
        if (tab == kEmrTabPatterns) {
            sb_DspPtnNameList();  // the clean-up may have taken patterns out of use
            msgEmrPtn_Click();
        }
    });
}

// Moves the list to the other block. Going from tab 0 to tab 1 stores the place of block 1, sets
// base 100 and shows indexes 100 to 149, which are patterns 101-150.
void frmEmrSet::tabEmrPtn_Click(int index) {
    if (m_Filling > 0 || index < 0) {
        return;
    }
    gsb_Guard("tabEmrPtn_Click", [&] {
        FlexGridModel& g = m_MsgEmrPtn->Model();
        // The block left keeps its row and first visible row; the block shown gets its own.
        const auto left = At(1 - index);
        // Has to be read before ShowBlock, which gives the grid a new row and top row.
        m_TabRow[left] = g.Row();
        m_TabTopRow[left] = g.TopRow();
        const int32_t base = kEmrBlock * (index + 1);
        // Comes before the names are drawn, because sb_DspPtnNameList and CurIdx take the base
        // from the model.
        m_Model.SetPtnBase(base);
        m_FraEmrPtn[0]->hide();
        sb_DspPtnNameList();
        m_List->ShowBlock(static_cast<int16_t>(base), m_TabRow[At(index)], m_TabTopRow[At(index)]);
        m_FraEmrPtn[0]->show();
        m_CmbEV2[0]->setVisible(index == 0);
        m_CmbEV2[1]->setVisible(index == 1);
        msgEmrPtn_Click();
    });
}

void frmEmrSet::tabPhase_Click() {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("tabPhase_Click", [&] { sb_SetPhaseData(); });
}

// ShowChecks goes first: sb_SetZoneEnabled may blank the zone marks, and the other way round they
// would be drawn again.
void frmEmrSet::sb_SetPhaseData() {
    const int16_t tab = PhaseTab();
    m_TxtEVMsgName->SetText(m_Model.PhaseEvText(tab));
    m_TxtContTime->setText(gfn_QText(m_Model.PhaseTimeText(tab)));
    ShowChecks();
    sb_SetZoneEnabled();
}

// Makes the list's current row the model's current pattern and redraws the right side. Unlike the
// tab and combo handlers it does not test m_Filling, so the load can call it directly.
void frmEmrSet::msgEmrPtn_Click() {
    const FlexGridModel& g = m_MsgEmrPtn->Model();
    if (!m_Model.HasPatterns() || g.Row() < 1 || g.Row() > kEmrBlock) {
        return;
    }
    // Setting the message list's entry below must not come back through cmbEV2_Click as a choice
    // of the user.
    FillScope fill(m_Filling);
    const int32_t idx = CurIdx();
    m_Model.SetCurIdx(idx);
    m_List->RepaintCurrent();
    const typEmrSetWork& w = m_Model.Work();
    if (w.EVOption > 1) {
        // Base 50 gives block 1 and base 100 block 2; the lists are stored from 0, hence the minus
        // 1 below.
        const auto block = static_cast<int16_t>(w.PtnBase / kEmrBlock);
        m_Model.ShowPtnEv(idx);
        m_CmbEV2[At(block - 1)]->SetListIndex(m_Model.PtnEvList(block).Index());
    }
    ShowChecks();
    sb_SetZoneEnabled();
    if (m_EditState == kEditLeft) {
        m_EditState = kEditIdle;
    }
}

// Draws the zone and output marks of the current pattern for the current phase. An index outside
// the loaded patterns leaves the grids as they are.
void frmEmrSet::ShowChecks() {
    const typEmrSetWork& w = m_Model.Work();
    const int32_t idx = CurIdx();
    if (idx < 0 || idx >= w.RecCnt[1]) {
        return;
    }
    const typEmrPtn& p = w.EmrPtn[At(idx)];
    const int16_t tab = PhaseTab();
    const typZoneMap& zones = tab == 3 ? p.Phase3_Zone : (tab == 2 ? p.Phase2_Zone : p.Phase1_Zone);
    typCheckPanel& z = Panel(kPanelZone);
    if (w.RecCnt[3] > 0) {
        gsb_SetFlexGridChecked(z.Grid->Model(), zones, z.Grid->Model().Cols() - 1, w.RecCnt[3],
                               w.ZoneAdj);
    }
    // Phase 3 has no output map: the grid shows none and takes no input there.
    typCheckPanel& c = Panel(kPanelCoutP);
    const typCoutMap none{};
    // Binds to one of the maps without copying it. The empty map is a named local so that it lives
    // as long as this reference.
    const typCoutMap& outputs = tab == 3 ? none : (tab == 2 ? p.Phase2_Cout : p.Phase1_Cout);
    if (w.RecCnt[4] > 0) {
        gsb_SetFlexGridChecked(c.Grid->Model(), outputs, c.Grid->Model().Cols() - 1, w.RecCnt[4],
                               w.CoutAdj);
    }
    c.Fra->setEnabled(w.RecCnt[4] > 0 && tab != 3);
}

// The model answers 1, 0 or a negative number. 1 turns the two zone buttons on; 0 turns them off
// and blanks the marks; a negative answer turns them on with EVOption 1 and otherwise leaves them
// as they were.
void frmEmrSet::sb_SetZoneEnabled() {
    const int16_t state = m_Model.ZoneEnabled(CurIdx(), PhaseTab());
    // Phase 3 needs no EV message; with EVOption 0 nothing decides.
    const bool enabled = state == 1 || (state < 0 && m_Model.Work().EVOption == 1);
    if (state < 0 && !enabled) {
        return;
    }
    if (state == 0) {
        sb_ClrZoneMark();
    }
    typCheckPanel& z = Panel(kPanelZone);
    z.Cmd[0]->setEnabled(enabled);
    z.Cmd[1]->setEnabled(enabled);
}

// Every mark of the zone grid goes from the screen only; the map keeps its bits.
void frmEmrSet::sb_ClrZoneMark() {
    typCheckPanel& z = Panel(kPanelZone);
    const int16_t rows = m_Model.Work().RecCnt[3];
    if (rows > 0) {
        gsb_SetFlexGridChecked(z.Grid->Model(), typZoneMap{}, z.Grid->Model().Cols() - 1, rows,
                               m_Model.Work().ZoneAdj);
    }
}

// Emr[0] is read only when there is a sequence. Otherwise the panel is disabled and its marks are
// not touched.
void frmEmrSet::ShowSequenceOutputs() {
    const typEmrSetWork& w = m_Model.Work();
    typCheckPanel& c = Panel(kPanelCout);
    const bool enabled = m_Model.HasSequence() && w.RecCnt[4] > 0;
    c.Fra->setEnabled(enabled);
    if (enabled) {
        gsb_SetFlexGridChecked(c.Grid->Model(), w.Emr[0].Cout, c.Grid->Model().Cols() - 1,
                               w.RecCnt[4], w.CoutAdj);
    }
}

// Row 0 is the heading, so row 1 takes the name at the base itself: with base 100, row 1 shows
// index 100. The row count is checked too, in case the grid is shorter than a block.
void frmEmrSet::sb_DspPtnNameList() {
    FlexGridModel& g = m_MsgEmrPtn->Model();
    const int32_t base = m_Model.Work().PtnBase;
    for (int32_t r = 1; r <= kEmrBlock && r < g.Rows(); ++r) {
        g.SetTextMatrix(r, 1, gfn_QText(m_Model.RowName(base + r - 1)));
    }
}

// The reverse of CurIdx: with base 100, index 120 is row 21. An index of another block falls
// outside 1 to kEmrBlock and draws nothing.
void frmEmrSet::RefreshRow(int32_t idx) {
    const int32_t row = idx - m_Model.Work().PtnBase + 1;
    if (row >= 1 && row <= kEmrBlock) {
        m_MsgEmrPtn->Model().SetTextMatrix(row, 1, gfn_QText(m_Model.RowName(idx)));
    }
}

// The common end of an edit the model has accepted: the row's name, the marks and the list's
// current row are drawn again, and the dialog counts as changed.
void frmEmrSet::AfterPatternEdit() {
    RefreshRow(CurIdx());
    ShowChecks();
    FlexGridModel& g = m_MsgEmrPtn->Model();
    // Column 0 to the last one, so the selection covers the whole row again.
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
    m_List->RepaintCurrent();
    MarkChanged();
}

// The grid's row goes to the model as it is, counted from 1. The model answers 0 when the toggle
// was made; with another answer nothing is redrawn and the dialog is not marked as changed.
void frmEmrSet::CheckToggle(int16_t panel) {
    typCheckPanel& c = Panel(panel);
    if (m_Filling > 0 || c.Inv.CurRow == 0) {
        return;
    }
    gsb_Guard("CheckToggle", [&] {
        const int32_t row = c.Grid->Model().Row();
        if (panel == kPanelCout) {
            if (m_Model.ToggleSeqCout(row) == 0) {
                ShowSequenceOutputs();
                MarkChanged();
            }
            return;
        }
        const int16_t result = panel == kPanelZone
                                   ? m_Model.TogglePtnZone(CurIdx(), PhaseTab(), row)
                                   : m_Model.TogglePtnCout(CurIdx(), PhaseTab(), row);
        if (result == 0) {
            AfterPatternEdit();
        }
    });
}

// Button 0 sets all marks and button 1 clears them. Here the model returns how many changed, so 0
// means nothing to do, the opposite of the 0 in CheckToggle.
void frmEmrSet::CheckAll(int16_t panel, int16_t index) {
    gsb_Guard("CheckAll", [&] {
        const bool on = index == 0;
        if (panel == kPanelCout) {
            if (m_Model.SetAllSeqCout(on) > 0) {
                ShowSequenceOutputs();
                MarkChanged();
            }
            return;
        }
        const int16_t changed = panel == kPanelZone
                                    ? m_Model.SetAllPtnZones(CurIdx(), PhaseTab(), on)
                                    : m_Model.SetAllPtnCouts(CurIdx(), PhaseTab(), on);
        if (changed > 0) {
            AfterPatternEdit();
        }
    });
}

void frmEmrSet::cmbEV_Click(int16_t phase) {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("cmbEV_Click", [&] {
        if (!m_Model.PickEv(phase, m_CmbEV[At(phase)]->ListIndex())) {
            return;
        }
        // Patterns 1-50 follow the sequence's messages: names and flags of the whole list.
        FlexGridModel& g = m_MsgEmrPtn->Model();
        sb_DspPtnNameList();
        {
            FillScope fill(m_Filling);
            // Base, row and top row are the list's own, so it is redrawn without moving.
            m_List->ShowBlock(m_List->Base(), g.Row(), g.TopRow());
        }
        sb_SetPhaseData();
        MarkChanged();
    });
}

void frmEmrSet::cmbTime_Click() {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("cmbTime_Click", [&] {
        if (!m_Model.PickTime(0, m_CmbTime->ListIndex())) {
            return;
        }
        // Remembered now because sb_ChgPhaseTab can remove tabs, as the duration decides which
        // phases can be used. If tab 2 was current and two tabs remain, 2 < 2 fails and the bar
        // keeps the tab it moved to.
        const int tab = m_TabPhase->currentIndex();
        sb_SetPhaseEnabled();
        sb_ChgPhaseTab();
        if (tab < m_TabPhase->count()) {
            FillScope fill(m_Filling);
            m_TabPhase->setCurrentIndex(tab);
        }
        // tabPhase_Click was quiet during the changes above, so the phase's data is shown from
        // here.
        sb_SetPhaseData();
        MarkChanged();
    });
}

void frmEmrSet::sb_SetPhaseEnabled() {
    m_PicPhase[1]->setEnabled(m_Model.PhaseEnabled(1));
}

// Brings the number of tabs in line with the last usable phase, counted from 0: LastPhase 1 means
// two tabs. Tabs are added and removed only at the end, so a current tab that remains stays
// current. The FillScope is needed because adding the first tab or removing the current one
// signals a change.
void frmEmrSet::sb_ChgPhaseTab() {
    FillScope fill(m_Filling);
    const int want = m_Model.LastPhase() + 1;
    const typEmr* e = m_Model.HasSequence() ? &m_Model.Work().Emr[0] : nullptr;
    QStringList names;
    for (int n = 0; n < want; ++n) {
        std::string name;
        if (e != nullptr) {
            name = n == 0 ? e->Phase1_Name : (n == 1 ? e->Phase2_Name : e->Phase3_Name);
        }
        names.push_back(gfn_QText(name));
    }
    while (m_TabPhase->count() < want) {
        m_TabPhase->addTab(QString());
    }
    while (m_TabPhase->count() > want) {
        m_TabPhase->removeTab(m_TabPhase->count() - 1);
    }
    // The phases' names share the bar.
    gsb_SetNameTabs(*m_TabPhase, 0, names);
}

// block counts from 0 here, while the model's PtnEvList counts from 1.
void frmEmrSet::cmbEV2_Click(int16_t block) {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("cmbEV2_Click", [&] {
        const int32_t idx = CurIdx();
        if (!m_Model.PickPtnEv(idx, m_CmbEV2[At(block)]->ListIndex())) {
            return;
        }
        AfterPatternEdit();
        // Once more after AfterPatternEdit, since the new message can change whether zones are
        // allowed, and the marks just drawn may have to go.
        sb_SetZoneEnabled();
    });
}

void frmEmrSet::optAfterFM_Click(int16_t index) {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("optAfterFM_Click", [&] {
        if (m_Model.SetAfterFM(index)) {
            MarkChanged();
        }
    });
}

// Opens the grid popup for the current row and passes the chosen action to the model. The redraw
// waits until the popup has returned.
void frmEmrSet::List_MouseDown(float y) {
    FlexGridModel& g = m_MsgEmrPtn->Model();
    if (!m_Model.HasPatterns() || g.Row() < 1 || g.Row() > kEmrBlock) {
        return;
    }
    const int32_t base = m_Model.Work().PtnBase;
    m_Model.LoadPopupState(static_cast<int16_t>(base / kEmrBlock));
    // Stays -1 when nothing was chosen or the model refused, and then nothing is redrawn.
    int32_t changedIdx = -1;
    RunSlotPopup(*m_MsgEmrPtn, y, m_Model.ChangeFlags()[At(CurIdx())],
                 [this, base, &changedIdx](int16_t action, int16_t rec, const typPopupState&) {
                     // rec counts from 0 within the block: with base 50, rec 4 is index 54, which
                     // RefreshRow draws in row 5.
                     const int32_t idx = base + rec;
                     if (!m_Model.GridCommand(action, idx)) {
                         return false;
                     }
                     changedIdx = idx;
                     return true;
                 });
    if (changedIdx >= 0) {
        RefreshRow(changedIdx);
        msgEmrPtn_Click();
    }
}
