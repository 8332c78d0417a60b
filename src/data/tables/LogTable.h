#pragma once
// log_tbl: the unit's history log as fetched into the project, one row per log record. No
// update.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/SettingRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typLog>& gfn_LogDesc();

// The rows matching condition (every row when it is empty), ordered by Id, LogDate, LogTime.
// The condition is the caller's SQL, for example "(LogCode=1) or (LogMvMode>=2)"; it may hold
// only log_tbl's column names, numbers, quoted texts, comparisons, AND, OR, NOT, IN, BETWEEN,
// IS NULL and parentheses, and anything else is refused like a statement the database cannot
// run. Rows read (the log may hold more than 32 767), -1 none, -2 failed or refused.
int32_t gfn_LogSelectRs(std::vector<typLog>& recs, const std::string& condition);
int16_t gfn_LogAddRs(const typLog& rec);
// Deletes every row.
int16_t gfn_LogDeleteRs();

// Whether a condition text keeps to the words gfn_LogSelectRs allows.
bool gfn_LogConditionAllowed(const std::string& condition);
