#pragma once
// sf_tbl (one row per SF unit) and sfslot_tbl (one row per module slot of an SF unit).
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typSf>& gfn_SfDesc();
const clsTableDesc<typSfSlot>& gfn_SfSlotDesc();

// Every unit for SFId 0; else the units SFId to SFId + count - 1 (one unit for a count of 1
// or less). Ordered by SFId. Rows read (0 for none).
int16_t gfn_SFSelectRs(int32_t SFId, std::vector<typSf>& recs, int16_t count);
int16_t gfn_SFUpDateRs(const typSf& rec);
int16_t gfn_SFAddRs(const typSf& rec);
// Deletes the unit row SFId only (0 is no wildcard here); its slots and modules go with it.
int16_t gfn_SFDeleteRs(int32_t SFId);

// By key cascade, ordered by the keys. Rows read (0 for none).
int16_t gfn_SfSlotSelectRs(int32_t SFId, int32_t SFSlotNo, std::vector<typSfSlot>& recs);
int16_t gfn_SfSlotUpDateRs(const typSfSlot& rec);
int16_t gfn_SfSlotAddRs(const typSfSlot& rec);
int16_t gfn_SfSlotDeleteRs(int32_t SFId, int32_t SFSlotNo);
