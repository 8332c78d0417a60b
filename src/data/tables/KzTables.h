#pragma once
// kz_tbl (one row per KZ unit) and kzslot_tbl (one row per slot of a KZ unit).
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typKz>& gfn_KzDesc();
const clsTableDesc<typKzSlot>& gfn_KzSlotDesc();

// Unit KZId, or every unit when it is 0; ordered by KZId. Rows read (0 for none).
int16_t gfn_KZSelectRs(int32_t KZId, std::vector<typKz>& recs);
int16_t gfn_KZUpDateRs(const typKz& rec);
// The unit row as its caller read it (before) and changed it (rec): only the columns that
// differ are written (gfn_UpdateChangedFoundRow).
int16_t gfn_KZUpDateChanged(const typKz& before, const typKz& rec);
int16_t gfn_KzAddRs(const typKz& rec);
// Deletes the unit row KZId only (0 is no wildcard here); its rows below go with it.
int16_t gfn_KZDeleteRs(int32_t KZId);

// Slots by key cascade, ordered by the keys. InitVol is not read (left 0). Rows read.
int16_t gfn_KzSlotSelectRs(int32_t KZId, int32_t KZSlotNo, std::vector<typKzSlot>& recs);
// Writes Name and Module; the stored InitVol stays as the add wrote it.
int16_t gfn_KzSlotUpDateRs(const typKzSlot& rec);
int16_t gfn_KzSlotAddRs(const typKzSlot& rec);
int16_t gfn_KzSlotDeleteRs(int32_t KZId, int32_t KZSlotNo);
