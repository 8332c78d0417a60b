#pragma once
// Shows a check model's result grid in the program's grid widget: the layout once, then the
// texts, colours and bold of every cell that differs from what the widget holds.
#include <span>

#include "checks/CheckGrid.h"
#include "ui/common/FlexGrid.h"

// Sets up the widget's shape, widths, alignments and place from the grid's descriptor.
void gsb_LayoutCheckGrid(const typCheckGridDesc& desc, FlexGridModel& view, int32_t left,
                         int32_t top);
// Copies the cells and the visibility.
void gsb_ShowCheckGrid(const CheckGrid& grid, FlexGrid& view);

// Shows every grid of a dialog whose cells or visibility changed since shown[i] was taken.
void gsb_ShowChangedGrids(std::span<const CheckGrid> grids, std::span<FlexGrid* const> views,
                          std::span<uint32_t> shown);
