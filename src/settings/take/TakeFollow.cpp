#include "settings/take/TakeFollow.h"

#include <algorithm>

#include "data/compare/ProjectRows.h"
#include "data/compare/SettingViews.h"
#include "data/project/ProjectSchema.h"
#include "settings/take/TakePlan.h"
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

bool fn_Listed(const std::vector<typSettingDiff>& list, const typSettingDiff& diff) {
    return std::any_of(list.begin(), list.end(), [&](const typSettingDiff& d) {
        return d.Table == diff.Table && d.Key == diff.Key && d.Column == diff.Column;
    });
}

}  // namespace

void clsTakeRows::Find(clsProjectRows& before, clsProjectRows& now, clsProjectRows& other) {
    for (const typTableDef& def : gfn_ProjectTables()) {
        const typRowSet& was = before.Table(def.Name);
        const typRowSet& is = now.Table(def.Name);
        const typRowSet& theirs = other.Table(def.Name);
        for (const std::vector<int64_t>& key : is.Keys) {
            if (was.Find(key) == nullptr && theirs.Find(key) != nullptr) {
                m_Rows.insert({def.Name, key, {}});
                m_Added.emplace(def.Name, key);
            }
        }
        for (const std::vector<int64_t>& key : was.Keys) {
            if (is.Find(key) == nullptr && theirs.Find(key) == nullptr) {
                m_Rows.insert({def.Name, key, {}});
            }
        }
    }
}

void clsTakeRows::Add(const typSettingDiff& diff) {
    if (diff.Kind != typDiffKind::Changed) {
        m_Rows.insert({diff.Table, diff.Key, {}});
        return;
    }
    std::vector<std::string> brings = fn_Brings(diff.Table, diff.Column);
    if (!brings.empty()) {
        m_Rows.insert({diff.Table, diff.Key, std::move(brings)});
    }
}

bool clsTakeRows::Within(const std::string& table, const std::vector<int64_t>& key) const {
    return std::any_of(m_Rows.begin(), m_Rows.end(), [&](const typScope& row) {
        const bool brought = row.Brings.empty() || std::find(row.Brings.begin(), row.Brings.end(),
                                                             table) != row.Brings.end();
        return brought && fn_Within(table, key, row.Table, row.Key);
    });
}

bool clsTakeRows::Added(const std::string& table, const std::vector<int64_t>& key) const {
    return m_Added.count(typRow(table, key)) != 0;
}

std::vector<typSettingDiff> gfn_FollowDiffs(const std::vector<typSettingDiff>& taken,
                                            const clsTakeRows& rows, clsProjectRows& now,
                                            clsProjectRows& other,
                                            std::vector<typSettingDiff>& names) {
    std::vector<typSettingDiff> follow;
    if (rows.Empty()) {
        return follow;
    }
    for (typSettingDiff& diff : gfn_CompareRows(other, now, gfn_SettingViews())) {
        const bool changed = diff.Kind == typDiffKind::Changed;
        if (changed ? !rows.Added(diff.Table, diff.Key) : !rows.Within(diff.Table, diff.Key)) {
            continue;
        }
        if (fn_Listed(taken, diff)) {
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
