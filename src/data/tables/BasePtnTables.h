#pragma once
// baseptn_tbl (the twenty base patterns of a KZ unit) and basezone_tbl (the zones of each
// base pattern for each of the unit's eight slots).
#include <cstdint>
#include <vector>

#include "data/records/SettingRecords.h"
#include "data/tables/TableDesc.h"

inline constexpr int32_t kBasePtnCount = 20;
inline constexpr int32_t kBaseZoneSlots = 8;

const clsTableDesc<typBasePtn>& gfn_BasePtnDesc();
const clsTableDesc<typBaseZone>& gfn_BaseZoneDesc();

// Every row for KZId 0; else the unit's patterns, narrowed to BasePtnID when not 0, or to
// BasePtnID .. BasePtnID + count - 1 for a count of 2 or more. Ordered by unit and id.
// After reading, a unit that exists gains the base patterns 1 to 20 it lacks, each with its
// eight empty zone rows, and the zone rows its patterns lack (never for KZId 0); the rows
// added are not counted. Result: the rows read (0 for none), or -2 when the completion failed
// (then nothing of it is stored).
int16_t gfn_BasePtnSelectRs(int32_t KZId, int32_t BasePtnID, std::vector<typBasePtn>& recs,
                            int16_t count);
int16_t gfn_BasePtnUpDateRs(const typBasePtn& rec);
int16_t gfn_BasePtnAddRs(const typBasePtn& rec);
// Deletes the rows of unit KZId (0 is no wildcard here).
int16_t gfn_BasePtnDeleteRs(int32_t KZId);

// With KZId: the unit's rows, narrowed to BasePtnID and to KZSlotNo each when not 0; with
// KZId 0: the rows of pattern BasePtnID of every unit, or every row. Rows read (0 for none).
int16_t gfn_BaseZoneSelectRs(int32_t KZId, int32_t BasePtnID, int32_t KZSlotNo,
                             std::vector<typBaseZone>& recs);
int16_t gfn_BaseZoneUpDateRs(const typBaseZone& rec);
int16_t gfn_BaseZoneAddRs(const typBaseZone& rec);
int16_t gfn_BaseZoneDeleteRs(int32_t KZId);
