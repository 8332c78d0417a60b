/*
 * Picks the wording for a failed database operation from SQLite's result code, and logs or shows
 * write failures. The low byte of a code is its primary result, so the functions mask with 0xff to
 * treat extended codes like their family. gfn_DbWriteWords handles the causes particular to
 * writing and hands the rest to gfn_DbFileWords. gsb_ReportWriteFailed logs first, then shows the
 * message through gfn_DspWriteFailed, which takes the code from g_ProjectDb.
 */
#include "data/db/DbFileWords.h"

#include <sqlite3.h>

#include "data/app/CodeWords.h"
#include "data/app/DbErrLog.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"

std::string gfn_DbFileWords(int code) {
    // Tested on the full code, before the mask: 1032 & 0xff is 8, SQLITE_READONLY, and would give
    // the read-only words instead.
    if (code == SQLITE_READONLY_DBMOVED) {
        typMsgRec words;
        gfn_MsgCtrlSelectRs(0, kMsgPathLostWords, words);
        return words.Text;
    }
    switch (code & 0xff) {
        case SQLITE_READONLY:
            return gfn_Words(enmWords::DbReadOnly);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return gfn_Words(enmWords::DbInUse);
        case SQLITE_NOTADB:
            return gfn_Words(enmWords::FileNotDatabase);
        case SQLITE_CORRUPT:
            return gfn_Words(enmWords::DbDamaged);
        case SQLITE_FULL:
            return gfn_Words(enmWords::DbDiskFull);
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return gfn_Words(enmWords::DbAccessDenied);
        case SQLITE_NOMEM:
            return gfn_Words(enmWords::DbNoMemory);
        default:
            return gfn_Words(enmWords::DbCannotReadWrite);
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
            return gfn_Words(enmWords::DbContentsUnexpected);
        case SQLITE_CANTOPEN:
            // The journal that keeps a change undoable could not be made beside the file:
            // its folder or its disk became read-only after the file was opened.
            return gfn_Words(enmWords::DbFolderReadOnly);
        default:
            // The unmasked code goes on, or gfn_DbFileWords could not tell SQLITE_READONLY_DBMOVED
            // from a plain SQLITE_READONLY.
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
        // SQLITE_READONLY, SQLITE_CORRUPT and SQLITE_NOTADB end here too, along with errors of a
        // single statement.
        default:
            return false;
    }
}
