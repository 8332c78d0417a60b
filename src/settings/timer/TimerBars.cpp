// The time-bar drag of the timer dialog. A bar is one day in 96 quarter hours; a drag moves
// the start or the end edge of an event (pointer 9) or, for a function without end time, the
// whole event (pointer 15) in quarter-hour steps. A dragged time keeps the minutes within its
// quarter that it had at the press:
//
//     08:07-09:00 (groups 32-35)   start to 33 -> 0822   end to 37 -> 0930, to 95 -> 2400
//
// The end never comes before the start inside one quarter: it stays at least a minute after
// it. A drag that leaves the bar (x outside 0 to 95) ends like a release, so its times are
// flagged for the save.
#include <cmath>

#include "data/db/DbGlobals.h"
#include "data/model/TextUtil.h"
#include "platform/IndexCast.h"
#include "settings/timer/TimerEntry.h"
#include "settings/timer/TimerSetModel.h"

namespace {

// X rounded to the nearest whole number, a half to the even neighbour.
int32_t RoundX(double x) {
    return static_cast<int32_t>(std::nearbyint(x));
}

int32_t TimeNumber(const std::string& hhmm) {
    try {
        return std::stoi(hhmm);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string Hhmm(int32_t hour, int32_t minute) {
    return gfn_TwoDigits(std::to_string(hour)) + gfn_TwoDigits(std::to_string(minute));
}

}  // namespace

int16_t clsTimerSetModel::BarPointer(int32_t idx, double x, int16_t current) const {
    if (m_W.EntryOpen || idx < 0 || idx >= m_W.Cnt[1]) {
        return current;
    }
    const int32_t g = RoundX(x);
    if (g == m_W.StrGroup.at(gfn_Index(idx)) || g == m_W.EndGroup.at(gfn_Index(idx))) {
        return HasEndTime(idx) ? kTmrPtrEdge : kTmrPtrWhole;
    }
    return m_W.Dragging != 0 ? current : kTmrPtrArrow;
}

bool clsTimerSetModel::BarPress(int32_t idx, double x, int16_t pointer) {
    auto& w = m_W;
    if (w.EntryOpen || (pointer != kTmrPtrEdge && pointer != kTmrPtrWhole) || idx < 0 ||
        idx >= w.Cnt[1]) {
        return false;
    }
    const typTimerEvent& e = w.TimerEvent[gfn_Index(idx)];
    w.Dragging = kTrue;
    w.DragEvent = idx;
    w.DragPointer = pointer;
    w.DragStrGroup = w.StrGroup[gfn_Index(idx)];
    w.DragEndGroup = w.EndGroup[gfn_Index(idx)];
    w.DragStrTime = TimeNumber(e.StrTime);
    w.DragEndTime = TimeNumber(e.EndTime);
    w.DragX = RoundX(x);
    return true;
}

void clsTimerSetModel::sb_UpdStrTimeData() {
    auto& w = m_W;
    const int32_t e = w.DragEvent;
    const int32_t g = w.StrGroup[gfn_Index(e)];
    const int32_t minute = w.DragStrTime % 100 + (g % 4 - w.DragStrGroup % 4) * 15;
    w.TimerEvent[gfn_Index(e)].StrTime = Hhmm(g / 4, minute);
}

void clsTimerSetModel::sb_UpdEndTimeData() {
    auto& w = m_W;
    const int32_t e = w.DragEvent;
    const int32_t g = w.EndGroup[gfn_Index(e)];
    int32_t hour = g / 4;
    int32_t m = w.DragEndTime % 100;
    if (m == 0) {
        m = 60;
    }
    int32_t minute = m + (g % 4 - w.DragEndGroup % 4) * 15;
    if (minute == 60) {
        minute = 0;
        ++hour;
    }
    w.TimerEvent[gfn_Index(e)].EndTime = Hhmm(hour, minute);
}

void clsTimerSetModel::KeepDragOrder() {
    typTimerEvent& ev = m_W.TimerEvent[gfn_Index(m_W.DragEvent)];
    if (ev.EndTime <= ev.StrTime) {
        ev.EndTime = gfn_EdtTimeData(ev.StrTime);
    }
}

int16_t clsTimerSetModel::BarMove(double x, double y, double height) {
    auto& w = m_W;
    if (w.Dragging == 0 || w.EntryOpen) {
        return kTmrDragNone;
    }
    const int32_t gx = RoundX(x);
    if (gx < 0 || gx > 95) {
        FinishDrag();
        return kTmrDragEnded;
    }
    const int32_t gy = RoundX(y);
    if (gy < 0 || gy > RoundX(height)) {
        return kTmrDragNone;
    }
    const int32_t e = w.DragEvent;
    auto& str = w.StrGroup[gfn_Index(e)];
    auto& end = w.EndGroup[gfn_Index(e)];
    if (gx != w.DragX) {
        if (w.DragPointer == kTmrPtrWhole) {
            str = gx;
            sb_UpdStrTimeData();
            end = gx;
            sb_UpdEndTimeData();
        } else if ((gx < w.DragX && gx < str) || (gx > w.DragX && gx <= end)) {
            str = gx;
            sb_UpdStrTimeData();
        } else {
            end = gx;
            sb_UpdEndTimeData();
        }
        KeepDragOrder();
    }
    w.DragX = gx;
    return kTmrDragMoved;
}

bool clsTimerSetModel::DragChanged() const {
    const typTimerEvent& e = m_W.TimerEvent[gfn_Index(m_W.DragEvent)];
    return TimeNumber(e.StrTime) != m_W.DragStrTime || TimeNumber(e.EndTime) != m_W.DragEndTime;
}

bool clsTimerSetModel::FinishDrag() {
    m_W.Dragging = 0;
    if (!DragChanged()) {
        return false;
    }
    MarkEvent(m_W.DragEvent);
    return true;
}

bool clsTimerSetModel::BarRelease() {
    if (m_W.EntryOpen || m_W.Dragging == 0) {
        return false;
    }
    sb_UpdStrTimeData();
    sb_UpdEndTimeData();
    KeepDragOrder();
    return FinishDrag();
}
