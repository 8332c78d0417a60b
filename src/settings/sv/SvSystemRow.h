#pragma once
// What the two supervision dialogs share of the system record: the checked save step of the
// system row and the test of a stored "hhmm" start time.
#include <cstdint>
#include <string>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"

// Adds the write of the system row to a plan. Every result of fnc_SystemUpdate but 0 (the
// row not added, not updated, or the supervision-factor rows not seeded) fails the run, so
// nothing of the save is kept and g_System is not touched.
void gsb_PlanSystemRow(typSavePlan& plan, const typSystem& rec, int32_t progress);

// True when text is a start time the dialogs accept as stored: digits only, 0 to 2359. The
// minutes are not tested on their own. Any number of digits is fine: a value beyond 2359,
// however long, is simply no time.
bool gfn_IsStoredTime(const std::string& text);
