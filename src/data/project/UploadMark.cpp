/*
 * Stores a new file's mark in SQLite's user_version, with each write going through
 * gfn_SetNewFileMark.
 */
#include "data/project/UploadMark.h"

#include <memory>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/db/clsDataBase.h"
#include "data/db/clsRecordSet.h"

int16_t gfn_SetNewFileMark(clsDataBase& db, int32_t mark) {
    return db.RunSchemaScript("PRAGMA user_version=" + std::to_string(mark));
}

int16_t gfn_MarkUploadPending(clsDataBase& db, bool pending) {
    return gfn_SetNewFileMark(db, pending ? kUploadPendingMark : 0);
}

int16_t gfn_ClearNewProjectMark(clsDataBase& db) {
    std::unique_ptr<clsRecordSet> rs;
    // A failed or empty read returns False before anything is written.
    if (db.SelectDB(rs, "user_version", "pragma_user_version", "", "", "") != 0 || !rs ||
        rs->IsEOF()) {
        return kFalse;
    }
    if (rs->Fields(0).AsLong() != kNewProjectPendingMark) {
        return kTrue;
    }
    return gfn_SetNewFileMark(db, 0);
}
