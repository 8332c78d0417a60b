#include "ui/common/PopupGrid.h"

#include <map>

namespace {

std::map<int16_t, PopupGrid*>& fn_Grids() {
    static std::map<int16_t, PopupGrid*> grids;
    return grids;
}

}  // namespace

PopupGrid::PopupGrid(int16_t gridId, QWidget* parent, int32_t rows, int32_t cols)
    : FlexGrid(parent, rows, cols), m_GridId(gridId) {
    Claim();
}

PopupGrid::~PopupGrid() {
    Release();
}

void PopupGrid::SetGridId(int16_t gridId) {
    Release();
    m_GridId = gridId;
    Claim();
}

void PopupGrid::Claim() {
    fn_Grids()[m_GridId] = this;
}

// Only while the id still names this grid: another grid of the same id may have claimed it.
void PopupGrid::Release() {
    const auto found = fn_Grids().find(m_GridId);
    if (found != fn_Grids().end() && found->second == this) {
        fn_Grids().erase(found);
    }
}

FlexGridModel* PopupGrid::Find(int16_t gridId) {
    const auto found = fn_Grids().find(gridId);
    return found == fn_Grids().end() ? nullptr : &found->second->Model();
}
