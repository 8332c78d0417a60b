#include "settings/take/TakePlan.h"

#include <set>

#include "data/compare/ProjectRows.h"

namespace {

int64_t fn_Cell(clsProjectRows& rows, const char* table, const std::vector<int64_t>& key,
                const char* column) {
    const typRowSet& set = rows.Table(table);
    const std::vector<DbValue>* row = set.Find(key);
    const int at = set.Index(column);
    return row == nullptr || at < 0 ? 0 : (*row)[static_cast<size_t>(at)].AsLong();
}

// The amplifiers whose EQ switch the take turns: the other side's switch is then theirs.
std::set<std::vector<int64_t>> fn_EqSwitched(const std::vector<typSettingDiff>& diffs) {
    std::set<std::vector<int64_t>> keys;
    for (const typSettingDiff& diff : diffs) {
        if (diff.Kind == typDiffKind::Changed && diff.Table == "amp_tbl" && diff.Column == "EQ") {
            keys.insert(diff.Key);
        }
    }
    return keys;
}

// Whether the take can give the row of the difference the other side's value: in unit mode
// (operating type other than 0) a KZ unit's EQ slot in the EQ window; in amp mode an
// amplifier whose EQ is on, in the EQ window, or whose EQ switch the take turns (turned off,
// the switch puts the bands back to 0 and the bypass as the other side has it; turned on, the
// EQ window then sets them). The file read back after the take says whether it did.
bool fn_EqEditable(const typSettingDiff& diff, enmTakeWriter writer, clsProjectRows& project,
                   const std::set<std::vector<int64_t>>& switched) {
    const bool ampMode = fn_Cell(project, "system_tbl", {1}, "RunType") == 0;
    if (writer == enmTakeWriter::KzEq) {
        return !ampMode;
    }
    return ampMode &&
           (fn_Cell(project, "amp_tbl", diff.Key, "EQ") != 0 || switched.count(diff.Key) != 0);
}

}  // namespace

enmTakeWriter gfn_TakeWriterOf(const typSettingDiff& diff) {
    const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
    return rule == nullptr ? enmTakeWriter::None : rule->Writer;
}

typTakePlan gfn_PlanTake(const std::vector<typSettingDiff>& diffs, clsProjectRows& project) {
    typTakePlan plan;
    const std::set<std::vector<int64_t>> switched = fn_EqSwitched(diffs);
    for (const typSettingDiff& diff : diffs) {
        // A row on one side only: added or removed in its window.
        const typTakeRule* rule =
            diff.Kind == typDiffKind::Changed ? gfn_TakeRuleOf(diff.Table, diff.Column) : nullptr;
        const enmTakeRule kind = rule == nullptr ? enmTakeRule::Window : rule->Rule;
        if (kind == enmTakeRule::Name) {
            ++plan.Kept;
            continue;
        }
        const bool eq = kind == enmTakeRule::Value && (rule->Writer == enmTakeWriter::KzEq ||
                                                       rule->Writer == enmTakeWriter::AmpEq);
        if (kind == enmTakeRule::Value &&
            (!eq || fn_EqEditable(diff, rule->Writer, project, switched))) {
            plan.Taken.push_back(diff);
            continue;
        }
        plan.Refused.push_back({diff, kind == enmTakeRule::Fixed});
    }
    return plan;
}
