/*
 * Ties the looks of a list grid's rows to the owner's change flags. Grid events and edits lead to
 * the current row, Flag() finds its record's flag through m_Base, and gsb_ChgRowState paints the
 * result. The hooked events run under a guard; the same steps called directly let a subscript
 * fault through to the caller.
 */
#include "ui/common/ListGrid.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterFonts.h"
#include "platform/RuntimeFault.h"
#include "ui/common/FlexGridModel.h"

clsListGrid::clsListGrid(FlexGridModel& grid, typChgFlags& flags) : m_Grid(grid), m_Flags(flags) {
    // List grids are designed with their cell formats repeated over the selection.
    m_Grid.SetFillStyle(FlexGridModel::kFillRepeat);
}

int16_t& clsListGrid::Flag(int32_t row) {
    // With m_Base 32, row 3 uses flag 34. The header row would hit the record before the block,
    // hence the row checks in the paint steps.
    const int64_t index = static_cast<int64_t>(m_Base) + row - 1;
    if (index < 0 || index >= static_cast<int64_t>(m_Flags.size())) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return m_Flags[static_cast<size_t>(index)];
}

void clsListGrid::Attach() {
    m_Grid.Events.LeaveCell = [this] { gsb_Guard("msgList_LeaveCell", [&] { OnLeaveCell(); }); };
    m_Grid.Events.SelChange = [this] { gsb_Guard("msgList_SelChange", [&] { OnSelChange(); }); };
    m_Grid.Events.MouseDown = [this](int16_t button, int16_t shift, float, float) {
        gsb_Guard("msgList_MouseDown", [&] { OnMouseDown(button, shift); });
    };
}

void clsListGrid::Layout(int32_t count, const std::vector<int32_t>& widths, int16_t narrowCol,
                         int32_t visibleRows) {
    gsb_SetFlexGrid(m_Grid, count, widths, narrowCol, visibleRows);
}

void clsListGrid::Ready(int32_t count) {
    if (count <= 0) {
        m_Grid.SetTextMatrix(1, 0, " * ");
        return;
    }
    gsb_SetFlexGridCurrentCell(m_Grid);
}

void clsListGrid::OnLeaveCell() {
    if (m_Grid.Row() < 1) {
        return;
    }
    // gsb_ChgRowState paints the whole selection range, so it is cut to the row being left;
    // otherwise its flag would colour the others too.
    m_Grid.SetRowSel(m_Grid.Row());
    gsb_ChgRowState(m_Grid, 0, Flag(m_Grid.Row()));
}

void clsListGrid::OnSelChange() {
    if (m_Grid.Row() != m_Grid.RowSel()) {
        gsb_DtrPluralSelect(m_Grid);
    }
    RepaintCurrent();
}

void clsListGrid::OnMouseDown(int16_t, int16_t shift) {
    if (shift == 1) {
        gsb_DtrPluralSelect(m_Grid);
    }
}

void clsListGrid::RepaintCurrent() {
    if (m_Grid.Row() >= 1) {
        gsb_ChgRowState(m_Grid, 1, Flag(m_Grid.Row()));
    }
}

void clsListGrid::MarkChanged() {
    Flag(m_Grid.Row()) = kTrue;
    gsb_ChgRowState(m_Grid, 1, kTrue);
}

void clsListGrid::AfterSave() {
    // The repaint finds the changed rows by their flags, so clearing comes second. It clears the
    // flags of all blocks, not just the one shown.
    gsb_ResetFlexGrid(m_Grid, m_Flags, m_Base);
    std::fill(m_Flags.begin(), m_Flags.end(), kFalse);
}

// Leaves the current cell on the last row formatted, so it belongs before Ready(), which selects
// row 1.
void clsListGrid::FormatNames(int32_t count) {
    const QString font = QString::fromStdString(gfn_GetFont(2));
    for (int32_t r = 1; r <= count; ++r) {
        m_Grid.SetRow(r);
        m_Grid.SetCol(1);
        m_Grid.SetCellFontName(font);
        m_Grid.SetCellFontSize(9);
        m_Grid.SetCellAlignment(1);  // left, centred vertically
    }
}

int32_t clsListGrid::ShowBlock(int16_t base, int32_t rowToSelect, int32_t topRow) {
    // Set before the repaint, so that an event raised during it looks up the new block's flags.
    m_Base = base;
    return gfn_ChgAllRowState(m_Grid, m_Flags, base, rowToSelect, topRow);
}
