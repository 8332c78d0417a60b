#pragma once
// The raw SQLite floor of a writer that writes every non-key column of its rows, as the
// update functions of the table engine do: the rows are captured once as values (a writer
// holds its records in memory), and each run binds them to one prepared
// "UPDATE table SET every non-key column=? WHERE every key column=?" in the caller's
// transaction. Columns may be given other values for a run, by name.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"

class clsRawRowRewrite {
  public:
    // The rows of table that match where (all when empty), in stored order.
    clsRawRowRewrite(const std::string& table, const std::string& where) {
        sqlite3* db = g_ProjectDb.Handle();
        sqlite3_stmt* info = nullptr;
        sqlite3_prepare_v2(db, ("SELECT name, pk FROM pragma_table_info('" + table + "')").c_str(),
                           -1, &info, nullptr);
        std::string set;
        std::string key;
        std::map<int, int> keyAt;  // key order -> column
        for (int c = 0; sqlite3_step(info) == SQLITE_ROW; ++c) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
            m_Names.push_back(name);
            if (const int pk = sqlite3_column_int(info, 1); pk > 0) {
                keyAt[pk] = c;
            } else {
                set += (set.empty() ? "" : ",") + name + "=?";
                m_Bound.push_back(c);
            }
        }
        sqlite3_finalize(info);
        for (const auto& [order, c] : keyAt) {
            key += (key.empty() ? "" : " AND ") + m_Names[static_cast<size_t>(c)] + "=?";
            m_Bound.push_back(c);
        }
        m_Update = "UPDATE " + table + " SET " + set + " WHERE " + key;
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db,
                           ("SELECT * FROM " + table + (where.empty() ? "" : " WHERE " + where) +
                            " ORDER BY rowid")
                               .c_str(),
                           -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            for (size_t c = 0; c < m_Names.size(); ++c) {
                row.push_back(sqlite3_value_dup(sqlite3_column_value(rows, static_cast<int>(c))));
            }
            m_Rows.push_back(std::move(row));
        }
        sqlite3_finalize(rows);
    }
    ~clsRawRowRewrite() {
        for (auto& row : m_Rows) {
            for (sqlite3_value* v : row) {
                sqlite3_value_free(v);
            }
        }
    }
    clsRawRowRewrite(const clsRawRowRewrite&) = delete;
    clsRawRowRewrite& operator=(const clsRawRowRewrite&) = delete;

    // Writes every captured row, with the named columns set to the given numbers (a name
    // mapped to no number writes Null); the number of rows written.
    size_t Run(const std::map<std::string, const int64_t*>& changed = {}) const {
        std::vector<const int64_t*> with(m_Names.size(), nullptr);
        std::vector<bool> isChanged(m_Names.size(), false);
        for (size_t c = 0; c < m_Names.size(); ++c) {
            if (auto it = changed.find(m_Names[c]); it != changed.end()) {
                with[c] = it->second;
                isChanged[c] = true;
            }
        }
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(g_ProjectDb.Handle(), m_Update.c_str(), -1, &st, nullptr);
        for (const auto& row : m_Rows) {
            for (size_t i = 0; i < m_Bound.size(); ++i) {
                const auto c = static_cast<size_t>(m_Bound[i]);
                const int at = static_cast<int>(i + 1);
                if (!isChanged[c]) {
                    sqlite3_bind_value(st, at, row[c]);
                } else if (with[c] != nullptr) {
                    sqlite3_bind_int64(st, at, *with[c]);
                } else {
                    sqlite3_bind_null(st, at);
                }
            }
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        return m_Rows.size();
    }

  private:
    std::vector<std::string> m_Names;
    std::vector<int> m_Bound;  // the columns in the order of the placeholders
    std::string m_Update;
    std::vector<std::vector<sqlite3_value*>> m_Rows;
};
