#pragma once
#include <cstdint>
#include <vector>

class FlexGridModel;

// Layout and row looks of the list grids. A list grid has the header in row 0 and record
// r - 1 in row r, its number in column 0; the dialog keeps one change flag per record
// (True -1, False 0), and row r of a grid that shows the records from index Base on has
// the flag Flags[Base + r - 1]. The grid's own highlight is off; a row shows one of four
// looks, painted as cell colours over the whole row:
//
//   not selected, unchanged   window text  on window
//   not selected, changed     blue         on window
//   selected, unchanged       window       on highlight
//   selected, changed         light yellow on highlight
//
// Colours go to ranges (a row, a run of changed rows, all rows) through the grid's fill
// repeat, which the list grids have on. Every routine reports a failure with message 0/102
// under its own name and ends; the grid keeps what was done up to it.

using typChgFlags = std::vector<int16_t>;

// Adds rows up to RowCount data rows (never removes any), growing the grid 255 twips per
// row up to VisibleRows rows and 10 twips once beyond; sets the widths (NarrowCol 240 twips
// narrower when the rows exceed VisibleRows), 255-twip rows, the numbers 1.. in column 0
// (font 1, 9 points, centred), a vertical scroll bar, row selection and no highlight.
void gsb_SetFlexGrid(FlexGridModel& Grid, int32_t RowCount, const std::vector<int32_t>& Widths,
                     int16_t NarrowCol, int32_t VisibleRows);
// The history-log variant: 250 twips for the scroll bar, no font, column 0 centred as a
// whole and numbered through the text matrix.
void gsb_SetFlexGridEX(FlexGridModel& Grid, int32_t RowCount, const std::vector<int32_t>& Widths,
                       int16_t NarrowCol, int32_t VisibleRows);
// Row 1 becomes the selected row with the unchanged look.
void gsb_SetFlexGridCurrentCell(FlexGridModel& Grid);
// Paints the selection range: Selected 1 is selected, any other value not; any non-zero
// Changed is changed.
void gsb_ChgRowState(FlexGridModel& Grid, int16_t Selected, int16_t Changed);
// Repaints all rows from the flags, scrolls TopRow to the top and selects RowToSelect;
// returns the current row (0 after a failure).
int32_t gfn_ChgAllRowState(FlexGridModel& Grid, const typChgFlags& Flags, int16_t Base,
                           int32_t RowToSelect, int32_t TopRow);
// After saving: rows whose flag is set get the unchanged look, the current row the selected
// one. The flags stay as they are.
void gsb_ResetFlexGrid(FlexGridModel& Grid, const typChgFlags& Flags, int16_t Base);
// After saving a range: all rows get window-text text, rows FirstRow to LastRow window text
// (their back colour stays the highlight).
void gsb_ResetFlexGridEX(FlexGridModel& Grid, int32_t FirstRow, int32_t LastRow);
// Reduces a selection of several rows to the row where its extension ended.
void gsb_DtrPluralSelect(FlexGridModel& Grid);
// Keeps a selection of several rows painted: rows that left the remembered range
// FirstRow..LastRow lose the selected look, the new range gets it, and the range is stored
// back. Flags[r - 1] is the flag of row r. Rows below 1 (the header, or a range remembered
// before anything was painted) are never painted.
void gsb_CtrlPluralSelect(FlexGridModel& Grid, int32_t& FirstRow, int32_t& LastRow,
                          const typChgFlags& Flags);

// The steps every list and selection layout shares: rows added up to RowCount data rows
// (never removed), the grid 255 twips taller per row up to VisibleRows rows and 10 twips
// once beyond, the widths with NarrowCol ScrollRoom twips narrower once the rows exceed
// VisibleRows, and every row 255 twips high.
void gsb_LayoutListRows(FlexGridModel& Grid, int32_t RowCount, const std::vector<int32_t>& Widths,
                        int16_t NarrowCol, int32_t VisibleRows, int32_t ScrollRoom);
// A vertical scroll bar, selection by rows and no highlight of the grid's own.
void gsb_SetListGridStyle(FlexGridModel& Grid);

// Row r across all columns becomes the selection, with r current.
void gsb_SelectGridRow(FlexGridModel& Grid, int32_t Row);
