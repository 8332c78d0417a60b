// The writer of KZ slots' modules, RMs, RM devices and units: not written by a take yet; the rules
// keep these differences refused.
#include "settings/take/TakeWriters.h"

int16_t gfn_TakeKzSlots(const typTakeDiffs& /*diffs*/, const clsTakeSource& /*other*/) {
    return -2;
}
