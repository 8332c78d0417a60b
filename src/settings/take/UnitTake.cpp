// The writer of KZ and SF units on one side only (kz_tbl, sf_tbl rows): not written by a take yet;
// the rules keep these differences refused.
#include "settings/take/TakeWriters.h"

int16_t gfn_TakeUnits(const typTakeDiffs& /*diffs*/, const clsTakeSource& /*other*/) {
    return -2;
}
