#pragma once
// A VFS that stands in front of another one: each of its files hands every call to the file
// of the VFS behind it, except the calls the shim is there for. The shim's file starts with
// typShimFile, and the file behind follows it in the same allocation (the shim's szOsFile is
// its own size plus the size of the VFS behind):
//
//     [ typShimFile: Base (the shim's methods), Real -> ][ shim's own fields ][ file behind ]
//                                                   \_______________________/
//
// A shim copies gfn_ShimMethods() and sets the methods it changes:
//
//     sqlite3_io_methods methods = gfn_ShimMethods();
//     methods.xLock = MyLock;              // every other call goes to the file behind
#include <sqlite3.h>

struct typShimFile {
    sqlite3_file Base;
    sqlite3_file* Real;  // the file of the VFS behind
};

// The file behind a file of a shim.
inline sqlite3_file* gfn_ShimReal(sqlite3_file* f) {
    return reinterpret_cast<typShimFile*>(f)->Real;
}

// The methods (version 3: with shared memory and memory mapping) that hand every call to the
// file behind.
sqlite3_io_methods gfn_ShimMethods();
