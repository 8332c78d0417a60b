#pragma once
// What stands at a path before a project file or its journal is opened: nothing, a regular
// file, or something that reading it as one would block on (a pipe with no writer) or fail
// with (a folder, a device). The open check, File, Open and the reopening of the last project
// at start-up ask before they open anything, and the first bytes of a file are read only
// from what is a regular file once it is open, so that no read waits on a pipe put there in
// between.
#include <cstddef>
#include <string>
#include <string_view>

enum class enmPathKind { Missing, Regular, Folder, Device, Pipe, Socket, Special };

// The kind of what path names, following symbolic links; a path that cannot be looked at
// counts as missing.
enmPathKind gfn_PathKind(const std::string& path);

// What a kind other than Missing and Regular is, in the user's words in the chosen language:
// "a folder", "a device", "a pipe", "a socket" or "a special file".
std::string gfn_PathKindWords(enmPathKind kind);

// What a symbolic link at path leads to when that is a file or nothing: "a link to another
// file", "a link to a missing file", or "a loop of links" when following it leads back round;
// empty when path is no link, or one to a folder, device or pipe (gfn_PathKind names those).
// The engine makes and opens a journal without following links: under any of these names a
// save can make no journal.
std::string gfn_LinkWords(const std::string& path);

// Reads up to size bytes from the start of the file at path into head without ever waiting:
// the number of bytes read, or -1 when it cannot be opened or read, or is no regular file.
long gfn_ReadFileHead(const std::string& path, char* head, std::size_t size);

// Opens the file at path with the open flags given (O_CREAT makes it with mode 0666 less the
// umask) without ever waiting on what stands there, and keeps it open only when it is a regular
// file: its descriptor, or -1 with kind telling what stands there (Regular for a file that
// cannot be opened, Missing for nothing). A project file is read so, through a link as a user
// may keep one; the program's own files are opened without following a link
// (platform/OwnFile.h).
//
//   "hall.mdb" a file  -> its descriptor
//   "hall.mdb" a pipe  -> -1, kind Pipe: opened without waiting (or refused at once when
//                         opened for writing with no reader) and closed again
int gfn_OpenRegularFile(const std::string& path, int flags, enmPathKind& kind);

// Reads the whole of the file open as fd from its start; false when a read fails.
bool gfn_ReadWholeFile(int fd, std::string& bytes);

// Writes all of bytes to fd; false when a write fails (errno then says why).
bool gfn_WriteWholeFile(int fd, std::string_view bytes);
