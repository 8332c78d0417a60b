#pragma once
// A copy of the open project file taken through its own connection.
#include <string>

class clsDataBase;

// Writes the database open in db, as its connection sees it, into a new file at path: the
// changes of a transaction still running are in the copy, so a copy can be taken between two
// steps of one write. False when it could not be written; nothing is then left at path.
bool gfn_CopyOpenProject(const clsDataBase& db, const std::string& path);
