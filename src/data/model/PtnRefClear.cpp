#include "data/model/PtnRefClear.h"

#include <algorithm>
#include <set>

#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/UpdData.h"

namespace {

constexpr int32_t kPtnDayPrograms = 10;

PtnRefClearFn g_PtnRefClear = nullptr;

// " and KZId=k" for a unit, nothing for 0 (every unit).
std::string fn_UnitTerm(int32_t KZId) {
    return KZId != 0 ? " and KZId=" + std::to_string(KZId) : std::string();
}

// "column IN (a,b,...)".
std::string fn_InTerm(const std::string& column, const std::vector<int32_t>& values) {
    std::string list;
    for (const int32_t v : values) {
        list += (list.empty() ? "" : ",") + std::to_string(v);
    }
    return column + " IN (" + list + ")";
}

// One UPDATE setting the columns of mask in the rows of the unit whose key is one of keys.
void fn_UpdateIn(const char* table, const std::string& key, const std::vector<int32_t>& keys,
                 int32_t mask, int16_t keyReset, int32_t KZId) {
    const std::string set = gfn_UpdDataSetList(key, mask, keyReset, 0, 0);
    gsb_Step(g_ProjectDb.UpdateDB(table, set, fn_InTerm(key, keys) + fn_UnitTerm(KZId)));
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

int16_t fn_ClearInOnePass(const std::vector<typPtnRefs>& sets, int16_t fnMask) {
    return gfn_CompoundEdit("gsb_UpdReldatPtn", kDbFailure, [&]() -> int16_t {
        std::set<int32_t> dayUnits;
        for (const typPtnRefs& s : sets) {
            if (s.Ids.empty()) {
                continue;
            }
            fn_UpdateIn("cin_tbl", s.Column, s.Ids, fnMask + kUpdName + kUpdVolWidth, -1, s.KZId);
            if (s.RmKeys == 0) {
                fn_UpdateIn("rmsw_tbl", s.Column, s.Ids, fnMask + kUpdName, -1, s.KZId);
            }
            if (s.Timer == 0) {
                fn_UpdateIn("timerevent_tbl", s.Column, s.Ids,
                            kUpdFunction + kUpdVolWidth + kUpdTimes, -1, s.KZId);
                dayUnits.insert(s.KZId);
            }
        }
        for (const int32_t KZId : dayUnits) {
            fn_ClearDayPrograms(KZId);
        }
        return 0;
    });
}

}  // namespace

int16_t gsb_UpdReldatPtns(const std::vector<typPtnRefs>& sets, int16_t fnMask) {
    if (std::all_of(sets.begin(), sets.end(), [](const typPtnRefs& s) { return s.Ids.empty(); })) {
        return 0;
    }
    return g_PtnRefClear != nullptr ? g_PtnRefClear(sets, fnMask)
                                    : fn_ClearInOnePass(sets, fnMask);
}

int16_t gsb_UpdReldatPtn(int32_t id, const std::string& column, int16_t rmKeys, int16_t fnMask,
                         int16_t timer, int32_t KZId) {
    return gsb_UpdReldatPtns({typPtnRefs{column, rmKeys, timer, KZId, {id}}}, fnMask);
}

void gsb_SetPtnRefClear(PtnRefClearFn clear) {
    g_PtnRefClear = clear;
}
