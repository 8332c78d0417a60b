/*
 * Query helpers whose result codes steer a compound edit.
 */
#include "data/model/CompoundEdit.h"

#include <memory>

#include "data/db/DbGlobals.h"

int16_t gfn_RowExists(const std::string& table, const std::string& where) {
    std::unique_ptr<clsRecordSet> rs;
    return g_ProjectDb.SelectDB(rs, "1", table, "", where, "");
}

int16_t gfn_StepRows(int16_t result) {
    // No row (-1) passes and becomes 0; only a failed read throws.
    gsb_StepAs(result == kDbFailure ? int16_t{-2} : int16_t{0}, -2);
    return result < 0 ? int16_t{0} : result;
}
