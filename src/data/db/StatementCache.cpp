#include "data/db/StatementCache.h"

#include <sqlite3.h>

#include <cctype>

namespace {

// True when nothing but blanks and semicolons follows a statement.
bool OnlySpaceAfter(const char* tail) {
    for (; tail != nullptr && *tail != '\0'; ++tail) {
        if (*tail != ';' && std::isspace(static_cast<unsigned char>(*tail)) == 0) {
            return false;
        }
    }
    return true;
}

int Bind(sqlite3_stmt* st, int at, const DbValue& v) {
    if (v.IsNull()) {
        return sqlite3_bind_null(st, at);
    }
    if (v.IsText()) {
        const std::string text = v.AsText();
        return sqlite3_bind_text64(st, at, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(st, at, v.AsLong());
}

}  // namespace

sqlite3_stmt* gfn_PrepareOne(sqlite3* db, const std::string& sql, unsigned flags,
                             std::string& error) {
    if (db == nullptr) {
        error = "No database is open.";
        return nullptr;
    }
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), flags, &st, &tail) !=
            SQLITE_OK ||
        st == nullptr || !OnlySpaceAfter(tail)) {
        error = st == nullptr || sqlite3_errcode(db) != SQLITE_OK
                    ? sqlite3_errmsg(db)
                    : "Characters found after end of SQL statement.";
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

sqlite3_stmt* clsStatementCache::Get(sqlite3* db, const std::string& sql, std::string& error) {
    if (auto it = m_Kept.find(sql); it != m_Kept.end()) {
        return it->second;
    }
    sqlite3_stmt* st = gfn_PrepareOne(db, sql, SQLITE_PREPARE_PERSISTENT, error);
    if (st == nullptr) {
        return nullptr;
    }
    if (m_Kept.size() >= kMaxKept) {
        Clear();
    }
    m_Kept.emplace(sql, st);
    return st;
}

void clsStatementCache::Clear() {
    for (auto& [sql, st] : m_Kept) {
        sqlite3_finalize(st);
    }
    m_Kept.clear();
}

clsStatementUse::clsStatementUse(sqlite3_stmt* st, const std::vector<DbValue>& values) : m_St(st) {
    if (m_St == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (Bind(m_St, static_cast<int>(i + 1), values[i]) != SQLITE_OK) {
            m_Bound = false;
            return;
        }
    }
}

clsStatementUse::~clsStatementUse() {
    if (m_St != nullptr) {
        sqlite3_reset(m_St);
        sqlite3_clear_bindings(m_St);
    }
}
