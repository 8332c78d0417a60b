#include "data/db/DbFileWords.h"

#include <sqlite3.h>

#include "data/app/DbErrLog.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"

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

std::string gfn_DbWriteWords(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:  // the program refused what it found in the file
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_RANGE:
            return "Its contents are not what the program expects.";
        case SQLITE_CANTOPEN:
            // The journal that keeps a change undoable could not be made beside the file:
            // its folder or its disk became read-only after the file was opened.
            return "The file's folder cannot be written to: the folder or the disk may have "
                   "been made read-only.";
        default:
            return gfn_DbFileWords(code);
    }
}

int16_t gfn_DspWriteFailed(int16_t Beep) {
    return gfn_DspMsg(99, kMsgWriteFailed, Beep, g_ProjectDb.FileName(),
                      gfn_DbWriteWords(g_ProjectDb.LastErrorCode()), "");
}

void gsb_ReportWriteFailed(int16_t DlgNo, int32_t key, int16_t Beep) {
    g_DbErrFlag = 1;
    gsb_CtrlDBErr(g_DbErrFlag, kMsgWriteFailed, DlgNo, key, 0);
    gfn_DspWriteFailed(Beep);
}

bool gfn_DbFileFailure(int code) {
    switch (code & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}
