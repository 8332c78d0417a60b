#include "settings/take/TakeNeeds.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "data/compare/ProjectRows.h"

#include "settings/take/TakeFollow.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRules.h"

namespace {

using typDiffRef = std::tuple<typDiffKind, std::string, std::vector<int64_t>, std::string>;

typDiffRef fn_Ref(const typSettingDiff& diff) {
    return {diff.Kind, diff.Table, diff.Key, diff.Column};
}

// Whether taking the difference changes the installation's structure.
bool fn_Structure(const typSettingDiff& diff) {
    if (diff.Kind != typDiffKind::Changed) {
        return gfn_TakeRowRuleOf(diff.Table).Rule == enmTakeRule::Value;
    }
    const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
    return rule != nullptr && rule->Rule == enmTakeRule::Value && gfn_StructureWriter(rule->Writer);
}

bool fn_Map(const typSettingDiff& diff) {
    const typTakeRule* rule =
        diff.Kind == typDiffKind::Changed ? gfn_TakeRuleOf(diff.Table, diff.Column) : nullptr;
    return rule != nullptr && rule->Map;
}

// A range of two dates in one row, which its window saves only in order: the timer window
// saves no holiday program whose start date is later than its end date (compared as texts).
struct typDateRange {
    const char* Table;
    const char* Start;
    const char* End;
};

constexpr typDateRange kDateRanges[] = {{"holidayprogram_tbl", "StrDate", "EndDate"}};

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
    const typRowSet& set = rows.Table(diff.Table);
    const std::vector<DbValue>* row = set.Find(diff.Key);
    const int at = set.Index(column);
    return row == nullptr || at < 0 ? std::string()
                                    : (*row)[static_cast<size_t>(at)].AsTextOrEmpty();
}

// The listed differences of the ranges' dates, by setting.
std::map<typDiffRef, const typSettingDiff*> fn_RangeDates(
    const std::vector<typSettingDiff>& listed) {
    std::map<typDiffRef, const typSettingDiff*> dates;
    for (const typSettingDiff& diff : listed) {
        if (fn_RangeOf(diff) != nullptr) {
            dates.emplace(fn_Ref(diff), &diff);
        }
    }
    return dates;
}

// The other date of the range of a ticked date, listed and not ticked, when the ticked one
// taken alone would put the range's start after its end; else nullptr.
const typSettingDiff* fn_OtherDateNeeded(const typSettingDiff& diff,
                                         const std::map<typDiffRef, const typSettingDiff*>& dates,
                                         const std::set<typDiffRef>& ticked,
                                         clsProjectRows& project, clsProjectRows& other) {
    const typDateRange* range = fn_RangeOf(diff);
    if (range == nullptr) {
        return nullptr;
    }
    const bool start = diff.Column == range->Start;
    const typDiffRef partner{diff.Kind, diff.Table, diff.Key, start ? range->End : range->Start};
    const auto found = dates.find(partner);
    if (found == dates.end() || ticked.count(partner) != 0) {
        return nullptr;
    }
    const std::string from = fn_Text(start ? other : project, diff, range->Start);
    const std::string to = fn_Text(start ? project : other, diff, range->End);
    return from > to ? found->second : nullptr;
}

}  // namespace

std::vector<typTakeNeed> gfn_TakeNeeds(const std::vector<typSettingDiff>& ticked,
                                       const std::vector<typSettingDiff>& listed,
                                       clsProjectRows& project, clsProjectRows& other) {
    std::set<typDiffRef> tickedRefs;
    for (const typSettingDiff& diff : ticked) {
        tickedRefs.insert(fn_Ref(diff));
    }
    // The structure left unticked: few beside a whole list, so each ticked row looks at all.
    std::vector<const typSettingDiff*> structure;
    for (const typSettingDiff& diff : listed) {
        if (fn_Structure(diff) && tickedRefs.count(fn_Ref(diff)) == 0) {
            structure.push_back(&diff);
        }
    }
    const std::map<typDiffRef, const typSettingDiff*> dates = fn_RangeDates(listed);
    std::vector<typTakeNeed> needs;
    if (structure.empty() && dates.empty()) {
        return needs;
    }
    int sameItems = -1;  // looked at once, when a map is ticked
    for (const typSettingDiff& diff : ticked) {
        typTakeNeed need{diff, {}};
        if (const typSettingDiff* date =
                fn_OtherDateNeeded(diff, dates, tickedRefs, project, other)) {
            need.Needs.push_back(*date);
        } else if (fn_Map(diff)) {
            if (sameItems < 0) {
                sameItems = gfn_SameItemLists(project, other) ? 1 : 0;
            }
            for (const typSettingDiff* s : structure) {
                if (sameItems == 0) {
                    need.Needs.push_back(*s);
                }
            }
        } else if (diff.Kind != typDiffKind::Changed) {
            for (const typSettingDiff* s : structure) {
                if (gfn_TakeBrings(*s, diff.Table, diff.Key) && fn_Ref(*s) != fn_Ref(diff)) {
                    need.Needs.push_back(*s);
                }
            }
        }
        if (!need.Needs.empty()) {
            needs.push_back(std::move(need));
        }
    }
    return needs;
}
