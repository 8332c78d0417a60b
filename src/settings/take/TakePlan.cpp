#include "settings/take/TakePlan.h"

#include "data/compare/ProjectRows.h"

namespace {

int64_t fn_Cell(clsProjectRows& rows, const char* table, const std::vector<int64_t>& key,
                const char* column) {
    const typRowSet& set = rows.Table(table);
    const std::vector<DbValue>* row = set.Find(key);
    const int at = set.Index(column);
    return row == nullptr || at < 0 ? 0 : (*row)[static_cast<size_t>(at)].AsLong();
}

// Whether the project's EQ window can edit the row of the difference: in amp mode (operating
// type 0) an amplifier whose EQ is on, in unit mode a KZ unit's EQ slot.
bool fn_EqEditable(const typSettingDiff& diff, enmTakeWriter writer, clsProjectRows& project) {
    const bool ampMode = fn_Cell(project, "system_tbl", {1}, "RunType") == 0;
    if (writer == enmTakeWriter::KzEq) {
        return !ampMode;
    }
    return ampMode && fn_Cell(project, "amp_tbl", diff.Key, "EQ") != 0;
}

}  // namespace

enmTakeWriter gfn_TakeWriterOf(const typSettingDiff& diff) {
    const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
    return rule == nullptr ? enmTakeWriter::None : rule->Writer;
}

typTakePlan gfn_PlanTake(const std::vector<typSettingDiff>& diffs, clsProjectRows& project) {
    typTakePlan plan;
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
        if (kind == enmTakeRule::Value && (!eq || fn_EqEditable(diff, rule->Writer, project))) {
            plan.Taken.push_back(diff);
            continue;
        }
        plan.Refused.push_back({diff, kind == enmTakeRule::Fixed});
    }
    return plan;
}
