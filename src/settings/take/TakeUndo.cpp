#include "settings/take/TakeUndo.h"

#include <algorithm>
#include <map>
#include <memory>

#include "data/compare/ProjectRows.h"
#include "data/db/DbGlobals.h"
#include "data/db/SqlShape.h"
#include "data/model/CompoundEdit.h"
#include "data/project/ProjectSchema.h"

namespace {

// How many relations lie above a table: 0 for a table no relation names as a child.
int fn_Depth(const std::string& table, int guard = 0) {
    int depth = 0;
    for (const typRelationGroup& group : gfn_ProjectRelations()) {
        for (const typRelationDef& r : group.Relations) {
            if (r.OutTable == table && r.PriTable != table && guard < 64) {
                depth = std::max(depth, 1 + fn_Depth(r.PriTable, guard + 1));
            }
        }
    }
    return depth;
}

// "KZId=? AND KZSlotNo=?" with the row's key.
typSqlShape fn_KeyWhere(const typRowSet& set, const std::vector<int64_t>& key) {
    typSqlShape where;
    for (size_t k = 0; k < set.KeyFields.size(); ++k) {
        where.Text += std::string(k == 0 ? "" : " AND ") + "\"" +
                      set.Fields[static_cast<size_t>(set.KeyFields[k])] + "\"=?";
        where.Values.push_back(DbValue::Long(key[k]));
    }
    return where;
}

void fn_Delete(const std::string& table, const typRowSet& set, const std::vector<int64_t>& key) {
    gsb_Step(g_ProjectDb.DeleteShape("\"" + table + "\"", fn_KeyWhere(set, key)));
}

void fn_Insert(const std::string& table, const std::vector<DbValue>& row) {
    typSqlShape values{"(", row};
    for (size_t c = 0; c < row.size(); ++c) {
        values.Text += c == 0 ? "?" : ",?";
    }
    values.Text += ")";
    gsb_Step(g_ProjectDb.InsertShape("\"" + table + "\"", values));
}

// Puts back the cells of the row that differ from what it held.
void fn_Update(const std::string& table, const typRowSet& set, const std::vector<int64_t>& key,
               const std::vector<DbValue>& was, const std::vector<DbValue>& now) {
    typSqlShape cells;
    for (size_t c = 0; c < was.size(); ++c) {
        if (!was[c].SameAs(now[c])) {
            cells.Text +=
                std::string(cells.Values.empty() ? "" : ",") + "\"" + set.Fields[c] + "\"=?";
            cells.Values.push_back(was[c]);
        }
    }
    if (!cells.Values.empty()) {
        gsb_Step(g_ProjectDb.UpdateShape("\"" + table + "\"", cells, fn_KeyWhere(set, key)));
    }
}

// The rows of now that was does not hold: deleted. True when any was.
bool fn_DeleteNew(const std::string& table, const typRowSet& was, const typRowSet& now) {
    bool deleted = false;
    for (const std::vector<int64_t>& key : now.Keys) {
        if (was.Find(key) == nullptr) {
            fn_Delete(table, now, key);
            deleted = true;
        }
    }
    return deleted;
}

// The rows of was: inserted where now lacks them, their differing cells put back where not.
void fn_PutBack(const std::string& table, const typRowSet& was, const typRowSet& now) {
    for (size_t i = 0; i < was.Keys.size(); ++i) {
        const std::vector<DbValue>* mine = now.Find(was.Keys[i]);
        if (mine == nullptr) {
            fn_Insert(table, was.Rows[i]);
        } else {
            fn_Update(table, was, was.Keys[i], was.Rows[i], *mine);
        }
    }
}

}  // namespace

std::vector<std::string> gfn_ParentsFirst() {
    std::multimap<int, std::string> byDepth;
    for (const typTableDef& table : gfn_ProjectTables()) {
        byDepth.emplace(fn_Depth(table.Name), table.Name);
    }
    std::vector<std::string> order;
    for (const auto& [depth, name] : byDepth) {
        order.push_back(name);
    }
    return order;
}

void gsb_ReadEveryTable(clsProjectRows& rows) {
    for (const typTableDef& table : gfn_ProjectTables()) {
        rows.Table(table.Name);
    }
}

int16_t gfn_RestoreRows(clsProjectRows& was, clsProjectRows& now) {
    const std::vector<std::string> order = gfn_ParentsFirst();
    return gfn_CompoundEdit("gfn_RestoreRows", int16_t{-2}, [&] {
        // Children before their parents, so that a parent's delete finds no row that names it.
        bool deleted = false;
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            deleted = fn_DeleteNew(*it, was.Table(*it), now.Table(*it)) || deleted;
        }
        // A parent's delete also takes, through its cascade, the rows of was that had moved
        // under it (an SF unit the take gave to a KZ unit it added): they are read as they now
        // stand, so that they are inserted again.
        std::unique_ptr<clsProjectRows> left;
        if (deleted) {
            left = std::make_unique<clsProjectRows>(g_ProjectDb.Handle());
        }
        clsProjectRows& standing = left ? *left : now;
        for (const std::string& table : order) {
            fn_PutBack(table, was.Table(table), standing.Table(table));
        }
        return int16_t{0};
    });
}
