#pragma once
#include <string>

// The start-up check of the master text database: opens the file at path through
// g_MasterDb and makes sure that it holds the table CapFile (an empty one will do). When the
// program cannot go on it shows why, under the title "Teron", closes the database again and
// returns false.
bool gfn_OpenMasterDb(const std::string& path);
