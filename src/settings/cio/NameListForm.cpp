/*
 * Builds the shared frame of the name-list dialogs and routes grid events between the name editor,
 * the popup and the derived form. BuildFrame() must run first, since it creates the grid and
 * editor that the other methods dereference. FillList() then sizes the grid and has RowCells()
 * write each record. Edits reach the model only through the stored hooks, and RowShown() follows
 * the current row.
 */
#include "settings/cio/NameListForm.h"

#include <algorithm>

#include "data/master/MasterFonts.h"
#include "platform/qt/VbTextBox.h"
#include "settings/sv/SvFormText.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/ListGrid.h"
#include "ui/common/NameEditor.h"

namespace {

constexpr int16_t kAlignLeftCentre = 1;
constexpr int32_t kVisibleRows = 17;

// Converts twips to whole pixels at 15 to the pixel, dropping any remainder: a width of 600 gives
// 40.
QRect Twips(const QRect& r) {
    return {r.left() / 15, r.top() / 15, r.width() / 15, r.height() / 15};
}

}  // namespace

NameListForm::NameListForm(QWidget* parent, int16_t gridId)
    : SettingDialog(parent), m_GridId(gridId) {}

// Defaulted here because the header only forward-declares the types held by unique_ptr, whose
// deletion needs the complete types.
NameListForm::~NameListForm() = default;

void NameListForm::BuildFrame(const QRect& label, const QRect& name, const QRect& frame,
                              int32_t gridLeft, int32_t gridTop, int32_t gridWidth, int32_t cols,
                              typListHooks hooks) {
    m_Hooks = std::move(hooks);
    m_LblList = new QLabel(this);
    m_LblList->setGeometry(Twips(label));
    m_LblKZName = new QLabel(this);
    m_LblKZName->setGeometry(Twips(name));
    gsb_StyleKzName(*m_LblKZName);
    m_FraList = new QGroupBox(this);
    m_FraList->setGeometry(Twips(frame));
    m_Grid = new PopupGrid(m_GridId, m_FraList, 2, cols);
    m_Grid->setObjectName("msgList");
    m_Grid->Model().Move(gridLeft, gridTop, gridWidth, 600);
    const QString backdrop = "background-color: #FFFF80; border: none";
    // Created before the name box, so Qt stacks it underneath.
    m_TxtBase = new VbTextBox(m_FraList);
    m_TxtBase->setStyleSheet(backdrop);
    m_TxtBase->setFocusPolicy(Qt::NoFocus);
    m_TxtBase->hide();
    m_TxtName = new VbTextBox(m_FraList);
    m_TxtName->setObjectName("txtName");
    m_TxtName->setStyleSheet(backdrop);
    m_TxtName->hide();

    // Flags() hands over the model's own vector, so m_Hooks must be set by now.
    m_ListGrid = std::make_unique<clsListGrid>(m_Grid->Model(), m_Hooks.Flags());
    clsNameEditor::typHooks edit;
    edit.Rename = [this](const std::string& text) { m_Hooks.SetName(m_Grid->Model().Row(), text); };
    edit.EnableApply = [this] { MarkChanged(); };
    edit.TakeDefault = [this] { TakeDefault(); };
    edit.RestoreDefault = [this] { RestoreDefault(); };
    edit.FocusGrid = [this] { m_Grid->setFocus(); };
    m_Editor = std::make_unique<clsNameEditor>(*m_ListGrid, *m_TxtName, *m_TxtBase, m_EditState,
                                               std::move(edit));
    // Assigning a handler replaces the one in place, so the earlier MouseDown and SelChange are
    // copied and called first; the editor must therefore exist already.
    FlexGridModel::typEvents& ev = m_Grid->Model().Events;
    auto editorDown = ev.MouseDown;
    ev.MouseDown = [this, editorDown](int16_t button, int16_t shift, float x, float y) {
        editorDown(button, shift, x, y);
        OnMouseDown(button, y);
    };
    auto editorSel = ev.SelChange;
    ev.SelChange = [this, editorSel] {
        editorSel();
        if (m_EditState != kEditLoading) {
            RowShown(m_Grid->Model().Row());
        }
    };
    // Clicking the row already selected changes no selection, so the click shows the row itself.
    ev.Click = [this] {
        if (m_EditState != kEditLoading) {
            RowShown(m_Grid->Model().Row());
        }
    };
}

void NameListForm::FillList(int32_t count, const std::vector<int32_t>& widths) {
    m_ListGrid->Layout(count, widths, 1, kVisibleRows);
    FlexGridModel& g = m_Grid->Model();
    // Row 0 is the heading. Without records the grid still has a row 1, and the count test keeps
    // RowCells() from asking for a missing record.
    for (int32_t r = 1; count > 0 && r < g.Rows(); ++r) {
        RowCells(r);
    }
    m_ListGrid->Ready(count);
    m_FraList->setEnabled(count > 0);
    // Row 1 shows selected: the keys go to the list from the start, so that typing renames it.
    if (count > 0) {
        m_Grid->setFocus();
    }
}

void NameListForm::ShowRow(int32_t row) {
    FlexGridModel& g = m_Grid->Model();
    // The top row is capped: if MaxTopRow() is 24, row 30 is shown with row 24 on top.
    m_ListGrid->ShowBlock(0, row, std::min(row, g.MaxTopRow()));
    RowShown(row);
}

void NameListForm::SetNameCell(int32_t row, const std::string& name, int32_t col) {
    FlexGridModel& g = m_Grid->Model();
    // The cell setters act on the current cell, so the cursor is moved and afterwards put back.
    const int32_t keepRow = g.Row();
    const int32_t keepCol = g.Col();
    g.SetRow(row);
    g.SetCol(col);
    g.SetCellFontName(QString::fromStdString(gfn_GetFont(2)));
    g.SetCellFontSize(9);
    g.SetCellAlignment(kAlignLeftCentre);
    g.SetText(QString::fromStdString(name));
    g.SetRow(keepRow);
    g.SetCol(keepCol);
}

void NameListForm::RepaintRow(int32_t row) {
    const typChgFlags& flags = m_Hooks.Flags();
    // Flags count from 0: row 4 reads flags[3]. Row 0 wraps to a huge index and counts as
    // unchanged.
    const auto at = static_cast<std::size_t>(row - 1);
    PaintGridRow(m_Grid->Model(), row, row == m_Grid->Model().Row(),
                 at < flags.size() ? flags[at] : int16_t{0});
}

void NameListForm::OnMouseDown(int16_t button, float y) {
    if (button != 2) {
        return;
    }
    FlexGridModel& g = m_Grid->Model();
    const typChgFlags& flags = m_Hooks.Flags();
    const auto at = static_cast<std::size_t>(g.Row() - 1);
    if (at >= flags.size()) {
        return;  // a list without records offers no popup
    }
    RunSlotPopup(*m_Grid, y, flags[at],
                 [this](int16_t action, int16_t idx, const typPopupState& saved) {
                     // The popup counts slots from 0, the model rows from 1: slot 3 is row 4.
                     const int32_t row = idx + 1;
                     if (!m_Hooks.GridAction(action, row, saved)) {
                         return false;
                     }
                     RowCells(row);
                     RowShown(row);
                     return true;
                 });
}

void NameListForm::AfterApply() {
    m_Grid->setFocus();
    // Runs before ClearFlags(), while the flags still tell which rows were changed.
    m_ListGrid->AfterSave();
    m_Hooks.ClearFlags();
}
