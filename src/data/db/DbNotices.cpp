#include "data/db/DbNotices.h"

#include <sqlite3.h>
#include <strings.h>

#include <string>

#include "data/db/KeptRows.h"

namespace {

// The hooks' argument is the keeper of the connection, which names it.
void fn_RowChanged(void* arg, int op, const char*, const char* table, sqlite3_int64) {
    auto* kept = static_cast<clsKeptRows*>(arg);
    kept->RowChanged(op, table);
}

void fn_RolledBack(void* arg) {
    auto* kept = static_cast<clsKeptRows*>(arg);
    gsb_DropKeptRows(kept->Db(), kept);
}

// The table a DROP being prepared removes: the engine asks next for leave to delete its rows.
thread_local std::string t_Dropping;

bool fn_ChangesSchema(int action) {
    switch (action) {
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_TRIGGER:
        case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_CREATE_VIEW:
        case SQLITE_DROP_INDEX:
        case SQLITE_DROP_TEMP_INDEX:
        case SQLITE_DROP_TEMP_TRIGGER:
        case SQLITE_DROP_TRIGGER:
        case SQLITE_ALTER_TABLE:
        case SQLITE_CREATE_VTABLE:
        case SQLITE_DROP_VTABLE:
        case SQLITE_ATTACH:
        case SQLITE_DETACH:
            return true;
        default:
            return false;
    }
}

// Every store of the connection drops what it keeps: tables may have gone or come.
void fn_SchemaChanged(clsKeptRows& kept) {
    kept.SchemaChanged();
}

// A delete is authorized with the table emptied row by row: the engine would otherwise clear
// a whole table at once (a DELETE without a condition) without naming a single row. A table
// whose rows are never kept (clsKeptRows::NeverKeep) is emptied at once. The same
// answer to the delete a DROP asks for, or to a delete from the engine's own schema tables,
// would skip the DROP: those are allowed as they are. The dispatcher is asked while a
// statement is prepared, which the engine does again whenever the schema has changed since.
int fn_Authorize(void* arg, int action, const char* table, const char*, const char*, const char*) {
    auto* kept = static_cast<clsKeptRows*>(arg);
    switch (action) {
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_VIEW:
        case SQLITE_DROP_TEMP_VIEW:
            t_Dropping = table != nullptr ? table : "";
            fn_SchemaChanged(*kept);
            return SQLITE_OK;
        case SQLITE_DELETE: {
            const bool dropped = table != nullptr && t_Dropping == table;
            t_Dropping.clear();
            const bool schema = table == nullptr || strncasecmp(table, "sqlite_", 7) == 0;
            // A table no row of which is ever kept may be emptied at once.
            return dropped || schema || clsKeptRows::NeverKept(table) ? SQLITE_OK : SQLITE_IGNORE;
        }
        case SQLITE_SAVEPOINT:
            t_Dropping.clear();
            if (table != nullptr && strcasecmp(table, "ROLLBACK") == 0) {
                gsb_DropKeptRows(kept->Db(), kept);
            }
            return SQLITE_OK;
        default:
            t_Dropping.clear();
            if (fn_ChangesSchema(action)) {
                fn_SchemaChanged(*kept);
            }
            return SQLITE_OK;
    }
}

}  // namespace

void gsb_WatchChanges(sqlite3* db, clsKeptRows& kept) {
    kept.Attach(db);
    if (db != nullptr) {
        sqlite3_update_hook(db, fn_RowChanged, &kept);
        sqlite3_rollback_hook(db, fn_RolledBack, &kept);
    }
}

void gsb_UnwatchChanges(sqlite3* db, clsKeptRows& kept) {
    if (db != nullptr) {
        sqlite3_set_authorizer(db, nullptr, nullptr);
        sqlite3_update_hook(db, nullptr, nullptr);
        sqlite3_rollback_hook(db, nullptr, nullptr);
    }
    kept.Attach(nullptr);
}

void gsb_NameEveryChange(clsKeptRows& kept) {
    if (kept.Db() != nullptr) {
        sqlite3_set_authorizer(kept.Db(), fn_Authorize, &kept);
    }
}

void gsb_DropKeptRows(sqlite3*, clsKeptRows* kept) {
    if (kept != nullptr) {
        kept->DropAll();
    }
}
