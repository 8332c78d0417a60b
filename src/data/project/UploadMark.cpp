#include "data/project/UploadMark.h"

#include <string>

#include "data/db/clsDataBase.h"

int16_t gfn_MarkUploadPending(clsDataBase& db, bool pending) {
    return db.RunSchemaScript("PRAGMA user_version=" +
                              std::to_string(pending ? kUploadPendingMark : 0));
}
