#pragma once
// music_tbl (one row per music source of a KZ slot) and kzeq_tbl (one row per EQ slot).
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typMusic>& gfn_MusicDesc();
const clsTableDesc<typKzEq>& gfn_KzEqDesc();

// By key cascade, ordered by the keys. Rows read, -1 none, -2 failed.
int16_t gfn_MusicSelectRs(int32_t KZId, int32_t KZSlotNo, std::vector<typMusic>& recs);
int16_t gfn_MusicUpDateRs(const typMusic& rec);
int16_t gfn_MusicAddRs(const typMusic& rec);
int16_t gfn_MusicDeleteRs(int32_t KZId, int32_t KZSlotNo);

// By key cascade, ordered by the keys. Rows read (0 for none).
int16_t gfn_KzEqSelectRs(int32_t KZId, int32_t EQNo, std::vector<typKzEq>& recs);
int16_t gfn_KzEqUpDateRs(const typKzEq& rec);
int16_t gfn_KzEqAddRs(const typKzEq& rec);
int16_t gfn_KzEqDeleteRs(int32_t KZId, int32_t EQNo);
