#pragma once
// One popup action of the timer dialog's lists on one record, with the list's own clip and
// undo record: copy, cut, clear, paste and a one-level undo. Cut, clear and paste keep the
// record's keys (keep(record, undo) copies them back from the record as it was); undo brings
// the earlier record back whole. A day program runs it on its record and on each of its 32
// events with their own clip and undo arrays.
//
//     copy     clip = rec                      (false: nothing changed)
//     cut      clip = undo = rec, rec = blank   keys kept
//     clear    undo = rec, rec = blank          keys kept
//     paste    undo = rec, rec = clip           keys kept
//     undo     rec = undo
#include <cstdint>

#include "ui/common/GridPopup.h"

// True when the record changed (every action but copy).
template <class Rec, class Keep>
bool gfn_ClipAction(int16_t action, Rec& rec, Rec& clip, Rec& undo, const Rec& blank, Keep keep) {
    switch (action) {
        case kGridCopy:
            clip = rec;
            return false;
        case kGridCut:
            clip = rec;
            undo = rec;
            rec = blank;
            break;
        case kGridClear:
            undo = rec;
            rec = blank;
            break;
        case kGridPaste:
            undo = rec;
            rec = clip;
            break;
        case kGridUndo:
            rec = undo;
            return true;
        default:
            return false;
    }
    keep(rec, undo);
    return true;
}
