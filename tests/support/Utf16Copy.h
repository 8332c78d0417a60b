#pragma once
// A project file stored as UTF-16 text: as users meet one when another tool wrote the file.
#include <string>
#include <vector>

struct sqlite3;

// The texts of the first column of sql's rows on db; a query that cannot be prepared is a
// test failure.
std::vector<std::string> gfn_ColumnTexts(sqlite3* db, const std::string& sql);

// Writes a copy of the database at from to the new file to, whose texts are kept in UTF-16:
// the same tables, keys, rows and application id. (The engine attaches no file of another
// encoding: the rows go over value by value.)
void gsb_Utf16Copy(const std::string& from, const std::string& to);
