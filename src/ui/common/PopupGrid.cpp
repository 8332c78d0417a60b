#include "ui/common/PopupGrid.h"

#include <map>
#include <set>

#include "platform/Seam.h"

namespace {

struct typPopupGrids {
    // The grid each id names.
    std::map<int16_t, PopupGrid*> Named;
    // Every popup grid that lives, whether or not its id names it at the moment.
    std::set<const PopupGrid*> Live;
};

// While a dialog with list grids is open, the id of each of its grids names a grid, so undo
// finds one.
clsSeam<typPopupGrids> g_PopupGrids{
    kSeamWhileOpen, {"PopupGrid::Find"}, [](const typPopupGrids& grids) {
        for (const PopupGrid* grid : grids.Live) {
            if (PopupGrid::Find(grid->GridId()) == nullptr) {
                return false;
            }
        }
        return !grids.Live.empty();
    }};

std::map<int16_t, PopupGrid*>& fn_Grids() {
    return g_PopupGrids.Edit().Named;
}

std::set<const PopupGrid*>& fn_Live() {
    return g_PopupGrids.Edit().Live;
}

}  // namespace

PopupGrid::PopupGrid(int16_t gridId, QWidget* parent, int32_t rows, int32_t cols)
    : FlexGrid(parent, rows, cols), m_GridId(gridId) {
    fn_Live().insert(this);
    Claim();
}

PopupGrid::~PopupGrid() {
    Release();
    fn_Live().erase(this);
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
