#pragma once
// The values of runs that select a set (zones, control outputs, amplifiers), composed for every
// table that holds such a run, as the check lists of the windows that edit them list what is
// selected: each selected item with its word, the number the list shows it under and its name
// in the same file, joined by the language's list separator (", ", Japanese "、"); "(none)"
// when nothing is selected.
//
// Bit p (from 0) of a map is bit p mod 8 of the run's column p div 8 + 1, and stands for
//   - a zone: the (p + 1)-th zone of the installation, the zones of every SF unit in the order
//     of SF unit, slot and SS number;
//   - a control output: the (p + 1)-th control output of the row's KZ unit (of KZ unit 1 for a
//     table without a KZ unit), its own 16 first, then those of the SF units' modules;
//   - an amplifier: the (p + 1)-th amplifier of the installation that is no standby amplifier.
// A window of KZ unit 1 numbers them so. The window of another unit lists only the zones
// (amplifiers) of its first SF unit and numbers them from 1, so there an item of the unit is
// shown under p + 1 less the position of the unit's first one. Worked example: SF unit 1 of KZ
// unit 1 has the zones "Hall" and "Foyer", SF unit 2 of KZ unit 2 the zones "Yard" and "Gate";
// Zone1 = 12 (bits 2 and 3) shows, in English,
//
//     Zone 3 "Yard", Zone 4 "Gate"     in a row of KZ unit 1
//     Zone 1 "Yard", Zone 2 "Gate"     in a row of KZ unit 2
//
// An item before the unit's own, which is no row of its window, shows as a hidden value
// (SettingViews.h) with its number in the whole installation: "(not shown) (Zone 1)"; a bit
// beyond the file's list (a zone the file lacks) shows its number alone.
//
// A listing names no item: its sets show the numbers alone ("Zone 3, Zone 4"), so that a rename
// of a zone changes the zone's own line and no other (clsShowContext::Names).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/compare/SettingViews.h"

// One item of a window's check list: the SF unit (KZ unit for outputs) it belongs to and the
// position of its row in its table. The name is read from the rows when it is shown: a pass
// lets a table's rows go once it is done with them and reads them again when asked, so a
// pointer into them would not outlive the table's turn.
struct typSetItem {
    int64_t Owner = 0;
    size_t Row = 0;
};

// The lists of one file that the sets are numbered by, each made once while an engine shows
// the file (clsShowContext::SetLists): a listing shows a set on nearly every row of some
// tables, and a list made anew for each row would cost more than the rest of the row.
class clsSetLists {
  public:
    struct typList {
        const char* Table = nullptr;  // the table the items are rows of
        std::vector<typSetItem> Items;
        std::map<int64_t, size_t> Starts;  // where the window of KZ unit k starts, by k
    };
    // By the table the list is made of and the value of the column that picks its rows.
    std::map<std::pair<const char*, int64_t>, typList> Lists;
};

// The zones a run of zone bytes (the entry's Column is the run's prefix) selects.
std::string gfn_ShowZoneSet(const clsShowContext& ctx);
// The control outputs a run of control-output bytes selects.
std::string gfn_ShowCoutSet(const clsShowContext& ctx);
// The amplifiers a run of amplifier bytes selects.
std::string gfn_ShowAmpSet(const clsShowContext& ctx);
