/*
 * Empties the slot row before resetting its initial volume, and touches neither if the slot is not
 * found.
 */
#include "data/model/EmptySlot.h"

#include "data/db/DbGlobals.h"
#include "data/model/TableWriters.h"
#include "data/model/Topology.h"
#include "data/tables/KzTables.h"

void gsb_EmptyKzSlot(int32_t KZId, int32_t KZSlotNo) {
    if (gfn_EmptySlot(g_KzSlotTbl, fn_FindKZSlotIdx(g_KzSlotTbl, KZId, KZSlotNo), KZId, KZSlotNo,
                      gfn_KzSlotUpDateRs) == nullptr) {
        return;
    }
    // Units and slots count from 1; at() throws when either is out of range.
    typKz& kz = g_KzUnitTbl.at(static_cast<std::size_t>(KZId - 1));
    kz.InitVol.at(static_cast<std::size_t>(KZSlotNo - 1)) = 0;
    gsb_Step(gsb_WriteKZ(kz, -1, KZId, 12));
}
