#pragma once
// The frames every table function runs in (see TableDesc.h for the descriptors they take).
//
// Select: the caller's array is emptied, the statement "SELECT * FROM table [WHERE ...]
// [ORDER BY ...]" runs on g_ProjectDb and every row is appended as a fresh record as it is
// read (no copy of the whole result is made). Result
// shape A gives the number of rows, 0 when none were found or the query failed; shape B
// passes on -1 (none) and -2 (failed). A run-time failure while building the condition or
// reading the rows (a Null in a number column, a byte out of range, more than 32 767 rows)
// is reported; the array is emptied again, so no half-read record reaches the caller, and
// the result is -2 in both shapes. A failure on a value read from the file means the file's
// contents are damaged: the user is told so once for the open file, naming it (message
// 0/kMsgFileDamaged), and the function, table and failure go to the database error log.
// Any other failure is reported with message 0/102 under the function's name.
//
// Update, add and delete: UpdateShape, InsertShape or DeleteDB with the descriptor's shapes; the
// result is theirs (0 done, -2 failed). A run-time failure inside the writer is reported the same
// way and gives -2, never the 0 of success.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/tables/TableDesc.h"
#include "platform/RuntimeFault.h"

enum class enmSelShape : uint8_t { A, B };

inline constexpr int16_t kTblFailed = -2;

// Runs the query; 0 with rows in rs, -1 none, -2 failed (counted, gfn_SelectFailures).
int16_t gfn_OpenRows(std::unique_ptr<clsRecordSet>& rs, const std::string& table,
                     const std::string& where, const std::string& order);
// gfn_OpenRows for a reader that goes through the rows once: each row is handed to row() as
// it is read (clsDataBase::SelectEach); same results and counting of failures.
int16_t gfn_EachRow(const std::string& table, const std::string& where, const std::string& order,
                    const std::function<void(const clsRecordSet&)>& row);
// gfn_EachRow for the columns what names ("rowid,KZId,Name") rather than every column.
int16_t gfn_EachRowOf(const std::string& what, const std::string& table, const std::string& where,
                      const std::string& order,
                      const std::function<void(const clsRecordSet&)>& row);
// The result of a query that read no rows, in the given shape.
int16_t gfn_ShapeEmpty(enmSelShape shape, int16_t selectResult);
// The row count as a result; more than 32 767 rows is a run-time failure.
int16_t gfn_RowCount(std::size_t rows);
// How many selects of the frame have failed so far. A shape-A select answers 0 rows for a
// failure as for an empty table; a reader that must tell the two apart compares the count
// before and after its select.
uint32_t gfn_SelectFailures();
void gsb_NoteSelectFailure();

// A select that fails because the file as a whole cannot be read (gfn_DbFileFailure: the
// disk, the file's lock, a change the disk refused that left its journal behind) tells the
// user once, naming the file and why (message 0/kMsgFileUnreadable), and logs the engine's
// text. Further failures stay quiet until a select succeeds or the next user action starts
// (gsb_ForgetFileFailureShown: a setting dialog opening, a diagram switch); each failed list
// is still logged by its reader.
//
// True while the open project's failure as a file has been shown and no select succeeded.
bool gfn_FileFailureOngoing();
void gsb_ForgetFileFailureShown();

// Message 0/kMsgFileDamaged: the open project holds values the program cannot read. Inserts:
// the file's path and the path of the database error log.
inline constexpr int16_t kMsgFileDamaged = 114;

// Reports a reader's failure on a value of the project file (see above).
void gsb_ReportDamagedRows(const char* proc, const std::string& table, const std::exception& e);
// Counts and reports a select that threw: a damaged value when it had begun reading rows
// (gsb_ReportDamagedRows), any other failure under the function's name.
void gsb_ReportSelectThrew(const char* proc, const std::string& table, bool reading,
                           const std::exception& e);
// How many damaged-file messages have been shown so far: a caller that would report its own
// failure after a reader's compares the count before and after.
uint32_t gfn_DamageMessagesShown();
// How many reads have met a value of the project file they cannot take (each is logged; the
// user is told once per file).
uint32_t gfn_DamagedReads();

// The rows as gfn_SelectRows reads them, with the row count as a 32-bit result: for the
// tables whose rows are not bounded by the project's units (the history log).
template <class R>
int32_t gfn_SelectRowsLong(const char* proc, const clsTableDesc<R>& desc, enmSelShape shape,
                           std::vector<R>& out, const std::function<std::string()>& where,
                           const std::string& order, const std::string& table = {}) {
    out.clear();
    const std::string& from = table.empty() ? desc.Table() : table;
    bool reading = false;
    try {
        std::vector<int> at;
        const int16_t r = gfn_EachRow(from, where(), order, [&](const clsRecordSet& rs) {
            reading = true;
            desc.ReadNext(rs, at, out);
        });
        if (r != kDbDone && r != kDbNoRows) {
            out.clear();  // a query that failed after some rows hands none of them on
            return gfn_ShapeEmpty(shape, r);
        }
        if (r != kDbDone) {
            return gfn_ShapeEmpty(shape, r);
        }
        return static_cast<int32_t>(out.size());
    } catch (const std::exception& e) {
        out.clear();
        gsb_ReportSelectThrew(proc, from, reading, e);
        return kTblFailed;
    }
}

template <class R>
int16_t gfn_SelectRows(const char* proc, const clsTableDesc<R>& desc, enmSelShape shape,
                       std::vector<R>& out, const std::function<std::string()>& where,
                       const std::string& order, const std::string& table = {}) {
    const int32_t n = gfn_SelectRowsLong(proc, desc, shape, out, where, order, table);
    if (n > INT16_MAX) {
        out.clear();
        gsb_ReportFailure(proc, RuntimeFault(kFaultOverflow, "Overflow"));
        return kTblFailed;
    }
    return static_cast<int16_t>(n);
}

template <class R>
int16_t gfn_SelectRows(const char* proc, const clsTableDesc<R>& desc, enmSelShape shape,
                       std::vector<R>& out, const std::string& where, const std::string& order,
                       const std::string& table = {}) {
    return gfn_SelectRows(
        proc, desc, shape, out, [&where] { return where; }, order, table);
}

template <class R>
int16_t gfn_UpdateRow(const char* proc, const clsTableDesc<R>& desc, const R& rec,
                      const std::string& table = {}) {
    return gfn_Guard(proc, kTblFailed, [&] {
        return g_ProjectDb.UpdateShape(table.empty() ? desc.Table() : table, desc.SetList(rec),
                                       desc.KeyCondition(rec));
    });
}

// The update of a row its caller read as before and changed to rec: only the columns that
// differ are written, and nothing when none does, so the fields the caller left alone keep
// what the file holds. A before of another row (its key differs) counts for nothing: the whole
// row is written.
//
// Measured gain (benches on the largest sample, one pinned core, flushes off), first operation
// after opening a project, program ÷ its net-change floor, with the whole set list written
// and with only the changed fields:
//
//     supervision-factor OK, every pattern     2.42           1.49 - 1.59
//     control-input Apply, 128 inputs           2.14           1.63
//     RM save, 105 keys added                   2.28           1.78 - 1.90
template <class R>
int16_t gfn_UpdateChangedRow(const char* proc, const clsTableDesc<R>& desc, const R& before,
                             const R& rec) {
    if (!desc.SameKey(before, rec)) {
        return gfn_UpdateRow(proc, desc, rec);
    }
    return gfn_Guard(proc, kTblFailed, [&]() -> int16_t {
        const typSqlShape set = desc.ChangedSetList(before, rec);
        if (set.Text.empty()) {
            return kDbDone;
        }
        return g_ProjectDb.UpdateShape(desc.Table(), set, desc.KeyCondition(rec));
    });
}

// The same for a row that stands in the file as before holds it: when no field differs,
// nothing is written and the row counts as reached and written (CountUnchangedRow), as the
// update of the whole row that found it did.
template <class R>
int16_t gfn_UpdateChangedFoundRow(const char* proc, const clsTableDesc<R>& desc, const R& before,
                                  const R& rec) {
    const bool same = gfn_Guard(proc, false, [&] {
        return desc.SameKey(before, rec) && desc.ChangedSetList(before, rec).Text.empty();
    });
    if (!same) {
        return gfn_UpdateChangedRow(proc, desc, before, rec);
    }
    g_ProjectDb.CountUnchangedRow();
    return kDbDone;
}

template <class R>
int16_t gfn_AddRow(const char* proc, const clsTableDesc<R>& desc, const R& rec,
                   const std::string& table = {}) {
    return gfn_Guard(proc, kTblFailed, [&] {
        return g_ProjectDb.InsertShape(table.empty() ? desc.Table() : table, desc.Values(rec));
    });
}

// Deletes the rows of table matching where (every row when where is empty).
int16_t gfn_DeleteRows(const char* proc, const std::string& table, const std::string& where);
// Deletes the rows of one KZ unit: KZId=n, also for 0, so it never empties the table.
int16_t gfn_DeleteUnitRows(const char* proc, const std::string& table, int32_t KZId);

// A group of statements that is written all or not at all. Commit() makes it stand; leaving
// the scope without it undoes every statement since the start.
class clsTableTrans {
  public:
    clsTableTrans();
    ~clsTableTrans();
    clsTableTrans(const clsTableTrans&) = delete;
    clsTableTrans& operator=(const clsTableTrans&) = delete;

    bool Begun() const { return m_Begun; }
    // True when the group now stands.
    bool Commit();

  private:
    bool m_Begun = false;
    bool m_InOuter = false;
};
