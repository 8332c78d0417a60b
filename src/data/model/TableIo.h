#pragma once
// The one mechanism behind the table readers (gfn_Read<T>) and the changed-row writers
// (gsb_Write<T>) of the configuration model. Each named reader or writer is a thin wrapper
// that fixes the table's select or update call and passes it here.
//
// Reading: the select fills the caller's rows and returns the row count, -1 (no row) or -2
// (database error). The reader gives the count, or 0 for everything else, and logs a database
// error once, under message 99/MsgNo with the current dialog id, the report key and 0:
//
//     gfn_ReadAmp(rows, 2, 0, 100)  ->  gfn_AmpSelectRs(2, 0, rows, 1)
//         3 rows  -> 3
//         -1      -> 0, rows empty
//         -2      -> 0, rows empty, Teron.log gets "...message 99/100..., dialog, 2, 0"
//
// Writing: the rows flagged True (-1) are updated one by one; a failed update does not stop
// the loop, and after it one report is logged for all failures. The writer also returns the
// outcome (0, or -2 when a row failed or the loop broke off), so the caller can tell the user;
// the log line stays as before.
#include <cstdint>
#include <span>
#include <vector>

#include "data/app/DbErrLog.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Checked.h"
#include "data/model/DialogContract.h"

// Logs a failed read or write of the project database under message 99/MsgNo.
inline void gsb_LogTableError(int16_t MsgNo, int32_t key) {
    gsb_CtrlDBErr(g_DbErrFlag, MsgNo, g_DlgId, key, 0);
}

// A reader: runs select(rows) and turns its result into the reader's result. keepRows leaves
// the rows as the select left them also when no count is returned (the base patterns, whose
// select completes missing rows after reading).
template <class Row, class Select>
int16_t gfn_ReadTable(const char* procName, std::vector<Row>& rows, int32_t reportKey,
                      int16_t MsgNo, Select select, bool keepRows = false) {
    return gfn_Guard(procName, int16_t{0}, [&]() -> int16_t {
        const int32_t result = select(rows);
        if (result >= 1) {
            return gfn_Int16(result);
        }
        if (result == -2) {
            gsb_LogTableError(MsgNo, reportKey);
        }
        if (!keepRows) {
            rows.clear();
        }
        return 0;
    });
}

// Flags of a writer: one per row, or one for all rows.
struct typRowFlags {
    std::span<const int16_t> PerRow;
    int16_t All = 0;
    bool Single = false;
    int16_t At(int32_t i) const { return Single ? All : gfn_At(PerRow, i); }
};

// The update of a writer given the rows as its caller read them (read, in the order of rows):
// a row with one there goes to changed(read row, row), which writes only the fields that
// differ; the others, and every row of a writer given none, to whole(row).
template <class Row, class Changed, class Whole>
auto gfn_UpdateFromRead(const std::vector<Row>& rows, std::span<const Row> read, Changed changed,
                        Whole whole) {
    return [&rows, read, changed, whole](Row& r) -> int16_t {
        // The writer hands each row of rows itself: its place there is its place in read.
        const auto i = static_cast<std::size_t>(&r - rows.data());
        return i < read.size() ? changed(read[i], r) : whole(r);
    };
}

// A writer: for i from 0 to n - 1, updates row first + i with update(row) when flag i is True.
// first is advanced past the rows visited. Returns 0, or -2 after any failure.
template <class Row, class Update>
int16_t gfn_WriteTable(const char* procName, std::vector<Row>& rows, int16_t n,
                       const typRowFlags& flags, int32_t logKey, int16_t MsgNo, Update update,
                       int16_t* first = nullptr) {
    bool failed = false;
    const int16_t outcome = gfn_Guard(procName, int16_t{-2}, [&]() -> int16_t {
        const int32_t count = gfn_ScanCount(n);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t at = first != nullptr ? *first : i;
            if (flags.At(i) == -1 && update(gfn_At(rows, at)) == -2) {
                failed = true;
            }
            if (first != nullptr) {
                *first = gfn_Int16(*first + 1);
            }
        }
        return 0;
    });
    if (outcome != 0) {
        return outcome;  // a run-time failure: reported, no database report
    }
    if (failed) {
        gsb_LogTableError(MsgNo, logKey);
        g_DbErrFlag = 1;
        return -2;
    }
    return 0;
}
