#pragma once
// What a ticked setting cannot be taken without of its own row, or of its source's: a
// setting its window saves only together with another, which the list shows too and the user
// left unticked.
//
//     a holiday's start date after the         needs   the holiday's end date
//       project's end date of it
//     a timer event's start time not before    needs   the event's end time
//       the project's end time of it
//     an amplifier's EQ band, the project's    needs   the amplifier's EQ switch
//       EQ switch off
//     EV message 2's priority                  needs   EV message 2's kind, when it differs
//     a timer event's volume pattern, hidden   needs   the event's function
//       for its function on either side
//     a pattern's use                          needs   what the pattern holds, which the
//                                                      use follows
//     a source's same-priority rule            needs   the rules of the sources at its value
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/compare/ProjectCompare.h"

class clsProjectRows;

// A difference by what it names: its kind, table, key and column.
using typTakeDiffRef = std::tuple<typDiffKind, std::string, std::vector<int64_t>, std::string>;
typTakeDiffRef gfn_TakeDiffRef(const typSettingDiff& diff);
// A row by its table and key.
using typTakeRowRef = std::pair<std::string, std::vector<int64_t>>;

class clsRowNeeds {
  public:
    // listed: the whole list the window shows; ticked: those of it the user ticked; project
    // and other the two sides' rows. listed and ticked must outlive this.
    clsRowNeeds(const std::vector<typSettingDiff>& listed, const std::set<typTakeDiffRef>& ticked,
                clsProjectRows& project, clsProjectRows& other);

    // The listed differences, not ticked, that diff needs of its own row or its source's;
    // empty when none.
    std::vector<const typSettingDiff*> Of(const typSettingDiff& diff) const;

  private:
    // The rules of the sources at a ticked rule's value, and the sources there on one side.
    void RulesOf(const typSettingDiff& diff, std::vector<const typSettingDiff*>& needs) const;
    // What a ticked use or function of a row is written with, of the same row.
    void ContentsOf(const typSettingDiff& diff, std::vector<const typSettingDiff*>& needs) const;

    // The listed differences a setting may need (the ranges' dates, the switches, the
    // sources' kinds), by what they name.
    std::map<typTakeDiffRef, const typSettingDiff*> m_Partners;
    // The listed values of each row whose use is listed: what its use follows.
    std::map<typTakeRowRef, std::vector<const typSettingDiff*>> m_Contents;
    // The listed same-priority rules, which the sources at one value share.
    std::vector<const typSettingDiff*> m_Rules;
    const std::set<typTakeDiffRef>& m_Ticked;
    clsProjectRows& m_Project;
    clsProjectRows& m_Other;
};
