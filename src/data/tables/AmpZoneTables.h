#pragma once
// amp_tbl (one row per amplifier in an SF slot) and zone_tbl (one row per output zone, a
// station of the SS module in an SF slot).
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typAmp>& gfn_AmpDesc();
const clsTableDesc<typOutZone>& gfn_OutZoneDesc();

// Every row for SFId 0; else the SF units SFId to SFId + count - 1 (one for a count of 1 or
// less), narrowed to slot SFSlotNo when not 0. Ordered by the keys. Rows read, -1 none, -2
// failed.
int16_t gfn_AmpSelectRs(int32_t SFId, int32_t SFSlotNo, std::vector<typAmp>& recs, int16_t count);
int16_t gfn_AmpUpDateRs(const typAmp& rec);
int16_t gfn_AmpAddRs(const typAmp& rec);
int16_t gfn_AmpDeleteRs(int32_t SFId, int32_t SFSlotNo);

// As the amplifier select, narrowed further to SSNo when it and the slot are not 0.
int16_t gfn_OutZoneSelectRs(int32_t SFId, int32_t SFSlotNo, int32_t SSNo,
                            std::vector<typOutZone>& recs, int16_t count);
int16_t gfn_OutZoneUpDateRs(const typOutZone& rec);
int16_t gfn_OutZoneAddRs(const typOutZone& rec);
int16_t gfn_OutZoneDeleteRs(int32_t SFId, int32_t SFSlotNo, int32_t SSNo);
