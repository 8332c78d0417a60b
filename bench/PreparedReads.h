#pragma once
// The floor of a load: raw SQLite running the load's selects, each prepared once before the
// timed runs (as a program keeps its statements), and reading every column of every row with
// its type into values, as a load must hold them.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "NetChangeFloor.h"

class clsPreparedReads {
  public:
    // Prepares every select on db; ends the program when one cannot be prepared.
    clsPreparedReads(sqlite3* db, const std::vector<std::string>& selects) {
        for (const auto& sql : selects) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
                SQLITE_OK) {
                std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
                std::exit(1);
            }
            m_Statements.push_back(st);
        }
    }
    ~clsPreparedReads() {
        for (sqlite3_stmt* st : m_Statements) {
            sqlite3_finalize(st);
        }
    }
    clsPreparedReads(const clsPreparedReads&) = delete;
    clsPreparedReads& operator=(const clsPreparedReads&) = delete;

    // Runs every select into Rows; the number of rows read.
    size_t Read() {
        size_t n = 0;
        Rows.resize(m_Statements.size());
        for (size_t i = 0; i < m_Statements.size(); ++i) {
            sqlite3_stmt* st = m_Statements[i];
            std::vector<typNetRow>& rows = Rows[i];
            rows.clear();
            while (sqlite3_step(st) == SQLITE_ROW) {
                typNetRow& row = rows.emplace_back();
                const int columns = sqlite3_column_count(st);
                row.reserve(static_cast<size_t>(columns));
                for (int c = 0; c < columns; ++c) {
                    row.push_back(typNetCell::Read(st, c));
                }
            }
            sqlite3_reset(st);
            n += rows.size();
        }
        return n;
    }

    std::vector<std::vector<typNetRow>> Rows;  // the rows of each select, of the last Read()

  private:
    std::vector<sqlite3_stmt*> m_Statements;
};
