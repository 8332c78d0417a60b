#pragma once
// Every project table of the open file (g_ProjectDb) cell by cell, and the differences
// between two such snapshots: for the round trips that put a project into the unit and read
// it back into another file, where each column the unit cannot carry is excused by name.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Rows by primary key (the key's columns joined, each followed by "/"), cells by column in
// the table's order.
using typSnapshotTable = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;
// Every *_tbl table by name.
using typProjectSnapshot = std::map<std::string, typSnapshotTable>;

typProjectSnapshot gfn_ProjectSnapshot();

// Whether a difference is excused: table, row key, and the column, or "+rows" for a row that
// only b holds and "-rows" for one that only a holds.
using typSnapshotExempt = std::function<bool(const std::string& table, const std::string& key,
                                             const std::string& column)>;

// The differences between a and b that exempt does not excuse, one line each: a row only one
// side holds, a table only a holds, or "table key column: a / b".
std::vector<std::string> gfn_SnapshotDifferences(const typProjectSnapshot& a,
                                                 const typProjectSnapshot& b,
                                                 const typSnapshotExempt& exempt);
// What changed from a to b, for a step that states all it changes: every cell that differs in
// a row both hold ("table key column: a / b"), then per table the number of rows only b holds
// ("table +N") and only a holds ("table -N"); each part in table and key order.
std::vector<std::string> gfn_SnapshotChanges(const typProjectSnapshot& a,
                                             const typProjectSnapshot& b);
// The lines above as one text for a failure message, their count first.
std::string gfn_DifferencesText(const std::vector<std::string>& lines);
