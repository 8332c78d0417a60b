#include "settings/take/TakePlan.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "data/compare/ProjectRows.h"
#include "data/compare/SettingShown.h"
#include "data/compare/SettingViews.h"
#include "data/project/ProjectSchema.h"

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

bool fn_SameRef(const typCaptionRef& a, const typCaptionRef& b) {
    return a.Row == b.Row &&
           (a.Table == nullptr ? b.Table == nullptr
                               : b.Table != nullptr && std::string(a.Table) == b.Table);
}

// The keys of a table's rows, with the cells of columns that place an item in its list.
std::vector<std::vector<int64_t>> fn_Items(clsProjectRows& rows, const char* table,
                                           const char* column) {
    const typRowSet& set = rows.Table(table);
    std::vector<std::vector<int64_t>> items = set.Keys;
    const int at = column == nullptr ? -1 : set.Index(column);
    for (size_t i = 0; at >= 0 && i < items.size(); ++i) {
        items[i].push_back(set.Rows[i][static_cast<size_t>(at)].AsLong());
    }
    return items;
}

// Whether a map difference can be taken: its bits mean the same items on both sides.
bool fn_MapTakeable(const typTakeRule* rule, bool sameItems) {
    return rule == nullptr || !rule->Map || sameItems;
}

// The columns of a run the list shows as one setting (a map: "Zone" is Zone1 to Zone13), as
// the file spells them; the column itself when the table declares no such run.
std::vector<std::string> fn_WholeRun(const std::string& table, const std::string& column) {
    for (const typColumnDef& def : gfn_ProjectTable(table).Columns) {
        if (def.Name == column && def.Last != 0) {
            std::vector<std::string> columns;
            for (int n = def.First; n <= def.Last; ++n) {
                columns.push_back(column + std::to_string(n));
            }
            return columns;
        }
    }
    return {column};
}

// Whether a difference the take writes changes the installation's structure: a row on one
// side only, or a column a structure writer takes.
bool fn_StructureTaken(const std::vector<typSettingDiff>& diffs) {
    return std::any_of(diffs.begin(), diffs.end(), [](const typSettingDiff& diff) {
        if (diff.Kind != typDiffKind::Changed) {
            return gfn_TakeRowRuleOf(diff.Table).Rule != enmTakeRule::Window;
        }
        const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
        return rule != nullptr && rule->Rule == enmTakeRule::Value &&
               gfn_StructureWriter(rule->Writer);
    });
}

// A row on one side only: added or removed by its structure writer, or with the setting it
// follows (the file read back says whether that came with it), or refused in its window.
void fn_PlanRow(const typSettingDiff& diff, typTakePlan& plan) {
    const typTakeRowRule rule = gfn_TakeRowRuleOf(diff.Table);
    if (rule.Rule == enmTakeRule::Value || rule.Rule == enmTakeRule::Follows) {
        plan.Taken.push_back(diff);
    } else {
        plan.Refused.push_back({diff, rule.Rule == enmTakeRule::Fixed});
    }
}

}  // namespace

std::vector<typSettingDiff> gfn_FromTheOtherSide(std::vector<typSettingDiff> diffs) {
    for (typSettingDiff& diff : diffs) {
        if (diff.Kind == typDiffKind::Added) {
            diff.Kind = typDiffKind::Removed;
        } else if (diff.Kind == typDiffKind::Removed) {
            diff.Kind = typDiffKind::Added;
        }
        std::swap(diff.ValueA, diff.ValueB);
    }
    return diffs;
}

bool gfn_TakeAddsRow(const typSettingDiff& diff) {
    return diff.Kind == typDiffKind::Removed;
}

std::vector<std::string> gfn_TakenColumns(const typSettingDiff& diff) {
    std::vector<std::string> columns = {diff.Column};
    const typTableView& table = gfn_TableView(diff.Table);
    const typSettingView* own = gfn_ColumnView(table, diff.Column);
    if (own != nullptr && own->Run == typRunShow::RunWhole && diff.Column == own->Column) {
        // A whole run (a map) is named by its prefix: every column of the run.
        return fn_WholeRun(diff.Table, diff.Column);
    }
    if (own == nullptr || own->Run != typRunShow::NotRun || own->Caption.Empty()) {
        return columns;
    }
    for (const typSettingView& view : table.Columns) {
        if (&view != own && view.Column != nullptr && view.Run == typRunShow::NotRun &&
            view.Kind != typShowKind::NotCompared && fn_SameRef(view.Window, own->Window) &&
            fn_SameRef(view.Caption, own->Caption)) {
            columns.emplace_back(view.Column);
        }
    }
    return columns;
}

bool gfn_SameItemLists(clsProjectRows& a, clsProjectRows& b) {
    const std::pair<const char*, const char*> lists[] = {
        {"zone_tbl", nullptr}, {"cout_tbl", nullptr}, {"amp_tbl", "StandbyFlg"},
        {"sf_tbl", "KZId"},    {"rm_tbl", nullptr},   {"cin_tbl", nullptr}};
    for (const auto& [table, column] : lists) {
        if (fn_Items(a, table, column) != fn_Items(b, table, column)) {
            return false;
        }
    }
    return true;
}

enmTakeWriter gfn_TakeWriterOf(const typSettingDiff& diff) {
    if (diff.Kind != typDiffKind::Changed) {
        return gfn_TakeRowRuleOf(diff.Table).Writer;
    }
    const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
    return rule == nullptr ? enmTakeWriter::None : rule->Writer;
}

typTakePlan gfn_PlanTake(const std::vector<typSettingDiff>& diffs, clsProjectRows& project,
                         clsProjectRows& other) {
    typTakePlan plan;
    // With structure taken as well, the item lists are looked at again once it is written
    // (TakeRun): a map is then refused if they still differ.
    const bool sameItems = fn_StructureTaken(diffs) || gfn_SameItemLists(project, other);
    const std::set<std::vector<int64_t>> switched = fn_EqSwitched(diffs);
    for (const typSettingDiff& diff : diffs) {
        if (diff.Kind != typDiffKind::Changed) {
            fn_PlanRow(diff, plan);
            continue;
        }
        const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
        const enmTakeRule kind = rule == nullptr ? enmTakeRule::Window : rule->Rule;
        if (kind == enmTakeRule::Name) {
            ++plan.Kept;
            continue;
        }
        const bool eq = kind == enmTakeRule::Value && (rule->Writer == enmTakeWriter::KzEq ||
                                                       rule->Writer == enmTakeWriter::AmpEq);
        if (kind == enmTakeRule::Value &&
            fn_MapTakeable(rule, sameItems || gfn_TakeMapEmpty(other, diff)) &&
            (!eq || fn_EqEditable(diff, rule->Writer, project, switched))) {
            plan.Taken.push_back(diff);
            continue;
        }
        plan.Refused.push_back({diff, kind == enmTakeRule::Fixed});
    }
    return plan;
}

bool gfn_TakeMapEmpty(clsProjectRows& side, const typSettingDiff& diff) {
    for (const std::string& column : gfn_TakenColumns(diff)) {
        const DbValue* cell = gfn_TakeCell(side, diff, column);
        if (cell == nullptr || (!cell->IsNull() && cell->AsLong() != 0)) {
            return false;
        }
    }
    return true;
}

const DbValue* gfn_TakeCell(clsProjectRows& rows, const typSettingDiff& diff,
                            const std::string& column) {
    const typRowSet& set = rows.Table(diff.Table);
    const std::vector<DbValue>* row = set.Find(diff.Key);
    const int at = set.Index(column);
    return row == nullptr || at < 0 ? nullptr : &(*row)[static_cast<size_t>(at)];
}
