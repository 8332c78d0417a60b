#pragma once
// The rows a take's structure writers added and removed, and the differences that come with
// them. A KZ unit added by a take comes with its slots, patterns and programs as the program
// makes a new unit's; the other side's values of those rows are then taken as well, and its
// RMs and modules, which the structure writers add in a further round:
//
//     round 1   kz_tbl {2} added                 the unit, with the program's new rows
//               -> kzslot_tbl {2,5} Module        a follow-up: structure again
//               -> timerevent_tbl {2,..} cells    a follow-up: the timer window's writer
//     round 2   kzslot_tbl {2,5} Module           the slot's module, with its first RM
//               -> rm_tbl {2,5,2} only there      a follow-up under a row the take set
//
// A row is "within" a row the take added or removed when it is that row or its key starts
// with that row's key columns and values (kzslot_tbl {2,5} within kz_tbl {2}).
//
// An SF unit moved to another KZ unit (sf_tbl KZId taken) is deleted with every unit after it
// and added again (UnitTake.cpp): those units' rows, and every row keyed by their SFId or
// KZId (the SF modules' inputs under KZ unit 1 too), count as rows the take added although
// the project held rows of those keys before.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/compare/ProjectCompare.h"

class clsProjectRows;
struct typRowSet;

// Whether taking structure (a row on one side only, or a structure column changed) brings the
// row of table at key with it: the row is within structure's row, of a table it brings.
bool gfn_TakeBrings(const typSettingDiff& structure, const std::string& table,
                    const std::vector<int64_t>& key);

class clsTakeRows {
  public:
    // The rows now holds and before did not that other holds (added), and those before held
    // that neither now nor other holds (removed).
    void Find(clsProjectRows& before, clsProjectRows& now, clsProjectRows& other);
    // A structure difference taken: a row on one side only brings every row within it; a
    // changed column the rows that follow it (a slot's module its RMs, a unit's EV option
    // its messages and their priorities).
    void Add(const typSettingDiff& diff);
    // Whether the row is one the take set up, or within one, of the tables it brings.
    bool Within(const std::string& table, const std::vector<int64_t>& key) const;
    bool Added(const std::string& table, const std::vector<int64_t>& key) const;
    bool Empty() const { return m_Whole.Empty() && m_Scopes.empty(); }

  private:
    struct typScope {
        std::string Table;
        std::vector<int64_t> Key;
        std::vector<std::string> Brings;  // the tables whose rows come with it; empty: all
        bool operator<(const typScope& o) const {
            return std::tie(Table, Key, Brings) < std::tie(o.Table, o.Key, o.Brings);
        }
    };
    // Rows found by table, then by key: a take that adds KZ units sets up tens of thousands
    // of rows, asked about for each row.
    class clsRowKeys {
      public:
        void Insert(const std::string& table, const std::vector<int64_t>& key);
        bool Has(const std::string& table, const std::vector<int64_t>& key) const;
        bool Empty() const { return m_ByTable.empty(); }

      private:
        std::map<std::string, std::set<std::vector<int64_t>>, std::less<>> m_ByTable;
    };
    // Whether the table's rows are as Find last went through them, with the same units
    // renewed: a table no round has written since brings nothing new.
    bool SeenAsIs(const std::string& table, const typRowSet& is);

    // Rows taken whole (every row within them comes with them).
    clsRowKeys m_Whole;
    std::set<typScope> m_Scopes;  // structure columns: few
    clsRowKeys m_Added;
    // The first SF unit moved to another KZ unit; 0: none.
    int64_t m_RenewedFrom = 0;
    // Each table's change mark when Find last went through its rows, with m_RenewedFrom then.
    std::map<std::string, std::pair<uint64_t, int64_t>, std::less<>> m_Seen;
};

// The differences between other and now (the other side first, as a plan lists them) that
// come with the rows the take set up: the cells of a row it added, and rows on one side only
// within a row it set up. Those already in taken are left out; Name columns are in names.
std::vector<typSettingDiff> gfn_FollowDiffs(const std::vector<typSettingDiff>& taken,
                                            const clsTakeRows& rows, clsProjectRows& now,
                                            clsProjectRows& other,
                                            std::vector<typSettingDiff>& names);

// The names of rows both sides hold that the take brought into use (a pattern whose Use went
// on, a key or input given its first purpose, an EV message its first kind) and that the
// windows' upkeep renamed to the program's default: the other side's Name differences of those
// rows, to be taken as a row the take adds is. Names renamed for other reasons are left to the
// read-back (what else changed).
std::vector<typSettingDiff> gfn_NamesComingIntoUse(const std::vector<typSettingDiff>& taken,
                                                   clsProjectRows& before, clsProjectRows& now,
                                                   clsProjectRows& other);
