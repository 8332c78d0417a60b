#pragma once
// KZ unit edits with their default rows, each one transaction (CompoundEdit.h): a unit is
// created with the rows every setting dialog expects (874, or 1029 for KZ unit 1, which also
// carries the emergency sequence, the 150 emergency patterns and its EQ rows), its options
// create the rows they need once, and a deleted unit takes every row carrying its KZId.
// The in-memory topology is the caller's business.
#include <cstdint>

#include "data/records/DeviceRecords.h"

// Results of fnc_KzUpdate.
enum enmKzUpdateResult : int16_t {
    kKzUpdNoUnit = -1,
    kKzUpdEqFailed = -2,
    kKzUpdEvFailed = -3,
    kKzUpdTimerFailed = -4,
    kKzUpdRowFailed = -5,
};

// Creates the unit and its default rows. 0, or -2 when a row could not be written or the
// unit already exists; nothing is written then.
int16_t fnc_KzAdd(const typKz& rec);
// The record of a KZ unit added to a project: default values and the default name, "Local"
// followed by the unit's number less one.
typKz gfn_NewKz(int32_t KZId);
// fnc_KzAdd, then the default names of every control input and output of the project renewed
// (DefaultNames.h), so the new unit's terminals are numbered like those of the others; one
// edit. 0, or -2 with nothing written.
int16_t fnc_KzAddNamed(const typKz& rec);
// Creates the rows that changed options need, then rewrites the unit row. 0 or a code of
// enmKzUpdateResult; on failure nothing is written.
int16_t fnc_KzUpdate(const typKz& rec);
// The 16 EV messages with their priority rows, when EVOption is 1 or 3 and the unit has none.
int16_t fnc_EvMsgOnOff(const typKz& rec, int32_t EVOption);
// The unit's 16 EV messages with their priority rows removed, when its EV option is off: the
// option's save keeps them (a unit turned on again finds its messages), a unit that never had
// the option has none. With the option on nothing is removed. 0, or kKzEditFailed with nothing
// removed when a write failed.
int16_t fnc_EvMsgRemove(int32_t KZId);
// The 4 EQ rows, when EQOption is exactly 1 and the unit has none.
int16_t fnc_KzEqOnOff(const typKz& rec, int32_t EQOption);
// The timer option needs no rows.
int16_t fnc_TimerOnOff(const typKz& rec, int32_t TimerOption);
// Deletes every row of the unit (the emergency rows and the SF units stay). 0 or -2.
int16_t fnc_KzDelete(int32_t KZId);
