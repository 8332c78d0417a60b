// The day-program choice lists of the week and holiday pages: the texts they offer and the
// week choices, kept by DayProgramID through DayIdList.
#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/DefaultNames.h"
#include "platform/IndexCast.h"
#include "settings/timer/TimerSetModel.h"
#include "ui/common/PathsAndLists.h"

namespace {

// A week row or holiday program takes the day program at list position p: its Use follows
// the id and its name is derived (an own name stays while a program is chosen).
template <class Rec>
void TakeDayProgram(Rec& rec, const std::vector<int32_t>& ids, int32_t p, int16_t kind,
                    int32_t KZId, int32_t number) {
    rec.DayProgramID = ids[gfn_Index(p)];
    rec.Use = rec.DayProgramID > 0 ? 1 : 0;
    gfn_GetPtnNm(kind, rec.Name, rec.Use, KZId, number);
}

}  // namespace

std::vector<std::string> clsTimerSetModel::DayChoices() const {
    std::vector<std::string> out{m_W.NoneText};
    for (int32_t i = 0; i < m_W.Cnt[0] && gfn_Index(i) < m_W.DayTimer.size(); ++i) {
        if (m_W.DayTimer[gfn_Index(i)].Use == 1) {
            out.push_back(m_W.DayTimer[gfn_Index(i)].Name);
        }
    }
    return out;
}

void clsTimerSetModel::SetWeekListIdx() {
    auto& w = m_W;
    for (int32_t j = 0; j < w.Cnt[2] && j < 7; ++j) {
        w.ListIdx[gfn_Index(j)] =
            gfn_GetListIndex(w.DayIdList, w.WeekTimer[gfn_Index(j)].DayProgramID);
    }
}

bool clsTimerSetModel::ChooseWeek(int32_t i, int32_t p) {
    return gfn_Guard("cmbWeek_Click", false, [&] {
        auto& w = m_W;
        if (i < 0 || i >= std::min<int32_t>(w.Cnt[2], 7) || p < 0 ||
            gfn_Index(p) >= w.DayIdList.size() || p == w.ListIdx[gfn_Index(i)]) {
            return false;
        }
        w.ListIdx[gfn_Index(i)] = static_cast<int16_t>(p);
        TakeDayProgram(w.WeekTimer[gfn_Index(i)], w.DayIdList, p, kPtnNameWeek, w.KZId, i + 1);
        w.WeekChg[gfn_Index(i)] = kTrue;
        m_Dirty = true;
        return true;
    });
}

void clsTimerSetModel::SetHolidayListIdx() {
    auto& w = m_W;
    if (w.HolidayRow >= 1 && w.HolidayRow <= w.Cnt[3]) {
        w.ListIdx[7] =
            gfn_GetListIndex(w.DayIdList, w.HolidayTimer[gfn_Index(w.HolidayRow - 1)].DayProgramID);
    }
}

bool clsTimerSetModel::ChooseHoliday(int32_t p) {
    return gfn_Guard("cmbHoliday_Click", false, [&] {
        auto& w = m_W;
        const int32_t k = w.HolidayRow - 1;
        if (k < 0 || k >= w.Cnt[3] || p < 0 || gfn_Index(p) >= w.DayIdList.size() ||
            p == w.ListIdx[7]) {
            return false;
        }
        w.ListIdx[7] = static_cast<int16_t>(p);
        TakeDayProgram(w.HolidayTimer[gfn_Index(k)], w.DayIdList, p, kPtnNameHoliday, w.KZId,
                       k + 1);
        w.HolidayChg[gfn_Index(k)] = kTrue;
        m_Dirty = true;
        return true;
    });
}
