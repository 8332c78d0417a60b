#pragma once
// The pattern tables of a KZ unit that share one shape of functions: control-output
// (outptn_tbl), interrupt-broadcast (intptn_tbl), EV-broadcast (evptn_tbl) and volume
// (volptn_tbl) patterns. Each select takes the unit and a pattern id by key cascade (KZId 0:
// every row) and orders by unit and id; the rows read, 0 for none. Each delete removes the
// rows of one unit (0 is no wildcard here).
#include <cstdint>
#include <vector>

#include "data/records/SettingRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typCOutPtn>& gfn_OutPtnDesc();
const clsTableDesc<typIntPtn>& gfn_IntPtnDesc();
const clsTableDesc<typEvPtn>& gfn_EvPtnDesc();
const clsTableDesc<typVolPtn>& gfn_VolPtnDesc();

int16_t gfn_OutPtnSelectRs(int32_t KZId, int32_t CoutPtnID, std::vector<typCOutPtn>& recs);
int16_t gfn_OutPtnUpDateRs(const typCOutPtn& rec);
int16_t gfn_OutPtnAddRs(const typCOutPtn& rec);
int16_t gfn_OutPtnDeleteRs(int32_t KZId);

int16_t gfn_IntPtnSelectRs(int32_t KZId, int32_t IntPtnID, std::vector<typIntPtn>& recs);
int16_t gfn_IntPtnUpDateRs(const typIntPtn& rec);
int16_t gfn_IntPtnAddRs(const typIntPtn& rec);
int16_t gfn_IntPtnDeleteRs(int32_t KZId);

int16_t gfn_EvPtnSelectRs(int32_t KZId, int32_t EVPtnID, std::vector<typEvPtn>& recs);
int16_t gfn_EvPtnUpDateRs(const typEvPtn& rec);
int16_t gfn_EvPtnAddRs(const typEvPtn& rec);
int16_t gfn_EvPtnDeleteRs(int32_t KZId);

int16_t gfn_VolPtnSelectRs(int32_t KZId, int32_t VolPtnID, std::vector<typVolPtn>& recs);
int16_t gfn_VolPtnUpDateRs(const typVolPtn& rec);
int16_t gfn_VolPtnAddRs(const typVolPtn& rec);
int16_t gfn_VolPtnDeleteRs(int32_t KZId);
