/*
 * Turns a flat list of differences into the grouped, filtered rows of the result window and keeps
 * a tick for each difference. Rows does the grouping and filtering, and both Shown and
 * ShownIndexes walk its result, so the three agree on content and order. Differences are named by
 * their index in m_Diffs, and m_Ticked runs parallel to it, so indexes obtained before a Reset
 * must not be used after it.
 */
#include "shell/compare/CmpResultModel.h"

#include <algorithm>
#include <map>

#include "data/master/Punct.h"
#include "platform/qt/QtText.h"

bool clsCmpResultModel::Holds(const typSettingDiff& diff, const QString& filter) const {
    if (filter.isEmpty()) {
        return true;
    }
    for (const std::string* text :
         {&diff.Window, &diff.Place, &diff.Caption, &diff.ValueA, &diff.ValueB}) {
        if (gfn_QText(*text).contains(filter, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

std::vector<std::vector<int>> clsCmpResultModel::Groups() const {
    std::vector<std::vector<int>> groups;
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < m_Diffs.size(); ++i) {
        // groups.size() is the place a new window would take; a known window keeps its old one.
        // Windows A, B, A give the groups {0, 2} and {1}.
        const auto [it, added] = index.try_emplace(m_Diffs[i].Window, groups.size());
        if (added) {
            groups.emplace_back();
        }
        groups[it->second].push_back(static_cast<int>(i));
    }
    return groups;
}

std::vector<typCmpListRow> clsCmpResultModel::Rows(const QString& filter) const {
    // Blanks around the filter do not count, so a filter of blanks alone shows every difference.
    const QString wanted = filter.trimmed();
    // The count stands in the language's brackets: "KZ Unit Properties (3)", "…（3）".
    const QString open = gfn_QText(gfn_Punct(kPunctBracketOpen));
    const QString close = gfn_QText(gfn_Punct(kPunctBracketClose));
    std::vector<typCmpListRow> rows;
    for (const std::vector<int>& group : Groups()) {
        std::vector<int> shown;
        for (int i : group) {
            if (Holds(m_Diffs[static_cast<size_t>(i)], wanted)) {
                shown.push_back(i);
            }
        }
        if (shown.empty()) {
            continue;
        }
        const QString window = gfn_QText(m_Diffs[static_cast<size_t>(group.front())].Window);
        rows.push_back({true, window + open + QString::number(shown.size()) + close, -1, shown});
        for (int i : shown) {
            rows.push_back({false, QString(), i, {}});
        }
    }
    return rows;
}

std::vector<typSettingDiff> clsCmpResultModel::Shown(const QString& filter) const {
    std::vector<typSettingDiff> shown;
    for (const typCmpListRow& row : Rows(filter)) {
        // A group row has Diff -1, which must not be used as an index.
        if (!row.Group) {
            shown.push_back(m_Diffs[static_cast<size_t>(row.Diff)]);
        }
    }
    return shown;
}

void clsCmpResultModel::Reset(std::vector<typSettingDiff> diffs) {
    m_Diffs = std::move(diffs);
    m_Ticked.assign(m_Diffs.size(), false);
}

bool clsCmpResultModel::AllTicked(const std::vector<int>& diffs) const {
    // all_of is true for an empty set, so that case is ruled out first.
    return !diffs.empty() &&
           std::all_of(diffs.begin(), diffs.end(), [this](int i) { return Ticked(i); });
}

void clsCmpResultModel::Toggle(const std::vector<int>& diffs) {
    // Decided once, before any tick changes. With 0 ticked and 1 not, {0, 1} becomes ticked whole,
    // and a second call unticks both.
    const bool on = !AllTicked(diffs);
    for (int i : diffs) {
        m_Ticked.at(static_cast<size_t>(i)) = on;
    }
}

std::vector<int> clsCmpResultModel::ShownIndexes(const QString& filter) const {
    std::vector<int> shown;
    for (const typCmpListRow& row : Rows(filter)) {
        if (!row.Group) {
            shown.push_back(row.Diff);
        }
    }
    return shown;
}

std::vector<typSettingDiff> clsCmpResultModel::TickedDiffs() const {
    std::vector<typSettingDiff> ticked;
    for (size_t i = 0; i < m_Diffs.size(); ++i) {
        // The filter plays no part, so ticked differences it hides are included.
        if (m_Ticked[i]) {
            ticked.push_back(m_Diffs[i]);
        }
    }
    return ticked;
}

size_t clsCmpResultModel::TickedCount() const {
    return static_cast<size_t>(std::count(m_Ticked.begin(), m_Ticked.end(), true));
}
