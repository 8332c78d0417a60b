#pragma once
// What stands at a project path before it is opened: nothing, a regular file, or something
// that reading it as a project file would block on or fail with. File, Open and the reopening
// of the last project at start-up both ask; the second names nothing that is missing.
#include <cstdint>
#include <string>

enum class enmPathKind { Missing, Regular, Folder, Device, Pipe, Socket, Special };

// Message 0/kMsgNotRegularFile: a project path that is no regular file. Inserts: the path
// and what it is ("a folder", "a device", "a pipe", ...).
inline constexpr int16_t kMsgNotRegularFile = 115;

// The kind of what path names, following symbolic links; a path that cannot be looked at
// counts as missing.
enmPathKind gfn_PathKind(const std::string& path);

// Shows message 0/kMsgNotRegularFile, with beep, for a path of a kind other than Missing and
// Regular.
void gsb_DspNotRegularFile(const std::string& path, enmPathKind kind);
