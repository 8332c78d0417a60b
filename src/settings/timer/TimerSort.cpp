// The sort of one day program's events through the scratch table TempTimerEvent, a temporary
// table of the project connection with the columns of timerevent_tbl. The program's 32 events
// are copied in (inserted at their first sort, refreshed afterwards) and read back ordered by
// start, end and former slot; events with a function come first. Each slot keeps its own Id,
// so row r always holds Id r. Refresh and read run in one savepoint: when they do not give
// back the program's 32 events, nothing of the working set changes.
#include <algorithm>

#include "data/db/DbGlobals.h"
#include "data/project/CreateFld.h"
#include "data/tables/TimerTables.h"
#include "platform/IndexCast.h"
#include "settings/timer/TimerSetModel.h"

namespace {

constexpr int16_t kDaoLong = 4;
constexpr int16_t kDaoText = 10;

}  // namespace

bool clsTimerSetModel::fn_BldTempTbl() {
    DropTempTable();
    g_ProjectDb.CreateTable(kTempTimerEventTable, true);
    int16_t n = 0;
    for (const char* name : {"KZId", "DayProgramID", "Id", "Function", "VolWidth", "IntPtnID",
                             "EVPtnID", "BasePtnID", "CoutPtnID", "VolPtnID"}) {
        gsb_SetCreateFld(name, kDaoLong, 0, n);
    }
    gsb_SetCreateFld("StrTime", kDaoText, 60, n);
    gsb_SetCreateFld("EndTime", kDaoText, 60, n);
    g_ProjectDb.CreateField(kTempTimerEventTable, g_CreateFldName, g_CreateFldType, g_CreateFldSize,
                            n);
    // Inserting program 1 is also the test that the table is usable.
    return fn_AddTempTbl(1);
}

bool clsTimerSetModel::fn_AddTempTbl(int32_t d) {
    return CopyToTempTbl(d, gfn_TimeEventAddRs);
}

bool clsTimerSetModel::fn_UpdTempTbl(int32_t d) {
    return CopyToTempTbl(d, gfn_TimeEventUpDateRs);
}

bool clsTimerSetModel::CopyToTempTbl(int32_t d,
                                     int16_t (*write)(const typTimerEvent&, const std::string&)) {
    for (int32_t i = 0; i < m_W.Cnt[1]; ++i) {
        const typTimerEvent& e = m_W.TimerEvent[gfn_Index(i)];
        if (e.DayProgramID == d && e.KZId == m_W.KZId && write(e, kTempTimerEventTable) != 0) {
            return false;
        }
    }
    return true;
}

void clsTimerSetModel::DropTempTable() {
    g_ProjectDb.DropTable(kTempTimerEventTable);
}

bool clsTimerSetModel::ReadTempRows(int32_t d, std::vector<typTimerEvent>& rows) {
    std::vector<typTimerEvent> present;
    const bool refresh =
        gfn_TimeEventSelectRs(m_W.KZId, d, 0, present, "", kTempTimerEventTable) > 0;
    if (!(refresh ? fn_UpdTempTbl(d) : fn_AddTempTbl(d))) {
        return false;
    }
    const int16_t n = gfn_TimeEventSelectRs(
        m_W.KZId, d, 0, rows, "KZId,DayProgramID,StrTime,EndTime,Id", kTempTimerEventTable);
    return n == kTmrEventsPerDay;
}

int32_t clsTimerSetModel::fn_SortTimerEvent(int32_t selRow) {
    auto& w = m_W;
    const int32_t d = w.DayRow;
    const int32_t first = (d - 1) * kTmrEventsPerDay;
    if (first + kTmrEventsPerDay > w.Cnt[1]) {
        return 0;
    }
    std::vector<typTimerEvent> rows;
    if (g_ProjectDb.BeginTrans() != kTrue) {
        return 0;
    }
    const bool read = ReadTempRows(d, rows);
    if ((read ? g_ProjectDb.CommitTrans() : g_ProjectDb.Rollback()) != kTrue || !read) {
        return 0;
    }
    std::stable_partition(rows.begin(), rows.end(),
                          [](const typTimerEvent& e) { return e.Function != 0; });
    int32_t newRow = 1;
    for (int32_t i = 0; i < kTmrEventsPerDay; ++i) {
        typTimerEvent& slot = w.TimerEvent[gfn_Index(first + i)];
        const typTimerEvent& from = rows[gfn_Index(i)];
        if (from.Id == selRow) {
            newRow = i + 1;
        }
        const int32_t id = slot.Id;
        slot = from;
        slot.Id = id;
        SetGroups(first + i);
        MarkEvent(first + i);
    }
    MarkDay(d - 1);
    w.EventRow = newRow;
    return newRow;
}
