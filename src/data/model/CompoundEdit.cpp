#include "data/model/CompoundEdit.h"

#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/ReadOnce.h"

namespace {

// Marks the answers of gfn_RowExists among the reads an operation keeps.
const char kRowExists = 0;

}  // namespace

int16_t gfn_RowExists(const std::string& table, const std::string& where) {
    // An upkeep asks the same question once for every item it clears: within an operation that
    // keeps its reads (ReadOnce.h) the answer is kept while the table is unchanged.
    sqlite3* db = g_ProjectDb.Handle();
    const bool keep = clsReadOnce::Serves(db) && clsReadOnce::PlainCondition(where);
    typReadKey key{&kRowExists, table, where, ""};
    if (keep) {
        if (const auto found = clsReadOnce::Find(db, key)) {
            return *static_cast<const int16_t*>(found.get());
        }
    }
    std::unique_ptr<clsRecordSet> rs;
    const int16_t result = g_ProjectDb.SelectDB(rs, "1", table, "", where, "");
    if (keep && result != kDbFailure) {
        clsReadOnce::Keep(db, std::move(key), std::make_shared<const int16_t>(result));
    }
    return result;
}
