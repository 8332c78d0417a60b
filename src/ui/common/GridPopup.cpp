/*
 * Decides which menu items a right click on a list grid offers and keeps the clip and undo state
 * that follows from the choice. gfn_SetGridMenu switches the items of the installed menu; a click
 * then reaches gsb_CtrlGridMenu, which derives the record index and the flags from g_PopupGridRow,
 * so that row must be set before the menu opens. After the record is rewritten gsb_SetChg paints
 * its row; for undo, gsb_SetRow runs before that.
 */
#include "ui/common/GridPopup.h"

#include <algorithm>
#include <limits>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "platform/RuntimeFault.h"
#include "platform/Seam.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/GridRows.h"
#include "ui/common/PopupGrid.h"

int32_t g_PopupGridRow = 0;
int16_t g_PopupRowFlag = 0;
int16_t g_PopupAction = kGridNone;
int16_t g_PopupRecIdx = 0;
int16_t g_GridClipFlag = 0;
int16_t g_GridUndoFlag = 0;
int32_t g_GridUndoRow = 0;

namespace {

// The main window's grid popup menu.
clsSeam<IGridMenu*> g_GridMenu{kSeamAtStart, {"gsb_SetGridMenuItems", "gfn_GridMenuItems"}};

enum enmGridItem : int16_t {
    kItemCopy = 0,
    kItemCut = 1,
    kItemClear = 2,
    kItemPaste = 3,
    kItemUndo = 5,
};

// The rows of the list grids shown without scrolling.
constexpr int32_t kPopupRowsInView = 16;

// Row 1 is record 0, as row 0 is the header. The subtraction is done in 64 bits so that the range
// test sees the true value: row 32768 gives 32767, row 32769 raises the overflow fault instead of
// wrapping.
int16_t fn_RecIdx(int32_t row) {
    const int64_t index = static_cast<int64_t>(row) - 1;
    if (index < std::numeric_limits<int16_t>::min() ||
        index > std::numeric_limits<int16_t>::max()) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<int16_t>(index);
}

IGridMenu& fn_GridMenu() {
    if (g_GridMenu.Get() == nullptr) {
        throw RuntimeFault(kFaultInternal, "The grid menu is not loaded");
    }
    return *g_GridMenu.Get();
}

}  // namespace

IGridMenu* gfn_GridMenuItems() {
    return g_GridMenu.Get();
}

void gsb_SetGridMenuItems(IGridMenu* menu) {
    g_GridMenu.Fill(menu);
}

int16_t gfn_SetGridMenu(FlexGridModel& Grid, float Y) {
    return gfn_Guard("gfn_SetGridMenu", int16_t{kFalse}, [&]() -> int16_t {
        const int32_t h0 = Grid.RowHeight(0);
        const int32_t h = Grid.RowHeight(Grid.Row());
        // The header counts as one more row of height h. With TopRow 3, Row 5, RowSel 6 and h 255,
        // the selected band runs from 3 * 255 = 765 to 5 * 255 = 1275.
        const int64_t lower = static_cast<int64_t>(Grid.Row() - Grid.TopRow() + 1) * h;
        const int64_t upper = static_cast<int64_t>(Grid.RowSel() - Grid.TopRow() + 2) * h;
        if (Y <= static_cast<float>(h0)) {
            return kFalse;
        }
        IGridMenu& menu = fn_GridMenu();
        if (static_cast<float>(lower) <= Y && Y <= static_cast<float>(upper)) {
            menu.SetItemEnabled(kItemCopy, true);
            menu.SetItemEnabled(kItemCut, true);
            menu.SetItemEnabled(kItemClear, true);
            menu.SetItemEnabled(kItemPaste, g_GridClipFlag == kTrue);
            menu.SetItemEnabled(kItemUndo, g_GridUndoFlag == kTrue);
            return kTrue;
        }
        if (g_GridUndoFlag == kTrue) {
            menu.SetItemEnabled(kItemClear, false);
            menu.SetItemEnabled(kItemCopy, false);
            menu.SetItemEnabled(kItemCut, false);
            menu.SetItemEnabled(kItemPaste, false);
            menu.SetItemEnabled(kItemUndo, true);
            return kTrue;
        }
        return kFalse;
    });
}

void gsb_CtrlGridMenu(int16_t Action) {
    gsb_Guard("gsb_CtrlGridMenu", [&] {
        // Computed before any flag changes, so a row out of range leaves the clip and undo state
        // as it was.
        g_PopupRecIdx = fn_RecIdx(g_PopupGridRow);
        switch (Action) {
            case kGridCopy:
                g_GridClipFlag = kTrue;
                break;
            case kGridCut:
                g_GridClipFlag = kTrue;
                g_GridUndoFlag = kTrue;
                g_GridUndoRow = g_PopupGridRow;
                break;
            case kGridClear:
            case kGridPaste:
                g_GridUndoFlag = kTrue;
                g_GridUndoRow = g_PopupGridRow;
                break;
            case kGridUndo:
                g_GridUndoFlag = kFalse;
                // Undo works on the row changed last, not on the clicked one: a click on row 2
                // with undo row 5 gives record 4.
                g_PopupRecIdx = fn_RecIdx(g_GridUndoRow);
                break;
            default:
                break;
        }
    });
}

void gsb_SetRow() {
    gsb_Guard("gsb_SetRow", [&] {
        FlexGridModel* found = PopupGrid::Find(g_DlgId);
        if (found == nullptr) {
            throw RuntimeFault(kFaultInternal, "No grid has the id " + std::to_string(g_DlgId));
        }
        FlexGridModel& grid = *found;
        // When both rows are the same nothing is painted here, since gsb_SetChg paints the undo
        // row afterwards.
        if (g_PopupGridRow != g_GridUndoRow) {
            gsb_SelectGridRow(grid, g_PopupGridRow);
            gsb_ChgRowState(grid, 0, g_PopupRowFlag);
        }
        if (g_GridUndoRow < grid.TopRow() || g_GridUndoRow >= grid.TopRow() + kPopupRowsInView) {
            // Leaves up to seven rows above the undo row: row 40 gives top row 33, while row 5
            // gives max(-2, 1) = 1, the first row below the header.
            grid.SetTopRow(std::max(g_GridUndoRow - 7, 1));
        }
    });
}

void gsb_SetChg(const std::function<void()>& EnableApply, FlexGridModel& Grid, int16_t,
                int16_t& ChangeFlag) {
    gsb_Guard("gsb_SetChg", [&] {
        if (EnableApply) {
            EnableApply();
        }
        ChangeFlag = kTrue;
        gsb_SelectGridRow(Grid, g_GridUndoRow);
        gsb_ChgRowState(Grid, 1, kTrue);
    });
}
