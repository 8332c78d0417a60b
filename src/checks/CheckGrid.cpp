/*
 * Keeps the cells in one row-major vector sized by the descriptor, so Build() has to come before
 * any cell is used. Single-cell access goes through Cell(), which throws outside the grid, while
 * the rectangle setters share Fill(), which clips instead. Both paths raise m_Version, which a
 * form can compare with the version it last showed.
 */
#include "checks/CheckGrid.h"

#include <algorithm>

#include "platform/RuntimeFault.h"

void CheckGrid::Build(const typCheckGridDesc& desc) {
    m_Desc = desc;
    m_Cells.assign(static_cast<size_t>(desc.Rows * desc.Cols), typCell{});
    FillBold(0, 0, 0, desc.Cols - 1, true);
}

CheckGrid::typCell& CheckGrid::Cell(int32_t row, int32_t col) {
    if (row < 0 || row >= m_Desc.Rows || col < 0 || col >= m_Desc.Cols) {
        throw RuntimeFault(381, "Subscript out of range");
    }
    return m_Cells[static_cast<size_t>(row * m_Desc.Cols + col)];
}

const CheckGrid::typCell& CheckGrid::At(int32_t row, int32_t col) const {
    return const_cast<CheckGrid*>(this)->Cell(row, col);
}

void CheckGrid::SetText(int32_t row, int32_t col, const std::string& text) {
    Cell(row, col).Text = text;
    ++m_Version;
}

// The corners may come in either order. The version goes up once per call, even when clipping
// leaves no cell to change.
template <class F>
void CheckGrid::Fill(int32_t r1, int32_t c1, int32_t r2, int32_t c2, F&& apply) {
    for (int32_t r = std::max(0, std::min(r1, r2));
         r <= std::min(m_Desc.Rows - 1, std::max(r1, r2)); ++r) {
        for (int32_t c = std::max(0, std::min(c1, c2));
             c <= std::min(m_Desc.Cols - 1, std::max(c1, c2)); ++c) {
            apply(m_Cells[static_cast<size_t>(r * m_Desc.Cols + c)]);
        }
    }
    ++m_Version;
}

void CheckGrid::FillFore(int32_t r1, int32_t c1, int32_t r2, int32_t c2, typOleColor color) {
    Fill(r1, c1, r2, c2, [color](typCell& cell) { cell.Fore = color; });
}

void CheckGrid::FillBack(int32_t r1, int32_t c1, int32_t r2, int32_t c2, typOleColor color) {
    Fill(r1, c1, r2, c2, [color](typCell& cell) { cell.Back = color; });
}

void CheckGrid::FillBold(int32_t r1, int32_t c1, int32_t r2, int32_t c2, bool bold) {
    Fill(r1, c1, r2, c2, [bold](typCell& cell) { cell.Bold = bold; });
}

// With 9 rows and count 3, rows 4 to 8 turn teal; a negative count acts as 0. The test is needed
// because Fill() sorts its corners: count 8 would ask for rows 9 to 8 and so shade row 8.
void CheckGrid::ShadeBeyond(int32_t count, int32_t firstCol) {
    if (count < m_Desc.Rows - 1) {
        FillBack(std::max(count, 0) + 1, firstCol, m_Desc.Rows - 1, m_Desc.Cols - 1, kCheckTeal);
    }
}
