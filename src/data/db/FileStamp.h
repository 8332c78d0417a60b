#pragma once
// What tells that a file was changed since it was looked at: where it lies (device and inode),
// its size, its status change time to the nanosecond (which every write moves and nobody can
// set back, unlike the modification time) and the change counter the engine writes into a
// database's header at every commit. A caller takes the stamp before it looks into the
// file and compares it with the stamp at the moment it relies on what it saw.
//
// Example: File, Open checks an older project, asks whether to convert it, and converts it
// without checking it again only when the stamp taken before the check is still the file's.
#include <cstdint>
#include <string>

struct typFileStamp {
    bool Valid = false;  // false: the file could not be looked at
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t ChangedNs = 0;
    uint32_t ChangeCounter = 0;
};

// The stamp of the regular file at path (following links); not Valid when there is none.
typFileStamp gfn_FileStamp(const std::string& path);

// The stamp of the regular file open as fd: the file itself, whatever its name names now.
typFileStamp gfn_FileStampOf(int fd);

// True when both stamps are Valid and alike: the file is the one seen and has not changed.
bool gfn_SameFileState(const typFileStamp& a, const typFileStamp& b);
