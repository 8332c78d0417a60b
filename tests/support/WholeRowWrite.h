#pragma once
// A check for a writer that writes only the fields of a row that differ from what the file
// holds: for each edit of base, the file must end as the write of the whole edited row leaves
// it, and the row must count as reached once (also when nothing differs), as the whole-row
// write that found it did. The row goes back to base after each edit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "support/ProjectQuery.h"

template <class R>
void gsb_ExpectTheCellsOfAWholeRowWrite(const R& base,
                                        const std::vector<std::function<void(R&)>>& edits,
                                        const std::function<int16_t(const R&)>& wholeWrite,
                                        const std::function<int16_t(R&)>& changedWrite) {
    for (std::size_t i = 0; i < edits.size(); ++i) {
        R rec = base;
        edits[i](rec);
        ASSERT_EQ(wholeWrite(rec), 0) << i;
        const std::string whole = gfn_ProjectDump();
        ASSERT_EQ(wholeWrite(base), 0) << i;
        const int64_t reached = g_ProjectDb.RowsReached();
        EXPECT_EQ(changedWrite(rec), 0) << i;
        EXPECT_EQ(gfn_ProjectDump(), whole) << i;
        EXPECT_EQ(g_ProjectDb.RowsReached(), reached + 1) << i;
        ASSERT_EQ(wholeWrite(base), 0) << i;
    }
}
