// The comparison and the listing print one value per setting, and the comparison lists a
// difference exactly where the listing prints apart: over every compared column of every table
// of the declaration, for many values of the column in a real row of the sample, and in rows
// where each column its value reads (the function of a key, the interval of the battery check)
// holds values that show it otherwise or hide it.
#include <algorithm>
#include <set>

#include "CompareFixture.h"
#include "data/db/clsDataBase.h"
#include "data/project/ProjectSchema.h"

namespace {

// Values a column may hold in a file the gate accepts: numbers within its type, texts of the
// forms the windows write and of others (times, dates, names, escapes, the word of no text).
std::vector<DbValue> fn_Candidates(const typColumnDef& c) {
    std::vector<DbValue> values;
    if (c.Type == kFldText) {
        values.emplace_back();
        for (const char* t :
             {"", "A", "B", "0801", "08:01", "0916", "2359", "20240101", "2024/01/01", "2024",
              "abcdefgh", "202403310200", "2024033102", "\n", "\\n", "(none)", "(none) x"}) {
            values.push_back(DbValue::Text(t));
        }
        return values;
    }
    if (c.Type == kFldByte) {
        // A byte of a map: each bit alone and some together.
        for (int v : {0, 1, 2, 3, 4, 5, 8, 16, 32, 64, 96, 128, 255}) {
            values.push_back(DbValue::Long(v));
        }
        return values;
    }
    for (int v = -21; v <= 40; ++v) {
        values.push_back(DbValue::Long(v));
    }
    for (int v : {64, 100, 128, 255, 256, 1000, 65536}) {
        values.push_back(DbValue::Long(v));
    }
    return values;
}

// The values a column that decides how another shows is set to.
std::vector<DbValue> fn_Switches() {
    std::vector<DbValue> values;
    for (int v : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 23, 28, 30}) {
        values.push_back(DbValue::Long(v));
    }
    return values;
}

// The columns of the row, other than its keys and the column itself, that the entry reads to
// show column name: those its functions read for any of the values, and the keys of a row it
// refers to.
std::set<std::string> fn_ReadBy(const typSettingView& e, const typRowSet& set,
                                const std::vector<DbValue>& row, const std::string& name,
                                const std::vector<DbValue>& values) {
    std::set<std::string> read;
    for (const char* key : e.RefKeys) {
        if (*key != '\0') {
            read.insert(key);
        }
    }
    for (const DbValue& v : values) {
        std::vector<DbValue> changed = row;
        changed[static_cast<size_t>(set.Index(name))] = v;
        clsReadingContext ctx(set, changed, e, v);
        if (e.Show != nullptr) {
            e.Show(ctx);
        }
        if (e.ShownWhile != nullptr) {
            e.ShownWhile(ctx);
        }
        read.insert(ctx.Read.begin(), ctx.Read.end());
    }
    for (const std::string& key : set.Def->Keys) {
        read.erase(key);
    }
    read.erase(name);
    return read;
}

bool fn_BothEmptyTexts(const DbValue& a, const DbValue& b) {
    return a.AsTextOrEmpty().empty() && b.AsTextOrEmpty().empty();
}

struct typRowPair {
    clsProjectRows& A;
    clsProjectRows& B;
    typRowSet& SetA;
    typRowSet& SetB;
};

// The table's rows: row with its column at holding values[first], values[first + 1], ... in
// turn, count of them; all under the row's key (as the listing needs no key of its own, each
// row's lines then read alike but for the value), or each under a key of its own (the
// comparison finds rows by their keys): the row's last key column plus 0, 1, ...
void fn_Fill(typRowSet& set, const std::vector<DbValue>& row, const std::vector<int64_t>& key,
             size_t at, const std::vector<DbValue>& values, size_t first, size_t count,
             bool ownKeys) {
    const auto lastKey = static_cast<size_t>(set.KeyFields.back());
    set.Rows.assign(count, row);
    set.Keys.assign(count, key);
    for (size_t i = 0; i < count; ++i) {
        set.Rows[i][at] = values[first + i];
        if (ownKeys) {
            set.Keys[i].back() += static_cast<int64_t>(i);
            set.Rows[i][lastKey] = DbValue::Long(set.Keys[i].back());
        }
    }
}

// With the other cells of the row as they stand, each value of column at: two values list a
// difference exactly where the listing prints them apart, and only two empty texts print alike.
void fn_TellApart(typRowPair& rows, const std::vector<typTableView>& views,
                  const std::vector<DbValue>& row, const std::vector<int64_t>& key, size_t at,
                  const std::vector<DbValue>& values, const std::string& where) {
    const size_t n = values.size();
    fn_Fill(rows.SetA, row, key, at, values, 0, n, false);
    const std::vector<std::string> all = gfn_DumpRows(rows.A, views);
    ASSERT_EQ(all.size() % n, 0u) << where << ": rows listed in lines of different numbers";
    const auto perRow = static_cast<std::ptrdiff_t>(all.size() / n);
    std::vector<std::vector<std::string>> dumps;
    for (size_t i = 0; i < n; ++i) {
        const auto from = all.begin() + static_cast<std::ptrdiff_t>(i) * perRow;
        dumps.emplace_back(from, from + perRow);
    }
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (dumps[i] == dumps[j] && !fn_BothEmptyTexts(values[i], values[j])) {
                ADD_FAILURE() << where << ": " << values[i].AsTextOrEmpty() << " and "
                              << values[j].AsTextOrEmpty() << " print alike";
            }
        }
    }
    // Row i of the first side holds value i, of the second value i + 1.
    fn_Fill(rows.SetA, row, key, at, values, 0, n - 1, true);
    fn_Fill(rows.SetB, row, key, at, values, 1, n - 1, true);
    std::vector<bool> listed(n - 1, false);
    for (const typSettingDiff& d : gfn_CompareRows(rows.A, rows.B, views)) {
        listed.at(static_cast<size_t>(d.Key.back() - key.back())) = true;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        EXPECT_EQ(listed[i], dumps[i] != dumps[i + 1]) << where << ": " << values[i].AsTextOrEmpty()
                                                       << " -> " << values[i + 1].AsTextOrEmpty();
    }
}

// Every compared column of the row r of the view's table, alone in its table.
void fn_EachColumnOfRow(RawProject& a, RawProject& b, const typTableView& view, size_t r) {
    clsProjectRows& readA = a.Rows();
    clsProjectRows& readB = b.Rows();
    typRowPair rows{readA, readB, readA.Edit(view.Table), readB.Edit(view.Table)};
    const std::vector<DbValue> row = rows.SetA.Rows.at(r);
    const std::vector<int64_t> key = rows.SetA.Keys.at(r);
    const typTableDef& def = gfn_ProjectTable(view.Table);
    const std::vector<typTableView> views = {view};
    for (const typSettingView& e : view.Columns) {
        if (e.Kind == typShowKind::NotCompared) {
            continue;
        }
        const typColumnDef& column =
            gfn_FindNamed(def.Columns, &typColumnDef::Name, std::string(e.Column));
        for (int16_t n = column.First; n <= column.Last; ++n) {
            const std::string name =
                column.Last == 0 ? column.Name : column.Name + std::to_string(n);
            const size_t at = static_cast<size_t>(rows.SetA.Index(name));
            const std::vector<DbValue> values = fn_Candidates(column);
            const std::string where =
                std::string(view.Table) + "." + name + " of row " + std::to_string(r);
            fn_TellApart(rows, views, row, key, at, values, where);
            for (const std::string& read : fn_ReadBy(e, rows.SetA, row, name, values)) {
                const size_t readAt = static_cast<size_t>(rows.SetA.Index(read));
                for (const DbValue& other : fn_Switches()) {
                    std::vector<DbValue> switched = row;
                    switched[readAt] = other;
                    fn_TellApart(rows, views, switched, key, at, values,
                                 where + " with " + read + " " + other.AsText());
                }
            }
        }
    }
}

}  // namespace

TEST_F(CompareTest, EveryDifferenceListedChangesTheListingAndEveryValuePrintsApart) {
    RawProject a(Sample());
    RawProject b(Sample());
    for (const typTableView& view : gfn_SettingViews()) {
        const bool compared =
            std::any_of(view.Columns.begin(), view.Columns.end(),
                        [](const typSettingView& e) { return e.Kind != typShowKind::NotCompared; });
        if (view.Reason != nullptr || !compared) {
            continue;
        }
        // The first row, and in a table of the KZ units the last, one of another unit than the
        // first: its sets are numbered from that unit's own items.
        const typRowSet& set = a.Rows().Table(view.Table);
        const size_t count = set.Rows.size();
        ASSERT_GT(count, 0u) << view.Table;
        const bool units = set.Def->Keys.front() == "KZId" && set.Keys.front() != set.Keys.back();
        for (size_t r : std::set<size_t>{0, units ? count - 1 : 0}) {
            fn_EachColumnOfRow(a, b, view, r);
        }
    }
}
