/*
 * Adds an RM at the end of a KZ slot's chain or removes the last one, carrying the change into
 * names, supervision-factor maps and mixing. Both edits change the RM row first, then fn_RenameRms
 * rereads the unit and fills the caller's rows and n. The append looks up the RM's position after
 * that reread, the removal before its delete, because the row must exist to be found.
 */
#include "data/model/RmChainEdits.h"

#include <string>

#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/DefaultNames.h"
#include "data/model/EmptySlot.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/ListUpkeep.h"
#include "data/model/Lookups.h"
#include "data/model/PriRanges.h"
#include "data/model/RefUpkeep.h"
#include "data/model/TableWriters.h"
#include "data/model/Topology.h"
#include "data/tables/RmTable.h"

namespace {

void fn_Step(const typRmChainSteps& step, int32_t steps) {
    // Calling an empty std::function would throw, so a caller without progress is skipped here.
    if (step) {
        step(steps);
    }
}

// The unit's RM rows (none is 0); a failed read ends the edit.
int16_t fn_ReadRms(int32_t KZId, std::vector<typRm>& rows) {
    const int16_t n = gfn_RmSelectRs(KZId, 0, 0, rows);
    gsb_StepAs(n == kDbFailure ? int16_t{-2} : int16_t{0}, -2);
    // Negative results other than kDbFailure count as no rows, so callers can use n as a size.
    return n < 0 ? int16_t{0} : n;
}

// The unit's RM rows with their default names renumbered, written back.
int16_t fn_RenameRms(int32_t KZId, std::vector<typRm>& rows) {
    const int16_t n = fn_ReadRms(KZId, rows);
    if (n > 0) {
        gsb_SetDefRMNm(rows, n);
        gsb_Step(
            gsb_WriteRM(rows, n, std::vector<int16_t>(static_cast<std::size_t>(n), -1), KZId, 111));
    }
    return n;
}

}  // namespace

bool gfn_SlotHasRm(const std::vector<typRm>& rows, int16_t n, int32_t KZId, int32_t KZSlotNo) {
    typRm key;
    key.KZId = KZId;
    key.KZSlotNo = KZSlotNo;
    return gfn_GetExistRm(key, rows, n, 1) != 0;
}

int16_t fnc_RmAppend(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, std::vector<typRm>& rows,
                     int16_t& n, const typRmChainSteps& step) {
    return gfn_CompoundEdit("gsb_AddRM", int16_t{-2}, [&] {
        typRm rm;
        gsb_InitRM(rm);
        rm.Name = "RM-";
        rm.KZId = KZId;
        rm.KZSlotNo = KZSlotNo;
        rm.RMNo = RMNo;
        fn_Step(step, 10);
        gsb_Step(fnc_RmUpdate(rm, 1));
        fn_Step(step, 20);
        n = fn_RenameRms(KZId, rows);
        fn_Step(step, 10);
        // The position counts within the unit, not the slot: position 3 becomes bit value 4 in
        // fn_DeviceBit, and one outside 1 to 8 fails the edit.
        gsb_Step(gsb_UpdReldatRm(gfn_GetRMNo(rows, n, KZId, KZSlotNo, RMNo), 1));
        gsb_Step(gsb_SetMixing(g_System, KZId, -1));
        return int16_t{0};
    });
}

int16_t fnc_RmRemoveLast(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, std::vector<typRm>& rows,
                         int16_t& n, const typRmChainSteps& step) {
    return gfn_CompoundEdit("gsb_DelRM", int16_t{-2}, [&] {
        std::vector<typRm> before;
        const int16_t m = fn_ReadRms(KZId, before);
        // Taken from a separate list, since rows will hold only the state after the delete.
        const int32_t pos = gfn_GetRMNo(before, m, KZId, KZSlotNo, RMNo);
        fn_Step(step, 10);
        gsb_Step(fnc_RmDelete(KZId, KZSlotNo, RMNo));
        fn_Step(step, 20);
        gsb_Step(gsb_UpdReldatRm(pos, 0));
        n = fn_RenameRms(KZId, rows);
        gsb_Step(gsb_SetMixing(g_System, KZId, -1));
        // rows was reread after the delete, so a chain that held only RM 1 has no match here.
        if (!gfn_SlotHasRm(rows, n, KZId, KZSlotNo)) {
            gsb_EmptyKzSlot(KZId, KZSlotNo);
        }
        return int16_t{0};
    });
}
