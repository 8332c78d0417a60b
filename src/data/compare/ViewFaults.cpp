/*
 * Checks the declared setting views against the project's own tables and collects one line of text
 * per fault. The walk starts from the project tables: each wanted table must have exactly one
 * view, and unless that view gives a reason to skip the whole table, its entries and columns are
 * matched both ways by name. Faults are gathered instead of thrown, so one run reports every
 * table, while a single entry reports just its first fault.
 */
#include "data/compare/ViewFaults.h"

#include <algorithm>
#include <map>

#include "data/compare/SettingViews.h"
#include "data/project/ProjectSchema.h"

namespace {

bool fn_Wanted(const std::vector<std::string>& tables, const std::string& name) {
    return tables.empty() || std::find(tables.begin(), tables.end(), name) != tables.end();
}

// What the entry's kind and run read and the entry lacks.
std::string fn_EntryFault(const typSettingView& e, const typColumnDef& column) {
    // An entry that sets no Kind lands here too, since NotCompared is the default; without a
    // Reason it is reported.
    if (e.Kind == typShowKind::NotCompared) {
        return e.Reason == nullptr ? "is not compared and gives no reason" : "";
    }
    if (e.Reason != nullptr) {
        return "is compared and gives a reason not to be";
    }
    const bool run = column.Last != 0;
    // Both sides must agree: a column with Last other than 0 needs a Run, and a single column must
    // keep NotRun.
    if (run != (e.Run != typRunShow::NotRun)) {
        return run ? "is a run and says not how its columns differ" : "is no run";
    }
    if (e.Caption.Empty()) {
        return "has no caption";
    }
    if ((e.Kind == typShowKind::Choice || e.Kind == typShowKind::OnOff) && e.List.Empty()) {
        return "has no list";
    }
    if (e.Kind == typShowKind::Choice && e.ListCount <= 0) {
        return "has no list length";
    }
    if (e.Kind == typShowKind::Ref && (e.RefTable == nullptr || e.RefKeys.empty())) {
        return "refers to no table";
    }
    // Either condition alone means Show will be called, so a RunWhole entry needs it whatever its
    // Kind.
    if ((e.Kind == typShowKind::Custom || e.Run == typRunShow::RunWhole) && e.Show == nullptr) {
        return "has no function to show it";
    }
    if (e.Run == typRunShow::RunInPlace && e.RunPlace.Word.Empty()) {
        return "has no place for its columns";
    }
    return "";
}

void fn_TableFaults(const typTableDef& table, const typTableView& view,
                    std::vector<std::string>& faults) {
    std::map<std::string, int> seen;
    for (const auto& e : view.Columns) {
        const std::string name = e.Column == nullptr ? "" : e.Column;
        auto column = std::find_if(table.Columns.begin(), table.Columns.end(),
                                   [&](const typColumnDef& c) { return c.Name == name; });
        // A misspelt name never enters seen, so one typo gives two lines: the wrong name here and
        // the real column as "has no entry" below.
        if (column == table.Columns.end()) {
            faults.push_back(table.Name + "." + name + ": names no column");
            continue;
        }
        // Testing for exactly 2 reports a column once even when it has three entries.
        if (++seen[name] == 2) {
            faults.push_back(table.Name + "." + name + ": has two entries");
        }
        const std::string fault = fn_EntryFault(e, *column);
        if (!fault.empty()) {
            faults.push_back(table.Name + "." + name + ": " + fault);
        }
    }
    for (const auto& c : table.Columns) {
        if (seen.count(c.Name) == 0) {
            faults.push_back(table.Name + "." + c.Name + ": has no entry");
        }
    }
    if (view.Reason == nullptr && view.Window.Empty()) {
        faults.push_back(table.Name + ": has no window");
    }
}

}  // namespace

std::vector<std::string> gfn_SettingViewFaults(const std::vector<std::string>& tables) {
    std::vector<std::string> faults;
    for (const auto& table : gfn_ProjectTables()) {
        if (!fn_Wanted(tables, table.Name)) {
            continue;
        }
        const auto& views = gfn_SettingViews();
        const auto n = std::count_if(views.begin(), views.end(),
                                     [&](const typTableView& v) { return table.Name == v.Table; });
        // Checked before gfn_TableView, which throws when there is no view and returns a single
        // one when there are two.
        if (n != 1) {
            faults.push_back(table.Name + ": has " + std::to_string(n) + " views");
            continue;
        }
        const auto& view = gfn_TableView(table.Name);
        if (view.Reason == nullptr) {
            fn_TableFaults(table, view, faults);
        }
    }
    return faults;
}
