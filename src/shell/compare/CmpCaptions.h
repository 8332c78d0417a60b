#pragma once
// The captions of the comparison: rows of the master caption table CmpResult, in its order.
// The window, its report, its save dialog and the two menu items read them from here.
#include <cstdint>
#include <string>
#include <vector>

enum enmCmpCaption : int16_t {
    kCmpResTitle,      // the result window's title
    kCmpResMenuFile,   // File > Compare with file...
    kCmpResMenuUnit,   // Communication > Compare with unit...
    kCmpResColWindow,  // the column headers
    kCmpResColPlace,
    kCmpResColSetting,
    kCmpResColThis,       // "This project": the open project's values
    kCmpResColOtherFile,  // unused: the other file's column is headed by the file's name
    kCmpResColUnit,       // the unit's values
    kCmpResFilter,        // the filter box's label
    kCmpResPrint,         // the buttons
    kCmpResSaveText,
    kCmpResClose,
    kCmpResNoDifferences,  // said in place of the list when there is none
    kCmpResReportTitle,
    kCmpResOpenLabel,   // "This project:" before the open project's path
    kCmpResOtherLabel,  // "Compared with:" before the other file or the unit
    kCmpResUnitAt,      // "KZ main unit, uploaded **": the unit with the time of its upload
    kCmpResProjName,    // "Project name:" before the open project's name
    kCmpResPrinted,     // "Printed:" before the report's date
    kCmpResSaved,       // "Saved:" before the text file's date
    kCmpResFileDialog,  // the title of Compare with file's dialog
    kCmpResTakeOver,    // the buttons that take the ticked differences over, and back
    kCmpResUndo,
    kCmpResTicked,   // "Ticked: ** of **": the ticked differences, of all listed
    kCmpResTakenAt,  // "Taken over **:" with the time, before the window of a taken difference
    kCmpResCaptionCount,
    // After the table's rows: the comparison's own word for the value of the side without
    // the row (CmpWords), which its text lines use too, and the word of an empty text
    // (CmpPlace).
    kCmpResNotThere = kCmpResCaptionCount,
    kCmpResNone,
};

// Every row of CmpResult in the chosen language, kCmpResCaptionCount of them (a missing row is
// the empty text), then the words kCmpResNotThere and kCmpResNone. The caption arrays
// g_Caption and g_CaptionEN are left as they were.
std::vector<std::string> gfn_CmpCaptions();
