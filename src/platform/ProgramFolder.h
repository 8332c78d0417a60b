#pragma once
#include <string>

// The folder that holds the program and the files beside it (settings file, master text
// database, logs, device pictures). TERON_HOME overrides it, so tests can point the
// program at a folder of their own.
std::string gfn_ProgramFolder();

// The program folder joined with a file name.
std::string gfn_ProgramFile(const std::string& fileName);
