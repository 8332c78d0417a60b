#pragma once
// A project path that is no regular file, named for what it is (data/db/PathKind.h). File,
// Open and the reopening of the last project at start-up both ask; the second names nothing
// that is missing.
#include <cstdint>
#include <string>

#include "data/db/PathKind.h"

// Message 0/kMsgNotRegularFile: a project path that is no regular file. Inserts: the path
// and what it is ("a folder", "a device", "a pipe", ...). It asks the user to choose a project
// file from File, Open's dialog; kMsgNotRegularNamed says the same where no dialog is open (a
// file of the command line, of a second start, the last project at start-up).
inline constexpr int16_t kMsgNotRegularFile = 115;
inline constexpr int16_t kMsgNotRegularNamed = 165;

// Shows message 0/msgNo (kMsgNotRegularFile or kMsgNotRegularNamed), with beep, for a path of
// a kind other than Missing and Regular.
void gsb_DspNotRegularFile(const std::string& path, enmPathKind kind,
                           int16_t msgNo = kMsgNotRegularFile);

// The messages of form 0 that refuse a file named to open before it is read: a name without a
// project extension, a missing file, a path that is no regular file. Those of File, Open's
// dialog ask the user to choose again; a file named from outside the program (the command
// line, a second start) is refused without, since no dialog is open.
struct typPathRefusals {
    int16_t NotProject;
    int16_t Missing;
    int16_t NotRegular;
};
