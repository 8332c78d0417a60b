#include "data/model/PtnRefClear.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/UpdData.h"
#include "platform/Seam.h"

namespace {

constexpr int32_t kPtnDayPrograms = 10;

// " and KZId=k" for a unit, nothing for 0 (every unit).
std::string fn_UnitTerm(int32_t KZId) {
    return KZId != 0 ? " and KZId=" + std::to_string(KZId) : std::string();
}

// Whether column holds one of values: "column IN (SELECT value FROM json_each('[3,4,7]'))".
// The list is one text literal, so the statement has one shape (and one bound value) however
// many ids there are and however they are spread, and the engine reads the list into a look-up
// table once per run. A cell matches as the test column=id matches it: 7.5 names no pattern.
std::string fn_InTerm(const std::string& column, const std::vector<int32_t>& values) {
    std::string list;
    for (const int32_t v : values) {
        list += (list.empty() ? "" : ",") + std::to_string(v);
    }
    return column + " IN (SELECT value FROM json_each('[" + list + "]'))";
}

// One UPDATE setting the columns of mask in the rows of the unit whose key is one of keys.
void fn_UpdateIn(const char* table, const std::string& key, const std::vector<int32_t>& keys,
                 int32_t mask, int16_t keyReset, int32_t KZId) {
    const std::string set = gfn_UpdDataSetList(key, mask, keyReset, 0, 0);
    gsb_Step(g_ProjectDb.UpdateDB(table, set, fn_InTerm(key, keys) + fn_UnitTerm(KZId)));
}

// The patterns of each id column that one referring table of one unit loses.
using typColumnIds = std::map<std::string, std::vector<int32_t>>;

// One UPDATE of a referring table for every id column of columns: a row that names one of the
// column's patterns gets 0 there, and each row that names any gets the columns of mask.
void fn_ClearTable(const char* table, const typColumnIds& columns, int32_t mask, int32_t KZId) {
    if (columns.empty()) {
        return;
    }
    std::string set;
    std::string where;
    for (const auto& [column, ids] : columns) {
        const std::string in = fn_InTerm(column, ids);
        // A row the WHERE takes names a pattern in the only column there is.
        const std::string value =
            columns.size() == 1 ? "0" : "CASE WHEN " + in + " THEN 0 ELSE " + column + " END";
        set += (set.empty() ? "" : ",") + column + "=" + value;
        where += (where.empty() ? "(" : " or ") + in;
    }
    const std::string others = gfn_UpdDataSetList("", mask, 0, 0, 0);
    gsb_Step(g_ProjectDb.UpdateDB(table, set + (others.empty() ? "" : ",") + others,
                                  where + ")" + fn_UnitTerm(KZId)));
}

// The day programs 1 to 10 of the unit (of every unit for 0) without a timer event in use.
std::vector<int32_t> fn_IdleDayPrograms(int32_t KZId) {
    std::vector<int32_t> all;
    for (int32_t d = 1; d <= kPtnDayPrograms; ++d) {
        all.push_back(d);
    }
    std::set<int64_t> used;
    const int16_t read = g_ProjectDb.SelectEach(
        "DISTINCT DayProgramID", "timerevent_tbl",
        fn_InTerm("DayProgramID", all) + " and Function<>0" + fn_UnitTerm(KZId), "",
        [&](const clsRecordSet& rs) { used.insert(rs.Fields(0).AsLong()); });
    if (read == kDbFailure) {
        throw typStepFailure{kDbFailure};
    }
    std::vector<int32_t> idle;
    for (const int32_t d : all) {
        if (used.count(d) == 0) {
            idle.push_back(d);
        }
    }
    return idle;
}

void fn_ClearDayPrograms(int32_t KZId) {
    const std::vector<int32_t> idle = fn_IdleDayPrograms(KZId);
    if (idle.empty()) {
        return;
    }
    fn_UpdateIn("dayprogram_tbl", "DayProgramID", idle, kUpdName + kUpdUse, 0, KZId);
    fn_UpdateIn("weekprogram_tbl", "DayProgramID", idle, kUpdName + kUpdUse, -1, KZId);
    fn_UpdateIn("holidayprogram_tbl", "DayProgramID", idle, kUpdName + kUpdUse, -1, KZId);
}

// What the clearing reaches in one unit.
struct typUnitClear {
    typColumnIds Inputs;
    typColumnIds Keys;
    typColumnIds Timers;
};

// The units' clearings one step runs, by unit.
using typClearStep = std::map<int32_t, typUnitClear>;

// The sets in the steps of the one pass, in the callers' order. The sets of single units run
// together in any order, since each reaches its own unit's rows and day programs alone; a set of
// every unit (KZId 0) finds a day program in use while any unit's event runs it, so the sets of
// single units before it are cleared before it and those after it after it:
//     {unit 2}, {unit 3}, {every unit}, {unit 2}   ->   {2, 3}, {0}, {2}
std::vector<typClearStep> fn_Steps(const std::vector<typPtnRefs>& sets) {
    std::vector<typClearStep> steps;
    bool everyUnit = false;
    for (const typPtnRefs& s : sets) {
        if (s.Ids.empty()) {
            continue;
        }
        if (steps.empty() || everyUnit != (s.KZId == 0)) {
            steps.emplace_back();
            everyUnit = s.KZId == 0;
        }
        typUnitClear& unit = steps.back()[s.KZId];
        for (typColumnIds* reach : {&unit.Inputs, s.RmKeys == 0 ? &unit.Keys : nullptr,
                                    s.Timer == 0 ? &unit.Timers : nullptr}) {
            if (reach != nullptr) {
                auto& ids = (*reach)[s.Column];
                ids.insert(ids.end(), s.Ids.begin(), s.Ids.end());
            }
        }
    }
    return steps;
}

int16_t fn_ClearInOnePass(const std::vector<typPtnRefs>& sets, int16_t fnMask) {
    const std::vector<typClearStep> steps = fn_Steps(sets);
    return gfn_CompoundEdit("gsb_UpdReldatPtn", kDbFailure, [&]() -> int16_t {
        for (const typClearStep& step : steps) {
            for (const auto& [KZId, unit] : step) {
                fn_ClearTable("cin_tbl", unit.Inputs, fnMask + kUpdName + kUpdVolWidth, KZId);
                fn_ClearTable("rmsw_tbl", unit.Keys, fnMask + kUpdName, KZId);
                fn_ClearTable("timerevent_tbl", unit.Timers,
                              kUpdFunction + kUpdVolWidth + kUpdTimes, KZId);
                if (!unit.Timers.empty()) {
                    fn_ClearDayPrograms(KZId);
                }
            }
        }
        return 0;
    });
}

// What gsb_UpdReldatPtns runs: the one-pass clearing, or a test's reference in its place.
clsSeam<PtnRefClearFn> g_PtnRefClear{
    kSeamAtStart,
    {"gsb_SetPtnRefClear", "gsb_UpdReldatPtns"},
    &fn_ClearInOnePass,
    [](const PtnRefClearFn& f) { return f == &fn_ClearInOnePass; }};

}  // namespace

int16_t gsb_UpdReldatPtns(const std::vector<typPtnRefs>& sets, int16_t fnMask) {
    if (std::all_of(sets.begin(), sets.end(), [](const typPtnRefs& s) { return s.Ids.empty(); })) {
        return 0;
    }
    return g_PtnRefClear.Get()(sets, fnMask);
}

int16_t gsb_UpdReldatPtn(int32_t id, const std::string& column, int16_t rmKeys, int16_t fnMask,
                         int16_t timer, int32_t KZId) {
    return gsb_UpdReldatPtns({typPtnRefs{column, rmKeys, timer, KZId, {id}}}, fnMask);
}

void gsb_SetPtnRefClear(PtnRefClearFn clear) {
    g_PtnRefClear.Fill(clear != nullptr ? clear : &fn_ClearInOnePass);
}
