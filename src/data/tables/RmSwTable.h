#pragma once
// rmsw_tbl: one row per key of a remote microphone.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typRmSw>& gfn_RmSwDesc();

// The keys of the RMs given by the key cascade; with KZId 0 and a function code, the keys of
// every RM with that function. Ordered by the four keys. Rows read (0 for none).
int16_t gfn_RmSwSelectRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t SWNo,
                         std::vector<typRmSw>& recs, int32_t Function);
// The keys of one RM in key order; -2 when the read failed, which the select above answers
// as no keys.
int16_t gfn_RmSwSelectKeys(int32_t KZId, int32_t KZSlotNo, int32_t RMNo,
                           std::vector<typRmSw>& recs);
int16_t gfn_RmSwUpDateRs(const typRmSw& rec);
// The key as its caller read it (before) and changed it (rec): only the columns that differ
// are written (gfn_UpdateChangedRow).
int16_t gfn_RmSwUpDateChanged(const typRmSw& before, const typRmSw& rec);
int16_t gfn_RmSwAddRs(const typRmSw& rec);
int16_t gfn_RmSwDeleteRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t SWNo);
// How many keys firstSWNo to lastSWNo of one RM has; -2 when the read failed.
int32_t gfn_RmSwCountRange(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t firstSWNo,
                           int32_t lastSWNo);
// Deletes keys firstSWNo to lastSWNo of one RM in one statement. 0, or -2.
int16_t gfn_RmSwDeleteRange(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t firstSWNo,
                            int32_t lastSWNo);
