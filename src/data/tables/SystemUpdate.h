#pragma once
// The save of the system record: the one place where the system row is created and where
// the default supervision-factor rows of a project are added.
#include <cstdint>

#include "data/records/DeviceRecords.h"

// Writes rec into system_tbl (adding the row when there is none, else rewriting it) and, when
// svfact_tbl is empty, adds its 315 default rows (SvFactID 1 to 315, no name, all else 0).
// All in one transaction: on any failure nothing of it is stored. Results: 0 done; -1 the
// row's update failed; -2 the system row could not be read or added; -3 the supervision
// factors could not be counted or seeded.
int16_t fnc_SystemUpdate(const typSystem& rec);
