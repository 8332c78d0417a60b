#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The number of the current setting dialog or grid (also the form id of its messages); the
// table readers and writers put it into every database error they log.
extern int16_t g_DlgId;

// The place a setting dialog opens at when it is opened for one setting (a difference of a
// comparison) rather than from the diagram: the table and primary key of the row that holds
// the setting, and its column. A dialog that shows rows of that table turns to the page that
// shows the row and makes it its list's current row as it loads, after what the diagram's
// opening sets:
//
//     {"timerevent_tbl", {1, 3, 5}, "StrTime"}   timer window, Day Program page, day
//                                                program 3 current, its event 5 current
//
// Set only while that dialog is run (an empty Table the rest of the time), so that a dialog
// opened otherwise opens as always.
struct typDlgPlace {
    std::string Table;
    std::vector<int64_t> Key;
    std::string Column;
    // Key column index (in the table's key order) of a place in table; -1 for a place in
    // another table or a key without that column.
    int64_t KeyAt(const char* table, size_t index) const {
        return Table == table && index < Key.size() ? Key[index] : -1;
    }
};
extern typDlgPlace g_DlgPlace;
