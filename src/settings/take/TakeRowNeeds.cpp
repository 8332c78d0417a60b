#include "settings/take/TakeRowNeeds.h"

#include <algorithm>
#include <iterator>

#include "data/compare/ProjectRows.h"
#include "data/compare/SettingShown.h"
#include "data/compare/SettingViews.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRules.h"

typTakeDiffRef gfn_TakeDiffRef(const typSettingDiff& diff) {
    return {diff.Kind, diff.Table, diff.Key, diff.Column};
}

namespace {

// A range of two dates or times in one row, which its window saves only in order (compared as
// texts): the timer window saves no holiday program whose start date is later than its end
// date, and no timer event that does not end after it starts (an event without an end time
// ends a minute after its start).
struct typDateRange {
    const char* Table;
    const char* Start;
    const char* End;
    bool SameAllowed;  // a range may start when it ends
};

constexpr typDateRange kDateRanges[] = {{"holidayprogram_tbl", "StrDate", "EndDate", true},
                                        {"timerevent_tbl", "StrTime", "EndTime", false}};

const typDateRange* fn_RangeOf(const typSettingDiff& diff) {
    for (const typDateRange& range : kDateRanges) {
        if (diff.Kind == typDiffKind::Changed && diff.Table == range.Table &&
            (diff.Column == range.Start || diff.Column == range.End)) {
            return &range;
        }
    }
    return nullptr;
}

// The text of a cell, "" when the side lacks the row or the column.
std::string fn_Text(clsProjectRows& rows, const typSettingDiff& diff, const char* column) {
    const DbValue* cell = gfn_TakeCell(rows, diff, column);
    return cell == nullptr ? std::string() : cell->AsTextOrEmpty();
}

// A setting its window shows only while a switch of the same row is on: an amplifier's EQ
// bands and bypass while its EQ is on (the SF unit window's switch).
struct typSwitched {
    const char* Table;
    const char* Prefix;  // of the columns switched
    const char* Switch;
};

constexpr typSwitched kSwitched[] = {{"amp_tbl", "EQBand", "EQ"}, {"amp_tbl", "EQBypass", "EQ"}};

const typSwitched* fn_SwitchedOf(const typSettingDiff& diff) {
    for (const typSwitched& s : kSwitched) {
        if (diff.Kind == typDiffKind::Changed && diff.Table == s.Table &&
            diff.Column.rfind(s.Prefix, 0) == 0) {
            return &s;
        }
    }
    return nullptr;
}

bool fn_IsSwitch(const typSettingDiff& diff) {
    return std::any_of(std::begin(kSwitched), std::end(kSwitched), [&](const typSwitched& s) {
        return diff.Kind == typDiffKind::Changed && diff.Table == s.Table &&
               diff.Column == s.Switch;
    });
}

// A priority follows its source's kind: the EV message window's save puts a message into its
// kind's band and the RM window's an RM into its group's; the priority window moves only the
// sources of its two movable groups. The kind a priority's row follows, as a difference's
// reference; false for a row of no EV message or RM.
bool fn_SourceKindOf(const typSettingDiff& diff, typTakeDiffRef& kind) {
    if (diff.Kind != typDiffKind::Changed || diff.Table != "pri_tbl" || diff.Key.size() != 4) {
        return false;
    }
    const std::vector<int64_t>& k = diff.Key;  // KZId, KZSlotNo, RMNo, EVNo
    if (k[3] > 0) {
        kind = {typDiffKind::Changed, "evmsg_tbl", {k[0], k[3]}, "Kind"};
        return true;
    }
    if (k[2] > 0) {
        kind = {typDiffKind::Changed, "rm_tbl", {k[0], k[1], k[2]}, "Kind"};
        return true;
    }
    return false;
}

bool fn_IsSourceKind(const typSettingDiff& diff) {
    return diff.Kind == typDiffKind::Changed && diff.Column == "Kind" &&
           (diff.Table == "evmsg_tbl" || diff.Table == "rm_tbl");
}

// The column of a row that decides which of its settings the window shows: a timer event's,
// a key's and a control input's function, the battery check's interval. A setting hidden on
// either side is written only once the row has the other side's function.
struct typDecider {
    const char* Table;
    const char* Column;
};

constexpr typDecider kDeciders[] = {{"timerevent_tbl", "Function"},
                                    {"rmsw_tbl", "Function"},
                                    {"cin_tbl", "Function"},
                                    {"system_tbl", "BatIntvl"}};

const typDecider* fn_DeciderOf(const std::string& table) {
    for (const typDecider& d : kDeciders) {
        if (table == d.Table) {
            return &d;
        }
    }
    return nullptr;
}

bool fn_IsDecider(const typSettingDiff& diff) {
    const typDecider* decider = fn_DeciderOf(diff.Table);
    return decider != nullptr && diff.Kind == typDiffKind::Changed &&
           diff.Column == decider->Column;
}

// A pattern's, an emergency pattern's or a supervision item's use follows what it holds: the
// writer sets the contents, and the use comes out of them.
bool fn_IsUse(const typSettingDiff& diff) {
    return diff.Kind == typDiffKind::Changed && diff.Column == "Use";
}

bool fn_IsName(const typSettingDiff& diff) {
    const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
    return rule != nullptr && rule->Rule == enmTakeRule::Name;
}

// The use of the row a ticked setting refers to on the other side (the pattern an event
// starts, the EV message a key sends), listed and not ticked: the windows offer only the
// patterns in use and the messages of a kind. Else nullptr.
const typSettingDiff* fn_UseNeeded(const typSettingDiff& diff,
                                   const std::map<typTakeDiffRef, const typSettingDiff*>& partners,
                                   const std::set<typTakeDiffRef>& ticked, clsProjectRows& other) {
    if (diff.Kind != typDiffKind::Changed) {
        return nullptr;
    }
    const typSettingView* view = gfn_ColumnView(gfn_TableView(diff.Table), diff.Column);
    if (view == nullptr || view->Kind != typShowKind::Ref || view->RefTable == nullptr) {
        return nullptr;
    }
    std::vector<int64_t> key;
    for (const char* column : view->RefKeys) {
        const DbValue* cell = gfn_TakeCell(other, diff, *column == '\0' ? diff.Column : column);
        if (cell == nullptr) {
            return nullptr;
        }
        key.push_back(cell->AsLong());
    }
    // A pattern is in use by its Use, an EV message by its kind.
    for (const char* column : {"Use", "Kind"}) {
        const typTakeDiffRef use{typDiffKind::Changed, view->RefTable, key, column};
        const auto found = partners.find(use);
        if (found != partners.end() && ticked.count(use) == 0) {
            return found->second;
        }
    }
    return nullptr;
}

// The listed differences a setting may need of its own row or its source's (the ranges'
// dates, the switches, the sources' kinds, the rows' functions, the uses), by setting.
std::map<typTakeDiffRef, const typSettingDiff*> fn_RowPartners(
    const std::vector<typSettingDiff>& listed) {
    std::map<typTakeDiffRef, const typSettingDiff*> partners;
    for (const typSettingDiff& diff : listed) {
        if (fn_RangeOf(diff) != nullptr || fn_IsSwitch(diff) || fn_IsSourceKind(diff) ||
            fn_IsDecider(diff) || fn_IsUse(diff)) {
            partners.emplace(gfn_TakeDiffRef(diff), &diff);
        }
    }
    return partners;
}

// The listed values of each row whose use or function is listed: every setting of the row
// but its names.
std::map<typTakeRowRef, std::vector<const typSettingDiff*>> fn_RowContents(
    const std::vector<typSettingDiff>& listed) {
    std::set<typTakeRowRef> rows;
    for (const typSettingDiff& diff : listed) {
        if (fn_IsUse(diff) || fn_IsDecider(diff)) {
            rows.emplace(diff.Table, diff.Key);
        }
    }
    std::map<typTakeRowRef, std::vector<const typSettingDiff*>> contents;
    for (const typSettingDiff& diff : listed) {
        const typTakeRowRef row{diff.Table, diff.Key};
        if (diff.Kind == typDiffKind::Changed && rows.count(row) != 0 && !fn_IsName(diff)) {
            contents[row].push_back(&diff);
        }
    }
    return contents;
}

// The function of a ticked setting's row, listed and not ticked, where the window hides the
// setting on either side or the project's row has none; else nullptr.
const typSettingDiff* fn_FunctionNeeded(
    const typSettingDiff& diff, const std::map<typTakeDiffRef, const typSettingDiff*>& partners,
    const std::set<typTakeDiffRef>& ticked, clsProjectRows& project, clsProjectRows& other) {
    const typDecider* decider = fn_DeciderOf(diff.Table);
    if (decider == nullptr || diff.Kind != typDiffKind::Changed || diff.Column == decider->Column) {
        return nullptr;
    }
    const typTakeDiffRef partner{diff.Kind, diff.Table, diff.Key, decider->Column};
    const auto found = partners.find(partner);
    if (found == partners.end() || ticked.count(partner) != 0) {
        return nullptr;
    }
    // A row without a function in the project (0) is no event, key or input the window
    // edits: its settings come with the function.
    const DbValue* function = gfn_TakeCell(project, diff, decider->Column);
    const bool none = function != nullptr && !function->IsNull() && function->AsLong() == 0;
    const bool shown = gfn_SettingShown(project, diff.Table, diff.Key, diff.Column) &&
                       gfn_SettingShown(other, diff.Table, diff.Key, diff.Column);
    return shown && !none ? nullptr : found->second;
}

// The switch of a ticked setting's row, listed and not ticked, while the project's switch is
// off; else nullptr.
const typSettingDiff* fn_SwitchNeeded(
    const typSettingDiff& diff, const std::map<typTakeDiffRef, const typSettingDiff*>& partners,
    const std::set<typTakeDiffRef>& ticked, clsProjectRows& project) {
    const typSwitched* switched = fn_SwitchedOf(diff);
    if (switched == nullptr) {
        return nullptr;
    }
    const typTakeDiffRef partner{diff.Kind, diff.Table, diff.Key, switched->Switch};
    const auto found = partners.find(partner);
    if (found == partners.end() || ticked.count(partner) != 0) {
        return nullptr;
    }
    const std::string on = fn_Text(project, diff, switched->Switch);
    return on.empty() || on == "0" ? found->second : nullptr;
}

// The kind of a ticked priority's source, listed and not ticked; else nullptr.
const typSettingDiff* fn_KindNeeded(const typSettingDiff& diff,
                                    const std::map<typTakeDiffRef, const typSettingDiff*>& partners,
                                    const std::set<typTakeDiffRef>& ticked) {
    typTakeDiffRef kind;
    if (!fn_SourceKindOf(diff, kind) || ticked.count(kind) != 0) {
        return nullptr;
    }
    const auto found = partners.find(kind);
    return found == partners.end() ? nullptr : found->second;
}

// The other date of the range of a ticked date, listed and not ticked, when the ticked one
// taken alone would put the range's start after its end; else nullptr.
const typSettingDiff* fn_OtherDateNeeded(
    const typSettingDiff& diff, const std::map<typTakeDiffRef, const typSettingDiff*>& partners,
    const std::set<typTakeDiffRef>& ticked, clsProjectRows& project, clsProjectRows& other) {
    const typDateRange* range = fn_RangeOf(diff);
    if (range == nullptr) {
        return nullptr;
    }
    const bool start = diff.Column == range->Start;
    const typTakeDiffRef partner{diff.Kind, diff.Table, diff.Key,
                                 start ? range->End : range->Start};
    const auto found = partners.find(partner);
    if (found == partners.end() || ticked.count(partner) != 0) {
        return nullptr;
    }
    const std::string from = fn_Text(start ? other : project, diff, range->Start);
    const std::string to = fn_Text(start ? project : other, diff, range->End);
    return from > to || (from == to && !range->SameAllowed) ? found->second : nullptr;
}

// A same-priority rule is one for every source at a value: the priority window sets it for
// the selected source and the sources that share its value, so a rule ticked needs the rules
// listed of the sources at its value on either side, and the sources there that only one side
// holds.
bool fn_IsRule(const typSettingDiff& diff) {
    return diff.Kind == typDiffKind::Changed && diff.Table == "pri_tbl" &&
           diff.Column == "PriStyle";
}

// The listed rules, and the sources on one side only, whose rule is set with the others at
// their value unless they go or come as the other side holds them.
std::vector<const typSettingDiff*> fn_Rules(const std::vector<typSettingDiff>& listed) {
    std::vector<const typSettingDiff*> rules;
    for (const typSettingDiff& diff : listed) {
        if (fn_IsRule(diff) || (diff.Kind != typDiffKind::Changed && diff.Table == "pri_tbl")) {
            rules.push_back(&diff);
        }
    }
    return rules;
}

bool fn_SameValue(const typSettingDiff& a, const typSettingDiff& b, clsProjectRows& side) {
    const DbValue* x = gfn_TakeCell(side, a, "Pri");
    const DbValue* y = gfn_TakeCell(side, b, "Pri");
    return x != nullptr && y != nullptr && x->AsLong() == y->AsLong();
}

}  // namespace

clsRowNeeds::clsRowNeeds(const std::vector<typSettingDiff>& listed,
                         const std::set<typTakeDiffRef>& ticked, clsProjectRows& project,
                         clsProjectRows& other)
    : m_Partners(fn_RowPartners(listed)),
      m_Contents(fn_RowContents(listed)),
      m_Rules(fn_Rules(listed)),
      m_Ticked(ticked),
      m_Project(project),
      m_Other(other) {}

std::vector<const typSettingDiff*> clsRowNeeds::Of(const typSettingDiff& diff) const {
    std::vector<const typSettingDiff*> needs;
    for (const typSettingDiff* one :
         {fn_OtherDateNeeded(diff, m_Partners, m_Ticked, m_Project, m_Other),
          fn_SwitchNeeded(diff, m_Partners, m_Ticked, m_Project),
          fn_KindNeeded(diff, m_Partners, m_Ticked),
          fn_FunctionNeeded(diff, m_Partners, m_Ticked, m_Project, m_Other),
          fn_UseNeeded(diff, m_Partners, m_Ticked, m_Other)}) {
        if (one != nullptr) {
            needs.push_back(one);
        }
    }
    RulesOf(diff, needs);
    ContentsOf(diff, needs);
    return needs;
}

void clsRowNeeds::RulesOf(const typSettingDiff& diff,
                          std::vector<const typSettingDiff*>& needs) const {
    if (!fn_IsRule(diff)) {
        return;
    }
    for (const typSettingDiff* d : m_Rules) {
        if (d != &diff && d->Key != diff.Key && d->Key.front() == diff.Key.front() &&
            m_Ticked.count(gfn_TakeDiffRef(*d)) == 0 &&
            (fn_SameValue(*d, diff, m_Project) || fn_SameValue(*d, diff, m_Other))) {
            needs.push_back(d);
        }
    }
}

// A use follows every setting of its row. A function is written with the settings of its row
// that one of the two functions does not show: the window keeps those the new function hides
// as it clears them, and offers those it shows only with it.
void clsRowNeeds::ContentsOf(const typSettingDiff& diff,
                             std::vector<const typSettingDiff*>& needs) const {
    const bool use = fn_IsUse(diff);
    const bool function = fn_IsDecider(diff);
    const auto row = m_Contents.find({diff.Table, diff.Key});
    if ((!use && !function) || row == m_Contents.end()) {
        return;
    }
    for (const typSettingDiff* d : row->second) {
        if (d->Column == diff.Column || m_Ticked.count(gfn_TakeDiffRef(*d)) != 0) {
            continue;
        }
        if (use || !gfn_SettingShown(m_Other, d->Table, d->Key, d->Column) ||
            !gfn_SettingShown(m_Project, d->Table, d->Key, d->Column)) {
            needs.push_back(d);
        }
    }
}
