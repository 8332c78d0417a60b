/*
 * Brings a check model's result grids onto the screen in two stages. The layout fixes rows,
 * widths, alignments and merging from the descriptor; showing a grid then compares the widget with
 * the model cell by cell and writes just the differences. For a set of grids, version numbers kept
 * by the caller tell which need that comparison.
 */
#include "checks/qt/CheckGridView.h"

void gsb_LayoutCheckGrid(const typCheckGridDesc& d, FlexGridModel& view, int32_t left,
                         int32_t top) {
    view.SetRows(d.Rows);
    view.SetCols(d.Cols);
    view.Move(left, top, d.Width, d.Height);
    view.SetScrollBars(d.ScrollBars);
    view.SetHighLight(0);
    for (int32_t r = 0; r < d.Rows; ++r) {
        view.SetRowHeight(r, d.RowHeight);
    }
    // Comes after the loop above, which would give these rows their normal height again.
    for (int32_t r : d.HiddenRows) {
        view.SetRowHeight(r, 0);
    }
    view.SetFillStyle(FlexGridModel::kFillRepeat);
    for (int32_t c = 0; c < d.Cols; ++c) {
        // The three column lists are read without a bounds check, so each needs at least Cols
        // entries.
        const size_t i = static_cast<size_t>(c);
        view.SetColWidth(c, d.ColWidths[i]);
        view.SetColAlignment(c, d.CellAlign[i]);
        view.SetRow(0);
        view.SetCol(c);
        view.SetCellAlignment(d.HeaderAlign[i]);
    }
    view.SetRow(0);
    view.SetCol(0);
    view.SetMergeCells(d.MergeCells);
    for (int32_t c : d.MergeCols) {
        view.SetMergeCol(c, true);
    }
    for (int32_t r : d.MergeRows) {
        view.SetMergeRow(r, true);
    }
}

void gsb_ShowCheckGrid(const CheckGrid& grid, FlexGrid& widget) {
    FlexGridModel& view = widget.Model();
    // The layout leaves the repeat fill on; the single fill keeps a colour or bold change to the
    // current cell. The former style is put back at the end.
    const int16_t fill = view.FillStyle();
    view.SetFillStyle(FlexGridModel::kFillSingle);
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        for (int32_t c = 0; c < grid.Cols(); ++c) {
            const CheckGrid::typCell& cell = grid.At(r, c);
            const QString text = QString::fromStdString(cell.Text);
            if (view.TextMatrix(r, c) != text) {
                view.SetTextMatrix(r, c, text);
            }
            const bool fore = view.ForeColorAt(r, c) != cell.Fore;
            const bool back = view.BackColorAt(r, c) != cell.Back;
            const bool bold = view.FontAt(r, c).Bold != cell.Bold;
            if (!fore && !back && !bold) {
                continue;
            }
            view.SetRow(r);
            view.SetCol(c);
            if (fore)
                view.SetCellForeColor(cell.Fore);
            if (back)
                view.SetCellBackColor(cell.Back);
            if (bold)
                view.SetCellFontBold(cell.Bold);
        }
    }
    view.SetFillStyle(fill);
    view.SetVisible(grid.Visible);
    widget.SetReadOnly(!grid.Desc().Enabled);
}

void gsb_ShowChangedGrids(std::span<const CheckGrid> grids, std::span<FlexGrid* const> views,
                          std::span<uint32_t> shown) {
    for (size_t i = 0; i < grids.size(); ++i) {
        // The spans share one index, so views and shown must be at least as long as grids.
        if (shown[i] != grids[i].Version() || views[i]->Model().Visible() != grids[i].Visible) {
            gsb_ShowCheckGrid(grids[i], *views[i]);
            shown[i] = grids[i].Version();
        }
    }
}
