#pragma once
// The slot clipboard of the setting dialogs whose grid rows are whole slots (the KZ unit's
// input slots, the SF unit's module slots): copy, cut, clear, paste and a one-level undo of a
// slot together with what hangs on it, held as one per-dialog snapshot type.
//
// The dialog's model supplies its hooks: Take(i) makes the snapshot of slot i, Put(i, snap)
// makes slot i what the snapshot holds (keeping slot i's own key; a default snapshot is an
// empty slot), Refuse(i, snap) tells whether putting snap on slot i would break a limit,
// showing the limit's message when it would (it may also cut the snapshot down to what
// fits, after the user agreed), and the optional Release(i) whether the module now in slot i
// may go at all. The popup's own state (ui/common/GridPopup.h: g_GridClipFlag,
// g_GridUndoFlag, g_GridUndoRow) was set by the menu before the action runs; a refusal puts
// back the values the dialog saved before the menu opened (a refused release all three, a
// refused limit the undo state: the clipboard stays filled).
//
//     copy 3      clip = Take(3)
//     cut 5       Release(5)? else flags back; clip = undo = Take(5); Put(5, empty)
//     paste 2     Release(2) and Refuse(2, clip)? -> flags back, nothing changes
//                 else undo = Take(2); Put(2, clip)
//     undo        Refuse(i, undo)? -> flags back: the undo stays available
//                 else Put(i, undo)
//
// An undo is checked like a paste, since the slot it brings back may no longer fit the unit.
#include <cstdint>
#include <functional>

#include "ui/common/GridPopup.h"

template <class Snap>
class clsSlotClipboard {
  public:
    struct typHooks {
        std::function<Snap(int16_t idx)> Take;
        std::function<void(int16_t idx, const Snap& snap)> Put;
        std::function<bool(int16_t idx, Snap& snap)> Refuse;
        std::function<bool(int16_t idx)> Release;  // optional
    };

    // The popup's state from before the menu opened.
    struct typSaved {
        int16_t ClipFlag = 0;
        int16_t UndoFlag = 0;
        int32_t UndoRow = 0;
    };

    explicit clsSlotClipboard(typHooks hooks) : m_Hooks(std::move(hooks)) {}

    // Runs a grid action (enmGridAction) on slot idx. True when the slot changed.
    bool Run(int16_t action, int16_t idx, const typSaved& saved) {
        const bool releases = action == kGridCut || action == kGridClear || action == kGridPaste;
        if (releases && m_Hooks.Release && !m_Hooks.Release(idx)) {
            g_GridClipFlag = saved.ClipFlag;
            g_GridUndoFlag = saved.UndoFlag;
            g_GridUndoRow = saved.UndoRow;
            return false;
        }
        switch (action) {
            case kGridCopy:
                m_Clip = m_Hooks.Take(idx);
                return false;
            case kGridCut:
                m_Clip = m_Hooks.Take(idx);
                m_Undo = m_Clip;
                m_Hooks.Put(idx, Snap{});
                return true;
            case kGridClear:
                m_Undo = m_Hooks.Take(idx);
                m_Hooks.Put(idx, Snap{});
                return true;
            case kGridPaste:
            case kGridUndo: {
                Snap put = action == kGridPaste ? m_Clip : m_Undo;
                if (m_Hooks.Refuse && m_Hooks.Refuse(idx, put)) {
                    g_GridUndoFlag = saved.UndoFlag;
                    g_GridUndoRow = saved.UndoRow;
                    return false;
                }
                if (action == kGridPaste) {
                    m_Undo = m_Hooks.Take(idx);
                }
                m_Hooks.Put(idx, put);
                return true;
            }
            default:
                return false;
        }
    }

    const Snap& Clip() const { return m_Clip; }
    const Snap& Undo() const { return m_Undo; }

  private:
    typHooks m_Hooks;
    Snap m_Clip{};
    Snap m_Undo{};
};
