#pragma once
#include <string>

// The state a crash in the middle of a save leaves: a copy of the project at path, half
// written, with its journal beside it (path + ".crashed.md2" and its "-journal"), taken before
// the save ends. The save is then rolled back, so the file at path stays as it was. Gives the
// copy's path.
std::string gfn_CrashedCopy(const std::string& path);
