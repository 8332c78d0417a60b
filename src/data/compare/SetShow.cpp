#include "data/compare/SetShow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/compare/CmpPunct.h"
#include "data/compare/CmpWords.h"
#include "data/project/ProjectSchema.h"
#include "platform/RuntimeFault.h"

// Named, so that a unity build joining the group files keeps their helpers apart.
namespace set_show {
namespace {

// KZ unit 1 lists the whole installation in every window; a table without a KZ unit belongs
// to its windows.
constexpr int64_t kWholeSystemKz = 1;

// The position of a column of a table in its rows as clsShowContext::Rows gives them. The
// schema is fixed, so each position is found once per thread and kept: a listing asks for the
// same few on every row, so they are looked up without making a text.
size_t fn_ColumnAt(const char* table, const char* column) {
    struct typKnown {
        std::string Table;
        std::string Column;
        size_t At;
    };
    thread_local std::vector<typKnown> known;
    for (const typKnown& k : known) {
        if (k.Table == table && k.Column == column) {
            return k.At;
        }
    }
    const auto fields = gfn_ExpandColumns(gfn_ProjectTable(table).Columns);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].Name == column) {
            known.push_back({table, column, i});
            return i;
        }
    }
    throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
}

int64_t fn_Long(const std::vector<DbValue>& row, size_t at) {
    return at < row.size() && !row[at].IsNull() ? row[at].AsLong() : 0;
}

// The rows of table (all, or those whose column keep holds want) as listed items.
std::vector<typSetItem> fn_List(const clsShowContext& ctx, const char* table, const char* owner,
                                const char* keep, int64_t want) {
    const auto& rows = ctx.Rows(table);
    std::vector<typSetItem> list;
    if (rows.empty()) {
        return list;
    }
    const size_t ownerAt = fn_ColumnAt(table, owner);
    const size_t keepAt = keep == nullptr ? 0 : fn_ColumnAt(table, keep);
    list.reserve(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        if (keep == nullptr || fn_Long(rows[r], keepAt) == want) {
            list.push_back({fn_Long(rows[r], ownerAt), r});
        }
    }
    return list;
}

// The KZ unit of the shown row: the KZId of its key. A table whose key holds none belongs to
// the windows of the whole system, even where a column names a unit (the control output of a
// supervision-factor pattern).
int64_t fn_RowKz(const clsShowContext& ctx) {
    const auto& keys = gfn_ProjectTable(ctx.Table()).Keys;
    if (std::find(keys.begin(), keys.end(), "KZId") == keys.end()) {
        return kWholeSystemKz;
    }
    const DbValue& v = ctx.Column("KZId");
    return v.IsNull() ? kWholeSystemKz : v.AsLong();
}

// Where the window of KZ unit kz starts its list of system-wide items: the position of the
// first item whose SF unit belongs to the unit, 0 on KZ unit 1 and for a unit without any.
size_t fn_UnitStart(const clsShowContext& ctx, const std::vector<typSetItem>& list, int64_t kz) {
    if (kz == kWholeSystemKz) {
        return 0;
    }
    // The unit's SF units first, then the first item of one of them.
    const auto& sfRows = ctx.Rows("sf_tbl");
    const size_t idAt = fn_ColumnAt("sf_tbl", "SFId");
    const size_t kzAt = fn_ColumnAt("sf_tbl", "KZId");
    std::vector<int64_t> own;
    for (const auto& sf : sfRows) {
        if (fn_Long(sf, kzAt) == kz) {
            own.push_back(fn_Long(sf, idAt));
        }
    }
    for (size_t p = 0; p < list.size(); ++p) {
        if (std::find(own.begin(), own.end(), list[p].Owner) != own.end()) {
            return p;
        }
    }
    return 0;
}

// The list of table for the row shown, and where its window starts it when start is asked
// for, kept in the engine's store for the file (made in lists when the engine keeps none).
const clsSetLists::typList& fn_Kept(const clsShowContext& ctx, clsSetLists& own, const char* table,
                                    const char* owner, const char* keep, int64_t want, bool start,
                                    size_t& startAt) {
    clsSetLists& lists = ctx.SetLists() != nullptr ? *ctx.SetLists() : own;
    auto [it, made] = lists.Lists.try_emplace(std::make_pair(table, want));
    clsSetLists::typList& list = it->second;
    if (made) {
        list.Table = table;
        list.Items = fn_List(ctx, table, owner, keep, want);
    }
    startAt = 0;
    if (start) {
        const int64_t kz = fn_RowKz(ctx);
        auto [at, first] = list.Starts.try_emplace(kz, 0);
        if (first) {
            at->second = fn_UnitStart(ctx, list.Items, kz);
        }
        startAt = at->second;
    }
    return list;
}

// The set bits of the run as the items of list, each shown under its position less start
// (from 1) when it lies at or after start, else under its position.
// The name of the list's item at p, or nullptr when it has none to show. The rows are asked for
// again: the pass may have let them go since the list was made.
const DbValue* fn_ItemName(const clsShowContext& ctx, const clsSetLists::typList& list, size_t p) {
    if (p >= list.Items.size()) {
        return nullptr;
    }
    const auto& rows = ctx.Rows(list.Table);
    const size_t r = list.Items[p].Row;
    const size_t nameAt = fn_ColumnAt(list.Table, "Name");
    if (r >= rows.size() || nameAt >= rows[r].size() || rows[r][nameAt].IsNull()) {
        return nullptr;
    }
    return &rows[r][nameAt];
}

std::string fn_ShowSet(const clsShowContext& ctx, typPlaceWord word,
                       const clsSetLists::typList& list, size_t start) {
    const auto& run = gfn_FindNamed(gfn_ProjectTable(ctx.Table()).Columns, &typColumnDef::Name,
                                    std::string(ctx.Setting().Column));
    const std::string itemWord = ctx.Caption(gfn_PlaceWord(word));
    const std::string separator = ctx.Caption(gfn_CmpPunct(kPunctListSep));
    std::string text;
    for (int16_t n = run.First; n <= run.Last; ++n) {
        const DbValue& v = ctx.RunColumn(n);
        const int64_t bits = v.IsNull() ? 0 : v.AsLong();
        for (int bit = 0; bit < 8; ++bit) {
            if ((bits & (int64_t{1} << bit)) == 0) {
                continue;
            }
            const size_t p = static_cast<size_t>(n - run.First) * 8 + static_cast<size_t>(bit);
            if (!text.empty()) {
                text += separator;
            }
            // An item before the unit's own is no row of its window: hidden, and told by its
            // number in the whole installation.
            if (p < start) {
                text += ctx.Caption(gfn_CmpWord(kCmpNotShown));
                text += ctx.Caption(gfn_CmpPunct(kPunctBracketOpen));
            }
            text += itemWord;
            text += ' ';
            text += std::to_string(p >= start ? p - start + 1 : p + 1);
            if (ctx.Names()) {
                if (const DbValue* name = fn_ItemName(ctx, list, p)) {
                    text = gfn_CmpNamed(ctx, std::move(text), name->AsTextOrEmpty());
                }
            }
            if (p < start) {
                text += ctx.Caption(gfn_CmpPunct(kPunctBracketClose));
            }
        }
    }
    return text.empty() ? ctx.Caption(gfn_PlaceWord(kPlaceNone)) : text;
}

}  // namespace
}  // namespace set_show

std::string gfn_ShowZoneSet(const clsShowContext& ctx) {
    using namespace set_show;
    clsSetLists own;
    size_t start = 0;
    const auto& zones = fn_Kept(ctx, own, "zone_tbl", "SFId", nullptr, 0, true, start);
    return fn_ShowSet(ctx, kPlaceZone, zones, start);
}

std::string gfn_ShowCoutSet(const clsShowContext& ctx) {
    using namespace set_show;
    // The outputs of the SF units' modules are kept under KZ unit 1, so a unit's list is the
    // rows of its KZId: its own outputs first, as the table's key orders them.
    clsSetLists own;
    size_t start = 0;
    const auto& outputs =
        fn_Kept(ctx, own, "cout_tbl", "KZId", "KZId", fn_RowKz(ctx), false, start);
    return fn_ShowSet(ctx, kPlaceCout, outputs, 0);
}

std::string gfn_ShowAmpSet(const clsShowContext& ctx) {
    using namespace set_show;
    clsSetLists own;
    size_t start = 0;
    const auto& amps = fn_Kept(ctx, own, "amp_tbl", "SFId", "StandbyFlg", 0, true, start);
    return fn_ShowSet(ctx, kPlaceAmp, amps, start);
}
