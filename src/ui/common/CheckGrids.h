#pragma once
#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/model/SelectionBits.h"
#include "data/records/DeviceRecords.h"
#include "ui/common/InvalidRows.h"

class FlexGridModel;

// Check-mark selection grids: a list whose rows stand for consecutive bits of a selection
// bitmap, from an offset on. Row r stands for bit number offset + r (counted from 1). Four
// columns: 0 the check column (the check picture on a checked row, light blue where the row
// may be checked, button face where not), 1 the number, 2 the name, 3 the hidden state
// column, "V" on a checked row. State text, bit and picture always agree:
//
//   bitmap byte 0 = 00000110, offset 0   rows 2 and 3: "V" and the tick, others empty
//   select all (row 3 invalid)           rows 1, 4, 5 ... get "V", the tick and their bits
//
// Pictures go to whole runs of checked rows at once and are drawn once, when all are in
// place; the grid stays shown meanwhile, so it keeps the keyboard focus. Every routine
// reports a failure with message 0/102 under its own name.

// The tick drawn on checked rows: 32 x 32, transparent ground. The main window's image list
// holds it as "Check".
const QImage& gfn_CheckPicture();

// Generic layouts: the dialog fills the names and sets the current cell afterwards.
void gsb_SetCheckFlexGrid(FlexGridModel& Grid, int32_t RowCount, const std::vector<int32_t>& Widths,
                          int16_t NarrowCol, int32_t VisibleRows);
// Numbers from ItemNumbers[r - 1].
void gsb_SetCheckFlexGridEx(FlexGridModel& Grid, int32_t RowCount,
                            const std::vector<int32_t>& Widths, int16_t NarrowCol,
                            const std::vector<int16_t>& ItemNumbers, int32_t VisibleRows);
// As Ex; only rows whose item number is one of Usable may be checked (light blue).
void gsb_SetCheckFlexGridEx2(FlexGridModel& Grid, int32_t RowCount,
                             const std::vector<int32_t>& Widths, int16_t NarrowCol,
                             const std::vector<int16_t>& ItemNumbers,
                             const std::vector<int16_t>& Usable, int32_t VisibleRows);
// Zone and control-output layouts fill the names and end on cell (1, 0). The EX form is a
// zone list the dialog only displays (every check cell button face).
void gsb_SetZoneFlexGrid(FlexGridModel& Grid, const std::vector<typOutZone>& Zones,
                         int32_t RowCount, const std::vector<int32_t>& Widths, int16_t NarrowCol,
                         int32_t VisibleRows);
void gsb_SetZoneFlexGridEX(FlexGridModel& Grid, const std::vector<typOutZone>& Zones,
                           int32_t RowCount, const std::vector<int32_t>& Widths, int16_t NarrowCol,
                           int32_t VisibleRows);
void gsb_SetCoutFlexGrid(FlexGridModel& Grid, const std::vector<typCOut>& Couts, int32_t RowCount,
                         const std::vector<int32_t>& Widths, int16_t NarrowCol,
                         int32_t VisibleRows);

// Shows a bitmap: state texts from the bits (no byte past index 16 is read), then the
// pictures of the current column by runs. The current row is kept.
void gsb_SetFlexGridChecked(FlexGridModel& Grid, ConstMapBytes Bitmap, int32_t StateCol,
                            int16_t RowCount, int32_t Offset);
// Checks (ClearFlag 0) or clears (any other value) every valid row, bit, state and picture;
// the number of rows changed (0 after a failure). The current row is kept.
int16_t gfn_CtrlFlexGridAllCheck(FlexGridModel& Grid, MapBytes Bitmap, int16_t ClearFlag,
                                 int16_t RowCount, const typInvRow& InvRow, int32_t Offset);

// What a dialog with a selection grid does on the grid: a double click or the space bar
// flips the current row (state, picture and bit), a left press and every selection change
// keep the selection off invalid rows, and the select-all and clear-all buttons check or
// clear every valid row. Changed runs after every change the user made.
class clsCheckGrid {
  public:
    clsCheckGrid(FlexGridModel& grid, typInvRow& invRow, std::function<MapBytes()> bitmap,
                 int32_t offset, std::function<void()> changed);

    void Attach();
    void Toggle();
    // Index 0 of the button array is select all, 1 clear all.
    void AllCheck(int16_t buttonIndex, int16_t rowCount);

  private:
    FlexGridModel& m_Grid;
    typInvRow& m_InvRow;
    std::function<MapBytes()> m_Bitmap;
    int32_t m_Offset;
    std::function<void()> m_Changed;
};
