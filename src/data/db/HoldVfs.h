#pragma once
// The hold on a project file: an SQLite VFS over the system's own ("unix") that takes the
// database's locks as locks of its open file, not of the process.
//
// The engine locks a database with record locks on a few bytes far into the file:
//
//     pending byte   0x40000000        a writer about to commit keeps new readers out
//     reserved byte  0x40000001        one writer at a time
//     shared range   0x40000002 +510   a read lock per reader; a write lock for the commit
//
// The system's VFS takes them as POSIX record locks, which belong to the process, and the
// system drops every such lock a process holds on a file as soon as the process closes ANY
// descriptor of that file. A project is held in exclusive locking mode, so the connection
// keeps trusting a lock it no longer has: one read of the file by anything else in the
// process (a file dialog that looks into the files it lists, a check of the file) and a
// second copy of the program, or any other program, can open and write the project under it.
//
// This VFS does every read and write through the system's VFS, and only takes the locks
// itself, on the same bytes and in the same order, as open-file-description locks
// (F_OFD_SETLK) of a descriptor of its own for each database file:
//
//     program                                     another process (sqlite3, a second copy)
//     open site.md2: lock descriptor 7 (OFD)
//     BEGIN EXCLUSIVE; COMMIT -> held exclusive
//     a file dialog opens and closes site.md2
//       (descriptor 12: POSIX locks dropped,
//        descriptor 7's locks stay)
//                                                 BEGIN IMMEDIATE -> "database is locked"
//
// Such a lock goes only when its descriptor is closed (with the connection), and it
// conflicts with the POSIX locks of any other process, so a program on the system's VFS sees
// the file locked as before, and with the locks of any other descriptor, so a second
// connection of this process is shut out too. The rollback journal and everything else stay
// as the system's VFS makes them, with one exception: a database or journal name under which
// something other than a regular file stands (a pipe, a device, a folder) is not opened
// (SQLITE_CANTOPEN), so that no open waits for ever on a pipe.
//
// Two more rules keep a project a single file that is the one the program opened:
//
//   - It opens no write-ahead log (-wal). The program keeps its projects with a rollback
//     journal; the engine reads the pages of a -wal it finds beside any database as that
//     database's latest and copies them into it at its first write, so a log put beside a project
//     (by another program, or left by a copy kept in WAL mode) between the open check and the
//     open would be merged into it. Refused here, no path of the program can merge one: the open
//     fails (SQLITE_CANTOPEN) and the file and the log stay as they were.
//   - It tells where each database and journal it opened lies (kHeldFileIdControl), so that the
//     program can tell whether a file's path still names the file it holds, and whether the
//     journal under a journal's name is still the one the engine writes.
//
// The VFS is made the process's default at its first use, so every connection opened after
// that (the project, the open check, a conversion) holds its file this way; a VFS that tests
// put in front of it (tests/support/FaultVfs.h) hands it every file.

#include <cstdint>

// Where a file lies.
struct typHeldFileId {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    bool operator==(const typHeldFileId&) const = default;
};

// The file control (an sqlite3_file's xFileControl, as sqlite3_file_control hands it on) by
// which a database or journal file of the hold VFS tells where it lies: arg points to a
// typHeldFileId. A database tells it from its open descriptor, whatever its name names now; a
// journal from its name as the engine opened it. SQLITE_NOTFOUND from a file of another VFS.
inline constexpr int kHeldFileIdControl = 0x54524E01;

// Makes the hold VFS the default VFS of the process, once; later calls change nothing, so a
// VFS installed over it later stays the default.
void gsb_UseHoldVfs();

// The name under which the hold VFS is registered.
inline constexpr const char* kHoldVfsName = "teron_hold";
