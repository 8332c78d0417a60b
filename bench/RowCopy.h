#pragma once
// The raw SQLite reference of the writing benchmarks: the rows of some tables of the open
// project captured as text (Null kept apart), and inserted again into the same tables of
// another project in one transaction with prepared statements.
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "data/db/DbGlobals.h"

struct typTableRows {
    std::string Insert;
    int Columns = 0;
    std::vector<std::vector<std::pair<bool, std::string>>> Rows;
};

inline std::vector<typTableRows> gfn_CaptureRows(const std::vector<std::string>& tables) {
    std::vector<typTableRows> all;
    for (const auto& t : tables) {
        typTableRows tr;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(g_ProjectDb.Handle(), ("SELECT * FROM " + t).c_str(), -1, &st, nullptr);
        tr.Columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::pair<bool, std::string>> row;
            for (int c = 0; c < tr.Columns; ++c) {
                const auto* v = sqlite3_column_text(st, c);
                row.emplace_back(v == nullptr,
                                 v == nullptr ? "" : reinterpret_cast<const char*>(v));
            }
            tr.Rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        tr.Insert = "INSERT INTO " + t + " VALUES (";
        for (int c = 0; c < tr.Columns; ++c) {
            tr.Insert += c == 0 ? "?" : ",?";
        }
        tr.Insert += ")";
        all.push_back(std::move(tr));
    }
    return all;
}

// Inserts the captured rows in one transaction; the number of rows.
// Inserts the rows inside the caller's transaction.
inline size_t gfn_InsertRowsIn(const std::vector<typTableRows>& all) {
    sqlite3* db = g_ProjectDb.Handle();
    size_t rows = 0;
    for (const auto& tr : all) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, tr.Insert.c_str(), -1, &st, nullptr);
        for (const auto& row : tr.Rows) {
            for (int c = 0; c < tr.Columns; ++c) {
                const auto& [null, text] = row[static_cast<size_t>(c)];
                if (null) {
                    sqlite3_bind_null(st, c + 1);
                } else {
                    sqlite3_bind_text(st, c + 1, text.c_str(), -1, SQLITE_STATIC);
                }
            }
            sqlite3_step(st);
            sqlite3_reset(st);
            ++rows;
        }
        sqlite3_finalize(st);
    }
    return rows;
}

inline size_t gfn_InsertRows(const std::vector<typTableRows>& all) {
    sqlite3* db = g_ProjectDb.Handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    const size_t rows = gfn_InsertRowsIn(all);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return rows;
}
