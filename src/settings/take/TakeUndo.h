#pragma once
// Taking a take over back: the project's rows from before the take written back over the
// rows the take left, table by table, keyed on each table's primary key.
//
//     a row the take left that was not there before     deleted (children before parents)
//     a row there before that the take removed          inserted again (parents first)
//     a row both hold                                   the cells that differ put back
//
// The rows of both sides are read whole (clsProjectRows, every declared column), so that
// what is written back is what the file held, cell for cell, kind of value included. It
// writes through the open project's connection (g_ProjectDb) inside one compound edit: every
// row goes back, or none.
#include <cstdint>
#include <string>
#include <vector>

class clsProjectRows;

// Reads every table of the project into rows, so that it holds the whole file as it is now
// (a later write does not change what it holds).
void gsb_ReadEveryTable(clsProjectRows& rows);

// Writes was over now (the open project's rows as they are); 0 when every row went back,
// -2 (nothing written) when a write failed.
int16_t gfn_RestoreRows(clsProjectRows& was, clsProjectRows& now);

// The project's tables in an order where a table comes after every table its relations name
// as the parent of its rows.
std::vector<std::string> gfn_ParentsFirst();
