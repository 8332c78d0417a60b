#pragma once
// A check for a writer that writes only the fields of a row that differ from what the file
// holds: for each edit of base, the file must end as the write of the whole edited row leaves
// it, and the row must count as reached once (also when nothing differs), as the whole-row
// write that found it did. The row goes back to base after each edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/tables/TableDesc.h"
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

// The edits of the fields a writer of desc's table writes (neither a key, nor written by the
// add only, nor a fixed literal, nor one named in leave): each text alone, every number at
// once, and every field at once. An empty text (NULL in the file) gets a value, any other
// text is emptied; a number 0 becomes 1 and any other number 0. On a row whose texts are
// empty, every NULL cell is given a value.
template <class R>
std::vector<std::function<void(R&)>> gfn_EditsOfEveryField(
    const clsTableDesc<R>& desc, const std::vector<std::string>& leave = {}) {
    std::vector<std::function<void(R&)>> texts;
    std::vector<std::function<void(R&)>> numbers;
    for (const typFieldBind<R>& f : desc.Fields()) {
        if (f.Key || f.AddOnly || !f.Fixed.empty() ||
            std::find(leave.begin(), leave.end(), f.Column) != leave.end()) {
            continue;
        }
        const bool number = f.Write == enmWriteForm::Number;
        (number ? numbers : texts).push_back([f, number](R& r) {
            DbValue now;
            f.Put(r, f.Write, now);
            DbValue edited;
            if (number) {
                edited.SetLong(now.LongIf() != nullptr && *now.LongIf() == 0 ? 1 : 0);
            } else {
                const std::string* text = now.TextIf();
                // Within the shortest text field (4 characters), with a quote.
                edited = DbValue::Text(text == nullptr || text->empty() ? "O'B" : "");
            }
            f.Load(r, edited, f.Read);
        });
    }
    const auto all = [](std::vector<std::function<void(R&)>> edits) {
        return [edits](R& r) {
            for (const auto& edit : edits) {
                edit(r);
            }
        };
    };
    std::vector<std::function<void(R&)>> edits = texts;
    edits.push_back(all(numbers));
    texts.insert(texts.end(), numbers.begin(), numbers.end());
    edits.push_back(all(texts));
    return edits;
}

// The check above on a base row alone in its table whose empty texts the file holds as NULL
// (base is written whole first), over the edits of gfn_EditsOfEveryField: a NULL cell that an
// edit gives a value is written, and one left alone stays NULL, as the whole write leaves it.
template <class R>
void gsb_ExpectEveryFieldOnNullTexts(const clsTableDesc<R>& desc, const R& base,
                                     const std::function<int16_t(const R&)>& wholeWrite,
                                     const std::function<int16_t(R&)>& changedWrite,
                                     const std::vector<std::string>& leave = {}) {
    ASSERT_EQ(wholeWrite(base), 0);
    ASSERT_EQ(gfn_ProjectRows("SELECT COUNT(*) FROM " + desc.Table()), "1\n");
    int nulls = 0;
    for (const typFieldBind<R>& f : desc.Fields()) {
        DbValue bound;
        f.Put(base, f.Write, bound);
        if (f.Fixed.empty() && !f.AddOnly && bound.IsNull()) {
            ++nulls;
            EXPECT_EQ(gfn_ProjectRows("SELECT \"" + f.Column + "\" IS NULL FROM " + desc.Table()),
                      "1\n")
                << f.Column;
        }
    }
    EXPECT_GT(nulls, 0) << "no cell of the " << desc.Table() << " row is NULL";
    gsb_ExpectTheCellsOfAWholeRowWrite<R>(base, gfn_EditsOfEveryField(desc, leave), wholeWrite,
                                          changedWrite);
}
