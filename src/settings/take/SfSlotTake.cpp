// The writer of SF slots' modules and station modules' zone counts: not written by a take yet; the
// rules keep these differences refused.
#include "settings/take/TakeWriters.h"

int16_t gfn_TakeSfSlots(const typTakeDiffs& /*diffs*/, const clsTakeSource& /*other*/) {
    return -2;
}
