#pragma once
// timerevent_tbl (the timer events of a unit's day programs) and dayprogram_tbl (the day
// programs of a unit). The event select, update and add also work on the timer dialog's work
// table TempTimerEvent, which has the same columns without key or relation.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/SettingRecords.h"
#include "data/tables/TableDesc.h"

inline constexpr const char* kTimerEventTable = "timerevent_tbl";
inline constexpr const char* kTempTimerEventTable = "TempTimerEvent";

const clsTableDesc<typTimerEvent>& gfn_TimeEventDesc();
const clsTableDesc<typDayTimer>& gfn_TimeDayDesc();

// The events by key cascade over KZId, DayProgramID, Id, from table (timerevent_tbl or
// TempTimerEvent), ordered by order (a list of the table's column names) or, when it is
// empty, by the keys. Rows read (0 for none); -2 for a table or order outside those lists.
int16_t gfn_TimeEventSelectRs(int32_t KZId, int32_t DayProgramID, int32_t Id,
                              std::vector<typTimerEvent>& recs, const std::string& order,
                              const std::string& table);
int16_t gfn_TimeEventUpDateRs(const typTimerEvent& rec, const std::string& table);
int16_t gfn_TimeEventAddRs(const typTimerEvent& rec, const std::string& table);
// Deletes the events of unit KZId from timerevent_tbl (0 is no wildcard here).
int16_t gfn_TimeEventDeleteRs(int32_t KZId);
// The number of events of day program number DayProgramID in every unit whose Function is
// not the given one (-1: any function); every event for DayProgramID 0. -1 none, -2 failed.
int16_t gfn_TimeEventSelectRsEX(int32_t DayProgramID, int32_t Function);

// By key cascade over KZId, DayProgramID; ordered by the keys. Rows read (0 for none).
int16_t gfn_TimeDaySelectRs(int32_t KZId, int32_t DayProgramID, std::vector<typDayTimer>& recs);
int16_t gfn_TimeDayUpDateRs(const typDayTimer& rec);
int16_t gfn_TimeDayAddRs(const typDayTimer& rec);
int16_t gfn_TimeDayDeleteRs(int32_t KZId);
