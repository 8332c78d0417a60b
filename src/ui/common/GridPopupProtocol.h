#pragma once
#include <QWidget>
#include <functional>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopup.h"
#include "ui/common/PopupGrid.h"

// The right click of a list grid with the grid popup, for records of type T. The dialog
// supplies its records through hooks; this class keeps the one-record clipboard and the
// undo record and runs the protocol:
//
//   right click at y     (saved copies of the clip/undo state loaded, for grids that keep them)
//   gfn_SetGridMenu      no popup on the header, or off the selection with nothing to undo
//   g_DlgId, row, flag   set; g_PopupAction = -1; the state saved for a refusal
//   popup                the main window's mnuGrid; a click records the action
//   action on record i   copy: clip = rec; cut: clip = undo = rec, rec reset;
//                        clear: undo = rec, rec reset; paste: undo = rec, rec = clip;
//                        undo: gsb_SetRow, rec = undo. Cut, clear and paste keep the row's
//                        key fields (KeepKeys from the undo record); every action but copy
//                        rewrites the row's cells and marks it changed (gsb_SetChg).
//   refusal              Refuse(action, i) shows the dialog's message: the saved state comes
//                        back and no record changes.
//
// The grid is a PopupGrid, which undo finds by its grid id; when this class goes (the dialog
// unloads) the clip and undo flags are cleared, so the next dialog starts with Paste and
// Undo off.
template <class T>
class clsGridPopup {
  public:
    struct typHooks {
        std::function<T&(int16_t recIdx)> Record;
        std::function<void(T& record)> Reset;
        std::function<void(T& record, const T& keys)> KeepKeys;
        std::function<void(int32_t gridRow, const T& record)> Rewrite;
        std::function<int16_t&(int16_t recIdx)> Flag;
        std::function<void()> EnableApply;
        std::function<bool(int16_t action, int16_t recIdx)> Refuse;  // optional
    };

    clsGridPopup(PopupGrid& grid, QWidget& owner, typHooks hooks, bool keepsCopies = false)
        : m_GridId(grid.GridId()),
          m_Grid(grid.Model()),
          m_Owner(owner),
          m_Hooks(std::move(hooks)),
          m_KeepsCopies(keepsCopies) {}
    ~clsGridPopup() {
        g_GridClipFlag = kFalse;
        g_GridUndoFlag = kFalse;
    }
    clsGridPopup(const clsGridPopup&) = delete;
    clsGridPopup& operator=(const clsGridPopup&) = delete;

    // The grid's MouseDown; only the right button (2) opens the popup.
    void OnMouseDown(int16_t button, float y) {
        if (button == 2) {
            gsb_Guard("msgList_MouseDown", [&] { RightClick(y); });
        }
    }

    const T& ClipRecord() const { return m_Clip; }
    const T& UndoRecord() const { return m_Undo; }

  private:
    void RightClick(float y) {
        if (m_KeepsCopies) {
            g_GridClipFlag = m_SavedClip;
            g_GridUndoFlag = m_SavedUndo;
            g_GridUndoRow = m_SavedUndoRow;
        }
        if (gfn_SetGridMenu(m_Grid, y) == kTrue) {
            g_DlgId = m_GridId;
            g_PopupGridRow = m_Grid.Row();
            g_PopupRowFlag = m_Hooks.Flag(static_cast<int16_t>(m_Grid.Row() - 1));
            g_PopupAction = kGridNone;
            const int16_t clip = g_GridClipFlag;
            const int16_t undo = g_GridUndoFlag;
            const int32_t undoRow = g_GridUndoRow;
            if (clsGridMenu* menu = gfn_LoadedGridMenu()) {
                menu->Show(m_Owner);
            }
            if (g_PopupAction != kGridNone) {
                if (m_Hooks.Refuse && m_Hooks.Refuse(g_PopupAction, g_PopupRecIdx)) {
                    g_GridClipFlag = clip;
                    g_GridUndoFlag = undo;
                    g_GridUndoRow = undoRow;
                } else {
                    Act(g_PopupAction, g_PopupRecIdx);
                }
            }
        }
        if (m_KeepsCopies) {
            m_SavedClip = g_GridClipFlag;
            m_SavedUndo = g_GridUndoFlag;
            m_SavedUndoRow = g_GridUndoRow;
        }
    }

    void Act(int16_t action, int16_t recIdx) {
        T& record = m_Hooks.Record(recIdx);
        switch (action) {
            case kGridCopy:
                m_Clip = record;
                return;
            case kGridCut:
                m_Clip = record;
                m_Undo = record;
                m_Hooks.Reset(record);
                break;
            case kGridClear:
                m_Undo = record;
                m_Hooks.Reset(record);
                break;
            case kGridPaste:
                m_Undo = record;
                record = m_Clip;
                break;
            case kGridUndo:
                gsb_SetRow();
                record = m_Undo;
                break;
            default:
                return;
        }
        if (action != kGridUndo) {
            m_Hooks.KeepKeys(record, m_Undo);
        }
        m_Hooks.Rewrite(g_GridUndoRow, record);
        gsb_SetChg(m_Hooks.EnableApply, m_Grid, recIdx, m_Hooks.Flag(recIdx));
    }

    int16_t m_GridId;
    FlexGridModel& m_Grid;
    QWidget& m_Owner;
    typHooks m_Hooks;
    bool m_KeepsCopies;
    T m_Clip{};
    T m_Undo{};
    int16_t m_SavedClip = kFalse;
    int16_t m_SavedUndo = kFalse;
    int32_t m_SavedUndoRow = 0;
};
