#pragma once
#include <cstdint>
#include <string>

// Message 0/kMsgNotProjectFile: the chosen file is no project file of this program. Its one
// insert is the file's path.
inline constexpr int16_t kMsgNotProjectFile = 110;

// True when path is a project file of this program, current or of an older version: a
// SQLite database holding every table of a project. A file that is locked by another
// connection cannot be looked into and counts as a project; opening it reports the lock.
// Otherwise reason says why the file is not one.
bool gfn_IsProjectFile(const std::string& path, std::string& reason);

// The check the project opener makes before it opens or copies a file: True (-1) for a
// project file; otherwise shows message 0/kMsgNotProjectFile naming the file and returns
// False (0).
int16_t gfn_CheckProjectFile(const std::string& path);
