#pragma once
// Where the engine keeps the rollback journal of a database file: beside the file the path
// leads to. The engine follows a symbolic link to its target and names the journal after
// the target, so a file reached through a link has its journal beside the target, not beside
// the link.
#include <string>

// The path of the rollback journal of the database at path, as the engine names it.
std::string gfn_JournalPath(const std::string& path);
