#pragma once
// The words with which the open check refuses a file for its layout or for a value no window
// writes, and the words of a layout that could not be brought forward. Each is a row of the
// master table DspMsg under form 0, read in the chosen language, with "**" for each insert in
// order; they stand in the messages that refuse a file (0/112, 0/113) as their reason:
//
//   gfn_GateWords(enmGateWords::ValueNotListed, {"TimerOption", "kz_tbl", "2", "0 and 1"})
//     -> "The field TimerOption of the table kz_tbl holds 2 in a row, where a project file
//         holds only 0 and 1."
#include <cstdint>
#include <string>
#include <vector>

enum class enmGateWords : int16_t {
    LaterLayout = 209,        // the file's layout, the program's
    LayoutUnread = 210,       // the record's table
    LayoutNotForward = 211,   // the program's layout, why
    ValueNotListed = 212,     // field, table, value, the values listed
    TextNotDigits = 213,      // field, table, value, a value of the form
    DeclaredOtherwise = 214,  // table, what the file declares, what a project file declares
};

// The words in the chosen language with each "**" replaced by the next insert.
std::string gfn_GateWords(enmGateWords words, const std::vector<std::string>& inserts);
