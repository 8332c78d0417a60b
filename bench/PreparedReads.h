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

// The statements of a floor's selects, prepared on db (flags: SQLITE_PREPARE_PERSISTENT for
// statements kept across runs, 0 for a run of its own) and finalized when it goes; ends the
// program when one cannot be prepared.
class clsFloorSelects {
  public:
    clsFloorSelects(sqlite3* db, const std::vector<std::string>& selects, unsigned flags) {
        for (const auto& sql : selects) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v3(db, sql.c_str(), -1, flags, &st, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
                std::exit(1);
            }
            m_Statements.push_back(st);
        }
    }
    ~clsFloorSelects() {
        for (sqlite3_stmt* st : m_Statements) {
            sqlite3_finalize(st);
        }
    }
    clsFloorSelects(const clsFloorSelects&) = delete;
    clsFloorSelects& operator=(const clsFloorSelects&) = delete;

    const std::vector<sqlite3_stmt*>& All() const { return m_Statements; }

  private:
    std::vector<sqlite3_stmt*> m_Statements;
};

class clsPreparedReads {
  public:
    // Prepares every select on db, to be kept across runs.
    clsPreparedReads(sqlite3* db, const std::vector<std::string>& selects)
        : m_Selects(db, selects, SQLITE_PREPARE_PERSISTENT) {}

    // Runs every select into Rows; the number of rows read.
    size_t Read() {
        size_t n = 0;
        const std::vector<sqlite3_stmt*>& statements = m_Selects.All();
        Rows.resize(statements.size());
        for (size_t i = 0; i < statements.size(); ++i) {
            sqlite3_stmt* st = statements[i];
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
    clsFloorSelects m_Selects;
};
