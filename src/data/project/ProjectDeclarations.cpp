#include "data/project/ProjectDeclarations.h"

#include <strings.h>

#include <algorithm>
#include <map>
#include <vector>

#include "data/db/clsDataBase.h"

namespace {

// The enforced relations of every outer table, as constraints in the order the relation
// creators add them.
const std::map<std::string, std::vector<std::string>>& fn_RelationConstraints() {
    static const std::map<std::string, std::vector<std::string>> constraints = [] {
        std::map<std::string, std::vector<std::string>> byTable;
        for (const auto& g : gfn_ProjectRelations()) {
            for (const auto& r : g.Relations) {
                if ((r.Attributes & kRelNotEnforced) == 0) {
                    byTable[r.OutTable].push_back(gfn_RelationConstraint(
                        r.Name, r.PriTable, r.PriFields, r.OutFields, r.Attributes));
                }
            }
        }
        return byTable;
    }();
    return constraints;
}

}  // namespace

std::string gfn_TableDeclaration(const typTableDef& t,
                                 const std::function<bool(const std::string&)>& has) {
    // The columns, the key columns never Null, the primary index, then the enforced relations
    // whose outer table it is.
    std::string sql = "CREATE TABLE " + gfn_QuoteIdent(t.Name) + " (";
    for (const auto& f : gfn_ExpandColumns(t.Columns)) {
        if (!has(f.Name)) {
            continue;
        }
        const bool key = std::any_of(t.Keys.begin(), t.Keys.end(), [&](const std::string& k) {
            return strcasecmp(k.c_str(), f.Name.c_str()) == 0;
        });
        sql += gfn_ColumnDefinition(f.Name, f.Type, f.Size) + (key ? " NOT NULL" : "") + ", ";
    }
    sql += gfn_KeyConstraint(t.IndexName, t.Keys, true);
    const auto& relations = fn_RelationConstraints();
    if (const auto found = relations.find(t.Name); found != relations.end()) {
        for (const auto& r : found->second) {
            sql += ", " + r;
        }
    }
    return sql + ")";
}

std::string gfn_TableDeclaration(const typTableDef& t) {
    return gfn_TableDeclaration(t, [](const std::string&) { return true; });
}

std::string gfn_RelationsTableDeclaration() {
    // The engine keeps "CREATE TABLE IF NOT EXISTS" as "CREATE TABLE".
    return std::string("CREATE TABLE ") + kRelationsTable + kRelationsTableBody;
}
