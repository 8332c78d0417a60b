#include "data/db/ReadOnce.h"

#include <sqlite3.h>
#include <strings.h>

#include "data/db/clsDataBase.h"

namespace {

// The reads kept for the one database an operation runs on.
struct typReadStore {
    sqlite3* Db = nullptr;
    int Depth = 0;
    std::map<typReadKey, std::shared_ptr<const void>> Reads;
    // Row changes the engine named since the scope began, and its own change count then: a
    // difference between the two is a change that named no table.
    int64_t Named = 0;
    int64_t BaseCount = 0;
};

typReadStore s_Store;

void fn_DropTable(const char* table) {
    for (auto it = s_Store.Reads.begin(); it != s_Store.Reads.end();) {
        it = strcasecmp(it->first.Table.c_str(), table) == 0 ? s_Store.Reads.erase(it)
                                                             : std::next(it);
    }
}

void fn_RowChanged(void*, int, const char*, const char* table, sqlite3_int64) {
    ++s_Store.Named;
    fn_DropTable(table);
}

void fn_RolledBack(void*) {
    s_Store.Reads.clear();
}

// Drops every kept read when the engine counted a change it did not name.
void fn_CheckUnnamed() {
    const int64_t count = sqlite3_total_changes64(s_Store.Db) - s_Store.BaseCount;
    if (count != s_Store.Named) {
        s_Store.Reads.clear();
        s_Store.BaseCount = sqlite3_total_changes64(s_Store.Db);
        s_Store.Named = 0;
    }
}

bool fn_Serves(sqlite3* db) {
    return db != nullptr && s_Store.Depth > 0 && s_Store.Db == db;
}

}  // namespace

clsReadOnce::clsReadOnce(clsDataBase& db) : m_Db(db.Handle()) {
    if (m_Db == nullptr || (s_Store.Depth > 0 && s_Store.Db != m_Db)) {
        return;  // nothing open, or another database's operation holds the store
    }
    m_Outer = s_Store.Depth == 0;
    ++s_Store.Depth;
    if (m_Outer) {
        s_Store.Db = m_Db;
        s_Store.Named = 0;
        s_Store.BaseCount = sqlite3_total_changes64(m_Db);
        sqlite3_update_hook(m_Db, fn_RowChanged, nullptr);
        sqlite3_rollback_hook(m_Db, fn_RolledBack, nullptr);
    }
}

clsReadOnce::~clsReadOnce() {
    if (m_Db == nullptr || s_Store.Db != m_Db || s_Store.Depth == 0) {
        return;
    }
    if (--s_Store.Depth == 0) {
        sqlite3_update_hook(m_Db, nullptr, nullptr);
        sqlite3_rollback_hook(m_Db, nullptr, nullptr);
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
    fn_CheckUnnamed();
    auto it = s_Store.Reads.find(key);
    return it == s_Store.Reads.end() ? nullptr : it->second;
}

void clsReadOnce::Keep(sqlite3* db, typReadKey key, std::shared_ptr<const void> rows) {
    if (!fn_Serves(db)) {
        return;
    }
    fn_CheckUnnamed();
    s_Store.Reads[std::move(key)] = std::move(rows);
}

void clsReadOnce::DropAll(sqlite3* db) {
    if (fn_Serves(db)) {
        s_Store.Reads.clear();
    }
}

void clsReadOnce::Forget(sqlite3* db) {
    if (db != nullptr && s_Store.Db == db) {
        s_Store = typReadStore{};
    }
}
