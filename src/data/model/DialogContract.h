#pragma once
#include <cstdint>

// The number of the current setting dialog or grid (also the form id of its messages); the
// table readers and writers put it into every database error they log.
extern int16_t g_DlgId;
