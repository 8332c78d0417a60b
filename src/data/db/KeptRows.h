#pragma once
// The stored values of the rows the table engine has read or written on one connection, kept
// so that an update of such a row writes only the columns whose values change, and nothing
// when none does, without reading the row again.
//
// Worked example (kz_tbl, key KZId):
//
//     select of kz_tbl        keeps row {KZId 1} = (1, "KZ-1", 0, ...) as stored
//     update {1, "KZ-1", 0}   every value as kept: no statement runs; the row counts as
//                             reached (it is known to exist)
//     update {1, "Hall", 0}   Name differs: "UPDATE kz_tbl SET Name=? WHERE KZId=?", and
//                             the kept Name becomes "Hall"
//     update {2, ...}         nothing kept for KZId 2: the whole row is written, then kept
//
// A kept value is compared with the value the update would bind, kind and value alike: an
// empty text bound as Null differs from a stored '', a number from a text of its digits. So
// only a write that would store exactly what is there is left out.
//
// Measured gain (benches on the largest operations, one pinned core, machine load 1, flushes
// off, two runs of three; without the store every update writes its whole set list), first
// operation after opening a project, ms:
//
//     supervision-factor OK, every pattern    1.8 - 2.2 with     2.4 - 3.6 without
//     control-input Apply, 128 inputs         2.6 - 2.9          3.2 - 4.6
//     RM save, 105 keys added                 0.9 - 1.3          0.9 - 1.5
//
// An update of a row in the store binds and checks only its changed columns: the engine runs
// the column checks of the columns an update sets, and a whole set list sets them all.
//
// What is kept is never stale. Every notice of the engine that a row changed other than by
// the one update the keeper runs itself (another statement, a cascade, a table emptied, which
// the connection has name every row) drops what is kept of that table; any rollback, of a
// savepoint or of the transaction, and any change of the schema drop everything; so does the
// connection's closing (DbNotices.h brings the notices). Dropping is always safe: it only
// means the next update of the row writes the whole row.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/db/DbValue.h"

struct sqlite3;

class clsKeptRows {
  public:
    // The cells of a row in the field order of its record kind, and its key cells.
    using typCells = std::vector<DbValue>;
    using typKey = std::vector<DbValue>;

    // Beyond this many rows the store starts afresh rather than grow.
    static constexpr std::size_t kMaxRows = 50000;

    // The connection whose rows are kept (nullptr while none is held); it starts empty.
    void Attach(sqlite3* db);
    sqlite3* Db() const { return m_Db; }

    // The rows of one table kept for one record kind.
    struct typTable;
    // The rows of table as kind keeps them, made now when there are none; nullptr when the
    // table's rows cannot be kept (no connection, or a trigger on the table). Valid until the
    // connection changes; what is kept in it goes stale on every change that drops it.
    typTable* TableFor(const std::string& table, const void* kind);
    // The cells of the row with key in table, kept now: the caller fills them (a row kept
    // before keeps its storage, so reading the same rows again allocates nothing); nullptr
    // when the row is kept already, as it is stored.
    typCells* KeepCells(typTable& table, const typKey& key);

    // The kept cells of the row of table with key, read or written as kind; nullptr when none
    // are kept. Valid until the next change of the store.
    typCells* Find(const std::string& table, const void* kind, const typKey& key);
    // Keeps the cells of a row.
    void Keep(const std::string& table, const void* kind, const typKey& key, typCells cells);
    void Drop(const std::string& table, const void* kind, const typKey& key);
    // The rows kept now.
    std::size_t Size() const;
    // Whether table has a trigger (true while the schema cannot be read): its rows are not
    // kept, since an update left out would fire none.
    bool HasTrigger(const std::string& table);

    // The update or insert of one row that the keeper runs itself: the first notice of that
    // change of table is its own and leaves what is kept alone. EndOwnWrite tells whether
    // exactly that one change of the table was noticed (no other, no rollback).
    void BeginOwnWrite(const std::string& table, int op);
    bool EndOwnWrite();

    // Declares that no row of table is ever kept, on any connection (a table whose rows the
    // program never updates, the history log): the notices then let the engine empty it at
    // once (DbNotices.h). Declared when its record kind is made, before any use of the table.
    static void NeverKeep(const std::string& table);
    static bool NeverKept(const char* table);

    // The engine's notices.
    void RowChanged(int op, const char* table);
    void DropAll();
    void SchemaChanged();
    // Has the connection name every change from now on (DbNotices.h); done before the first
    // row is kept.
    void NameEveryChange();

    struct typKeyHash {
        std::size_t operator()(const typKey& key) const;
    };
    struct typKeyEqual {
        bool operator()(const typKey& a, const typKey& b) const;
    };
    struct typRow {
        uint64_t Generation = 0;  // current while it equals its table's
        typCells Cells;
    };
    struct typTable {
        std::string Name;
        const void* Kind = nullptr;
        // Dropping a table's rows moves its generation on: their storage stays for the next
        // read of the same rows.
        uint64_t Generation = 1;
        std::unordered_map<typKey, typRow, typKeyHash, typKeyEqual> Rows;
    };

  private:
    typTable* TableOf(const char* name);
    void DropTable(const char* name);

    sqlite3* m_Db = nullptr;
    // Whether the connection names every change (DbNotices.h): installed at the first row kept.
    bool m_Named = false;
    // The tables with a trigger, found again after each change of the schema.
    std::vector<std::string> m_TriggerTables;
    bool m_TriggersKnown = false;
    std::vector<std::unique_ptr<typTable>> m_Tables;
    // The table TableOf found last (one of m_Tables), looked at first.
    typTable* m_LastFound = nullptr;
    // The rows stored, current or not.
    std::size_t m_Stored = 0;
    struct typOwnWrite {
        bool Active = false;
        std::string Table;
        int Op = 0;
        int Seen = 0;
        bool Spoiled = false;
    } m_Own;
};
