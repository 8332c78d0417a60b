#pragma once
// weekprogram_tbl (the seven weekday rows of a unit) and holidayprogram_tbl (the forty
// holiday rows of a unit). Both are keyed by KZId and Id, the ids repeating in every unit.
#include <cstdint>
#include <vector>

#include "data/records/SettingRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typWeekTimer>& gfn_TimeWeekDesc();
const clsTableDesc<typHolidayTimer>& gfn_TimeHolidayDesc();

// By key cascade over KZId, Id; ordered by the keys. Rows read (0 for none).
int16_t gfn_TimeWeekSelectRs(int32_t KZId, int32_t Id, std::vector<typWeekTimer>& recs);
int16_t gfn_TimeWeekUpDateRs(const typWeekTimer& rec);
int16_t gfn_TimeWeekAddRs(const typWeekTimer& rec);
// Deletes the rows of unit KZId (0 is no wildcard here).
int16_t gfn_TimeWeekDeleteRs(int32_t KZId);

int16_t gfn_TimeHolidaySelectRs(int32_t KZId, int32_t Id, std::vector<typHolidayTimer>& recs);
int16_t gfn_TimeHolidayUpDateRs(const typHolidayTimer& rec);
int16_t gfn_TimeHolidayAddRs(const typHolidayTimer& rec);
int16_t gfn_TimeHolidayDeleteRs(int32_t KZId);
