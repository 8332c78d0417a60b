/*
 * Runs the popup commands on a range of rows, reading and writing the values through the accessors
 * of typVolRows. Copy fills the clipboard, while a clear or an accepted paste saves the old value
 * of each row it covers before writing, which is what a later undo puts back. Callers must pass
 * rows that exist, since the range is not checked against Count in general.
 */
#include "settings/vol/VolRangeClip.h"

typVolGridResult clsVolRangeClip::Run(int16_t cmd, const typVolRows& rows, int32_t first,
                                      int32_t last) {
    switch (cmd) {
        case kVolCopy:
            return Copy(rows, first, last);
        case kVolCut:
            // The copy has to come first: Clear sets the values to 0.
            Copy(rows, first, last);
            return Clear(rows, first, last);
        case kVolClear:
            return Clear(rows, first, last);
        case kVolPaste:
            return Paste(rows, first, last);
        case kVolUndo:
            return Undo(rows);
        default:
            return {};
    }
}

typVolGridResult clsVolRangeClip::Range() const {
    typVolGridResult out;
    out.UndoTop = m_UndoTop;
    out.UndoCnt = UndoCount();
    return out;
}

// Returns an empty result, so UndoCnt is 0 even when an earlier undo range is still held.
typVolGridResult clsVolRangeClip::Copy(const typVolRows& rows, int32_t first, int32_t last) {
    m_Clip.clear();
    for (int32_t r = first; r <= last; ++r) {
        m_Clip.push_back(rows.Value(r));
    }
    return {};
}

typVolGridResult clsVolRangeClip::Clear(const typVolRows& rows, int32_t first, int32_t last) {
    m_Undo.clear();
    m_UndoTop = first;
    int32_t changed = 0;
    for (int32_t r = first; r <= last; ++r) {
        // Unfitted rows are saved too, so that entry k always belongs to row m_UndoTop + k.
        m_Undo.push_back(rows.Value(r));
        if (rows.Fitted(r)) {
            rows.Value(r) = 0;
            ++changed;
        }
    }
    auto out = Range();
    out.Changed = changed;
    return out;
}

typVolGridResult clsVolRangeClip::Paste(const typVolRows& rows, int32_t first, int32_t last) {
    const int32_t count = ClipCount();
    const int32_t selected = last - first + 1;
    // Three clipboard values pasted on row 5 of a 6-row list would need row 7 and are refused; so
    // are three values on a selection of two rows. The refusal comes before m_Undo is cleared, so
    // the earlier undo survives.
    if (count == 0 || (count > 1 && selected == 1 && first + count - 1 > rows.Count) ||
        (count > 1 && selected > 1 && selected != count)) {
        typVolGridResult refused;
        refused.Refused = true;
        return refused;
    }
    // A single value fills the whole selection; several values start at first and run for their
    // own number.
    const int32_t span = count == 1 ? selected : count;
    m_Undo.clear();
    m_UndoTop = first;
    int32_t changed = 0;
    for (int32_t k = 0; k < span; ++k) {
        const int32_t r = first + k;
        m_Undo.push_back(rows.Value(r));
        if (rows.Fitted(r)) {
            rows.Value(r) = m_Clip[static_cast<std::size_t>(count == 1 ? 0 : k)];
            ++changed;
        }
    }
    auto out = Range();
    out.Changed = changed;
    return out;
}

// The saved values are neither dropped nor exchanged with the current ones, so a second undo
// writes the same values again instead of redoing the command.
typVolGridResult clsVolRangeClip::Undo(const typVolRows& rows) {
    int32_t changed = 0;
    for (int32_t k = 0; k < UndoCount(); ++k) {
        const int32_t r = m_UndoTop + k;
        // A row that takes no value was never written, so its stored value stays.
        if (rows.Fitted(r)) {
            rows.Value(r) = m_Undo[static_cast<std::size_t>(k)];
            ++changed;
        }
    }
    auto out = Range();
    out.Changed = changed;
    return out;
}
