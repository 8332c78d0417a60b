#include "support/OlderProject.h"

std::string gfn_OlderProjectSql() {
    std::string sql =
        "PRAGMA application_id=0;"
        "ALTER TABLE rmsw_tbl DROP COLUMN TimeoutPass;"
        "ALTER TABLE cin_tbl DROP COLUMN CinFaultCheck;";
    for (const char* prefix : {"ExtFaultCin", "CinFault"}) {
        for (int n = 1; n <= 16; ++n) {
            sql += std::string("ALTER TABLE svfact_tbl DROP COLUMN ") + prefix + std::to_string(n) +
                   ";";
        }
    }
    return sql;
}
