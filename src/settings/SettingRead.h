#pragma once
// Reading a setting dialog's lists when it opens. A table reader gives 0 rows both for an
// empty table and for a failed read; a dialog must tell them apart, since opening on a list
// that could not be read would let a later save act on a partial working set. The checked
// read runs a reader's select through the same reader frame (TableIo.h: the failure is
// logged under message 99/MsgNo) and also shows that message and tells the caller.
#include <cstdint>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/TableIo.h"
#include "data/tables/TableFrame.h"

// Reads rows with select(rows) into rows and count. False after a failure (logged, shown).
template <class Row, class Select>
bool gfn_ReadChecked(const char* procName, std::vector<Row>& rows, int16_t& count,
                     int32_t reportKey, int16_t MsgNo, Select select) {
    bool failed = true;  // stays set when the select itself breaks off
    count = gfn_ReadTable(procName, rows, reportKey, MsgNo, [&](auto& r) {
        // Some selects give 0 rows for a failed query (shape A, TableFrame.h): the count of
        // failed queries tells that apart from an empty table, and the frame logs it.
        const int32_t failures = gfn_SelectFailures();
        int32_t result = select(r);
        if (gfn_SelectFailures() != failures) {
            result = -2;
        }
        failed = result == -2;
        return result;
    });
    if (failed) {
        gfn_DspMsg(99, MsgNo, kTrue, "", "", "");
        return false;
    }
    return true;
}
