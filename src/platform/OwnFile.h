#pragma once
// Opening and making the program's own files: the settings file and the temporary file of its
// save, the two logs and the lock. Their folder may be one that others can write to (a shared
// TERON_HOME), so whatever stands under one of their names is looked at before it is used, and
// only a regular file, or nothing, is ever opened or made there:
//
//   under "Teron.log"                       gfn_OpenOwnFile(path, Append)
//   nothing                                 made new (O_CREAT|O_EXCL): Fd, Holds File
//   a regular file                          opened: Fd, Holds File
//   a link to /home/ann/notes.txt           Fd -1, Holds LinkToFile: notes.txt is not touched
//   a link to /home/ann/gone.txt            Fd -1, Holds LinkToNothing: gone.txt is not made
//   a pipe                                  Fd -1, Holds Pipe: not opened, so nothing waits
//   a file the user may not write           Fd -1, Holds File, Error EACCES
//
// Every open carries O_NOFOLLOW and O_NONBLOCK, so that a link or a pipe put under the name
// after the look is refused by the open itself, or at once, rather than followed or waited on;
// a descriptor that is no regular file once open is closed again and told as what it is. The
// look and the open are two steps, and what stands under the name may change between them;
// gsb_SetOwnFileBetween names what runs there (nothing in the program), so that a test can put
// a link under the name at that moment and see the open itself refuse it.
// MakeNew, for the temporary file a save is written into, first removes a regular file left
// under the name by a save that did not end, then makes the file new; a leftover that cannot be
// removed is told as such, with the system's reason. The caller names what is wrong to the user.
#include <functional>
#include <string>

// What stands under a name, not following a link.
enum class enmOwnFileHolds {
    Nothing,
    File,           // a regular file
    LinkToFile,     // a symbolic link to a regular file
    LinkToNothing,  // a symbolic link to a missing file
    LinkLoop,       // a symbolic link that leads round to itself
    LinkToOther,    // a symbolic link to a folder, pipe, socket or device
    Folder,
    Pipe,
    Socket,
    Device,
    Special,  // anything else the file system may hold
};

enum class enmOwnFileUse {
    Read,     // read only; nothing is made
    Append,   // read and appended to (the logs, the lock); made when missing
    MakeNew,  // written from its start; always a new file, a regular leftover removed first
};

struct typOwnFile {
    int Fd = -1;  // the open file, or -1
    enmOwnFileHolds Holds = enmOwnFileHolds::Nothing;
    int Error =
        0;  // the system's error number when a file, or nothing, could not be opened or made
    // MakeNew: a regular file left under the name could not be removed (Error says why), so
    // nothing could be made there.
    bool LeftOver = false;
};

// What stands under path, not following a link (a path that cannot be looked at holds nothing).
enmOwnFileHolds gfn_OwnFileHolds(const std::string& path);

// True for what is neither nothing nor a regular file: what the program refuses by name.
bool gfn_IsNoFile(enmOwnFileHolds holds);

// Opens or makes the file at path for use, never following a link and never waiting: see above.
typOwnFile gfn_OpenOwnFile(const std::string& path, enmOwnFileUse use);

// What runs after each look at a name and before its open, given the path: nothing in the
// program (an empty function); a test's own change of what stands there.
using typOwnFileBetween = std::function<void(const std::string& path)>;
void gsb_SetOwnFileBetween(typOwnFileBetween between);
