#pragma once
#include <cstdint>
#include <vector>

#include "ui/common/GridRows.h"

class FlexGridModel;

// The steps every list dialog runs on its list grid, in one place. A dialog owns its records
// and their change flags; this class keeps the grid's looks in step with them:
//
//   load          Layout(count, widths, 1, 17), the dialog fills the cells, Ready(count)
//   LeaveCell     the row left loses the selected look
//   SelChange     the selection is reduced to one row, which gets the selected look
//   Shift+press   the selection is reduced first
//   edit          MarkChanged(): the current record's flag is set, its row painted changed
//   OK / Apply    AfterSave(): changed rows lose the changed look, the flags are cleared
//   another block ShowBlock(base, row, top) repaints the grid from the block's flags
//
// Attach() hooks LeaveCell, SelChange and MouseDown of the grid to these steps; a dialog
// with an in-place editor lets the editor hook them instead (it calls the same steps).
class clsListGrid {
  public:
    clsListGrid(FlexGridModel& grid, typChgFlags& flags);

    FlexGridModel& Grid() { return m_Grid; }
    int16_t Base() const { return m_Base; }
    // The change flag of grid row r.
    int16_t& Flag(int32_t row);

    void Attach();
    void Layout(int32_t count, const std::vector<int32_t>& widths, int16_t narrowCol,
                int32_t visibleRows);
    // The name column (1) of rows 1..count: font 2 of the master database, 9 points, left.
    void FormatNames(int32_t count);
    // After the cells are filled: " * " in an empty list, else row 1 selected.
    void Ready(int32_t count);

    void OnLeaveCell();
    void OnSelChange();
    void OnMouseDown(int16_t button, int16_t shift);
    // Repaints the current row as selected with its own flag.
    void RepaintCurrent();
    void MarkChanged();
    void AfterSave();
    int32_t ShowBlock(int16_t base, int32_t rowToSelect, int32_t topRow);

  private:
    FlexGridModel& m_Grid;
    typChgFlags& m_Flags;
    int16_t m_Base = 0;
};
