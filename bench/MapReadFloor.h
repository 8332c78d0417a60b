#pragma once
// The reading part of the floor of an operation that must first find what to change (an SF
// deletion or an SF Apply shifts the maps of the pattern and map tables whose maps reach the
// positions it removes or adds, so it must look at every row of those tables to find the live
// ones). The fastest plain way: one prepared "SELECT rowid, <Use>, <map columns> FROM <table>
// WHERE <one of them is not 0>" per table, every row of the table tested once by the engine
// and every live row stepped once with its cells read. The floor then makes the net change
// (NetFloorBench.h); it never calls into the program's model.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "PreparedReads.h"

// A run of map columns: Prefix1 .. Prefix<Bytes>; the one column Prefix for Bytes 0.
struct typFloorMap {
    const char* Prefix;
    int Bytes;
};

// A table the operation examines: its pattern-in-use column when the operation keeps the
// patterns up (Use), and its maps.
struct typFloorTable {
    const char* Table;
    bool Use;
    std::vector<typFloorMap> Maps;
};

// The zone, output and amplifier maps as the project stores them.
inline constexpr typFloorMap kFloorZoneMap{"Zone", 13};
inline constexpr typFloorMap kFloorCoutMap{"Cout", 16};
inline constexpr typFloorMap kFloorAmpMap{"Amp", 13};

// The names of the columns of map.
inline std::vector<std::string> gfn_FloorMapColumns(const typFloorMap& map) {
    if (map.Bytes == 0) {
        return {map.Prefix};
    }
    std::vector<std::string> columns;
    for (int n = 1; n <= map.Bytes; ++n) {
        columns.push_back(std::string(map.Prefix) + std::to_string(n));
    }
    return columns;
}

// "SELECT rowid, Use, Zone1, ..., Zone13 FROM intptn_tbl WHERE Use<>0 or Zone1<>0 or ...
// or Zone13<>0": the engine tests every row once and hands over the live rows alone.
inline std::string gfn_FloorMapSelect(const typFloorTable& t) {
    std::string columns = t.Use ? ", Use" : "";
    std::string where = t.Use ? "Use<>0" : "";
    for (const typFloorMap& map : t.Maps) {
        for (const std::string& column : gfn_FloorMapColumns(map)) {
            columns += ", " + column;
            where += (where.empty() ? "" : " or ") + column + "<>0";
        }
    }
    return "SELECT rowid" + columns + " FROM " + t.Table + " WHERE " + where;
}

// "table (columns), ..." for the bench's output.
inline std::string gfn_FloorTablesText(const std::vector<typFloorTable>& tables) {
    std::string text;
    for (const typFloorTable& t : tables) {
        text += (text.empty() ? "" : ", ") + std::string(t.Table) + " (";
        std::string columns = t.Use ? "Use" : "";
        for (const typFloorMap& map : t.Maps) {
            const std::vector<std::string> names = gfn_FloorMapColumns(map);
            columns += (columns.empty() ? "" : ", ") + names.front() +
                       (names.size() > 1 ? ".." + names.back() : "");
        }
        text += columns + ")";
    }
    return text;
}

class clsMapRowsRead {
  public:
    // Prepares one select per table on db, for one run.
    clsMapRowsRead(sqlite3* db, const std::vector<typFloorTable>& tables)
        : m_Selects(db, fn_Selects(tables), 0) {}

    // Runs every select and keeps the rowid and the cells of each live row (a NULL reads as 0)
    // in Live; false when a select fails.
    bool Read() {
        Live.clear();
        bool ok = true;
        for (sqlite3_stmt* st : m_Selects.All()) {
            const int columns = sqlite3_column_count(st);
            int rc = SQLITE_ROW;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c) {
                    Live.push_back(sqlite3_column_int64(st, c));
                }
            }
            ok = ok && rc == SQLITE_DONE;
            sqlite3_reset(st);
        }
        return ok;
    }

    std::vector<int64_t> Live;  // the live rows of the last Read(), cell after cell

  private:
    static std::vector<std::string> fn_Selects(const std::vector<typFloorTable>& tables) {
        std::vector<std::string> selects;
        for (const typFloorTable& t : tables) {
            selects.push_back(gfn_FloorMapSelect(t));
        }
        return selects;
    }

    clsFloorSelects m_Selects;
};
