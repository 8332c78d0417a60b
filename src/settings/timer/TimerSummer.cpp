// The summer-time setting of the timer dialog: the month, day and hour lists of both sides
// shown from the system record's texts, their edits and the switch.
#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "platform/IndexCast.h"
#include "settings/timer/TimerSetModel.h"

namespace {

// The entry of m_ListIdx for part (0 year, 1 month, 2 day, 3 hour) of a side.
std::size_t SummerEntry(int32_t side, int32_t part) {
    // Side 0 fills entries 14 to 17 and side 1 entries 18 to 21, so the day of the end side is 14
    // + 4 + 2 = 20.
    return gfn_Index(14 + 4 * side + part);
}

}  // namespace

void clsTimerSetModel::ShowSummer() {
    gsb_Guard("sb_DspCtrlS", [&] {
        auto& w = m_W;
        for (int32_t side = 0; side < 2; ++side) {
            const std::string& t = side == 0 ? w.SysRec.SmrTmStr : w.SysRec.SmrTmEnd;
            const typDateParts p = gfn_SplitDate(t);
            const bool month = p.Month >= 1 && p.Month <= 12;
            typDayList& days = w.SummerDays[gfn_Index(side)];
            // Count has to be set before Sel, which is checked against it: day 31 stored with
            // April finds 30 entries and selects nothing. Without a valid month the list gets 29
            // entries.
            days.Count = month ? gfn_DaysInMonth(kSummerYear, p.Month) : 29;
            days.Sel = p.Day >= 1 && p.Day <= days.Count ? p.Day - 1 : -1;
            w.ListIdx[SummerEntry(side, 0)] = 0;
            w.ListIdx[SummerEntry(side, 1)] = static_cast<int16_t>(month ? p.Month - 1 : -1);
            w.ListIdx[SummerEntry(side, 2)] = static_cast<int16_t>(days.Sel);
            w.ListIdx[SummerEntry(side, 3)] = static_cast<int16_t>(gfn_SummerHour(t));
        }
    });
}

bool clsTimerSetModel::EditSummer(int32_t side, int32_t part, int32_t idx) {
    return gfn_Guard("fn_CtrlCmbClickST", false, [&] {
        auto& w = m_W;
        if (side < 0 || side > 1 || part < 1 || part > 3 || idx < 0 ||
            idx == w.ListIdx[SummerEntry(side, part)]) {
            return false;
        }
        typDayList& days = w.SummerDays[gfn_Index(side)];
        // The day limit is the length of the list as last fitted, so in a 30-day month position 30
        // is refused and nothing is flagged.
        const int32_t limit = part == 1 ? 12 : part == 2 ? days.Count : 24;
        if (idx >= limit) {
            return false;
        }
        std::string& t = side == 0 ? w.SysRec.SmrTmStr : w.SysRec.SmrTmEnd;
        // Stored before the fit below, which reads the month back from ListIdx.
        w.ListIdx[SummerEntry(side, part)] = static_cast<int16_t>(idx);
        if (part == 3) {
            t = gfn_SummerHourEdit(t, idx);
        } else {
            if (part == 1) {
                // With keep set, going from 31 March to April moves Sel from 30 to 29, and the
                // 30th is written.
                sb_CtrlRelationControlST(side, true);
            } else {
                days.Sel = idx;
            }
            // A date needs both parts, so a month or day that selects nothing (-1) becomes
            // position 0, in the lists as well as in the text.
            days.Sel = std::max(days.Sel, 0);
            w.ListIdx[SummerEntry(side, 1)] =
                static_cast<int16_t>(std::max<int32_t>(w.ListIdx[SummerEntry(side, 1)], 0));
            w.ListIdx[SummerEntry(side, 2)] = static_cast<int16_t>(days.Sel);
            t = gfn_SummerDateEdit(t, w.ListIdx[SummerEntry(side, 1)] + 1, days.Sel + 1);
        }
        w.SummerChg = kTrue;
        m_Dirty = true;
        return true;
    });
}

void clsTimerSetModel::sb_CtrlRelationControlST(int32_t side, bool keep) {
    typDayList& days = m_W.SummerDays[gfn_Index(side)];
    days = gfn_FitDayList(days, kSummerYear, m_W.ListIdx[SummerEntry(side, 1)] + 1, keep);
}

void clsTimerSetModel::SetSummerEnabled(bool on) {
    // Flags the record even when the switch already had this value.
    m_W.SysRec.SmrTmEnabled = on ? 1 : 0;
    m_W.SummerChg = kTrue;
    m_Dirty = true;
}
