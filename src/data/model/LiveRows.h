#pragma once
// The rows of the pattern and map tables that a map renumbering (BitRenumber.h) or a pattern
// upkeep (PtnUpkeep.h) can change: a pattern in use, or a row with a map in use. A map is in
// use when one of the bytes its use test reads is not 0 (the first 10 of a zone or amplifier
// map, the 16 of an output map); a NULL reads as 0.
//
// Every run reads its table with the one condition of that table and tests each row it gets
// as before, so the rows it changes are the same as when it read the whole table. One
// condition for all runs lets the runs of an operation (an SF deletion runs both kinds for
// every module) share one answer:
//
// Runs read the rows the condition picks by their rowids (gfn_LiveRowsNow), so that only the
// first run after the project is opened tests every row of the table.
//
//     gfn_LiveRows("intptn_tbl")   "(Use<>0 or Zone1<>0 or ... or Zone10<>0 or Cout1<>0 or
//                                   ... or Cout16<>0)"
#include <string>

// The condition of the table's live rows, in parentheses; empty for a table without one.
const std::string& gfn_LiveRows(const std::string& table);

// The table's live rows on the open project as they are now, named by rowid
// ("rowid IN (3,17)", "rowid IN ()" for none), from the answer kept current across operations
// (RowSets.h): a run reads those rows alone instead of testing every row of the table. The
// condition itself when the answer cannot be read or names more rows than a statement should.
std::string gfn_LiveRowsNow(const std::string& table);
