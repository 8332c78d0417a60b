#include "data/db/StatementCache.h"

#include <sqlite3.h>

#include <cctype>

namespace {

// The result of binding a text that holds a NUL character: refused as a value outside its
// column, as a text too long for it is.
constexpr int kNulText = SQLITE_CONSTRAINT_CHECK;

// True when nothing but blanks and semicolons follows a statement.
bool OnlySpaceAfter(const char* tail) {
    for (; tail != nullptr && *tail != '\0'; ++tail) {
        if (*tail != ';' && std::isspace(static_cast<unsigned char>(*tail)) == 0) {
            return false;
        }
    }
    return true;
}

// Binds v at position at; a text is bound in place (its value outlives the use) and noted.
int Bind(sqlite3_stmt* st, int at, const DbValue& v, bool& boundText) {
    if (const int64_t* whole = v.LongIf()) {
        return sqlite3_bind_int64(st, at, *whole);
    }
    if (v.IsNull()) {
        return sqlite3_bind_null(st, at);
    }
    if (const std::string* text = v.TextIf()) {
        if (text->find('\0') != std::string::npos) {
            return kNulText;
        }
        boundText = true;
        return sqlite3_bind_text64(st, at, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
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

bool gfn_StatementRunning(sqlite3* db) {
    for (sqlite3_stmt* st = db != nullptr ? sqlite3_next_stmt(db, nullptr) : nullptr; st != nullptr;
         st = sqlite3_next_stmt(db, st)) {
        if (sqlite3_stmt_busy(st) != 0) {
            return true;
        }
    }
    return false;
}

namespace {
bool g_CacheOff = false;
}  // namespace

void gsb_SetStatementCacheOff(bool off) {
    g_CacheOff = off;
}

typStatement clsStatementCache::Get(sqlite3* db, const std::string& sql, std::string& error) {
    if (g_CacheOff) {
        return {gfn_PrepareOne(db, sql, 0, error), true};
    }
    if (auto it = m_Kept.find(sql); it != m_Kept.end()) {
        if (sqlite3_stmt_busy(it->second) == 0) {
            return {it->second, false};
        }
        // The kept statement is handing rows to a read that runs this shape again.
        return {gfn_PrepareOne(db, sql, 0, error), true};
    }
    sqlite3_stmt* st = gfn_PrepareOne(db, sql, SQLITE_PREPARE_PERSISTENT, error);
    if (st == nullptr) {
        return {};
    }
    if (m_Kept.size() >= kMaxKept) {
        MakeRoom();
    }
    m_Kept.emplace(sql, st);
    return {st, false};
}

void clsStatementCache::MakeRoom() {
    std::erase_if(m_Kept, [](const auto& kept) {
        if (sqlite3_stmt_busy(kept.second) != 0) {
            return false;  // a read in progress steps it on; it goes at a later start
        }
        sqlite3_finalize(kept.second);
        return true;
    });
}

void clsStatementCache::Clear() {
    for (auto& [sql, st] : m_Kept) {
        sqlite3_finalize(st);
    }
    m_Kept.clear();
}

clsStatementUse::clsStatementUse(typStatement st, const std::vector<DbValue>& values)
    : clsStatementUse(st, std::span<const DbValue>(values), {}) {}

clsStatementUse::clsStatementUse(typStatement st, std::span<const DbValue> values,
                                 std::span<const DbValue> more)
    : m_St(st) {
    if (m_St.St == nullptr) {
        return;
    }
    // Each use binds every value of its text; a use that binds fewer starts from Nulls.
    const std::size_t count = values.size() + more.size();
    if (count < static_cast<std::size_t>(sqlite3_bind_parameter_count(m_St.St))) {
        sqlite3_clear_bindings(m_St.St);
    }
    for (std::size_t i = 0; i < count && m_BindCode == SQLITE_OK; ++i) {
        const DbValue& v = i < values.size() ? values[i] : more[i - values.size()];
        m_BindCode = Bind(m_St.St, static_cast<int>(i + 1), v, m_BoundText);
    }
}

clsStatementUse::~clsStatementUse() {
    if (m_St.Once) {
        sqlite3_finalize(m_St.St);
    } else if (m_St.St != nullptr) {
        sqlite3_reset(m_St.St);
        if (m_BoundText) {
            sqlite3_clear_bindings(m_St.St);  // the texts bound in place go with their values
        }
    }
}

const char* clsStatementUse::BindError() const {
    if (m_BindCode == kNulText) {
        return "A text holds a NUL character, which no text field can store.";
    }
    return m_BindCode == SQLITE_OK ? "" : sqlite3_errstr(m_BindCode);
}
