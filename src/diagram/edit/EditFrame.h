#pragma once
// The frame of every structural edit of the diagram (adding or deleting a unit, an RM, a music
// source or an amplifier, pasting an RM, storing a name): all or nothing.
//
//     gfn_RunEdit({"gsb_DelMusic", 50 + gfn_GetReldatCnt(7), 0},
//         [&] { gsb_Step(fnc_KzSlotDelete(kz, slot));          // the project file, one
//               gsb_Step(gsb_UpdReldatMusic(kz, slot, 0));     // transaction
//               return int16_t{0}; },
//         [&] { gsb_DspMusic(rows, n, kz); });                 // lists and controls
//
// 1. The hourglass and the status-bar bar (owner 2, the edit's total) come up.
// 2. The database part runs as one transaction; the model's compound edits and upkeep runs
//    inside it nest as savepoints. It may change the topology (g_System, the four unit and
//    slot arrays, g_KzStatus) as the rows it writes require.
// 3. On success the display part brings lists and controls up to date.
//    On failure the transaction is rolled back, the topology is put back as it was, the failure
//    is logged (Teron.log, message 99/10) and shown (message 99/10), and the display part does
//    not run: file, model, lists and diagram stay as they were.
// 4. The bar and the hourglass end on every exit, also after a run-time failure.
#include <cstdint>
#include <functional>

#include "data/model/CompoundEdit.h"

struct typEditPlan {
    const char* Name;
    int32_t Total;     // progress steps
    int16_t StepMode;  // of the status-bar bar
};

// True when the edit was written and shown.
bool gfn_RunEdit(const typEditPlan& plan, const std::function<int16_t()>& db,
                 const std::function<void()>& display);

// The edit's own progress steps (owner 2).
void gsb_EditStep(int32_t steps);
