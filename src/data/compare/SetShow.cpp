#include "data/compare/SetShow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/compare/CmpPunct.h"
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

// One entry of a window's check list: the SF unit (KZ unit for outputs) it belongs to and its
// name, read in place from the file's rows.
struct typListed {
    int64_t Owner = 0;
    const DbValue* Name = nullptr;
};

// The rows of table (all, or those whose column keep holds want) as listed items.
std::vector<typListed> fn_List(const clsShowContext& ctx, const char* table, const char* owner,
                               const char* keep = nullptr, int64_t want = 0) {
    const auto& rows = ctx.Rows(table);
    std::vector<typListed> list;
    if (rows.empty()) {
        return list;
    }
    const size_t ownerAt = fn_ColumnAt(table, owner);
    const size_t nameAt = fn_ColumnAt(table, "Name");
    const size_t keepAt = keep == nullptr ? 0 : fn_ColumnAt(table, keep);
    list.reserve(rows.size());
    for (const auto& row : rows) {
        if (keep == nullptr || fn_Long(row, keepAt) == want) {
            list.push_back({fn_Long(row, ownerAt), nameAt < row.size() ? &row[nameAt] : nullptr});
        }
    }
    return list;
}

// The KZ unit of the shown row.
int64_t fn_RowKz(const clsShowContext& ctx) {
    for (const auto& c : gfn_ProjectTable(ctx.Table()).Columns) {
        if (c.Name == "KZId") {
            const DbValue& v = ctx.Column("KZId");
            return v.IsNull() ? kWholeSystemKz : v.AsLong();
        }
    }
    return kWholeSystemKz;
}

// Where the window of KZ unit kz starts its list of system-wide items: the position of the
// first item whose SF unit belongs to the unit, 0 on KZ unit 1 and for a unit without any.
size_t fn_UnitStart(const clsShowContext& ctx, const std::vector<typListed>& list, int64_t kz) {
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

// The set bits of the run as the items of list, each shown under its position less start
// (from 1) when it lies at or after start, else under its position.
std::string fn_ShowSet(const clsShowContext& ctx, typPlaceWord word,
                       const std::vector<typListed>& list, size_t start) {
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
            const size_t number = p >= start ? p - start + 1 : p + 1;
            if (!text.empty()) {
                text += separator;
            }
            text += itemWord;
            text += ' ';
            text += std::to_string(number);
            if (p < list.size() && list[p].Name != nullptr && !list[p].Name->IsNull()) {
                text = gfn_CmpNamed(ctx, std::move(text), list[p].Name->AsTextOrEmpty());
            }
        }
    }
    return text.empty() ? ctx.Caption(gfn_PlaceWord(kPlaceNone)) : text;
}

}  // namespace
}  // namespace set_show

std::string gfn_ShowZoneSet(const clsShowContext& ctx) {
    using namespace set_show;
    const auto zones = fn_List(ctx, "zone_tbl", "SFId");
    return fn_ShowSet(ctx, kPlaceZone, zones, fn_UnitStart(ctx, zones, fn_RowKz(ctx)));
}

std::string gfn_ShowCoutSet(const clsShowContext& ctx) {
    using namespace set_show;
    // The outputs of the SF units' modules are kept under KZ unit 1, so a unit's list is the
    // rows of its KZId: its own outputs first, as the table's key orders them.
    const int64_t kz = fn_RowKz(ctx);
    return fn_ShowSet(ctx, kPlaceCout, fn_List(ctx, "cout_tbl", "KZId", "KZId", kz), 0);
}

std::string gfn_ShowAmpSet(const clsShowContext& ctx) {
    using namespace set_show;
    const auto amps = fn_List(ctx, "amp_tbl", "SFId", "StandbyFlg", 0);
    return fn_ShowSet(ctx, kPlaceAmp, amps, fn_UnitStart(ctx, amps, fn_RowKz(ctx)));
}
