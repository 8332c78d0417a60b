#pragma once
// A result grid of a check dialog without the widget: texts, colours and bold per cell, and
// the layout a descriptor gives (rows, columns, widths, alignments, merging, scroll bars).
// Formats go to rectangles of cells, the way the grid control's fill style repeat applies a
// property to a selected range; a form copies the grid into its FlexGrid.
//
// The configuration check's KZ grid, for example: the descriptor gives 10 rows and 5
// columns, column 0 zero wide (hidden), merging mode 3 on column 0 and rows 0 and 1, and the
// grid disabled; Build() makes the cells at 255 twips a row with those widths and alignments;
// a difference in slot 2 then fills (3, 1)-(3, 2) with red text and (3, 3)-(3, 4) with a red
// background, window-coloured bold text.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/OleColor.h"

inline constexpr typOleColor kCheckRed = gfn_RGB(255, 0, 0);
inline constexpr typOleColor kCheckTeal = gfn_RGB(0, 192, 192);

struct typCheckGridDesc {
    const char* Name;
    int32_t Rows;
    int32_t Cols;
    int32_t FixedCols;
    int32_t Height;
    int32_t Width;
    // 0 none, 2 vertical.
    int16_t ScrollBars;
    std::vector<int32_t> ColWidths;
    std::vector<int16_t> HeaderAlign;
    std::vector<int16_t> CellAlign;
    // MergeCells mode (0 none, 2 restrict rows, 3 restrict columns), merging columns and rows.
    int16_t MergeCells;
    std::vector<int32_t> MergeCols;
    std::vector<int32_t> MergeRows;
    bool Enabled;
    int32_t RowHeight = 255;
};

class CheckGrid {
  public:
    struct typCell {
        std::string Text;
        typOleColor Fore = kSysWindowText;
        typOleColor Back = kSysWindow;
        bool Bold = false;
    };

    CheckGrid() = default;
    explicit CheckGrid(const typCheckGridDesc& desc) { Build(desc); }
    // Makes the cells of the descriptor: empty texts, window colours, a bold header row.
    void Build(const typCheckGridDesc& desc);

    const typCheckGridDesc& Desc() const { return m_Desc; }
    int32_t Rows() const { return m_Desc.Rows; }
    int32_t Cols() const { return m_Desc.Cols; }
    const typCell& At(int32_t row, int32_t col) const;
    const std::string& Text(int32_t row, int32_t col) const { return At(row, col).Text; }
    void SetText(int32_t row, int32_t col, const std::string& text);

    // Properties of every cell of rows r1..r2 and columns c1..c2 (a cell outside is left out).
    void FillFore(int32_t r1, int32_t c1, int32_t r2, int32_t c2, typOleColor color);
    void FillBack(int32_t r1, int32_t c1, int32_t r2, int32_t c2, typOleColor color);
    void FillBold(int32_t r1, int32_t c1, int32_t r2, int32_t c2, bool bold);
    // The count rule of the result grids: data rows count + 1 to the last stand for no device
    // of the project and get the back colour teal from column firstCol on; nothing when the
    // project has a device for every row.
    void ShadeBeyond(int32_t count, int32_t firstCol);

    bool Visible = true;
    // Counts every change, so that a form can tell what it has shown.
    uint32_t Version() const { return m_Version; }

  private:
    template <class F>
    void Fill(int32_t r1, int32_t c1, int32_t r2, int32_t c2, F&& apply);
    typCell& Cell(int32_t row, int32_t col);

    typCheckGridDesc m_Desc{};
    std::vector<typCell> m_Cells;
    uint32_t m_Version = 0;
};
