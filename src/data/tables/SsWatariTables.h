#pragma once
// ss_tbl (the SS module of an SF slot) and watari_tbl (the watari module of an SF slot).
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typSS>& gfn_SSDesc();
const clsTableDesc<typWatari>& gfn_WatariDesc();

// By key cascade over SFId, SFSlotNo; ordered by the keys. Rows read (0 for none).
int16_t gfn_SSSelectRs(int32_t SFId, int32_t SFSlotNo, std::vector<typSS>& recs);
int16_t gfn_SSUpDateRs(const typSS& rec);
int16_t gfn_SSAddRs(const typSS& rec);
// Deleting an SS row deletes the zone rows of its slot as well.
int16_t gfn_SSDeleteRs(int32_t SFId, int32_t SFSlotNo);

int16_t gfn_WatariSelectRs(int32_t SFId, int32_t SFSlotNo, std::vector<typWatari>& recs);
int16_t gfn_WatariUpDateRs(const typWatari& rec);
int16_t gfn_WatariAddRs(const typWatari& rec);
int16_t gfn_WatariDeleteRs(int32_t SFId, int32_t SFSlotNo);
