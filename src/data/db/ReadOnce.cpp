#include "data/db/ReadOnce.h"

#include <sqlite3.h>
#include <strings.h>

#include <string>

#include "data/db/clsDataBase.h"

namespace {

// The reads kept for the one database an operation runs on.
struct typReadStore {
    sqlite3* Db = nullptr;
    int Depth = 0;
    // Counts the stores that have ended with their database's closing: a scope opened in an
    // earlier one does not touch a later one.
    uint64_t Generation = 0;
    std::map<typReadKey, std::shared_ptr<const void>> Reads;
};

typReadStore s_Store;
// The connection that deletes row by row (fn_Authorize).
sqlite3* s_NamesEveryDelete = nullptr;

void fn_DropTable(const char* table) {
    for (auto it = s_Store.Reads.begin(); it != s_Store.Reads.end();) {
        it = strcasecmp(it->first.Table.c_str(), table) == 0 ? s_Store.Reads.erase(it)
                                                             : std::next(it);
    }
}

void fn_RowChanged(void*, int, const char*, const char* table, sqlite3_int64) {
    fn_DropTable(table);
}

void fn_RolledBack(void*) {
    s_Store.Reads.clear();
}

// The table a DROP being prepared removes: the engine asks next for leave to delete its rows.
thread_local std::string t_Dropping;

// A delete is authorized with the table emptied row by row: the engine would otherwise clear
// a whole table at once (a DELETE without a condition) without naming a single row. The same
// answer to the delete a DROP asks for, or to a delete from the engine's own schema tables,
// would skip the DROP: those are allowed as they are.
int fn_Authorize(void*, int action, const char* table, const char*, const char*, const char*) {
    switch (action) {
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_VIEW:
        case SQLITE_DROP_TEMP_VIEW:
            t_Dropping = table != nullptr ? table : "";
            return SQLITE_OK;
        case SQLITE_DELETE: {
            const bool dropped = table != nullptr && t_Dropping == table;
            t_Dropping.clear();
            const bool schema = table == nullptr || strncasecmp(table, "sqlite_", 7) == 0;
            return dropped || schema ? SQLITE_OK : SQLITE_IGNORE;
        }
        default:
            t_Dropping.clear();
            return SQLITE_OK;
    }
}

void fn_Unhook(sqlite3* db) {
    sqlite3_update_hook(db, nullptr, nullptr);
    sqlite3_rollback_hook(db, nullptr, nullptr);
}

bool fn_Serves(sqlite3* db) {
    return db != nullptr && s_Store.Depth > 0 && s_Store.Db == db;
}

}  // namespace

clsReadOnce::clsReadOnce(clsDataBase& db) : m_Db(db.Handle()), m_Generation(s_Store.Generation) {
    if (m_Db == nullptr || (s_Store.Depth > 0 && s_Store.Db != m_Db)) {
        m_Db = nullptr;  // nothing open, or another database's operation holds the store
        return;
    }
    if (s_Store.Depth++ == 0) {
        s_Store.Db = m_Db;
        if (s_NamesEveryDelete != m_Db) {
            // Prepared statements are made again by the engine under the new rule.
            sqlite3_set_authorizer(m_Db, fn_Authorize, nullptr);
            s_NamesEveryDelete = m_Db;
        }
        sqlite3_update_hook(m_Db, fn_RowChanged, nullptr);
        sqlite3_rollback_hook(m_Db, fn_RolledBack, nullptr);
    }
}

clsReadOnce::~clsReadOnce() {
    if (m_Db == nullptr || m_Generation != s_Store.Generation) {
        return;  // it served nothing, or its database has closed since
    }
    if (--s_Store.Depth == 0) {
        fn_Unhook(m_Db);
        s_Store.Reads.clear();
        s_Store.Db = nullptr;
    }
}

bool clsReadOnce::Serves(sqlite3* db) {
    return fn_Serves(db);
}

std::shared_ptr<const void> clsReadOnce::Find(sqlite3* db, const typReadKey& key) {
    if (!fn_Serves(db)) {
        return nullptr;
    }
    auto it = s_Store.Reads.find(key);
    return it == s_Store.Reads.end() ? nullptr : it->second;
}

void clsReadOnce::Keep(sqlite3* db, typReadKey key, std::shared_ptr<const void> rows) {
    if (fn_Serves(db)) {
        s_Store.Reads[std::move(key)] = std::move(rows);
    }
}

void clsReadOnce::DropAll(sqlite3* db) {
    if (fn_Serves(db)) {
        s_Store.Reads.clear();
    }
}

void clsReadOnce::Forget(sqlite3* db) {
    if (s_NamesEveryDelete == db) {
        s_NamesEveryDelete = nullptr;
    }
    if (db != nullptr && s_Store.Db == db) {
        fn_Unhook(db);
        const uint64_t next = s_Store.Generation + 1;
        s_Store = typReadStore{};
        s_Store.Generation = next;
    }
}
