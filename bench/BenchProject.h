#pragma once
// Shared by the benchmarks that read a project (the large sample, BenchMadeProject.h): raw
// SQLite reading rows into values as the reference.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "BenchMadeProject.h"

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
