#pragma once
#include <cstdint>
#include <functional>

#include "data/model/DialogContract.h"

class FlexGridModel;

// The shared state of the grid popup (copy, cut, clear, paste, undo) and the routines that
// keep it. The menu belongs to the main window; a dialog's right click on its grid opens it
// through clsGridPopup (GridPopupProtocol.h). True is -1, False 0.
//
// Example. Copy on row 2, then paste on row 5: copy sets the clip flag; paste sets the undo
// flag and the undo row 5, the dialog copies its clipboard record over record 4 and marks
// row 5 changed (gsb_SetChg). Undo then restores record 4 from the undo record, scrolls row
// 5 into view (gsb_SetRow) and clears the undo flag; the clip flag stays, so the record can
// be pasted again.
extern int16_t g_DlgId;         // grid id of the grid that opened the popup
extern int32_t g_PopupGridRow;  // grid row of the right click
extern int16_t g_PopupRowFlag;  // change flag of that row
extern int16_t g_PopupAction;   // -1 none, 0 copy, 1 cut, 2 clear, 3 paste, 4 undo
extern int16_t g_PopupRecIdx;   // record the action works on, from 0
extern int16_t g_GridClipFlag;  // the clipboard holds a record: Paste enabled
extern int16_t g_GridUndoFlag;  // an undo is possible: Undo enabled
extern int32_t g_GridUndoRow;   // grid row that the last cut, clear or paste changed

enum enmGridAction : int16_t {
    kGridNone = -1,
    kGridCopy = 0,
    kGridCut = 1,
    kGridClear = 2,
    kGridPaste = 3,
    kGridUndo = 4,
};

// The main window's grid popup menu as the routines see it: items 0 Copy, 1 Cut, 2 Clear,
// 3 Paste, 4 separator, 5 Undo.
class IGridMenu {
  public:
    virtual ~IGridMenu() = default;
    virtual void SetItemEnabled(int16_t item, bool enabled) = 0;
};
// Installs the menu (the main window does); nullptr removes it.
void gsb_SetGridMenuItems(IGridMenu* menu);
IGridMenu* gfn_GridMenuItems();

// Whether a right click at y (twips from the grid's top) opens the popup, and which items
// it offers: none on the header; Copy, Cut, Clear and, as the flags say, Paste and Undo on
// the selected rows; elsewhere only Undo when one is pending, else no popup.
int16_t gfn_SetGridMenu(FlexGridModel& Grid, float Y);
// Records the effect of the chosen action on the clip and undo state.
void gsb_CtrlGridMenu(int16_t Action);
// Gives the selection back to the row of the right click (painted unselected with its
// flag) and scrolls the undo row into view, in the grid that g_DlgId names (PopupGrid.h).
void gsb_SetRow();
// Enables Apply, sets the flag and selects the undo row, painted selected and changed.
void gsb_SetChg(const std::function<void()>& EnableApply, FlexGridModel& Grid, int16_t RecIdx,
                int16_t& ChangeFlag);
