/*
 * Keeps an edit box and its frame in step with one row of a list grid. A selection change records
 * the row, leaving a cell closes the boxes, and a press or key goes through Open to
 * gsb_SetInputTxt, which lays them out only over the recorded row. The dialog's edit state is
 * shared by reference: loading and opening keep OnChange from taking the program's own text for
 * typing, and loading and applying make OnLeaveCell do nothing.
 */
#include "ui/common/NameEditor.h"

#include <QString>
#include <algorithm>

#include "data/app/Guard.h"
#include "platform/ControlFaces.h"
#include "platform/qt/VbTextBox.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/KeyFilters.h"
#include "ui/common/ListGrid.h"
#include "ui/common/NameEditStart.h"

namespace {

constexpr int32_t kNumberColWidth = 350;
// The editor ends this far inside the name cell's right edge, as in a list of number and name
// alone, where it reaches the grid's border.
constexpr int32_t kNameCellMargin = 20;
// A list grid of more than 17 rows, header included, shows a vertical scroll bar.
constexpr int32_t kRowsWithoutScrollBar = 17;

}  // namespace

void gsb_SetInputTxt(int16_t& EditState, FlexGridModel& Grid, ITextBox& EditBox, ITextBox& FrameBox,
                     int32_t LastRow, int16_t TopAdj, int16_t LeftAdj, int16_t HeightAdj,
                     int16_t WidthAdj) {
    gsb_Guard("gsb_SetInputTxt", [&] {
        // Returning here keeps the state at kEditLeft, so later calls go on hiding the boxes until
        // another state is set, as OnSelChange does.
        if (EditState == kEditLeft) {
            FrameBox.SetVisible(false);
            EditBox.SetVisible(false);
            return;
        }
        if (Grid.Row() == LastRow && !EditBox.Visible()) {
            // Set before SetText, because a Change raised by filling the box would otherwise reach
            // Rename and mark the row changed.
            EditState = kEditOpening;
            EditBox.SetText(Grid.TextMatrix(Grid.Row(), 1).toStdString());
            const int32_t top = Grid.Top() + Grid.CellTop() - TopAdj;
            const int32_t left = Grid.Left() + Grid.CellLeft() + LeftAdj;
            FrameBox.SetTop(top + 20);
            EditBox.SetTop(top + 30);
            FrameBox.SetLeft(left + kNumberColWidth);
            EditBox.SetLeft(left + kNumberColWidth + 40);
            FrameBox.SetHeight(Grid.CellHeight() - 20 + HeightAdj);
            EditBox.SetHeight(Grid.CellHeight() - 30 + HeightAdj);
            // The name cell's room: up to the scroll bar, and never over the columns after the
            // name (the control inputs' purposes).
            const bool scrolls = Grid.Rows() > kRowsWithoutScrollBar;
            // Example with WidthAdj 0, a grid 4000 wide and a name column of 3500: with 17 rows
            // the room is min(3550, 3480) = 3480 and the edit box gets 3440; with 20 rows it is
            // min(3310, 3480) = 3310 and the edit box gets 3260.
            const int32_t room =
                std::min(Grid.Width() - (scrolls ? 690 : 450), Grid.ColWidth(1) - kNameCellMargin) -
                WidthAdj;
            FrameBox.SetWidth(room);
            EditBox.SetWidth(room - (scrolls ? 50 : 40));
            FrameBox.SetVisible(true);
            EditBox.SetVisible(true);
            // The edit box overlaps the frame, so it is brought to the front before it takes the
            // focus.
            EditBox.ZOrder();
            EditBox.SetFocus();
        }
        EditState = kEditIdle;
    });
}

clsNameEditor::clsNameEditor(clsListGrid& list, VbTextBox& editBox, ITextBox& frameBox,
                             int16_t& editState, typHooks hooks, typAdjust adjust)
    : m_List(list),
      m_Edit(editBox),
      m_Frame(frameBox),
      m_State(editState),
      m_Hooks(std::move(hooks)),
      m_Adjust(adjust) {
    // Assigning replaces any handler the grid had for these events, so OnMouseDown, OnLeaveCell
    // and OnSelChange call the list's own routines themselves. The handlers capture this and the
    // constructor's references, which must outlive the events.
    FlexGridModel::typEvents& e = list.Grid().Events;
    e.MouseDown = [this](int16_t button, int16_t shift, float, float) {
        gsb_Guard("msgList_MouseDown", [&] { OnMouseDown(button, shift); });
    };
    e.LeaveCell = [this] { gsb_Guard("msgList_LeaveCell", [&] { OnLeaveCell(); }); };
    e.SelChange = [this] { gsb_Guard("msgList_SelChange", [&] { OnSelChange(); }); };
    // The boxes are placed once, from the cell's position at opening; after a scroll they would
    // lie over another row.
    e.Scroll = [this] {
        if (m_Edit.Visible()) {
            Hide();
        }
    };
    m_Edit.Change = [this] { gsb_Guard("txtName_Change", [&] { OnChange(); }); };
    m_Edit.KeyPress = [this](int32_t& key) { gsb_CtrlKeyPress(m_Edit, key); };
    m_Edit.KeyDown = [this](int16_t& key, int16_t) {
        // Enter (13) has nothing to save, since OnChange has already stored each change. Moving
        // the focus to the grid brings LostFocus, which closes the boxes.
        if (key == 13) {
            gsb_Guard("txtName_KeyDown", [&] { m_List.RepaintCurrent(); });
            if (m_Hooks.FocusGrid) {
                m_Hooks.FocusGrid();
            }
        }
    };
    m_Edit.GotFocus = [this] {
        gsb_SetSel(m_Edit);
        if (m_Hooks.TakeDefault) {
            m_Hooks.TakeDefault();
        }
    };
    // Hiding a focused box may itself bring this event; hiding twice changes nothing.
    m_Edit.LostFocus = [this] {
        Hide();
        gsb_Guard("txtName_LostFocus", [&] { m_List.RepaintCurrent(); });
        if (m_Hooks.RestoreDefault) {
            m_Hooks.RestoreDefault();
        }
    };
    // This hooks the grid's KeyPress and KeyDown, which are not assigned above, so handlers set on
    // them earlier still run first.
    m_Start = std::make_unique<clsNameEditStart>(list.Grid(), editBox, [this] { Open(); });
}

clsNameEditor::~clsNameEditor() = default;

void clsNameEditor::Hide() {
    m_Frame.SetVisible(false);
    m_Edit.SetVisible(false);
}

void clsNameEditor::Open() {
    // Without an InUse hook no row is refused here.
    if (m_Hooks.InUse && !m_Hooks.InUse()) {
        return;
    }
    gsb_SetInputTxt(m_State, m_List.Grid(), m_Edit, m_Frame, m_LastRow, m_Adjust.Top, m_Adjust.Left,
                    m_Adjust.Height, m_Adjust.Width);
}

void clsNameEditor::OnMouseDown(int16_t button, int16_t shift) {
    // The list handles the press first; only the left button (1) may then open the editor.
    m_List.OnMouseDown(button, shift);
    if (button == 1) {
        m_Start->Press();
    }
}

void clsNameEditor::OnLeaveCell() {
    if (m_State == kEditLoading || m_State == kEditApplying) {
        return;
    }
    Hide();
    // Blocks opening until OnSelChange has recorded the new row and set the state back to idle.
    m_State = kEditLeft;
    m_List.OnLeaveCell();
}

void clsNameEditor::OnSelChange() {
    m_List.OnSelChange();
    m_State = kEditIdle;
    // Read after the list's own handling, so it holds the row that is current once that is done.
    m_LastRow = m_List.Grid().Row();
}

void clsNameEditor::OnChange() {
    if (m_State == kEditLoading || m_State == kEditOpening) {
        return;
    }
    const std::string name = m_Edit.Text();
    FlexGridModel& grid = m_List.Grid();
    if (m_Hooks.Rename) {
        m_Hooks.Rename(name);
    }
    grid.SetTextMatrix(grid.Row(), 1, QString::fromStdString(name));
    m_List.MarkChanged();
    if (m_Hooks.EnableApply) {
        m_Hooks.EnableApply();
    }
}
