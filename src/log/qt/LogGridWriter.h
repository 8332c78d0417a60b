#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "log/LogLine.h"

class FlexGridModel;

// Writes the texts of the listed records into the viewer's grid, row after row. A cell that
// already shows its text (column 0, numbered when the rows were laid out) is left as it is,
// and a text equal to the one last written in its column shares that string: a fill of
// thousands of rows converts and allocates only the texts that change from row to row.
class clsLogGridWriter {
  public:
    explicit clsLogGridWriter(FlexGridModel& grid) : m_Grid(grid) {}
    void Put(int32_t row, const typLogLine& line);

  private:
    FlexGridModel& m_Grid;
    std::array<std::string, 8> m_Last;
    std::array<QString, 8> m_LastText;
};
