#include "data/db/ReadOnce.h"

#include <strings.h>

#include <string>

#include "data/db/KeptRows.h"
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
    // A table none of Reads came from, as the engine last named it: a run of writes to one
    // table names it for every row.
    std::string Unread;
};

typReadStore s_Store;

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
        db.KeptRows().NameEveryChange();
    }
}

clsReadOnce::~clsReadOnce() {
    if (m_Db == nullptr || m_Generation != s_Store.Generation) {
        return;  // it served nothing, or its database has closed since
    }
    if (--s_Store.Depth == 0) {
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
        s_Store.Unread.clear();
        s_Store.Reads[std::move(key)] = std::move(rows);
    }
}

bool clsReadOnce::PlainCondition(const std::string& where) {
    return where.find('(') == std::string::npos;
}

void clsReadOnce::DropAll(sqlite3* db) {
    if (fn_Serves(db)) {
        s_Store.Reads.clear();
    }
}

void clsReadOnce::TableChanged(sqlite3* db, const char* table) {
    if (!fn_Serves(db) || s_Store.Unread == table) {
        return;
    }
    for (auto it = s_Store.Reads.begin(); it != s_Store.Reads.end();) {
        it = strcasecmp(it->first.Table.c_str(), table) == 0 ? s_Store.Reads.erase(it)
                                                             : std::next(it);
    }
    s_Store.Unread = table;
}

void clsReadOnce::Forget(sqlite3* db) {
    if (db != nullptr && s_Store.Db == db) {
        const uint64_t next = s_Store.Generation + 1;
        s_Store = typReadStore{};
        s_Store.Generation = next;
    }
}
