#include "data/model/LiveRows.h"

#include <map>
#include <utility>
#include <vector>

#include "data/model/SelectionBits.h"

namespace {

// The bytes the use tests read: of a zone or amplifier map, of an output map.
constexpr int kZoneMapBytes = kZonePositions / 8;
constexpr int kCoutMapBytes = 16;

struct typMapColumns {
    const char* Prefix;
    int Bytes;
    unsigned Kind;
};

// The maps of one table, and whether it holds patterns (a Use column).
struct typMapTable {
    const char* Table;
    bool Use;
    std::vector<typMapColumns> Maps;
};

const typMapColumns kZoneMap{"Zone", kZoneMapBytes, kLiveZone};
const typMapColumns kCoutMap{"Cout", kCoutMapBytes, kLiveCout};

const std::vector<typMapTable>& fn_Tables() {
    static const std::vector<typMapTable> tables = {
        {"music_tbl", false, {kZoneMap, kCoutMap}},
        {"basezone_tbl", false, {kZoneMap}},
        {"baseptn_tbl", true, {kCoutMap}},
        {"intptn_tbl", true, {kZoneMap, kCoutMap}},
        {"outptn_tbl", true, {kCoutMap}},
        {"evptn_tbl", true, {kZoneMap, kCoutMap}},
        {"volptn_tbl", true, {{"Amp", kZoneMapBytes, kLiveAmp}}},
        {"emrptn_tbl",
         true,
         {{"Phase1_Zone", kZoneMapBytes, kLiveZone},
          {"Phase2_Zone", kZoneMapBytes, kLiveZone},
          {"Phase3_Zone", kZoneMapBytes, kLiveZone},
          {"Phase1_Cout", kCoutMapBytes, kLiveCout},
          {"Phase2_Cout", kCoutMapBytes, kLiveCout}}},
        {"rmsw_tbl", false, {kZoneMap, kCoutMap}},
    };
    return tables;
}

// "(coalesce(a|b|...,1)<>0)" over what maps names of the table, with "Use<>0 or" in front when
// it names the pattern-in-use column; empty when the table has none of it. One expression is
// far cheaper for the engine to prepare than a chain of "or" terms; a NULL byte makes the
// whole expression NULL, so a row holding one is read as well (and its reader reports it).
std::string fn_Condition(const typMapTable& t, unsigned maps) {
    std::string bytes;
    for (const typMapColumns& map : t.Maps) {
        if ((map.Kind & maps) == 0) {
            continue;
        }
        for (int n = 1; n <= map.Bytes; ++n) {
            bytes += (bytes.empty() ? "" : "|") + std::string(map.Prefix) + std::to_string(n);
        }
    }
    std::string where = t.Use && (maps & kLiveUse) != 0 ? "Use<>0" : "";
    if (!bytes.empty()) {
        where += (where.empty() ? "" : " or ") + ("coalesce(" + bytes + ",1)<>0");
    }
    return where.empty() ? where : "(" + where + ")";
}

using typConditions = std::map<std::pair<std::string, unsigned>, std::string>;

typConditions fn_MakeConditions() {
    typConditions conditions;
    for (const typMapTable& t : fn_Tables()) {
        for (unsigned maps = 1; maps <= kLiveAny; ++maps) {
            conditions[{t.Table, maps}] = fn_Condition(t, maps);
        }
    }
    return conditions;
}

}  // namespace

const std::string& gfn_LiveRows(const std::string& table, unsigned maps) {
    static const typConditions conditions = fn_MakeConditions();
    static const std::string none;
    const auto it = conditions.find({table, maps});
    return it == conditions.end() ? none : it->second;
}
