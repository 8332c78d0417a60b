#include "data/db/DbFileWords.h"

#include <sqlite3.h>

std::string gfn_DbFileWords(int code) {
    switch (code & 0xff) {
        case SQLITE_READONLY:
            return "The file is read-only: the program must be able to write to it.";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "The file is in use by another program or by another copy of this program.";
        case SQLITE_NOTADB:
            return "The file is not a database of this program.";
        case SQLITE_CORRUPT:
            return "The file is damaged.";
        case SQLITE_FULL:
            return "The disk is full.";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "Access to the file is denied.";
        case SQLITE_NOMEM:
            return "There is not enough memory.";
        default:
            return "The file cannot be read or written.";
    }
}

bool gfn_DbFileOnlyUnavailable(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}
