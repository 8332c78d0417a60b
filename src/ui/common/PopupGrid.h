#pragma once
#include <cstdint>

#include "ui/common/FlexGrid.h"

// A list grid with the grid popup (GridPopup.h). It carries its grid id and, for as long as
// it lives, is the grid that the id names, so undo (gsb_SetRow) finds it in every dialog
// without the dialog registering it:
//
//     m_MsgCin = new PopupGrid(5, frame, 2, 3);   id 5 names m_MsgCin from here on
//     RunSlotPopup(*m_MsgCin, y, flag, act)      g_DlgId = 5; Undo: gsb_SetRow finds it
//     the dialog goes                            id 5 names no grid again
//
// The popup runners (SettingDialog::RunSlotPopup, clsGridPopup) take a PopupGrid and set
// g_DlgId from it, so a popup cannot be opened on a grid that undo would not find.
class PopupGrid : public FlexGrid {
  public:
    PopupGrid(int16_t gridId, QWidget* parent = nullptr, int32_t rows = 2, int32_t cols = 2);
    ~PopupGrid() override;

    int16_t GridId() const { return m_GridId; }
    // For a grid whose id follows the loaded data (the EQ list: 7 in amplifier mode, 8 in
    // unit mode): the old id names no grid any more, the new one names this grid.
    void SetGridId(int16_t gridId);
    // Makes this grid the one its id names, for a dialog that shows two grids under one id
    // (the EV message lists) and whose undo acts on the list of the last change.
    void Claim();

    // The grid that a grid id names, or nullptr.
    static FlexGridModel* Find(int16_t gridId);

  private:
    void Release();

    int16_t m_GridId;
};
