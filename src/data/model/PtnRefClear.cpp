#include "data/model/PtnRefClear.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/UpdData.h"
#include "platform/Seam.h"

namespace {

constexpr int32_t kPtnDayPrograms = 10;

// The rows of a unit (of every unit for 0) that may matter: "KZId=k and (pass)".
std::string fn_UnitWhere(int32_t KZId, const std::string& pass) {
    return (KZId != 0 ? "KZId=" + std::to_string(KZId) + " and " : std::string()) + "(" + pass +
           ")";
}

// Whether a cell names one of ids, as the test column=id takes it: a whole number among them. A
// number column holds every whole value as one (its affinity turns 7.0 and '7' into 7), so a
// real or a text names no pattern.
bool fn_Names(const DbValue& cell, const std::set<int64_t>& ids) {
    const int64_t* value = cell.LongIf();
    return value != nullptr && ids.count(*value) != 0;
}

// Whether a Function cell is in use, as the test Function<>0 takes it: not empty, not 0.
bool fn_InUse(const DbValue& function) {
    const int64_t* value = function.LongIf();
    return !function.IsNull() && (value == nullptr || *value != 0);
}

// Rows a clearing changes alike need one statement between them when they are many: from this
// count on, they are written by one UPDATE over their rowids, each fewer by one UPDATE a row.
constexpr std::size_t kRowsInOneUpdate = 8;

// A row as the clearing reads it ("rowid, columns...") and the kind kindOf gives it.
using typRowKind = std::function<uint32_t(const clsRecordSet&)>;

// The rows of table in the unit that a clearing changes, by what it writes in them: kindOf
// gives each row of the unit that passes, read as "rowid, columns...", its kind, 0 for a row
// left alone, and setOf the SET list of a kind. The engine only passes the rows that may
// matter by a test as cheap to prepare as it is to run (pass: "column<>0 or ..."); the ids are
// tested here, as a statement that tests columns against ids or ranges of them costs more to
// prepare than the unit's rows cost to read. A table none of whose rows changes then costs one
// read and no write.
void fn_ClearRows(const char* table, const std::string& columns, int32_t KZId,
                  const std::string& pass, const typRowKind& kindOf,
                  const std::function<std::string(uint32_t)>& setOf) {
    std::map<uint32_t, std::vector<int64_t>> rows;
    const int16_t read = g_ProjectDb.SelectEach(
        "rowid," + columns, table, fn_UnitWhere(KZId, pass), "", [&](const clsRecordSet& rs) {
            if (const uint32_t kind = kindOf(rs); kind != 0) {
                rows[kind].push_back(rs.Fields(0).AsLong());
            }
        });
    if (read == kDbFailure) {
        throw typStepFailure{kDbFailure};
    }
    for (const auto& [kind, rowids] : rows) {
        const std::string set = setOf(kind);
        if (rowids.size() < kRowsInOneUpdate) {
            for (const int64_t rowid : rowids) {
                gsb_Step(g_ProjectDb.UpdateDB(table, set, "rowid=" + std::to_string(rowid)));
            }
            continue;
        }
        std::string list;
        for (const int64_t rowid : rowids) {
            list += (list.empty() ? "" : ",") + std::to_string(rowid);
        }
        gsb_Step(g_ProjectDb.UpdateDB(table, set,
                                      "rowid IN (SELECT value FROM json_each('[" + list + "]'))"));
    }
}

// The patterns of each id column that one referring table of one unit loses.
using typColumnIds = std::map<std::string, std::vector<int32_t>>;

// What a referring table's read passes on of each row beyond its id columns: the columns read
// after them, and what sees each row with the kind the clearing gave it.
struct typAlsoRead {
    std::string Columns;
    std::string Pass;
    std::function<void(const clsRecordSet&, std::size_t first, uint32_t kind)> Row;
};

// The rows of a referring table that name one of the patterns of columns: each gets 0 in the
// columns that name one, and the columns of mask. A row's kind has bit i set when the i-th
// column names one.
void fn_ClearTable(const char* table, const typColumnIds& columns, int32_t mask, int32_t KZId,
                   const typAlsoRead& also = {}) {
    std::string names;
    std::string pass = also.Pass;
    std::vector<const std::string*> columnNames;
    std::vector<std::set<int64_t>> ids;
    for (const auto& [column, list] : columns) {
        names += (names.empty() ? "" : ",") + column;
        pass += (pass.empty() ? "" : " or ") + column + "<>0";
        columnNames.push_back(&column);
        ids.emplace_back(list.begin(), list.end());
    }
    if (!also.Columns.empty()) {
        names += "," + also.Columns;
    }
    const std::string others = gfn_UpdDataSetList("", mask, 0, 0, 0);
    fn_ClearRows(
        table, names, KZId, pass,
        [&](const clsRecordSet& rs) {
            uint32_t kind = 0;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (fn_Names(rs.Fields(static_cast<int>(i) + 1), ids[i])) {
                    kind |= 1U << i;
                }
            }
            if (also.Row) {
                also.Row(rs, ids.size() + 1, kind);
            }
            return kind;
        },
        [&](uint32_t kind) {
            std::string set;
            for (std::size_t i = 0; i < columnNames.size(); ++i) {
                if ((kind & (1U << i)) != 0) {
                    set += (set.empty() ? "" : ",") + *columnNames[i] + "=0";
                }
            }
            return others.empty() ? set : set + "," + others;
        });
}

// The timer events of the unit that name one of the patterns of columns lose it, their
// Function and their times; the day programs 1 to 10 that no event left in use runs are
// idle, and lose name and use, and the week and holiday rows that run one lose it too. One
// read of the events finds both: an event the clearing leaves alone keeps its Function.
void fn_ClearTimers(const typColumnIds& columns, int32_t KZId) {
    std::set<int64_t> idle;
    for (int32_t d = 1; d <= kPtnDayPrograms; ++d) {
        idle.insert(d);
    }
    fn_ClearTable("timerevent_tbl", columns, kUpdFunction + kUpdVolWidth + kUpdTimes, KZId,
                  {"DayProgramID,Function", "Function<>0",
                   [&](const clsRecordSet& rs, std::size_t first, uint32_t kind) {
                       const int f = static_cast<int>(first);
                       if (kind == 0 && fn_InUse(rs.Fields(f + 1))) {
                           if (const int64_t* day = rs.Fields(f).LongIf(); day != nullptr) {
                               idle.erase(*day);
                           }
                       }
                   }});
    if (idle.empty()) {
        return;
    }
    // Day programs that hold what the clearing writes already are left alone; a week or
    // holiday row that runs one always changes, as its DayProgramID becomes 0.
    const std::string programSet = gfn_UpdDataSetList("DayProgramID", kUpdName + kUpdUse, 0, 0, 0);
    fn_ClearRows(
        "dayprogram_tbl", "DayProgramID,Name,Use", KZId, "Name IS NOT NULL or Use IS NOT 0",
        [&](const clsRecordSet& rs) {
            const int64_t* use = rs.Fields(3).LongIf();
            const bool cleared = rs.Fields(2).IsNull() && use != nullptr && *use == 0;
            return fn_Names(rs.Fields(1), idle) && !cleared ? 1U : 0U;
        },
        [&](uint32_t) { return programSet; });
    const std::string runSet = gfn_UpdDataSetList("DayProgramID", kUpdName + kUpdUse, -1, 0, 0);
    for (const char* table : {"weekprogram_tbl", "holidayprogram_tbl"}) {
        fn_ClearRows(
            table, "DayProgramID", KZId, "DayProgramID<>0",
            [&](const clsRecordSet& rs) { return fn_Names(rs.Fields(1), idle) ? 1U : 0U; },
            [&](uint32_t) { return runSet; });
    }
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
                if (!unit.Inputs.empty()) {
                    fn_ClearTable("cin_tbl", unit.Inputs, fnMask + kUpdName + kUpdVolWidth, KZId);
                }
                if (!unit.Keys.empty()) {
                    fn_ClearTable("rmsw_tbl", unit.Keys, fnMask + kUpdName, KZId);
                }
                if (!unit.Timers.empty()) {
                    fn_ClearTimers(unit.Timers, KZId);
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
