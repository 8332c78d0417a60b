// The save of the timer dialog: day programs, events (blank events reset to "0000"-"0015"
// first), week rows, holiday programs and the summer time of the system record, the flagged
// rows only, in one transaction. The working set, the flags and g_System take what was
// written only after the commit.
#include <algorithm>

#include "data/db/DbGlobals.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "platform/IndexCast.h"
#include "settings/timer/TimerSetModel.h"

namespace {

// An event without a function that already reads "0000" to "0015" is left out, so it is not
// flagged and written again for nothing.
bool IsBlankEvent(const typTimerEvent& e) {
    return e.Function == 0 && (e.StrTime != "0000" || e.EndTime != "0015");
}

template <std::size_t N>
int32_t Flagged(const std::array<int16_t, N>& flags) {
    return gfn_GetChgCnt(flags, static_cast<int16_t>(N - 1));
}

}  // namespace

std::vector<int32_t> clsTimerSetModel::BlankEvents() const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < m_W.Cnt[1]; ++i) {
        if (IsBlankEvent(m_W.TimerEvent[gfn_Index(i)])) {
            out.push_back(i);
        }
    }
    return out;
}

// Changes only the save copies. BlankEvents reads the working set, so it still finds the same
// events after the commit, and Save depends on that to carry the reset times over.
void clsTimerSetModel::sb_SetBlankEvent() {
    for (const int32_t i : BlankEvents()) {
        m_SaveEvent[gfn_Index(i)].StrTime = "0000";
        m_SaveEvent[gfn_Index(i)].EndTime = "0015";
        m_SaveEventChg[gfn_Index(i)] = kTrue;
    }
}

typSavePlan clsTimerSetModel::PlanSave() {
    auto& w = m_W;
    // The copies must be taken before sb_SetBlankEvent, which edits them. The steps added below
    // hold references to the working set and to this model, so both must stay alive and unchanged
    // until the plan has run.
    m_SaveEvent = w.TimerEvent;
    m_SaveEventChg = w.EventChg;
    sb_SetBlankEvent();
    typSavePlan plan;
    plan.ReportKey = w.KZId;
    plan.ProgressOwner = 3;  // every row written advances the bar
    // Counted after the blank events were flagged, because those rows are written as well.
    plan.ProgressTotal = Flagged(w.DayChg) + Flagged(m_SaveEventChg) + Flagged(w.WeekChg) +
                         Flagged(w.HolidayChg) + 100;
    const int32_t k = w.KZId;
    plan.Add("gsb_WriteDayTimer", 0,
             [&w, k] { return gsb_WriteDayTimer(w.DayTimer, w.Cnt[0], w.DayChg, k, 451); });
    plan.Add("gsb_WriteTimerEvent", 0, [this, k] {
        return gsb_WriteTimerEvent(m_SaveEvent, m_W.Cnt[1], m_SaveEventChg, k, 441);
    });
    plan.Add("gsb_WriteWeekTimer", 0,
             [&w, k] { return gsb_WriteWeekTimer(w.WeekTimer, w.Cnt[2], w.WeekChg, k, 461); });
    plan.Add("gsb_WriteHolidayTimer", 0, [&w, k] {
        return gsb_WriteHolidayTimer(w.HolidayTimer, w.Cnt[3], w.HolidayChg, k, 471);
    });
    plan.Add("gsb_WriteSystem", 0,
             [&w, k] { return gsb_WriteSystem(w.SysRec, w.SummerChg, k, 11); });
    return plan;
}

int16_t clsTimerSetModel::Save() {
    const typSavePlan plan = PlanSave();
    // Leaves before the working set or g_System is touched, so a later save starts from the same
    // edits.
    if (gfn_RunSavePlan("sb_CtrlUpdDB", plan) != 0) {
        return -2;
    }
    // The list of blank events is built once, before the loop starts, so resetting events inside
    // it does not disturb the walk. Their time groups come from the old times and are worked out
    // again.
    for (const int32_t i : BlankEvents()) {
        m_W.TimerEvent[gfn_Index(i)] = m_SaveEvent[gfn_Index(i)];
        SetGroups(i);
        m_W.EventChg[gfn_Index(i)] = kTrue;
    }
    g_System = m_W.SysRec;
    return 0;
}

void clsTimerSetModel::ClearFlags() {
    auto& w = m_W;
    w.DayChg.fill(kFalse);
    w.EventChg.fill(kFalse);
    w.EventDtlChg.fill(kFalse);
    w.WeekChg.fill(kFalse);
    w.HolidayChg.fill(kFalse);
    w.SummerChg = kFalse;
    m_Dirty = false;
}

// The flags are cleared only after a successful save. After a failure they stay set, and the next
// attempt writes the same rows again.
int16_t clsTimerSetModel::Apply() {
    if (Save() != 0) {
        return -2;
    }
    ClearFlags();
    return 0;
}
