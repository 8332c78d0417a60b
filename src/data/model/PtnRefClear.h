#pragma once
// Clearing the references to a pattern that fell out of use: the control inputs, RM keys and
// timer events that name it lose it, and a day program left without an event in use is no
// longer in use, nor are the week and holiday rows that ran it. One transaction.
//
// Patterns and day programs are numbered per KZ unit, so the clearing reaches the rows of the
// pattern's unit only (KZId); emergency patterns are numbered across the system and are
// cleared everywhere (KZId 0).
#include <cstdint>
#include <string>

// rmKeys and timer: 0 includes the RM keys (the timer events and day programs), any other
// value leaves them alone. fnMask 1 also resets Function. 0 done, -2 when a statement failed;
// nothing is written then.
int16_t gsb_UpdReldatPtn(int32_t id, const std::string& column, int16_t rmKeys, int16_t fnMask,
                         int16_t timer, int32_t KZId);
