/*
 * Sizes list grids, numbers their rows and colours the rows by whether they are selected and
 * changed. Colouring goes through the grid's own selection: gsb_SelectGridRow picks a row and
 * gsb_ChgRowState colours what is selected, so painting moves the current row, and a routine that
 * needs the old one saves it first. The change flags belong to the caller and are only read here.
 */
#include "ui/common/GridRows.h"

#include <QString>
#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterFonts.h"
#include "platform/OleColor.h"
#include "platform/RuntimeFault.h"
#include "ui/common/FlexGridModel.h"

namespace {

constexpr int32_t kRowHeight = 255;
constexpr int32_t kExtraHeight = 10;
constexpr int16_t kAlignCentre = 4;
constexpr typOleColor kChangedText = gfn_RGB(0, 0, 255);
constexpr typOleColor kChangedSelectedText = gfn_RGB(255, 255, 128);

template <class T>
T fn_Entry(const std::vector<T>& values, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(values.size())) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return values[static_cast<size_t>(index)];
}

// Row 1 has its flag at index base, so base 10 and row 3 read entry 12; an index outside the flags
// raises the subscript fault.
int16_t fn_Flag(const typChgFlags& flags, int16_t base, int32_t row) {
    return fn_Entry(flags, static_cast<int64_t>(base) + row - 1);
}

void sb_PaintRow(FlexGridModel& grid, int32_t row, int16_t selected, int16_t changed) {
    gsb_SelectGridRow(grid, row);
    gsb_ChgRowState(grid, selected, changed);
}

}  // namespace

void gsb_LayoutListRows(FlexGridModel& grid, int32_t rowCount, const std::vector<int32_t>& widths,
                        int16_t narrowCol, int32_t visibleRows, int32_t scrollRoom) {
    // Rows() includes the header, so rows are added until it reaches rowCount + 1; surplus rows
    // stay. From 2 rows, with rowCount 20 and visibleRows 17, 19 rows are added, the first 15
    // raise the height by 255 each, and the grid scrolls because 21 exceeds 17.
    for (int32_t i = grid.Rows(); i <= rowCount; ++i) {
        grid.AddItem("", i);
        if (grid.Rows() <= visibleRows) {
            grid.SetHeight(grid.Height() + kRowHeight);
        }
    }
    const bool scrolls = grid.Rows() > visibleRows;
    if (scrolls) {
        grid.SetHeight(grid.Height() + kExtraHeight);
    }
    for (int32_t c = 0; c < grid.Cols(); ++c) {
        const int32_t width = fn_Entry(widths, c);
        // The narrow column alone gives up the room for the scroll bar: width 3000 with scrollRoom
        // 240 becomes 2760.
        grid.SetColWidth(c, scrolls && c == narrowCol ? width - scrollRoom : width);
    }
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        grid.SetRowHeight(r, kRowHeight);
    }
}

void gsb_SetListGridStyle(FlexGridModel& grid) {
    grid.SetScrollBars(2);
    grid.SetSelectionMode(FlexGridModel::kSelByRow);
    grid.SetHighLight(0);
}

void gsb_SelectGridRow(FlexGridModel& Grid, int32_t Row) {
    Grid.SelectRows(Row, Row);
}

void gsb_SetFlexGrid(FlexGridModel& Grid, int32_t RowCount, const std::vector<int32_t>& Widths,
                     int16_t NarrowCol, int32_t VisibleRows) {
    gsb_Guard("gsb_SetFlexGrid", [&] {
        const QString font = QString::fromStdString(gfn_GetFont(1));
        gsb_LayoutListRows(Grid, RowCount, Widths, NarrowCol, VisibleRows, 240);
        for (int32_t r = 1; r < Grid.Rows(); ++r) {
            Grid.SetCol(0);
            Grid.SetRow(r);
            Grid.SetCellFontSize(9);
            Grid.SetCellFontName(font);
            Grid.SetCellAlignment(kAlignCentre);
            Grid.SetText(QString::number(r));
        }
        gsb_SetListGridStyle(Grid);
    });
}

void gsb_SetFlexGridEX(FlexGridModel& Grid, int32_t RowCount, const std::vector<int32_t>& Widths,
                       int16_t NarrowCol, int32_t VisibleRows) {
    gsb_Guard("gsb_SetFlexGridEX", [&] {
        gsb_LayoutListRows(Grid, RowCount, Widths, NarrowCol, VisibleRows, 250);
        Grid.SetColAlignment(0, kAlignCentre);
        for (int32_t r = 1; r < Grid.Rows(); ++r) {
            Grid.SetTextMatrix(r, 0, QString::number(r));
        }
        gsb_SetListGridStyle(Grid);
    });
}

void gsb_SetFlexGridCurrentCell(FlexGridModel& Grid) {
    gsb_Guard("gsb_SetFlexGridCurrentCell", [&] { sb_PaintRow(Grid, 1, 1, kFalse); });
}

void gsb_ChgRowState(FlexGridModel& Grid, int16_t Selected, int16_t Changed) {
    gsb_Guard("gsb_ChgRowState", [&] {
        // Only 1 counts as selected, while any nonzero value counts as changed; kTrue (-1)
        // therefore works for Changed, but passed as Selected it means unselected.
        const bool selected = Selected == 1;
        const bool changed = Changed != 0;
        typOleColor fore = kSysWindowText;
        if (selected) {
            fore = changed ? kChangedSelectedText : kSysWindow;
        } else if (changed) {
            fore = kChangedText;
        }
        Grid.SetCellForeColor(fore);
        Grid.SetCellBackColor(selected ? kSysHighlight : kSysWindow);
    });
}

int32_t gfn_ChgAllRowState(FlexGridModel& Grid, const typChgFlags& Flags, int16_t Base,
                           int32_t RowToSelect, int32_t TopRow) {
    return gfn_Guard("gfn_ChgAllRowState", int32_t{0}, [&] {
        // Takes the highlight background off the old selection before the selection moves; the
        // step after it resets only the text colour.
        gsb_ChgRowState(Grid, 0, kFalse);
        Grid.SelectRows(1, Grid.Rows() - 1);
        Grid.SetCellForeColor(kSysWindowText);
        // Runs of equal flags; each changed run is painted as one range.
        int32_t runStart = 1;
        // With flags F T T F T for rows 1 to 5, rows 2 and 3 are painted together at r = 3 and row
        // 5 at r = 5.
        for (int32_t r = 1; r < Grid.Rows(); ++r) {
            const int16_t flag = fn_Flag(Flags, Base, r);
            // The last row is tested first, so no flag beyond it is read.
            const bool runEnds = r == Grid.Rows() - 1 || fn_Flag(Flags, Base, r + 1) != flag;
            if (!runEnds) {
                continue;
            }
            if (flag == kTrue) {
                Grid.SelectRows(runStart, r);
                gsb_ChgRowState(Grid, 0, kTrue);
            }
            runStart = r + 1;
        }
        Grid.SetTopRow(TopRow);
        // Painted last, because the runs above moved the selection and may have coloured this row
        // as unselected.
        sb_PaintRow(Grid, RowToSelect, 1, fn_Flag(Flags, Base, RowToSelect));
        return Grid.Row();
    });
}

void gsb_ResetFlexGrid(FlexGridModel& Grid, const typChgFlags& Flags, int16_t Base) {
    gsb_Guard("gsb_ResetFlexGrid", [&] {
        const int32_t current = Grid.Row();
        for (int32_t r = 1; r < Grid.Rows(); ++r) {
            // The flags tell which rows are coloured, so the caller must not clear them before
            // this call.
            if (fn_Flag(Flags, Base, r) == kTrue) {
                sb_PaintRow(Grid, r, 0, kFalse);
            }
        }
        sb_PaintRow(Grid, current, 1, kFalse);
    });
}

void gsb_ResetFlexGridEX(FlexGridModel& Grid, int32_t FirstRow, int32_t LastRow) {
    gsb_Guard("gsb_ResetFlexGridEX", [&] {
        Grid.SelectRows(1, Grid.Rows() - 1);
        Grid.SetCellForeColor(kSysWindowText);
        // Only the text colour is set for this range; its background stays as it was.
        Grid.SelectRows(FirstRow, LastRow);
        Grid.SetCellForeColor(kSysWindow);
    });
}

void gsb_DtrPluralSelect(FlexGridModel& Grid) {
    gsb_Guard("gsb_DtrPluralSelect", [&] {
        Grid.SetRow(Grid.RowSel());
        Grid.SetColSel(Grid.Cols() - 1);
    });
}

// FirstRow and LastRow bring in the range painted by the previous call and take back the new one.
// With 3 to 6 before and 5 to 8 selected now, rows 3 and 4 are painted unselected, rows 5 to 8
// selected, and the pair becomes 5 and 8. A negative FirstRow skips the repaint above the
// selection.
void gsb_CtrlPluralSelect(FlexGridModel& Grid, int32_t& FirstRow, int32_t& LastRow,
                          const typChgFlags& Flags) {
    gsb_Guard("gsb_CtrlPluralSelect", [&] {
        const int32_t row = Grid.Row();
        const int32_t rowSel = Grid.RowSel();
        const int32_t top = std::min(row, rowSel);
        const int32_t bottom = std::max(row, rowSel);
        // Row 0 is the header: it has no flag and is never painted.
        auto paint = [&](int32_t from, int32_t to, int16_t selected) {
            for (int32_t r = std::max(from, 1); r <= to; ++r) {
                sb_PaintRow(Grid, r, selected, fn_Flag(Flags, 0, r));
            }
        };
        if (FirstRow < top && FirstRow >= 0) {
            paint(FirstRow, top - 1, 0);
        }
        if (LastRow > bottom) {
            paint(bottom + 1, LastRow, 0);
        }
        paint(top, bottom, 1);
        // Painting row by row moved the selection, so it is rebuilt from the saved ends; Row and
        // RowSel keep their own values, which preserves the direction of an upward drag.
        Grid.SetCol(0);
        Grid.SetRow(row);
        Grid.SetColSel(Grid.Cols() - 1);
        Grid.SetRowSel(rowSel);
        FirstRow = top;
        LastRow = bottom;
    });
}
