#pragma once
// Reading a setting dialog's lists when it opens. A table reader gives 0 rows both for an
// empty table and for a failed read; a dialog must tell them apart. It opens with a list that
// could not be read left empty and what needs that list disabled, and its save writes nothing
// taken from that list (no rows of it, none derived from it). The checked read runs a
// reader's select through the same reader frame (TableIo.h: the failure is logged under
// message 99/MsgNo), shows that message, so the user knows what is missing, and tells the
// caller.
//
// Saving against the file: a save whose writers write only the fields a row changed compares
// each flagged row with the row as the file holds it at the save, read inside the save's
// transaction, not with a copy kept since the dialog opened. gfn_WriteAgainstFile reads the
// list with the select the dialog opened with (so a row's place in the rows read is its place
// in the working list) and hands the rows to the writer; a row whose place there holds another
// row (the file changed behind the dialog) is written whole. A list without a flagged row is
// not read. Volume pattern 1 of unit 1 renamed "Quiet" and taken into use, the others
// untouched:
//
//     save begins   the transaction
//     read          the unit's 156 rows of volptn_tbl; row 1: Name NULL, Use 0
//     write         row 1 (flagged): UPDATE volptn_tbl SET Name=?,Use=? WHERE its key
//                   the other 155 (not flagged): nothing
//     save commits  (or rolls back the whole save, the read's failure included)
//
// Measured (bench_ptn_set, bench_emr_set, callgrind, the first save after opening a project):
// the read costs 4.5 M instructions when all six lists of the pattern dialog have a flagged
// row and 4.7 M for the emergency sequence and its 150 patterns, some 0.4-0.5 ms on saves of
// 1-3.5 ms CPU; keeping copies of the rows since the dialog opened saved about as much.
#include <cstdint>
#include <span>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/model/TableIo.h"
#include "data/tables/TableFrame.h"

// Reads rows with select(rows) into rows and count. False after a failure (logged, shown).
template <class Row, class Select>
bool gfn_ReadChecked(const char* procName, std::vector<Row>& rows, int16_t& count,
                     int32_t reportKey, int16_t MsgNo, Select select) {
    bool failed = true;  // stays set when the select itself breaks off
    const uint32_t damageShownBefore = gfn_DamageMessagesShown();
    count = gfn_ReadTable(procName, rows, reportKey, MsgNo, [&](auto& r) {
        // Some selects answer 0 rows for a failure, as for an empty table; the table frame
        // counts their failures.
        const uint32_t before = gfn_SelectFailures();
        int32_t result = select(r);
        if (gfn_SelectFailures() != before) {
            result = -2;
        }
        failed = result == -2;
        return result;
    });
    if (failed) {
        // A read that has just told the user that the file is damaged (once per file) needs
        // no second box; later reads of the damaged file still name the list they miss, or
        // the dialog would open short of it without a word.
        // A file that cannot be read at all has been named once (TableFrame.h); every list
        // of it fails alike, and a box for each would tell nothing more.
        const bool fileNamed =
            gfn_DbFileFailure(g_ProjectDb.LastErrorCode()) && gfn_FileFailureOngoing();
        if (gfn_DamageMessagesShown() == damageShownBefore && !fileNamed) {
            gfn_DspMsg(99, MsgNo, kTrue, "", "", "");
        }
        return false;
    }
    return true;
}

// write(file) with file the rows select reads now when any is set, or none (the writer then
// has no flagged row). -2, writing nothing, when the read failed; else write's result.
template <class Row, class Select, class Write>
int16_t gfn_WriteAgainstFile(bool any, Select select, Write write) {
    std::vector<Row> file;
    if (any) {
        // As in gfn_ReadChecked: some selects answer 0 rows for a failure.
        const uint32_t before = gfn_SelectFailures();
        if (select(file) == -2 || gfn_SelectFailures() != before) {
            return -2;
        }
    }
    return write(std::span<const Row>(file));
}
