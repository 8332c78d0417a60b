#pragma once
// rm_tbl: one row per remote microphone.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typRm>& gfn_RmDesc();

// The RMs given by the key cascade, ordered by the keys. Rows read, -1 none, -2 failed.
int16_t gfn_RmSelectRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, std::vector<typRm>& recs);
// Both writers store the microphone check as on: the record's MicCheck becomes 1.
int16_t gfn_RmUpDateRs(typRm& rec);
int16_t gfn_RmAddRs(typRm& rec);
int16_t gfn_RmDeleteRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo);
