#pragma once
// Shared by the benchmarks that read a project: a project of seven KZ units and eight SF
// units, and raw SQLite reading rows into values as the reference.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"

// A project of seven KZ units with eight slots each and eight SF units (two on KZ unit 1,
// one on each of KZ units 2 to 7) with ten slots each, open in g_ProjectDb.
inline std::string gfn_MakeSevenUnitProject(const std::string& path) {
    std::filesystem::remove(path);
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        std::fprintf(stderr, "project creation failed\n");
        std::exit(1);
    }
    g_ProjectDb.BeginTrans();
    typSystem sys;
    sys.Id = 1;
    sys.ProjName = "Hall";
    bool ok = gfn_SystemAddRs(sys) == 0;
    for (int kz = 1; kz <= 7; ++kz) {
        typKz unit;
        unit.KZId = kz;
        unit.Name = "KZ-" + std::to_string(kz);
        ok = ok && gfn_KzAddRs(unit) == 0;
        for (int slot = 1; slot <= 8; ++slot) {
            ok = ok && gfn_KzSlotAddRs({kz, slot, "Slot-" + std::to_string(slot), 1, 0}) == 0;
        }
    }
    for (int sf = 1; sf <= 8; ++sf) {
        typSf unit;
        unit.SFId = sf;
        unit.Name = "SF-" + std::to_string(sf);
        unit.KZId = sf <= 2 ? 1 : sf - 1;
        ok = ok && gfn_SFAddRs(unit) == 0;
        for (int slot = 1; slot <= 10; ++slot) {
            ok = ok && gfn_SfSlotAddRs({sf, slot, "Slot-" + std::to_string(slot), 2}) == 0;
        }
    }
    g_ProjectDb.CommitTrans();
    if (!ok) {
        std::fprintf(stderr, "project rows could not be added\n");
        std::exit(1);
    }
    return path;
}

using Value = std::variant<long long, std::string>;

// Reads every row of a query into values, the way a record is filled column by column.
inline size_t gfn_ReadRaw(sqlite3* db, const char* sql, std::vector<std::vector<Value>>& rows) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    rows.clear();
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<Value> row;
        const int n = sqlite3_column_count(st);
        row.reserve(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT) {
                row.emplace_back(
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
            } else {
                row.emplace_back(static_cast<long long>(sqlite3_column_int64(st, c)));
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows.size();
}
