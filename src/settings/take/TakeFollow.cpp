#include "settings/take/TakeFollow.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "data/compare/ProjectRows.h"
#include "data/compare/SettingViews.h"
#include "data/project/ProjectSchema.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRenewal.h"
#include "settings/take/TakeRules.h"

namespace {

// Whether the row of table at key lies within the row of up at upKey: the same row, or a
// row whose key begins with up's key columns holding up's values.
bool fn_Within(const std::string& table, const std::vector<int64_t>& key, const std::string& up,
               const std::vector<int64_t>& upKey) {
    if (table == up) {
        return key == upKey;
    }
    const std::vector<std::string>& own = gfn_ProjectTable(table).Keys;
    const std::vector<std::string>& above = gfn_ProjectTable(up).Keys;
    if (above.size() >= own.size() || upKey.size() != above.size() || key.size() < above.size()) {
        return false;
    }
    return std::equal(above.begin(), above.end(), own.begin()) &&
           std::equal(upKey.begin(), upKey.end(), key.begin());
}

// The rows a structure column brings: the tables whose rows come and go with it.
std::vector<std::string> fn_Brings(const std::string& table, const std::string& column) {
    struct typBrings {
        const char* Table;
        const char* Column;
        std::vector<std::string> Tables;
    };
    static const typBrings brings[] = {
        {"kz_tbl", "EVOption", {"evmsg_tbl", "pri_tbl"}},
        {"kz_tbl", "EQOption", {"kzeq_tbl"}},
        {"kzslot_tbl", "Module", {"rm_tbl", "rmsw_tbl", "pri_tbl", "music_tbl"}},
        // A module's control inputs and outputs are keyed under KZ unit 1, not within the
        // slot's key: they are found as rows the take added or removed (clsTakeRows::Find).
        {"sfslot_tbl", "Module", {"amp_tbl", "ss_tbl", "zone_tbl", "watari_tbl"}},
        {"ss_tbl", "SSNum", {"zone_tbl"}},
        {"rm_tbl", "Device", {"rmsw_tbl"}},
        {"rm_tbl", "Unit", {"rmsw_tbl"}},
    };
    for (const typBrings& b : brings) {
        if (table == b.Table && column == b.Column) {
            return b.Tables;
        }
    }
    return {};
}

// The tables whose key columns begin the key of each table (kz_tbl and kzslot_tbl above
// rm_tbl), by table.
std::map<std::string, std::vector<const std::string*>> fn_AllAbove() {
    std::map<std::string, std::vector<const std::string*>> above;
    for (const typTableDef& table : gfn_ProjectTables()) {
        std::vector<const std::string*>& list = above[table.Name];
        for (const typTableDef& def : gfn_ProjectTables()) {
            const std::vector<std::string>& keys = def.Keys;
            if (def.Name != table.Name && !keys.empty() && keys.size() < table.Keys.size() &&
                std::equal(keys.begin(), keys.end(), table.Keys.begin())) {
                list.push_back(&def.Name);
            }
        }
    }
    return above;
}

const std::vector<const std::string*>& fn_Above(const std::string& table) {
    static const std::map<std::string, std::vector<const std::string*>> above = fn_AllAbove();
    static const std::vector<const std::string*> none;
    const auto found = above.find(table);
    return found == above.end() ? none : found->second;
}

// The settings a list of differences names (a row on one side by its empty column), to be
// found without going through the list for each question. Hashed: a take that adds KZ units
// lists tens of thousands, and the list is made again for each round.
class clsListed {
  public:
    explicit clsListed(const std::vector<typSettingDiff>& list) {
        m_Refs.reserve(list.size());
        for (const typSettingDiff& d : list) {
            m_Refs.insert(&d);
        }
    }
    bool Has(const typSettingDiff& d) const { return m_Refs.count(&d) != 0; }

  private:
    struct typHash {
        size_t operator()(const typSettingDiff* d) const {
            size_t h =
                std::hash<std::string>{}(d->Table) ^ (std::hash<std::string>{}(d->Column) << 1);
            for (const int64_t k : d->Key) {
                h = h * 1000003U ^ std::hash<int64_t>{}(k);
            }
            return h;
        }
    };
    struct typSame {
        bool operator()(const typSettingDiff* a, const typSettingDiff* b) const {
            return a->Key == b->Key && a->Table == b->Table && a->Column == b->Column;
        }
    };
    std::unordered_set<const typSettingDiff*, typHash, typSame> m_Refs;
};

}  // namespace

bool gfn_TakeBrings(const typSettingDiff& structure, const std::string& table,
                    const std::vector<int64_t>& key) {
    if (structure.Kind != typDiffKind::Changed) {
        return fn_Within(table, key, structure.Table, structure.Key);
    }
    const std::vector<std::string> brings = fn_Brings(structure.Table, structure.Column);
    return std::find(brings.begin(), brings.end(), table) != brings.end() &&
           fn_Within(table, key, structure.Table, structure.Key);
}

void clsTakeRows::clsRowKeys::Insert(const std::string& table, const std::vector<int64_t>& key) {
    auto found = m_ByTable.find(table);
    if (found == m_ByTable.end()) {
        found = m_ByTable.emplace(table, std::set<std::vector<int64_t>>()).first;
    }
    found->second.insert(key);
}

bool clsTakeRows::clsRowKeys::Has(const std::string& table, const std::vector<int64_t>& key) const {
    const auto found = m_ByTable.find(table);
    return found != m_ByTable.end() && found->second.count(key) != 0;
}

bool clsTakeRows::SeenAsIs(const std::string& table, const typRowSet& is) {
    // Marks are never reset on a connection, so an equal mark is the same rows; a reading
    // without marks (0) is always gone through.
    const std::pair<uint64_t, int64_t> now(is.Mark, m_RenewedFrom);
    auto [seen, first] = m_Seen.emplace(table, now);
    if (first) {
        return false;
    }
    const bool same = is.Mark != 0 && seen->second == now;
    seen->second = now;
    return same;
}

void clsTakeRows::Find(clsProjectRows& before, clsProjectRows& now, clsProjectRows& other) {
    const clsTakeRenewal renewed(before, m_RenewedFrom);
    for (const typTableDef& def : gfn_ProjectTables()) {
        const typRowSet& was = before.Table(def.Name);
        const typRowSet& is = now.Table(def.Name);
        const bool unwritten = &was == &is && renewed.Empty();
        if (SeenAsIs(def.Name, is) || unwritten) {
            // A table the take has not written (now shares before's reading), or not since
            // the last round: nothing more added or removed there.
            continue;
        }
        const typRowSet& theirs = other.Table(def.Name);
        for (const std::vector<int64_t>& key : is.Keys) {
            const bool anew = was.Find(key) == nullptr || renewed.Holds(def, key);
            if (anew && theirs.Find(key) != nullptr) {
                m_Added.Insert(def.Name, key);
            }
            if (anew) {
                m_Whole.Insert(def.Name, key);
            }
        }
        for (const std::vector<int64_t>& key : was.Keys) {
            if ((is.Find(key) == nullptr && theirs.Find(key) == nullptr) ||
                renewed.Holds(def, key)) {
                m_Whole.Insert(def.Name, key);
            }
        }
    }
}

void clsTakeRows::Add(const typSettingDiff& diff) {
    if (diff.Kind != typDiffKind::Changed) {
        m_Whole.Insert(diff.Table, diff.Key);
        return;
    }
    if (diff.Table == "sf_tbl" && diff.Column == "KZId") {
        const int64_t SFId = diff.Key.at(0);
        m_RenewedFrom = m_RenewedFrom == 0 ? SFId : std::min(m_RenewedFrom, SFId);
        return;
    }
    std::vector<std::string> brings = fn_Brings(diff.Table, diff.Column);
    if (!brings.empty()) {
        m_Scopes.insert({diff.Table, diff.Key, std::move(brings)});
    }
}

bool clsTakeRows::Within(const std::string& table, const std::vector<int64_t>& key) const {
    if (m_Whole.Has(table, key)) {
        return true;
    }
    for (const std::string* up : fn_Above(table)) {
        const size_t length = gfn_ProjectTable(*up).Keys.size();
        if (m_Whole.Has(*up, std::vector<int64_t>(key.begin(), key.begin() + length))) {
            return true;
        }
    }
    return std::any_of(m_Scopes.begin(), m_Scopes.end(), [&](const typScope& row) {
        const bool brought = row.Brings.empty() || std::find(row.Brings.begin(), row.Brings.end(),
                                                             table) != row.Brings.end();
        return brought && fn_Within(table, key, row.Table, row.Key);
    });
}

bool clsTakeRows::Added(const std::string& table, const std::vector<int64_t>& key) const {
    return m_Added.Has(table, key);
}

std::vector<typSettingDiff> gfn_FollowDiffs(const std::vector<typSettingDiff>& taken,
                                            const clsTakeRows& rows, clsProjectRows& now,
                                            clsProjectRows& other,
                                            std::vector<typSettingDiff>& names) {
    std::vector<typSettingDiff> follow;
    if (rows.Empty()) {
        return follow;
    }
    const clsListed listed(taken);
    for (typSettingDiff& diff : gfn_CompareRows(other, now, gfn_SettingViews())) {
        const bool changed = diff.Kind == typDiffKind::Changed;
        if (changed ? !rows.Added(diff.Table, diff.Key) : !rows.Within(diff.Table, diff.Key)) {
            continue;
        }
        if (listed.Has(diff)) {
            continue;
        }
        const typTakeRule* rule = changed ? gfn_TakeRuleOf(diff.Table, diff.Column) : nullptr;
        if (rule != nullptr && rule->Rule == enmTakeRule::Name) {
            names.push_back(std::move(diff));
        } else {
            follow.push_back(std::move(diff));
        }
    }
    return follow;
}

namespace {

// The cell of column in row, or nullptr when the table has no such column.
const DbValue* fn_At(const typRowSet& set, const std::vector<DbValue>& row, const char* column) {
    const int at = set.Index(column);
    return at < 0 ? nullptr : &row[static_cast<size_t>(at)];
}

bool fn_On(const DbValue* v) {
    return v != nullptr && !v->IsNull() && v->AsLong() != 0;
}

// The column that says whether a row of the table is in use: its Use, for a key or an input
// without one its purpose (Function), for an EV message its kind; nullptr for other tables.
const char* fn_UseColumn(const std::string& table, const typRowSet& set) {
    if (set.Index("Use") >= 0) {
        return "Use";
    }
    if (set.Index("Function") >= 0) {
        return "Function";
    }
    return table == "evmsg_tbl" ? "Kind" : nullptr;
}

// Whether the row went from out of use to in use.
bool fn_CameIntoUse(const typRowSet& set, const char* column, const std::vector<DbValue>& was,
                    const std::vector<DbValue>& is) {
    return !fn_On(fn_At(set, was, column)) && fn_On(fn_At(set, is, column));
}

// The keys of the rows of one table whose names the take is to give as the other side's.
std::set<std::vector<int64_t>> fn_RenamedIntoUse(const typRowSet& was, const typRowSet& is,
                                                 const typRowSet& theirs, const char* use) {
    std::set<std::vector<int64_t>> keys;
    for (size_t i = 0; i < is.Keys.size(); ++i) {
        const std::vector<DbValue>* before = was.Find(is.Keys[i]);
        const std::vector<DbValue>* other = theirs.Find(is.Keys[i]);
        if (before == nullptr || other == nullptr ||
            !fn_CameIntoUse(is, use, *before, is.Rows[i])) {
            continue;
        }
        const DbValue* now = fn_At(is, is.Rows[i], "Name");
        if (!now->SameAs(*fn_At(was, *before, "Name")) &&
            !now->SameAs(*fn_At(theirs, *other, "Name"))) {
            keys.insert(is.Keys[i]);
        }
    }
    return keys;
}

}  // namespace

std::vector<typSettingDiff> gfn_NamesComingIntoUse(const std::vector<typSettingDiff>& taken,
                                                   clsProjectRows& before, clsProjectRows& now,
                                                   clsProjectRows& other) {
    std::set<std::pair<std::string, std::vector<int64_t>>> rows;
    for (const typTableDef& def : gfn_ProjectTables()) {
        const typRowSet& is = now.Table(def.Name);
        const char* use = fn_UseColumn(def.Name, is);
        const typRowSet& was = before.Table(def.Name);
        // A table the take has not written (now shares before's reading) has no row that
        // came into use.
        if (is.Index("Name") < 0 || use == nullptr || &was == &is) {
            continue;
        }
        for (const std::vector<int64_t>& key :
             fn_RenamedIntoUse(was, is, other.Table(def.Name), use)) {
            rows.emplace(def.Name, key);
        }
    }
    std::vector<typSettingDiff> names;
    if (rows.empty()) {
        return names;
    }
    const clsListed listed(taken);
    // Compared only where such rows are: their names are all that is asked for.
    std::vector<typTableView> views;
    for (const typTableView& view : gfn_SettingViews()) {
        const auto first = rows.lower_bound({view.Table, {}});
        if (first != rows.end() && first->first == view.Table) {
            views.push_back(view);
        }
    }
    for (typSettingDiff& diff : gfn_CompareRows(other, now, views)) {
        if (diff.Kind == typDiffKind::Changed && diff.Column == "Name" &&
            rows.count({diff.Table, diff.Key}) != 0 && !listed.Has(diff)) {
            names.push_back(std::move(diff));
        }
    }
    return names;
}
