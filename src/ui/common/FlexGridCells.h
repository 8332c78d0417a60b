#pragma once
#include <QString>
#include <cstdint>

// What the header caption setters need of a list grid: the selected cell with its font and
// alignment, and the text of any cell. The program's grid widget implements it. A cell
// outside the grid is a run-time failure (RuntimeFault), as it is for the grid itself.
class IFlexGridCells {
  public:
    virtual ~IFlexGridCells() = default;
    virtual void SetCol(int32_t col) = 0;
    virtual void SetRow(int32_t row) = 0;
    virtual void SetCellFontSize(float points) = 0;
    virtual void SetCellFontName(const QString& name) = 0;
    // 0 left top, 1 left centre, 2 left bottom, 3 centre top, 4 centre, ...
    virtual void SetCellAlignment(int16_t alignment) = 0;
    virtual void SetTextMatrix(int32_t row, int32_t col, const QString& text) = 0;
    // The text of the current cell.
    virtual void SetText(const QString& text) = 0;
};
