#pragma once
// Appending to one of the program's logs (Teron.log, TeronComm.log) in the state folder: the
// folder is made when the program is installed, the log opened or made as the program's own
// files are (platform/OwnFile.h), and whatever keeps a line out of it is told to the user once
// in a run under the log's role (data/app/OwnFileProblem.h); the line is then lost, and the
// program goes on.
#include <string>

#include "data/app/OwnFileProblem.h"

// The log at path, open to be read and appended to (made when missing); -1 when it cannot be.
int gfn_OpenOwnLog(enmOwnFileRole role, const std::string& path);

// Appends bytes to the log open as fd and closes it; false when that fails.
bool gfn_AppendOwnLog(enmOwnFileRole role, const std::string& path, int fd,
                      const std::string& bytes);
