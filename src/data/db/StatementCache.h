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
// Measured gain on the first operation after opening a project, as a user meets it (each
// benchmark's project made as a user makes one: bench/BenchMadeProject.h): the benchmark runs the
// operation again with the cache off (gsb_SetStatementCacheOff: every run prepares its statement
// and finalizes it after). Instructions of one run (valgrind --tool=callgrind, stable on a loaded
// machine) and the medians of three timed runs at a machine load of 6-17 on 8 cores (1-2 for
// the RM key save and the KZ Apply, measured again after they wrote fewer rows), without /
// with the cache (the benchmarks print it as "... without the statement cache ÷ the same with
// the cache"):
//
//     RM save (FM-6400 to nine units)      57.8 M / 4.95 M instructions  11.7x    9.28 / 1.09 ms
//     Timer OK (every program and event)   49.4 M / 5.95 M                8.3x    8.33 / 1.34 ms
//     control-input Apply (128 inputs)    138.5 M / 21.7 M                6.4x    18.1 / 3.42 ms
//     RM key save (105 keys)               14.2 M / 3.46 M                4.1x    1.66 / 0.58 ms
//     KZ Apply (eight slots)                5.62 M / 1.60 M               3.5x    0.89 / 0.46 ms
//     supervision-factor OK                45.3 M / 14.8 M                3.1x    4.87 / 2.08 ms
//     SF Apply of one module (large sample) 34.5 M / 15.2 M               2.3x    7.82 / 4.10 ms
//     SF deletion (large sample)           74.4 M / 45.9 M                1.6x    20.9 / 10.4 ms
//
// The first operation prepares each of its shapes once; every later run of a shape binds and
// runs only.
//
// A statement in use is held by a clsStatementUse; when that goes, the statement is reset and
// its values are cleared, so a kept statement never holds a read transaction open or a value
// of an earlier run, also after a failure or a rollback. The engine prepares again by itself
// a statement whose tables have changed since.
//
// A kept statement that is still stepping belongs to a read in progress (SelectEach hands each
// row to its reader while the statement runs). Resetting it would start that read over or,
// with its values cleared, end it early, so it is left alone:
//
//     Use("SELECT Id FROM kz_tbl WHERE Id>?", {0})   the read's kept statement, row 1 of 4
//       Use("SELECT Id FROM kz_tbl WHERE Id>?", {1})   the reader runs the same shape: a
//                                                      statement prepared for this run only,
//                                                      finalized when its use goes
//     row 2 of 4 ...
//
// For the same reason, when the cache is full (kMaxKept shapes) and starts afresh, it
// finalizes only the statements that are not running; Clear() finalizes every kept statement:
// the connection does it before it closes, as the engine does not close a file while
// statements of it remain.
#include <cstddef>
#include <span>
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

// For the benchmarks that measure the cache's gain: while off, no statement is kept, and every
// run prepares its statement and finalizes it after, as the program did without the cache.
void gsb_SetStatementCacheOff(bool off);

// Whether a statement of db has begun handing out rows and has not ended: a read in progress
// (SelectEach hands each row to its reader while its statement runs).
bool gfn_StatementRunning(sqlite3* db);

// A statement handed out for one run: the kept one of its shape, or one prepared for this run
// alone (Once), which its use finalizes.
struct typStatement {
    sqlite3_stmt* St = nullptr;
    bool Once = false;
};

class clsStatementCache {
  public:
    static constexpr std::size_t kMaxKept = 256;

    clsStatementCache() = default;
    ~clsStatementCache() { Clear(); }
    clsStatementCache(const clsStatementCache&) = delete;
    clsStatementCache& operator=(const clsStatementCache&) = delete;

    // The statement for a run of sql: the kept one, prepared now (gfn_PrepareOne) when there is
    // none, or one for this run alone while the kept one is running; no statement with error set
    // when it cannot be prepared.
    typStatement Get(sqlite3* db, const std::string& sql, std::string& error);
    void Clear();
    std::size_t Size() const { return m_Kept.size(); }

  private:
    // Finalizes the kept statements that are not running.
    void MakeRoom();

    std::unordered_map<std::string, sqlite3_stmt*> m_Kept;
};

// One run of a statement with its values bound; resets the statement when it goes (or
// finalizes it, when it was prepared for this run alone).
class clsStatementUse {
  public:
    // Binds values to st: Null, whole numbers and texts, the values a shape carries (no
    // statement allowed: then Ok() is false, as when a value cannot be bound). A text holding
    // a NUL character is not bound: the column checks count a text only up to its first NUL,
    // and the unit's text fields end at one.
    // Texts are bound in place: values must outlive the use, which clears them from the
    // statement when it ends (a temporary vector is refused).
    clsStatementUse(typStatement st, const std::vector<DbValue>& values);
    clsStatementUse(typStatement st, std::vector<DbValue>&& values) = delete;
    // The same with the values of values and then those of more, bound in that order without
    // a joined copy (an update's set list and its condition).
    clsStatementUse(typStatement st, std::span<const DbValue> values,
                    std::span<const DbValue> more);
    ~clsStatementUse();
    clsStatementUse(const clsStatementUse&) = delete;
    clsStatementUse& operator=(const clsStatementUse&) = delete;

    bool Ok() const { return m_St.St != nullptr && m_BindCode == 0; }
    sqlite3_stmt* Statement() const { return m_St.St; }
    // Why a value could not be bound: the engine's result code and text (0 and "" when all
    // were bound).
    int BindCode() const { return m_BindCode; }
    const char* BindError() const;

  private:
    typStatement m_St;
    int m_BindCode = 0;
    bool m_BoundText = false;  // a text bound in place, to be cleared at the end
};
