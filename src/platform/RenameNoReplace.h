#pragma once
// Giving a finished file its name without ever taking the name from a file that holds it.
// A plain rename replaces whatever lies under the new name, also a file that appeared there
// after the program looked; this one fails instead, atomically:
//
//   "/p/hall.md2-new" -> "/p/hall.md2"    nothing under hall.md2: renamed, 0
//                                          a file appeared there: both stay, EEXIST
//
// The system's no-replace rename is used; on a file system without it, a hard link under the
// new name (which fails on an existing name just as well) and the removal of the old name.
#include <string>

// Renames from to to unless to exists. 0, or the system's error number (EEXIST when a file
// lies under to); on failure both names are as they were.
int gfn_RenameNoReplace(const std::string& from, const std::string& to);
