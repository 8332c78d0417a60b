#include "settings/take/TakeRowNeeds.h"

#include <algorithm>
#include <iterator>

#include "data/compare/ProjectRows.h"
#include "settings/take/TakePlan.h"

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

// The listed differences a setting may need of its own row or its source's (the ranges'
// dates, the switches, the sources' kinds), by setting.
std::map<typTakeDiffRef, const typSettingDiff*> fn_RowPartners(
    const std::vector<typSettingDiff>& listed) {
    std::map<typTakeDiffRef, const typSettingDiff*> partners;
    for (const typSettingDiff& diff : listed) {
        if (fn_RangeOf(diff) != nullptr || fn_IsSwitch(diff) || fn_IsSourceKind(diff)) {
            partners.emplace(gfn_TakeDiffRef(diff), &diff);
        }
    }
    return partners;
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

}  // namespace

clsRowNeeds::clsRowNeeds(const std::vector<typSettingDiff>& listed,
                         const std::set<typTakeDiffRef>& ticked, clsProjectRows& project,
                         clsProjectRows& other)
    : m_Partners(fn_RowPartners(listed)), m_Ticked(ticked), m_Project(project), m_Other(other) {}

const typSettingDiff* clsRowNeeds::Of(const typSettingDiff& diff) const {
    if (const typSettingDiff* date =
            fn_OtherDateNeeded(diff, m_Partners, m_Ticked, m_Project, m_Other)) {
        return date;
    }
    if (const typSettingDiff* on = fn_SwitchNeeded(diff, m_Partners, m_Ticked, m_Project)) {
        return on;
    }
    return fn_KindNeeded(diff, m_Partners, m_Ticked);
}
