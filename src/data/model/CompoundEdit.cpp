#include "data/model/CompoundEdit.h"

#include <memory>

#include "data/db/DbGlobals.h"

int16_t gfn_RowExists(const std::string& table, const std::string& where) {
    std::unique_ptr<clsRecordSet> rs;
    return g_ProjectDb.SelectDB(rs, "1", table, "", where, "");
}
