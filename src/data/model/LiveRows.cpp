#include "data/model/LiveRows.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/db/RowSets.h"
#include "data/model/SelectionBits.h"

namespace {

// The bytes the use tests read: of a zone or amplifier map, of an output map.
constexpr int kZoneMapBytes = kZonePositions / 8;
constexpr int kCoutMapBytes = 16;

// Beyond this many rows the condition itself is the shorter statement.
constexpr std::size_t kMaxNamedRows = 1000;

struct typMapColumns {
    const char* Prefix;
    int Bytes;
};

std::string fn_Condition(bool use, std::initializer_list<typMapColumns> maps) {
    std::string where = use ? "Use<>0" : "";
    for (const typMapColumns& map : maps) {
        for (int n = 1; n <= map.Bytes; ++n) {
            where +=
                (where.empty() ? "" : " or ") + std::string(map.Prefix) + std::to_string(n) + "<>0";
        }
    }
    return "(" + where + ")";
}

std::map<std::string, std::string> fn_MakeConditions() {
    const typMapColumns zone{"Zone", kZoneMapBytes};
    const typMapColumns cout{"Cout", kCoutMapBytes};
    return {
        {"music_tbl", fn_Condition(false, {zone, cout})},
        {"basezone_tbl", fn_Condition(false, {zone})},
        {"baseptn_tbl", fn_Condition(true, {cout})},
        {"intptn_tbl", fn_Condition(true, {zone, cout})},
        {"outptn_tbl", fn_Condition(true, {cout})},
        {"evptn_tbl", fn_Condition(true, {zone, cout})},
        {"volptn_tbl", fn_Condition(true, {{"Amp", kZoneMapBytes}})},
        {"emrptn_tbl", fn_Condition(true, {{"Phase1_Zone", kZoneMapBytes},
                                           {"Phase2_Zone", kZoneMapBytes},
                                           {"Phase3_Zone", kZoneMapBytes},
                                           {"Phase1_Cout", kCoutMapBytes},
                                           {"Phase2_Cout", kCoutMapBytes}})},
        {"rmsw_tbl", fn_Condition(false, {zone, cout})},
    };
}

}  // namespace

const std::string& gfn_LiveRows(const std::string& table) {
    static const std::map<std::string, std::string> conditions = fn_MakeConditions();
    static const std::string none;
    const auto it = conditions.find(table);
    return it == conditions.end() ? none : it->second;
}

std::string gfn_LiveRowsNow(const std::string& table) {
    const std::string& condition = gfn_LiveRows(table);
    std::vector<int64_t> rowids;
    if (condition.empty() || !clsRowSets::Rows(g_ProjectDb, table, condition, rowids) ||
        rowids.size() > kMaxNamedRows) {
        return condition;
    }
    return clsRowSets::RowidsIn(rowids);
}
