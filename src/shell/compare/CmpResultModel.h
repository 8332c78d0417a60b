#pragma once
// What the result window of a comparison lists, without its widgets: the differences grouped
// by the window that shows each setting, in the order the comparison gives them, and narrowed
// by the text typed into the filter.
//
// Example: three differences, two of the KZ unit property window and one of the pattern
// window, and the filter "hall" that only the first KZ difference holds:
//
//     KZ Unit Properties (1)                                   group row
//       KZ unit 1 "Hall" | Name | Hall -> Hall B               difference 0
//
// A group counts the differences it shows; a group none of whose differences holds the
// filter is left out. The filter is matched, whatever the case of its letters, against the
// window, the place, the setting and both values.
//
// Each difference can be ticked, to be taken over into the open project: one, a group's shown
// differences, or every shown one (the list's head). Ticking a set that is ticked whole
// unticks it; any other set is ticked whole. A tick hidden by the filter stays.
#include <QString>
#include <string>
#include <vector>

#include "data/compare/ProjectCompare.h"

struct typCmpListRow {
    bool Group = false;
    QString GroupText;         // "Window (n)" for a group row
    int Diff = -1;             // the difference of a difference row
    std::vector<int> Members;  // a group row's differences that hold the filter
};

class clsCmpResultModel {
  public:
    explicit clsCmpResultModel(std::vector<typSettingDiff> diffs)
        : m_Diffs(std::move(diffs)), m_Ticked(m_Diffs.size(), false) {}
    // A new list (the comparison made again), nothing ticked.
    void Reset(std::vector<typSettingDiff> diffs);

    const std::vector<typSettingDiff>& Diffs() const { return m_Diffs; }
    bool Empty() const { return m_Diffs.empty(); }
    // The rows for a filter (empty: every difference).
    std::vector<typCmpListRow> Rows(const QString& filter) const;
    // The differences that hold the filter, in the order of Rows.
    std::vector<typSettingDiff> Shown(const QString& filter) const;

    bool Ticked(int diff) const { return m_Ticked.at(static_cast<size_t>(diff)); }
    // Whether every difference of diffs is ticked (false for none).
    bool AllTicked(const std::vector<int>& diffs) const;
    // Ticks diffs, or unticks them when every one is ticked.
    void Toggle(const std::vector<int>& diffs);
    // Every difference that holds the filter, in the order of Rows.
    std::vector<int> ShownIndexes(const QString& filter) const;
    // The ticked differences, in the comparison's order.
    std::vector<typSettingDiff> TickedDiffs() const;
    size_t TickedCount() const;

  private:
    bool Holds(const typSettingDiff& diff, const QString& filter) const;
    // The differences by window, the windows in the order of their first difference.
    std::vector<std::vector<int>> Groups() const;

    std::vector<typSettingDiff> m_Diffs;
    std::vector<bool> m_Ticked;
};
