#pragma once
// Reading a setting dialog's lists when it opens. A table reader gives 0 rows both for an
// empty table and for a failed read; a dialog must tell them apart. It opens with a list that
// could not be read left empty and what needs that list disabled, and its save writes nothing
// taken from that list (no rows of it, none derived from it). The checked read runs a
// reader's select through the same reader frame (TableIo.h: the failure is logged under
// message 99/MsgNo), shows that message, so the user knows what is missing, and tells the
// caller.
#include <cstdint>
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
