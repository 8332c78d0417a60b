#pragma once
// The prepared statements of one connection, one per statement shape.
//
// Preparing a statement costs far more than running it for one row (the engine parses the
// text, resolves every name and builds the column checks of each table anew), and the
// program writes and reads its tables a row at a time with a handful of shapes. So each shape
// (a text whose values are "?" placeholders, see SqlShape.h) is prepared the first time it
// runs and kept; every later run binds its values to the kept statement:
//
//     Use("UPDATE kz_tbl SET Name=? WHERE KZId=?", {"KZ-1", 1})   prepares, binds, runs
//     Use("UPDATE kz_tbl SET Name=? WHERE KZId=?", {"KZ-2", 2})   binds, runs
//
// A statement in use is held by a clsStatementUse; when that goes, the statement is reset and
// its values are cleared, so a kept statement never holds a read transaction open or a value
// of an earlier run, also after a failure or a rollback. The engine prepares again by itself
// a statement whose tables have changed since. Clear() finalizes every kept statement: the
// connection does it before it closes, as the engine does not close a file while statements
// of it remain. The cache keeps at most kMaxKept shapes; past that it starts afresh.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/db/DbValue.h"

struct sqlite3;
struct sqlite3_stmt;

// One statement prepared from sql (flags as sqlite3_prepare_v3 takes them); nullptr with
// error set when it cannot be prepared. One text is one statement: a second statement behind
// it is refused, so that no text can carry another command.
sqlite3_stmt* gfn_PrepareOne(sqlite3* db, const std::string& sql, unsigned flags,
                             std::string& error);

class clsStatementCache {
  public:
    static constexpr std::size_t kMaxKept = 256;

    clsStatementCache() = default;
    ~clsStatementCache() { Clear(); }
    clsStatementCache(const clsStatementCache&) = delete;
    clsStatementCache& operator=(const clsStatementCache&) = delete;

    // The kept statement of sql, prepared now (gfn_PrepareOne) when there is none; nullptr
    // with error set when it cannot be prepared.
    sqlite3_stmt* Get(sqlite3* db, const std::string& sql, std::string& error);
    void Clear();
    std::size_t Size() const { return m_Kept.size(); }

  private:
    std::unordered_map<std::string, sqlite3_stmt*> m_Kept;
};

// One run of a kept statement with its values bound; resets the statement when it goes.
class clsStatementUse {
  public:
    // Binds values to st: Null, whole numbers and texts, the values a shape carries
    // (nullptr allowed: then Ok() is false, as when a value cannot be bound).
    clsStatementUse(sqlite3_stmt* st, const std::vector<DbValue>& values);
    ~clsStatementUse();
    clsStatementUse(const clsStatementUse&) = delete;
    clsStatementUse& operator=(const clsStatementUse&) = delete;

    bool Ok() const { return m_St != nullptr && m_Bound; }
    sqlite3_stmt* Statement() const { return m_St; }

  private:
    sqlite3_stmt* m_St;
    bool m_Bound = true;
};
