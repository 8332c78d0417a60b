#pragma once
// A slot row of a KZ or SF unit back to its empty state, as a slot left without items is: the
// default name ("Slot-" and its number) and module 0, written at once. Steps of a compound
// edit (CompoundEdit.h): a failed write ends it.
#include <cstdint>
#include <vector>

#include "data/model/CompoundEdit.h"
#include "data/model/DefaultNames.h"

// Row s of rows (unit, slot) emptied and written through write; nullptr when s is below 0 (the
// unit has no such slot). A failed write ends the caller's compound edit.
template <class Row, class Write>
Row* gfn_EmptySlot(std::vector<Row>& rows, int16_t s, int32_t unit, int32_t slot, Write write) {
    if (s < 0) {
        return nullptr;
    }
    Row& row = rows[static_cast<std::size_t>(s)];
    row.Name = gfn_GetDefNm("Slot-", unit, slot, "");
    row.Module = 0;
    gsb_Step(write(row));
    return &row;
}

// KZ slot KZSlotNo emptied in the file and in g_KzSlotTbl, with initial volume 0 in the unit's
// row (file and g_KzUnitTbl); nothing when the unit has no such slot.
void gsb_EmptyKzSlot(int32_t KZId, int32_t KZSlotNo);
