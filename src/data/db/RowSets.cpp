#include "data/db/RowSets.h"

#include <sqlite3.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "data/db/KeptRows.h"
#include "data/db/clsDataBase.h"
#include "data/db/clsRecordSet.h"

namespace {

struct typRowSet {
    std::string Table;
    std::string Condition;
    // Whether Rows holds the answer of the rows no notice has named since.
    bool Known = false;
    std::vector<int64_t> Rows;  // ascending
    std::vector<int64_t> Marked;
};

struct typRowSetStore {
    sqlite3* Db = nullptr;
    std::vector<typRowSet> Sets;
    // A table with no known set, as the engine last named it: a run of writes to one table
    // names it for every row.
    std::string Untracked;
    // The engine's plans: whether a table and condition are answered by testing every row.
    std::map<std::string, bool> Scans;
};

// Beyond this many conditions the plans are asked afresh.
constexpr std::size_t kMaxPlans = 256;

bool fn_PlanScans(sqlite3* db, const std::string& table, const std::string& condition) {
    const std::string sql =
        "EXPLAIN QUERY PLAN SELECT rowid FROM " + table + " WHERE (" + condition + ")";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    bool scans = false;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* detail = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
        scans = scans || (detail != nullptr && std::strncmp(detail, "SCAN", 4) == 0);
    }
    sqlite3_finalize(st);
    return scans;
}

// Made once and never destroyed: the project connection is a global whose destructor closes
// its file and tells the store (Forget), and the globals of two files are destroyed in no set
// order, so a store of its own destroyed first would be written after its end.
typRowSetStore& s_RowSets = *new typRowSetStore;

// Binds the store to the connection of db (afresh when it served another); false without one.
bool fn_Serve(clsDataBase& db) {
    sqlite3* handle = db.Handle();
    if (handle == nullptr) {
        return false;
    }
    if (s_RowSets.Db != handle) {
        s_RowSets = typRowSetStore{};
        s_RowSets.Db = handle;
    }
    return true;
}

typRowSet& fn_SetOf(const std::string& table, const std::string& condition) {
    for (typRowSet& set : s_RowSets.Sets) {
        if (set.Table == table && set.Condition == condition) {
            return set;
        }
    }
    if (s_RowSets.Sets.size() >= clsRowSets::kMaxSets) {
        s_RowSets.Sets.erase(s_RowSets.Sets.begin());
    }
    typRowSet& set = s_RowSets.Sets.emplace_back();
    set.Table = table;
    set.Condition = condition;
    return set;
}

void fn_Forget(typRowSet& set) {
    set.Known = false;
    set.Rows.clear();
    set.Marked.clear();
}

// The rowids of the rows of set's table that meet its condition and where; false on failure.
bool fn_Select(clsDataBase& db, const typRowSet& set, const std::string& where,
               std::vector<int64_t>& found) {
    const int16_t r =
        db.SelectEach("rowid", set.Table, where + "(" + set.Condition + ")", "rowid",
                      [&](const clsRecordSet& rs) { found.push_back(rs.Fields(0).AsLong()); });
    return r == kDbDone || r == kDbNoRows;
}

bool fn_TestAll(clsDataBase& db, typRowSet& set) {
    std::vector<int64_t> found;
    if (!fn_Select(db, set, "", found)) {
        return false;
    }
    set.Rows = std::move(found);
    set.Marked.clear();
    set.Known = true;
    s_RowSets.Untracked.clear();
    return true;
}

// Tests the marked rows again: each leaves the answer, and comes back when it still meets the
// condition (a deleted row does not).
bool fn_TestMarked(clsDataBase& db, typRowSet& set) {
    std::sort(set.Marked.begin(), set.Marked.end());
    set.Marked.erase(std::unique(set.Marked.begin(), set.Marked.end()), set.Marked.end());
    std::vector<int64_t> found;
    if (!fn_Select(db, set, clsRowSets::RowidsIn(set.Marked) + " AND ", found)) {
        return false;
    }
    std::vector<int64_t> kept;
    std::set_difference(set.Rows.begin(), set.Rows.end(), set.Marked.begin(), set.Marked.end(),
                        std::back_inserter(kept));
    set.Rows.clear();
    std::merge(kept.begin(), kept.end(), found.begin(), found.end(), std::back_inserter(set.Rows));
    set.Marked.clear();
    return true;
}

}  // namespace

bool clsRowSets::Rows(clsDataBase& db, const std::string& table, const std::string& condition,
                      std::vector<int64_t>& rowids) {
    rowids.clear();
    if (!fn_Serve(db)) {
        return false;
    }
    // Every change must name its rows from now on, a table emptied at once too.
    db.KeptRows().NameEveryChange();
    typRowSet& set = fn_SetOf(table, condition);
    const bool current =
        set.Known ? set.Marked.empty() || fn_TestMarked(db, set) : fn_TestAll(db, set);
    if (!current) {
        fn_Forget(set);
        return false;
    }
    rowids = set.Rows;
    return true;
}

bool clsRowSets::TestsEveryRow(clsDataBase& db, const std::string& table,
                               const std::string& condition) {
    if (!fn_Serve(db)) {
        return false;
    }
    const std::string key = table + '\n' + condition;
    if (const auto it = s_RowSets.Scans.find(key); it != s_RowSets.Scans.end()) {
        return it->second;
    }
    if (s_RowSets.Scans.size() >= kMaxPlans) {
        s_RowSets.Scans.clear();
    }
    return s_RowSets.Scans[key] = fn_PlanScans(s_RowSets.Db, table, condition);
}

std::string clsRowSets::RowidsIn(const std::vector<int64_t>& rowids) {
    std::string in;
    for (int64_t id : rowids) {
        in += (in.empty() ? "" : ",") + std::to_string(id);
    }
    return "rowid IN (" + in + ")";
}

void clsRowSets::RowChanged(sqlite3* db, const char* table, int64_t rowid) {
    if (db == nullptr || db != s_RowSets.Db || s_RowSets.Untracked == table) {
        return;
    }
    bool tracked = false;
    for (typRowSet& set : s_RowSets.Sets) {
        if (!set.Known || strcasecmp(set.Table.c_str(), table) != 0) {
            continue;
        }
        tracked = true;
        if (set.Marked.size() >= kMaxMarked) {
            fn_Forget(set);
        } else {
            set.Marked.push_back(rowid);
        }
    }
    if (!tracked) {
        s_RowSets.Untracked = table;
    }
}

void clsRowSets::DropAll(sqlite3* db) {
    if (db != nullptr && db == s_RowSets.Db) {
        for (typRowSet& set : s_RowSets.Sets) {
            fn_Forget(set);
        }
    }
}

void clsRowSets::Forget(sqlite3* db) {
    if (db != nullptr && db == s_RowSets.Db) {
        s_RowSets = typRowSetStore{};
    }
}
