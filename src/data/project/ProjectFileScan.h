#pragma once
// The open check's one read of a project file's rows (ProjectFileCheck.h). Every row of every
// project table is read once, and each value is put to every field rule and every rule on a
// row's own cells (ProjectFileRules.h): a value in every row where one is due, levels within
// their ranges, zone maps within the project's zones. The read says whether any of them may be
// broken; only then does the check run those rules' queries, in their order, which name the
// first broken one in the user's words. A file the program wrote passes with this one read.
//
//   SELECT <the table's fields the file has> FROM <table>    once per project table
//     each value -> each field rule's MayBreak               a number out of its type's
//                -> the field's demand (gfn_CellDemand)      range, a text with a NUL, ...
//   zone maps: the bits of each map byte over the rows,      against the zones counted in
//   compared once every table is read                        zone_tbl
//
// Example: a file whose Zone2 of rmsw_tbl holds 1 in a project of 8 zones passes every field
// rule, but the bit names zone 9: the read says "may be broken", and the zone-map rule's query
// then names the field and its value. Only a value that may break a field rule makes the
// check run the field rules' queries, on the tables where the read met one: a NULL alone goes
// straight to the row rules.
#include <set>
#include <string>

#include "data/project/ProjectFileRules.h"

struct sqlite3;

// What the read met: a value that may break a field rule (the read of its table stops there,
// and the table is named), and a value that may break a rule on a row's own cells (a NULL
// where every row holds a value, a level out of its range, a zone beyond the project's). A
// file the program wrote meets neither. A file whose texts the read cannot look at (not
// stored as UTF-8) names every table.
struct typScanFound {
    bool FieldRules = false;
    bool OwnCells = false;  // also set with FieldRules: a read stopped short
    std::set<std::string> FieldRuleTables;
};

// Reads every project table of db. Gives SQLITE_OK and sets found; gives the engine's code
// when a read fails.
int gfn_ScanProjectRows(sqlite3* db, const typFileFields& fields, typScanFound& found);
