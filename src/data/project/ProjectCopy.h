#pragma once
// A copy of the open project file taken through its own connection.
#include <string>

class clsDataBase;

// Writes the database open in db, as its connection sees it, into a new file at path: the
// changes of a transaction still running are in the copy, so a copy can be taken between two
// steps of one write. The file is made new (nothing may stand under the name, not even a link)
// and on the disk before the call returns. 0 when it was written, else the system's error
// number of the step that failed (EIO when the connection could not be read); nothing is then
// left at path.
int gfn_CopyOpenProject(const clsDataBase& db, const std::string& path);
