#pragma once
// Rows read once per operation. An operation that runs the same reads many times over (the
// reference upkeep of an SF deletion reads the pattern tables again for every module it
// removes) opens a clsReadOnce on the project database for its length. While one is open, the
// table frame keeps the records of each select it runs and hands a copy of them to the same
// select again, as long as nothing the rows came from has changed:
//
//   - any row written to a table (insert, update, delete, also by a cascade) drops the kept
//     reads of that table, from the engine's notice of the change (DbNotices.h, which also
//     has a table emptied at once name every row);
//   - any rollback, of a savepoint or of the transaction, and any change of the schema drop
//     them all, since the rows they bring back or take away are not named.
//
// An update that sets fixed values on the rows a plain condition picks is kept the same way
// (clsDataBase::UpdateDB): run again on its table unchanged it would change no row, so it is
// not run again while it is kept.
//
// So a kept read always equals a fresh one. The outermost scope's end drops every kept read;
// nothing outlives the operation. Scopes nest: inner ones share the outer one's reads. When the
// database closes inside a scope, its reads go with it, and the scopes still open end without
// touching it, also after a scope has begun on the next database.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct sqlite3;
class clsDataBase;

// The identity of one select: the record kind (its descriptor), table, condition and order.
struct typReadKey {
    const void* Kind = nullptr;
    std::string Table;
    std::string Where;
    std::string Order;
    bool operator<(const typReadKey& o) const {
        return std::tie(Kind, Table, Where, Order) < std::tie(o.Kind, o.Table, o.Where, o.Order);
    }
};

class clsReadOnce {
  public:
    explicit clsReadOnce(clsDataBase& db);
    ~clsReadOnce();
    clsReadOnce(const clsReadOnce&) = delete;
    clsReadOnce& operator=(const clsReadOnce&) = delete;

    // Whether a scope is open on db, so that its selects are kept.
    static bool Serves(sqlite3* db);
    // The kept records of the select on db (a std::vector of the key's record kind), or
    // nullptr when none are kept: no scope is open on db, the select has not run in it yet, or
    // its table has changed since.
    static std::shared_ptr<const void> Find(sqlite3* db, const typReadKey& key);
    // Keeps the records of a select that read its rows without failure (no-op outside a scope).
    static void Keep(sqlite3* db, typReadKey key, std::shared_ptr<const void> rows);
    // Whether a condition reads only the columns of the row it tests: no call and no other
    // table (no parenthesis at all), so that it picks the same rows for as long as its own
    // table is unchanged. Only reads and updates on such a condition are kept.
    static bool PlainCondition(const std::string& where);
    // Drops the kept reads of table on db: a row of it has changed.
    static void TableChanged(sqlite3* db, const char* table);
    // Drops every kept read of db: its rows may have come back by a rollback.
    static void DropAll(sqlite3* db);
    // db is about to close: its kept reads go, and the scopes still open on it end without
    // touching it.
    static void Forget(sqlite3* db);

  private:
    // The database served (nullptr when none) and the store's generation then.
    sqlite3* m_Db = nullptr;
    uint64_t m_Generation = 0;
};
