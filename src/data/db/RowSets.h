#pragma once
// The rows of a table that meet one fixed condition, by rowid, kept across operations, so that
// a search for them (the map renumbering and the pattern upkeep look for the rows with a map in
// use, LiveRows.h) reads those rows alone instead of testing every row of the table.
//
// The first question on a (table, condition) tests every row once; from then on the engine's
// notices (DbNotices.h) keep the answer current:
//
//   a row inserted, updated or deleted     its rowid is tested again at the next question
//     (also by a cascade, or a table
//     emptied, which the connection then
//     has name every row)
//   more than kMaxMarked rows of a table   the table's answers go: the next question tests
//     changed before the next question      every row again
//   a rollback, of a savepoint or of the   every answer goes (the rows it brings back are
//     transaction; a change of schema       not named)
//   the connection's closing               every answer goes
//
// So an answer always equals a fresh test of every row. A condition must read only the
// columns of the row it tests (no call, no other table), so that a row no notice names keeps
// its answer. One connection is served at a time: a question on another starts afresh.
//
// Users: the live rows of the map tables (LiveRows.h), and the rows a fixed-value update picks
// within an operation (clsDataBase::UpdateDB: none picked, none changed, nothing run).
//
// Measured gain (SF deletion bench, one pinned core, flushes off, medians of three runs):
// the first deletion after opening a project takes 7.2 ms with the sets and 17.1 ms without
// them, a later one 2.3 ms and 14.6 ms: the deletion walks the map tables once for every
// module it removes, and only the first walk tests every row.
//
// Worked example (volptn_tbl, "Use<>0"):
//
//     first question           SELECT rowid FROM volptn_tbl WHERE (Use<>0)    -> {}
//     pattern 3 saved in use   notice: rowid 3 changed
//     next question            SELECT rowid ... WHERE rowid IN (3) AND (Use<>0) -> {3}
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
class clsDataBase;

class clsRowSets {
  public:
    // Beyond this many rows of one table changed between two questions, testing them one by
    // one costs more than testing the whole table again.
    static constexpr std::size_t kMaxMarked = 512;
    // Beyond this many sets the oldest goes (its next question tests every row again).
    static constexpr std::size_t kMaxSets = 64;

    // The rowids, ascending, of the rows of table on db that meet condition; false when they
    // cannot be read (no connection, or the query failed): the caller then reads by the
    // condition itself.
    static bool Rows(clsDataBase& db, const std::string& table, const std::string& condition,
                     std::vector<int64_t>& rowids);

    // Whether the engine answers condition on table by testing every row of it (no index
    // serves it): only then does a row set spare work. Asked of the engine once per condition.
    static bool TestsEveryRow(clsDataBase& db, const std::string& table,
                              const std::string& condition);

    // The condition that names the rows rowids: "rowid IN (3,17)" ("rowid IN ()" for none).
    static std::string RowidsIn(const std::vector<int64_t>& rowids);

    // The engine's notices (DbNotices.h).
    static void RowChanged(sqlite3* db, const char* table, int64_t rowid);
    static void DropAll(sqlite3* db);
    // db is about to close.
    static void Forget(sqlite3* db);
};
