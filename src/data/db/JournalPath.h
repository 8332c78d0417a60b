#pragma once
// Where the engine keeps the files of a database file beside it: the rollback journal, and the
// write-ahead log (-wal) with its index (-shm) that it reads whenever it finds them. The
// engine follows a symbolic link to its target and names these files after the target, so a
// file reached through a link has them beside the target, not beside the link.
#include <string>

// The path of the file the engine names suffix ("-journal", "-wal", "-shm") beside the
// database at path.
std::string gfn_SideFilePath(const std::string& path, const char* suffix);

// The path of the rollback journal of the database at path, as the engine names it.
std::string gfn_JournalPath(const std::string& path);

// True when a journal left by a save that did not end stands where the engine looks for the
// journal of the database at path: a file whose first byte is not zero (the engine empties the
// header of a journal it is done with). Any open of the database for writing first plays it
// back into the file, which writes the file; read without waiting on what stands there.
bool gfn_HasHotJournal(const std::string& path);
