/*
 * Composes SQL text that ages a project file or fills it with a minimal set of units; the caller
 * runs it. The older flag passes from gfn_KzUnitSql into gfn_ZeroNumbersSql and must match the
 * file, because an UPDATE that names a column the file lacks fails as a whole.
 */
#include "support/OlderProject.h"

#include "data/db/clsDataBase.h"
#include "data/project/ConvertProject.h"
#include "data/project/ProjectSchema.h"

std::string gfn_OlderProjectSql() {
    std::string sql =
        "PRAGMA application_id=0; DROP TABLE IF EXISTS teron_layout;"
        "ALTER TABLE rmsw_tbl DROP COLUMN TimeoutPass;"
        "ALTER TABLE cin_tbl DROP COLUMN CinFaultCheck;";
    // Drops 32 columns, ExtFaultCin1 to ExtFaultCin16 and then CinFault1 to CinFault16, each by a
    // statement of its own because SQLite drops one column per ALTER TABLE.
    for (const char* prefix : {"ExtFaultCin", "CinFault"}) {
        for (int n = 1; n <= 16; ++n) {
            sql += std::string("ALTER TABLE svfact_tbl DROP COLUMN ") + prefix + std::to_string(n) +
                   ";";
        }
    }
    return sql;
}

// The zeroing follows the inserts because it fills the columns they left NULL. It covers whole
// tables, so rows that were there before change too; system_tbl gets no row here.
std::string gfn_KzUnitSql(bool older) {
    return "INSERT INTO kz_tbl (KZId) VALUES (1);"
           "INSERT INTO kzslot_tbl (KZId, KZSlotNo, Module) VALUES (1, 1, 1), (1, 2, 0),"
           " (1, 3, 0), (1, 4, 0), (1, 5, 0), (1, 6, 0), (1, 7, 0), (1, 8, 0);"
           "INSERT INTO sf_tbl (SFId, KZId) VALUES (1, 1);"
           "INSERT INTO sfslot_tbl (SFId, SFSlotNo, Module) VALUES (1, 1, 0), (1, 2, 0),"
           " (1, 3, 0), (1, 4, 0), (1, 5, 0), (1, 6, 0), (1, 7, 0), (1, 8, 0), (1, 9, 0),"
           " (1, 10, 0);"
           "WITH RECURSIVE t(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM t WHERE n < 16) "
           "INSERT INTO cin_tbl (KZId, SFId, SFSlotNo, TermNo, Function) SELECT 1, 0, 0, n, 0 "
           "FROM t;"
           "WITH RECURSIVE t(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM t WHERE n < 16) "
           "INSERT INTO cout_tbl (KZId, SFId, SFSlotNo, TermNo, Name) SELECT 1, 0, 0, n, "
           "'Cout-' FROM t;" +
           gfn_ZeroNumbersSql("system_tbl", older) + gfn_ZeroNumbersSql("kz_tbl", older) +
           gfn_ZeroNumbersSql("kzslot_tbl", older) + gfn_ZeroNumbersSql("sf_tbl", older) +
           gfn_ZeroNumbersSql("cin_tbl", older) + gfn_ZeroNumbersSql("cout_tbl", older);
}

std::string gfn_ZeroNumbersSql(const std::string& table, bool older) {
    std::string sets;
    for (const auto& f : gfn_ExpandColumns(gfn_ProjectTable(table).Columns)) {
        if (f.Type != kFldText && f.Type != kFldMemo &&
            !(older && gfn_IsLaterField(table, f.Name))) {
            // IFNULL keeps a number already given, such as Module 1 in slot 1. Two fields A and B
            // give "A=IFNULL(A, 0), B=IFNULL(B, 0)".
            sets += (sets.empty() ? "" : ", ") + f.Name + "=IFNULL(" + f.Name + ", 0)";
        }
    }
    return "UPDATE " + table + " SET " + sets + ";";
}
