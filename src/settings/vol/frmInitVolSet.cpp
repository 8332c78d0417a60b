/*
 * Lets the user edit two lists of volumes by slider, by typing in a cell or by popup command. Each
 * way writes to m_Model first, then refreshes the cells from it, and reports a real write through
 * Edited. Setting a widget from code can raise the same events as the user does, so the form holds
 * a FillScope around such steps and the handlers test m_Filling. The selected range kept in m_L
 * must stay in step with the grid, because slider moves and popup commands act on that range,
 * while the editor writes the current row alone.
 */
#include "settings/vol/frmInitVolSet.h"

#include <algorithm>
#include <utility>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/master/MasterFonts.h"
#include "data/model/DialogContract.h"
#include "data/model/LevelWords.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbTextBox.h"
#include "settings/SettingCommands.h"
#include "settings/vol/VolKeyFilter.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"
#include "ui/common/NameLabel.h"

namespace {

constexpr int16_t kInitVolDlgId = 22;
constexpr int32_t kVolVisibleRows = 17;
// The rows the amplifier list shows without scrolling.
constexpr int32_t kVolRowsInView = 16;
constexpr uint32_t kEditorColor = 0x80FFFF;  // light yellow (blue-green-red order)

}  // namespace

frmInitVolSet::frmInitVolSet(QWidget* parent) : SettingDialog(parent) {
    setObjectName("frmInitVolSet");
    PlaceCentredTwips(9015, 6585);
    m_LblInitVolSet[0] = gfn_PlaceTwips(new QLabel(this), 240, 180, 900, 255);
    m_LblKZName = gfn_PlaceTwips(new QLabel(this), 1200, 180, 3000, 255);
    QFont bold = m_LblKZName->font();
    bold.setBold(true);
    bold.setUnderline(true);
    m_LblKZName->setFont(bold);
    BuildList(kVolListM, 120);
    BuildList(kVolListA, 4560);
    // The grid exists only after BuildList. Scrolling matters here because an open editor does not
    // move with the rows.
    m_L[kVolListA].Grid->Model().Events.Scroll = [this] { msgAmp_Scroll(); };
    m_CmdSend = gfn_PlaceTwips(new QPushButton(this), 240, 6090, 1215, 375);
    m_CmdSend->setObjectName("cmdSend");
    connect(m_CmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
    PlaceButtons(6090, 4560, 5880, 7200);
}

// Everything is a child of L.Frame, so sb_InitControl can disable or hide a whole list through its
// frame. The handlers capture the list index and look up m_L when they run.
void frmInitVolSet::BuildList(int16_t list, int32_t left) {
    typVolList& L = m_L[At(list)];
    L.Frame = gfn_PlaceTwips(new QGroupBox(this), left, 480, 4320, 5520);
    L.Grid = new FlexGrid(L.Frame, 2, 3);
    L.Grid->setObjectName(list == kVolListM ? "msgMusic" : "msgAmp");
    L.Grid->Model().Move(120, 300, 3780, 600);
    auto& ev = L.Grid->Model().Events;
    ev.SelChange = [this, list] { msgList_SelChange(list); };
    ev.LeaveCell = [this, list] { msgList_LeaveCell(list); };
    ev.MouseDown = [this, list](int16_t button, int16_t, float x, float y) {
        msgList_MouseDown(list, button, x, y);
    };
    // Label 0 belongs to the constructor; the source list takes labels 1 and 2, the amplifier list
    // 3 and 4.
    const int lbl = list == kVolListM ? 1 : 3;
    m_LblInitVolSet[At(lbl)] = gfn_PlaceTwips(new QLabel(L.Frame), 120, 4860, 600, 210);
    L.Slider = gfn_PlaceTwips(new QSlider(Qt::Horizontal, L.Frame), 720, 4800, 2760, 330);
    L.Slider->setObjectName(list == kVolListM ? "sldInitVolM" : "sldInitVolA");
    L.Slider->setRange(kInitVolMin, kInitVolMax);
    L.Slider->setSingleStep(1);
    L.Slider->setPageStep(5);
    connect(L.Slider, &QSlider::valueChanged, this, [this, list] { sldInitVol_Scroll(list); });
    m_LblInitVolSet[At(lbl + 1)] = gfn_PlaceTwips(new QLabel(L.Frame), 3540, 4860, 600, 210);

    // The value editor: the box over a light-yellow backdrop, both hidden until opened.
    L.Base = new QLabel(L.Frame);
    L.Base->setAutoFillBackground(true);
    QPalette pal = L.Base->palette();
    // The lowest byte is red: 0x80FFFF gives red 255, green 255 and blue 128.
    const QColor yellow(kEditorColor & 0xFF, (kEditorColor >> 8) & 0xFF, kEditorColor >> 16);
    pal.setColor(QPalette::Window, yellow);
    pal.setColor(QPalette::Base, yellow);
    L.Base->setPalette(pal);
    L.Base->setVisible(false);
    L.Box = new VbTextBox(L.Frame);
    L.Box->SetNumberField(true);
    L.Box->setObjectName(list == kVolListM ? "txtVolM" : "txtVolA");
    L.Box->setFrame(false);
    L.Box->setAlignment(Qt::AlignRight);
    L.Box->setPalette(pal);
    L.Box->setContextMenuPolicy(Qt::NoContextMenu);  // text arrives by typed keys only
    L.Box->setVisible(false);
    L.Box->KeyPress = [this, list](int32_t& key) { txtVol_KeyPress(list, key); };
    L.Box->Change = [this, list] { txtVol_Change(list); };
    L.Box->KeyDown = [this, list](int16_t& key, int16_t) {
        typVolList& l = m_L[At(list)];
        l.Typed = false;  // a key the filter takes sets it again; this one may not change the text
        // Enter stores nothing, as each accepted key is already in the model. Moving the focus to
        // the grid makes the box lose it, and LostFocus then closes the editor.
        if (key == 13) {
            PaintRow(list, l.Grid->Model().Row(), true);
            l.Grid->setFocus();
            key = 0;
        }
    };
    // The whole text is selected, so the first key typed replaces the old value.
    L.Box->GotFocus = [this, list] {
        VbTextBox& box = *m_L[At(list)].Box;
        box.SetSelStart(0);
        box.SetSelLength(static_cast<int32_t>(box.text().size()));
        TakeDefault();
    };
    L.Box->LostFocus = [this, list] {
        CloseEditor(list, true);
        RestoreDefault();
    };
}

// The model must be loaded before sb_InitControl, which takes the rows, the names and the
// preselected rows from it. The FillScope lasts for the whole load, so filling the grids and
// sliders is not taken for editing.
bool frmInitVolSet::Form_Load() {
    FillScope fill(m_Filling);
    gfn_CaptionSelectRs("InitVolSet");
    sb_SetCaption();
    if (m_Model.Load(g_CurKzId, g_CurKzSlot, g_CurSfId, g_CurSfSlot) != 0) {
        return false;
    }
    sb_InitControl();
    ClearChanged();
    StartIn(m_L[kVolListM].Grid);
    return true;
}

void frmInitVolSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaption(typCtlArray(m_LblInitVolSet.begin(), m_LblInitVolSet.end()), i, 5);
        gsb_SetCaptionEX(m_L[kVolListM].Frame, i);
        gsb_SetCaptionEX(m_L[kVolListA].Frame, i);
        gsb_SetCaptionEX(m_CmdSend, i);
        gsb_SetFlexGridCaption(m_L[kVolListM].Grid->Model(), i, 3, kTrue);
        gsb_SetFlexGridCaption(m_L[kVolListA].Grid->Model(), i, 3, kTrue);
        gsb_SetCmdBtnCaption(*this, i, 3);
    });
}

// In each list the rows are filled before one is selected, and the slider follows the selected
// row. Without amplifiers nothing is selected in that list and its frame is disabled.
void frmInitVolSet::sb_InitControl() {
    gsb_Guard("sb_InitControl", [&] {
        const typInitVolWork& w = m_Model.Work();
        gsb_SetNameLabel(*m_LblKZName, gfn_QText(w.Kz.Name));
        sb_InitFlexGridM();
        SelectRange(kVolListM, w.SelRowM, w.SelRowM);
        ShowSlider(kVolListM, w.SelRowM);
        m_L[kVolListM].Slider->setEnabled(m_Model.Fitted(kVolListM, w.SelRowM));
        sb_InitFlexGridA();
        if (w.AmpCnt <= 0) {
            m_L[kVolListA].Frame->setEnabled(false);
        } else {
            SelectRange(kVolListA, w.SelRowA, w.SelRowA);
            ShowSlider(kVolListA, w.SelRowA);  // the preselected amplifier's value
        }
        m_L[kVolListA].Frame->setVisible(m_Model.ShowsAmps());
        m_CmdSend->setEnabled(m_Model.CanSend(gfn_UnitLink()));
    });
}

// The source list: the unit's sources.
void frmInitVolSet::sb_InitFlexGridM() {
    FillList(kVolListM);
}

// The amplifier list: the unit's amplifiers.
void frmInitVolSet::sb_InitFlexGridA() {
    FillList(kVolListA);
}

// The cell fonts and alignments apply to the current cell, so the loop moves the current cell
// through the grid. That is why it must run under the FillScope of Form_Load.
void frmInitVolSet::FillList(int16_t list) {
    FlexGridModel& g = m_L[At(list)].Grid->Model();
    const int32_t rows = m_Model.Rows(list);
    g.SetFillStyle(FlexGridModel::kFillRepeat);
    gsb_SetFlexGrid(g, rows, {350, 2340, 1000}, 1, kVolVisibleRows);
    // An empty list shows a placeholder in row 1. It is no row of the model, and the selection and
    // popup handlers return when Rows is below 1.
    if (rows <= 0) {
        g.SetTextMatrix(1, 0, " * ");
        return;
    }
    const QString nameFont = gfn_QText(gfn_GetFont(2));
    const QString valueFont = gfn_QText(gfn_GetFont(1));
    for (int32_t r = 1; r <= rows; ++r) {
        g.SetRow(r);
        g.SetCol(1);
        g.SetCellFontName(nameFont);
        g.SetCellFontSize(9);
        g.SetCellAlignment(1);
        g.SetTextMatrix(
            r, 1,
            gfn_QText(list == kVolListM ? m_Model.RowName(r, g_Caption) : m_Model.AmpName(r)));
        g.SetCol(2);
        g.SetCellFontName(valueFont);
        g.SetCellFontSize(9);
        g.SetCellAlignment(7);
        SetCellValue(list, r);
    }
}

// The value is read back from the model, so the cell shows what was stored and not what was asked
// for. Call it after the write.
void frmInitVolSet::SetCellValue(int16_t list, int32_t row) {
    // A row that takes no value shows 0 whatever it stores.
    const int32_t value = m_Model.Fitted(list, row) ? m_Model.Value(list, row) : 0;
    m_L[At(list)].Grid->Model().SetTextMatrix(row, 2, gfn_QText(gfn_LevelNumber(value)));
}

// Rows outside the model are passed over, which covers the default range 1..1 of a list that has
// no rows.
void frmInitVolSet::PaintRow(int16_t list, int32_t row, bool selected) {
    if (row >= 1 && row <= m_Model.Rows(list)) {
        PaintGridRow(m_L[At(list)].Grid->Model(), row, selected,
                     m_Model.Changed(list, row) ? kTrue : kFalse);
    }
}

void frmInitVolSet::SelectRange(int16_t list, int32_t first, int32_t last) {
    typVolList& L = m_L[At(list)];
    FlexGridModel& g = L.Grid->Model();
    for (int32_t r = L.SelFirst; r <= L.SelLast; ++r) {
        if (r < first || r > last) {
            PaintRow(list, r, false);
        }
    }
    gsb_SelectGridRow(g, first);
    g.SetRowSel(last);
    for (int32_t r = first; r <= last; ++r) {
        PaintRow(list, r, true);
    }
    L.SelFirst = first;
    L.SelLast = last;
    L.CurRow = first;
}

// Shows one row's value without writing it to the range. SldVal is read back from the slider
// because setValue keeps within -21..0: a stored -30 would show as -21, and SldVal has to match
// that.
void frmInitVolSet::ShowSlider(int16_t list, int32_t row) {
    typVolList& L = m_L[At(list)];
    if (row < 1 || row > m_Model.Rows(list)) {
        return;
    }
    FillScope fill(m_Filling);
    L.Slider->setValue(m_Model.Value(list, row));
    L.SldVal = L.Slider->value();
}

std::vector<int16_t> frmInitVolSet::Flags(int16_t list) const {
    const typInitVolWork& w = m_Model.Work();
    if (list == kVolListM) {
        return {w.ChgM.begin(), w.ChgM.end()};
    }
    return {w.ChgA.begin(), w.ChgA.end()};
}

// Call this only after the model has taken a value, as it marks the dialog as changed and works
// out again whether sending is possible.
void frmInitVolSet::Edited() {
    MarkChanged();
    m_CmdSend->setEnabled(m_Model.CanSend(gfn_UnitLink()));
}

void frmInitVolSet::msgList_SelChange(int16_t list) {
    gsb_Guard(list == kVolListM ? "msgMusic_SelChange" : "msgAmp_SelChange", [&] {
        typVolList& L = m_L[At(list)];
        FlexGridModel& g = L.Grid->Model();
        if (m_Filling != 0 || m_Model.Rows(list) < 1) {
            return;
        }
        L.LeftCell = false;
        // Dragging upwards leaves Row below RowSel on the screen, so the ends are sorted: Row 6
        // and RowSel 2 give 2..6.
        const int32_t first = std::min(g.Row(), g.RowSel());
        const int32_t last = std::max(g.Row(), g.RowSel());
        if (first == L.SelFirst && last == L.SelLast && g.Row() == L.CurRow) {
            return;  // the selection the dialog itself made
        }
        // SelFirst and SelLast go in as the old range; the lines after this call and the other
        // handlers rely on them as the new one.
        gsb_CtrlPluralSelect(g, L.SelFirst, L.SelLast, Flags(list));
        if (list == kVolListM) {
            // The slider acts on the whole range, so one row that takes a value is enough to keep
            // it usable.
            L.Slider->setEnabled(m_Model.Fitted(list, g.Row()) ||
                                 m_Model.RangeFitted(list, L.SelFirst, L.SelLast));
        }
        ShowSlider(list, g.Row());
        L.CurRow = g.Row();
    });
}

void frmInitVolSet::sldInitVol_Scroll(int16_t list) {
    gsb_Guard(list == kVolListM ? "sldInitVolM_Scroll" : "sldInitVolA_Scroll", [&] {
        typVolList& L = m_L[At(list)];
        const int32_t value = L.Slider->value();
        // Qt's valueChanged also comes from setValue in code. The two tests stop such a change,
        // and one that brings no new value, from being written to the range.
        if (m_Filling != 0 || value == L.SldVal) {
            return;
        }
        L.SldVal = value;
        // With rows 2 to 6 selected, row 3 unfitted and the slider at -8, rows 2, 4, 5 and 6 take
        // -8 and the cell of row 3 goes on showing 0. If no row took the value, the dialog is not
        // marked as changed.
        const int32_t written = m_Model.SetRange(list, L.SelFirst, L.SelLast, value);
        FillScope fill(m_Filling);
        for (int32_t r = L.SelFirst; r <= L.SelLast; ++r) {
            SetCellValue(list, r);
            PaintRow(list, r, true);
        }
        if (written > 0) {
            Edited();
        }
    });
}

void frmInitVolSet::msgList_MouseDown(int16_t list, int16_t button, float x, float y) {
    gsb_Guard(list == kVolListM ? "msgMusic_MouseDown" : "msgAmp_MouseDown", [&] {
        typVolList& L = m_L[At(list)];
        FlexGridModel& g = L.Grid->Model();
        if (button == 2) {
            GridPopup(list, y);
            return;
        }
        if (button != 1) {
            return;
        }
        // The mark means that msgList_LeaveCell closed an editor and nothing has cleared it since.
        // Such a press only makes sure that the box and its backdrop are hidden, and opens no new
        // editor.
        if (L.LeftCell) {
            L.Box->setVisible(false);
            L.Base->setVisible(false);
            return;
        }
        // The editor opens only on the row already current, when no editor is open in this list,
        // the row takes a value and the press is in column 2.
        if (g.Row() != L.CurRow || L.Box->isVisible() || !m_Model.Fitted(list, g.Row()) ||
            g.MouseColAt(x) != 2) {
            return;
        }
        OpenEditor(list);
    });
}

void frmInitVolSet::OpenEditor(int16_t list) {
    typVolList& L = m_L[At(list)];
    FlexGridModel& g = L.Grid->Model();
    {
        // Without the FillScope, loading the text would run txtVol_Change and count as an edit.
        FillScope fill(m_Filling);
        L.Box->SetText(g.TextMatrix(g.Row(), 2).toStdString());
    }
    // The starting text is what the box returns to if the first change is refused.
    L.BoxText = L.Box->Text();
    L.Typed = false;
    // Over the value cell: the list's left + column 2's left + the current cell's left (0 while
    // the row selection keeps the current column at 0), and the list's top + the row's top.
    const int32_t x0 = g.Left() + g.ColWidth(0) + g.ColWidth(1) + g.CellLeft();
    const int32_t y0 = g.Top() + g.CellTop();
    const int32_t w = g.ColWidth(2);
    const int32_t h = g.RowHeight(g.Row());
    // With x0 at 2810 and a column 1000 wide, the backdrop runs from 2810 to 3800 and the box from
    // 2850 to 3780, so yellow shows on both sides of the box.
    gfn_PlaceTwips(L.Base, x0, y0 + 65, w - 10, h - 30);
    gfn_PlaceTwips(L.Box, x0 + 40, y0 + 75, w - 70, h - 40);
    L.Base->setVisible(true);
    L.Box->setVisible(true);
    // The box is raised after the backdrop so that it lies on top. The focus comes last, when the
    // text to be selected is in place and the box is visible.
    L.Base->raise();
    L.Box->raise();
    L.Box->setFocus();
}

// Closing neither stores nor takes back a value, as edits reach the model while the user types.
// With selectedLook false the selection also shrinks to the current row, which is painted as
// unselected.
void frmInitVolSet::CloseEditor(int16_t list, bool selectedLook) {
    typVolList& L = m_L[At(list)];
    // Focus loss, leaving the cell and scrolling may each ask for the closing; with the box
    // already hidden the call does nothing.
    if (!L.Box->isVisible()) {
        return;
    }
    L.Box->SetSelStart(0);
    L.Base->setVisible(false);
    L.Box->setVisible(false);
    FlexGridModel& g = L.Grid->Model();
    if (!selectedLook) {
        g.SetRowSel(g.Row());
    }
    PaintRow(list, g.Row(), selectedLook);
}

void frmInitVolSet::msgList_LeaveCell(int16_t list) {
    typVolList& L = m_L[At(list)];
    if (m_Filling != 0 || !L.Box->isVisible()) {
        return;
    }
    L.LeftCell = true;
    CloseEditor(list, false);
}

// The editor's place was worked out when it opened, so after a scroll it would lie over another
// row.
void frmInitVolSet::msgAmp_Scroll() {
    CloseEditor(kVolListA, false);
}

// Setting key to 0 refuses it. An accepted key is stored before the box's text changes, and Typed
// tells the following txtVol_Change that the value is already taken.
void frmInitVolSet::txtVol_KeyPress(int16_t list, int32_t& key) {
    gsb_Guard("sb_CtrlKeyPress", [&] {
        typVolList& L = m_L[At(list)];
        if (key == 8) {
            return;  // a deletion: the box's change takes what it leaves
        }
        // The range is tested before the cast to char: code 304 cut to eight bits would be 48, the
        // digit '0'.
        if (key == 13 || key < 0 || key > 127) {
            key = 0;
            return;
        }
        const auto value = gfn_VolKeyValue(L.Box->Text(), L.Box->SelStart(), L.Box->SelLength(),
                                           static_cast<char>(key));
        if (!value) {
            key = 0;
            return;
        }
        StoreBoxValue(list, *value);
        L.Typed = true;
    });
}

void frmInitVolSet::txtVol_Change(int16_t list) {
    gsb_Guard(list == kVolListM ? "txtVolM_Change" : "txtVolA_Change", [&] {
        typVolList& L = m_L[At(list)];
        if (m_Filling != 0) {
            return;
        }
        const std::string text = L.Box->Text();
        // A typed key was stored by the filter. Any other change (Backspace, Delete, the
        // box's own cut and undo shortcuts) leaves a text that must be a value of the range.
        if (!std::exchange(L.Typed, false)) {
            // Backspace on "-21" leaves "-2", which is stored as -2; removing the minus leaves
            // "21", which is out of range.
            const auto value = gfn_VolDeletionValue(text);
            if (!value) {
                // Refused as a key would be: the box takes back its text.
                FillScope fill(m_Filling);
                // The caret is read before SetText can move it. After Backspace has removed the
                // minus of "-12" the caret is at 0, and it goes back to 1, where it stood.
                const int32_t caret = L.Box->SelStart();
                L.Box->SetText(L.BoxText);
                L.Box->SetSelStart(
                    std::min<int32_t>(caret + 1, static_cast<int32_t>(L.BoxText.size())));
                return;
            }
            StoreBoxValue(list, *value);
            PaintRow(list, L.Grid->Model().Row(), true);
        }
        // Only accepted texts reach this line, so BoxText is always one that a later refusal can
        // restore.
        L.BoxText = text;
    });
}

// Shared by typed keys and deletions. It writes the grid's current row only, even when several
// rows are selected; if the model does not take the value, the cell, the slider and the change
// mark stay as they are.
void frmInitVolSet::StoreBoxValue(int16_t list, int32_t value) {
    typVolList& L = m_L[At(list)];
    const int32_t row = L.Grid->Model().Row();
    if (!m_Model.SetValue(list, row, value)) {
        return;
    }
    SetCellValue(list, row);
    {
        // Without the FillScope the slider's own handler would write this value to every fitted
        // row of the selected range.
        FillScope fill(m_Filling);
        L.Slider->setValue(value);
    }
    L.SldVal = L.Slider->value();
    Edited();
}

// Sets the popup's items for a press at height y and returns false when no menu is to be shown.
// Inside the selected range the editing commands are offered, with paste and undo depending on
// their flags; elsewhere below the header only undo can be.
bool frmInitVolSet::fn_SetGridMenu(int16_t list, float y) {
    return gfn_Guard("fn_SetGridMenu", false, [&] {
        const typVolList& L = m_L[At(list)];
        const FlexGridModel& g = L.Grid->Model();
        clsGridMenu* menu = gfn_LoadedGridMenu();
        const auto h = static_cast<float>(g.RowHeight(L.SelFirst));
        // The added 1 leaves room for the header row. With the top row at 1, rows 300 high and
        // 2..6 selected, top is 600 and bottom 2100.
        const auto top = static_cast<float>(L.SelFirst - g.TopRow() + 1) * h;
        const auto bottom = static_cast<float>(L.SelLast + 1 - g.TopRow() + 1) * h;
        if (menu == nullptr || y <= static_cast<float>(g.RowHeight(0))) {
            return false;
        }
        if (y >= top && y <= bottom) {
            for (int16_t item : {0, 1, 2}) {
                menu->SetItemEnabled(item, true);
            }
            menu->SetItemEnabled(3, g_GridClipFlag != kFalse);
            // Undo is menu item 5, while its command code kVolUndo is 4, so item numbers and
            // command codes are not interchangeable here.
            menu->SetItemEnabled(5, g_GridUndoFlag != kFalse);
            return true;
        }
        if (g_GridUndoFlag == kFalse) {
            return false;
        }
        for (int16_t item : {0, 1, 2, 3}) {
            menu->SetItemEnabled(item, false);
        }
        menu->SetItemEnabled(5, true);
        return true;
    });
}

void frmInitVolSet::GridPopup(int16_t list, float y) {
    typVolList& L = m_L[At(list)];
    FlexGridModel& g = L.Grid->Model();
    if (m_Model.Rows(list) < 1) {
        return;
    }
    // The popup works on globals shared between grids, so this list's flags are put in before the
    // menu is set up and taken back at the end. The copy back must follow sb_CtrlGridMenu, which
    // can clear the undo flag.
    g_GridClipFlag = L.ClipFlag;
    g_GridUndoFlag = L.UndoFlag;
    g_GridUndoRow = L.UndoRow;
    if (fn_SetGridMenu(list, y)) {
        g_DlgId = kInitVolDlgId;
        g_PopupGridRow = g.Row();
        g_PopupRowFlag = m_Model.Changed(list, g.Row()) ? kTrue : kFalse;
        // Reset before Show, so a menu closed without a choice runs no command.
        g_PopupAction = kGridNone;
        gfn_LoadedGridMenu()->Show(*this);
        if (g_PopupAction != kGridNone) {
            sb_CtrlGridMenu(list, g_PopupAction);
        }
    }
    L.ClipFlag = g_GridClipFlag;
    L.UndoFlag = g_GridUndoFlag;
    L.UndoRow = g_GridUndoRow;
}

void frmInitVolSet::sb_CtrlGridMenu(int16_t list, int16_t action) {
    gsb_Guard(list == kVolListM ? "sb_CtrlGridMenuM" : "sb_CtrlGridMenuA", [&] {
        typVolList& L = m_L[At(list)];
        FlexGridModel& g = L.Grid->Model();
        const typVolGridResult r = m_Model.GridCommand(list, action, L.SelFirst, L.SelLast);
        if (action == kVolCopy) {
            return;
        }
        // Clearing the flag means the next popup of this list does not offer undo after a refused
        // paste.
        if (r.Refused) {
            gfn_DspMsg(kInitVolDlgId, 0, kTrue, "", "", "");
            g_GridUndoFlag = kFalse;
            return;
        }
        if (r.UndoCnt < 1) {
            return;
        }
        L.LeftCell = false;
        const int32_t last = r.UndoTop + r.UndoCnt - 1;
        // Covers the scrolling, selecting and slider steps below, whose events would otherwise be
        // handled as the user's own.
        FillScope fill(m_Filling);
        for (int32_t row = r.UndoTop; row <= last; ++row) {
            SetCellValue(list, row);
        }
        if (list == kVolListA && action == kVolUndo &&
            (r.UndoTop < g.TopRow() || r.UndoTop >= g.TopRow() + kVolRowsInView)) {
            // Brings the first restored row into view as the eighth row: row 20 sets the top row
            // to 13, while row 3 would give -4 and is held at 1.
            g.SetTopRow(std::max(r.UndoTop - 7, 1));
        }
        // The rows the command covered become the selection: three values pasted on row 5 alone
        // leave 5..7 selected. This comes before the RangeFitted test, which reads the new range.
        SelectRange(list, r.UndoTop, last);
        ShowSlider(list, g_GridUndoRow >= 1 ? g_GridUndoRow : r.UndoTop);
        if (list == kVolListM) {
            L.Slider->setEnabled(m_Model.RangeFitted(list, L.SelFirst, L.SelLast));
        }
        if (r.Changed > 0) {
            Edited();
        } else {
            g_GridUndoFlag = kFalse;  // nothing to undo
        }
    });
}

void frmInitVolSet::cmdSend_Click() {
    gsb_Guard("cmdSend_Click", [&] {
        m_Model.Send(gfn_UnitLink());
        m_CmdSend->setEnabled(m_Model.CanSend(gfn_UnitLink()));
    });
}

// Only a result of 0 from the model counts as saved.
bool frmInitVolSet::Save() {
    return m_Model.Apply() == 0;
}

// PaintRow takes the change mark from the model, so each row is painted again after the apply,
// with the selected range keeping its look.
void frmInitVolSet::AfterApply() {
    FillScope fill(m_Filling);
    for (int16_t list : {kVolListM, kVolListA}) {
        const typVolList& L = m_L[At(list)];
        for (int32_t r = 1; r <= m_Model.Rows(list); ++r) {
            PaintRow(list, r, r >= L.SelFirst && r <= L.SelLast);
        }
    }
    // The focus goes to the source slider only if it is enabled, since a disabled widget cannot
    // take it.
    if (m_L[kVolListM].Slider->isEnabled()) {
        m_L[kVolListM].Slider->setFocus();
    }
    m_CmdSend->setEnabled(m_Model.CanSend(gfn_UnitLink()));
}

void gsb_RegisterInitVolCommands(QWidget* parent) {
    // The command keeps the bare parent pointer, so parent must live for as long as the command
    // can be run.
    gfn_Commands().Register(kCmdDialog, 0, kInitVolDlgId, [parent] {
        gsb_ShowSettingDialog<frmInitVolSet>(parent, kInitVolDlgId);
    });
}
