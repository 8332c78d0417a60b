// The working set of the timer dialog: the reads, the texts of the event list, the day
// programs' Use with its week and holiday cascade, the two grid clipboards, the event detail
// dialog's hand-back and the time entry.
#include "settings/timer/TimerSetModel.h"
#include "settings/timer/TimerClipAction.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/model/DefaultNames.h"
#include "data/model/Lookups.h"
#include "data/model/TableReaders.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"
#include "platform/Clock.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"
#include "ui/common/GridPopup.h"
#include "ui/common/PathsAndLists.h"

namespace {

// The name of the pattern with that id in the unit's list, found by the list's lookup; ""
// when the list lacks it (never the first pattern's name).
template <class Ptn, class Lookup>
std::string NameOf(const std::vector<Ptn>& list, int16_t n, int32_t KZId, int32_t id,
                   Lookup lookup) {
    const int16_t k = lookup(list, n, KZId, id, int16_t{-1});
    return k < 0 ? std::string() : list[gfn_Index(k)].Name;
}

}  // namespace

// Replaces the whole working set with what the database holds for KZId, then derives what the
// pages show from it. The two caption texts come from SetTexts and not from the reads, so they are
// carried across the reset. Change flags, clipboards and undo records start afresh.
void clsTimerSetModel::Load(int32_t KZId) {
    const std::string none = m_W.NoneText;
    const auto abi = m_W.AbiCaption;
    m_W = typTimerSetWork{};
    m_W.NoneText = none;
    m_W.AbiCaption = abi;
    m_W.KZId = KZId;
    // The dialog edits this copy of the system record. g_System takes it over in Save, after the
    // commit.
    m_W.SysRec = g_System;
    auto& c = m_W.Cnt;
    // The lists the dialog edits: each failure is shown with its box (the pattern lists only
    // name the choices of the events).
    auto& read = m_W.Read;
    read[0] = gfn_ReadChecked("gfn_ReadDayTimer", m_W.DayTimer, c[0], KZId, 450,
                              [&](auto& r) { return gfn_TimeDaySelectRs(KZId, 0, r); });
    read[1] = gfn_ReadChecked("gfn_ReadTimerEvent", m_W.TimerEvent, c[1], KZId, 440, [&](auto& r) {
        return gfn_TimeEventSelectRs(KZId, 0, 0, r, "", "timerevent_tbl");
    });
    read[2] = gfn_ReadChecked("gfn_ReadWeekTimer", m_W.WeekTimer, c[2], KZId, 460,
                              [&](auto& r) { return gfn_TimeWeekSelectRs(KZId, 0, r); });
    read[3] = gfn_ReadChecked("gfn_ReadHolidayTimer", m_W.HolidayTimer, c[3], KZId, 470,
                              [&](auto& r) { return gfn_TimeHolidaySelectRs(KZId, 0, r); });
    c[4] = gfn_ReadIntPtn(m_W.IntPtn, KZId, 300);
    c[5] = gfn_ReadEVPtn(m_W.EvPtn, KZId, 310);
    c[6] = gfn_ReadBasePtn(m_W.BasePtn, KZId, 320);
    c[7] = gfn_ReadCoutPtn(m_W.COutPtn, KZId, 330);
    c[8] = gfn_ReadVolPtn(m_W.VolPtn, KZId, 340);
    // The working set holds at most ten programs of 32 events.
    c[1] = static_cast<int16_t>(std::min<int32_t>(c[1], kTmrEventSlots - 1));
    // The order matters from here on. The id list must exist before the week and holiday programs
    // are looked up in it, and FirstYear must be set before ShowHoliday turns years into list
    // positions.
    sb_SetTimeGroup();
    sb_SetDayTimerID();
    SetWeekListIdx();
    SetHolidayListIdx();
    m_W.FirstYear = gfn_FirstListYear(gfn_Clock().Now().Year, m_W.HolidayTimer, c[3]);
    ShowHoliday(0);
    ShowSummer();
    m_Dirty = false;
}

void clsTimerSetModel::SetTexts(const std::string& noneText,
                                const std::array<std::string, 9>& abiCaption) {
    m_W.NoneText = noneText;
    // The nine captions fill entries 0 to 8, and the tenth is kept empty.
    std::copy(abiCaption.begin(), abiCaption.end(), m_W.AbiCaption.begin());
    m_W.AbiCaption[9].clear();
}

std::string clsTimerSetModel::AbiStr(int32_t idx) const {
    return gfn_Guard("fn_GetAbiStr", std::string(), [&] {
        const typTimerEvent& e = m_W.TimerEvent.at(gfn_Index(idx));
        const int16_t abi = gfn_TimerAbiIdx(e.Function, e.BasePtnID);
        return abi < 0 ? std::string() : m_W.AbiCaption[gfn_Index(abi)];
    });
}

// The event's function decides both the list and the id field that are used; functions 6 and 7
// share the volume patterns. A base pattern id of 0 or less gives an empty name without a lookup,
// as does a function that has no case here.
std::string clsTimerSetModel::PtnName(int32_t idx) const {
    return gfn_Guard("fn_GetPtnName", std::string(), [&] {
        const typTimerEvent& e = m_W.TimerEvent.at(gfn_Index(idx));
        const auto& c = m_W.Cnt;
        const int32_t k = m_W.KZId;
        switch (e.Function) {
            case 1:
                return NameOf(m_W.IntPtn, c[4], k, e.IntPtnID, gfn_GetIntPtnIdx);
            case 2:
                return NameOf(m_W.EvPtn, c[5], k, e.EVPtnID, gfn_GetEVPtnIdx);
            case 3:
                return e.BasePtnID > 0
                           ? NameOf(m_W.BasePtn, c[6], k, e.BasePtnID, gfn_GetBasePtnIdx)
                           : std::string();
            case 4:
                return NameOf(m_W.COutPtn, c[7], k, e.CoutPtnID, gfn_GetCoutPtnIdx);
            case 6:
            case 7:
                return NameOf(m_W.VolPtn, c[8], k, e.VolPtnID, gfn_GetVolPtnIdx);
            default:
                return std::string();
        }
    });
}

// Tells whether the event's function keeps an end time of its own. Where it does not, EndCell
// shows nothing and DeriveEndTime computes the end from the start.
bool clsTimerSetModel::HasEndTime(int32_t idx) const {
    return gfn_ChkTmrAbi(m_W.TimerEvent.at(gfn_Index(idx)).Function) == kTrue;
}

std::string clsTimerSetModel::StrCell(int32_t idx) const {
    return gfn_CnvStrToTime(m_W.TimerEvent.at(gfn_Index(idx)).StrTime, 0);
}

std::string clsTimerSetModel::EndCell(int32_t idx) const {
    return HasEndTime(idx) ? gfn_CnvStrToTime(m_W.TimerEvent.at(gfn_Index(idx)).EndTime, 0) : "";
}

std::string clsTimerSetModel::DayCell(int32_t idx) const {
    const typDayTimer& d = m_W.DayTimer.at(gfn_Index(idx));
    // An unused program keeps its stored name, but the cell stays empty.
    return d.Use == 1 ? d.Name : "";
}

// Moves the event list to another day program. Rows count from 1 and each program has 32 events,
// so row 3 sets EventBase to 64. Asking for the row already shown returns false and leaves the
// selected event row alone.
bool clsTimerSetModel::ShowDay(int32_t row) {
    if (row == m_W.DayRow) {
        return false;
    }
    m_W.DayRow = row;
    m_W.EventBase = (row - 1) * kTmrEventsPerDay;
    m_W.EventRow = 1;
    return true;
}

void clsTimerSetModel::MarkEvent(int32_t idx) {
    m_W.EventChg.at(gfn_Index(idx)) = kTrue;
    m_Dirty = true;
}

void clsTimerSetModel::MarkDay(int32_t dayIdx) {
    m_W.DayChg.at(gfn_Index(dayIdx)) = kTrue;
    m_Dirty = true;
}

void clsTimerSetModel::sb_SetTimeGroup() {
    for (int32_t i = 0; i < m_W.Cnt[1]; ++i) {
        SetGroups(i);
    }
}

// The groups are stored results of the two times, so this has to run again after a time changes,
// or the event keeps the groups of its old times.
void clsTimerSetModel::SetGroups(int32_t idx) {
    const typTimerEvent& e = m_W.TimerEvent.at(gfn_Index(idx));
    m_W.StrGroup.at(gfn_Index(idx)) = gfn_GetTimeGroup(e.StrTime, 0);
    m_W.EndGroup.at(gfn_Index(idx)) = gfn_GetTimeGroup(e.EndTime, 1);
}

// Recomputes whether a day program is in use, which it is as soon as one of its events has a
// function. Call it after the events have been changed, as it reads them from the working set.
// When the program is out of use, week rows and holiday programs that refer to it are set back to
// none and flagged, and the result lists them so that the caller can redraw them.
typUseCascade clsTimerSetModel::sb_SetUseState(int32_t dayIdx) {
    typUseCascade out;
    out.DayIdx = dayIdx;
    auto& w = m_W;
    if (dayIdx < 0 || dayIdx >= w.Cnt[0]) {
        return out;
    }
    typDayTimer& day = w.DayTimer[gfn_Index(dayIdx)];
    // Events lie in blocks of 32 per program: dayIdx 2 covers indexes 64 to 95, cut short by the
    // number of events loaded.
    const int32_t first = dayIdx * kTmrEventsPerDay;
    bool used = false;
    for (int32_t i = first; i < first + kTmrEventsPerDay && i < w.Cnt[1]; ++i) {
        if (w.TimerEvent[gfn_Index(i)].Function != 0) {
            used = true;
            break;
        }
    }
    day.Use = used ? 1 : 0;
    // Week rows and holiday programs refer to a day program by this number, counted from 1, so 0
    // is free to mean none.
    const int32_t number = dayIdx + 1;
    gfn_GetPtnNm(kPtnNameDay, day.Name, day.Use, w.KZId, number);
    out.WentOutOfUse = !used;
    if (!used && w.Cnt[2] > 0) {
        for (int32_t j = 0; j < w.Cnt[2]; ++j) {
            typWeekTimer& wk = w.WeekTimer[gfn_Index(j)];
            if (wk.DayProgramID == number) {
                wk.DayProgramID = 0;
                wk.Use = 0;
                w.WeekChg.at(gfn_Index(j)) = kTrue;
                out.WeekRows.push_back(j);
            }
            // Every week row has its name derived again here, whether or not it lost its program,
            // while the holiday loop below does so just for the programs it changed. Only rows
            // that lost their program are flagged.
            gfn_GetPtnNm(kPtnNameWeek, wk.Name, wk.Use, w.KZId, j + 1);
        }
    }
    if (!used && w.Cnt[3] > 0) {
        for (int32_t j = 0; j < w.Cnt[3]; ++j) {
            typHolidayTimer& h = w.HolidayTimer[gfn_Index(j)];
            if (h.DayProgramID == number) {
                h.DayProgramID = 0;
                h.Use = 0;
                w.HolidayChg.at(gfn_Index(j)) = kTrue;
                gfn_GetPtnNm(kPtnNameHoliday, h.Name, h.Use, w.KZId, j + 1);
                out.HolidayRows.push_back(j);
            }
        }
    }
    // The id list is rebuilt first because a program that drops out shifts those after it. If {0,
    // 1, 2, 3} becomes {0, 1, 3}, a week row with program 3 moves from position 3 to 2 without any
    // change to its record.
    sb_SetDayTimerID();
    SetWeekListIdx();
    SetHolidayListIdx();
    MarkDay(dayIdx);
    return out;
}

void clsTimerSetModel::sb_SetDayTimerID() {
    // The leading 0 stands for the "none" entry that DayChoices puts first. Both walk the used
    // programs in the same order, so a position in the shown list is also the position of its id.
    m_W.DayIdList = {0};
    for (int32_t i = 0; i < m_W.Cnt[0]; ++i) {
        if (m_W.DayTimer[gfn_Index(i)].Use == 1) {
            m_W.DayIdList.push_back(m_W.DayTimer[gfn_Index(i)].DayProgramID);
        }
    }
}

// Use and the id list are left alone, so the list positions of the week and holiday pages remain
// right; only the shown text differs.
void clsTimerSetModel::RenameDay(int32_t dayIdx, const std::string& name) {
    m_W.DayTimer.at(gfn_Index(dayIdx)).Name = name;
    MarkDay(dayIdx);
}

// These three fields tie an event to its slot. Without them, an event pasted elsewhere would be
// saved under the keys of the one it was copied from.
void clsTimerSetModel::KeepEventKeys(typTimerEvent& ev, const typTimerEvent& keys) const {
    ev.KZId = keys.KZId;
    ev.DayProgramID = keys.DayProgramID;
    ev.Id = keys.Id;
}

void clsTimerSetModel::SetPopupState(int16_t g, int16_t clip, int16_t undo, int32_t undoRow) {
    m_W.GridClipFlag.at(gfn_Index(g)) = clip;
    m_W.GridUndoFlag.at(gfn_Index(g)) = undo;
    m_W.GridUndoRow.at(gfn_Index(g)) = undoRow;
}

// Runs one popup action on a day program together with its events. The events go first, since the
// Use rule applied afterwards reads their functions. The caller gets the affected week and holiday
// rows through cascade, which may be null.
bool clsTimerSetModel::sb_CtrlGridMenuD(int16_t action, int32_t dayIdx, typUseCascade* cascade) {
    auto& w = m_W;
    if (dayIdx < 0 || dayIdx >= w.Cnt[0]) {
        return false;
    }
    typDayTimer& rec = w.DayTimer[gfn_Index(dayIdx)];
    const int32_t first = dayIdx * kTmrEventsPerDay;
    // The number of loaded events in this program's block. With 40 events loaded, program index 1
    // starts at 32 and has 8, while index 2 gives 40 - 64 = -24, which is raised to 0.
    const int32_t n = std::clamp<int32_t>(w.Cnt[1] - first, 0, kTmrEventsPerDay);
    typDayTimer fresh;
    gsb_InitDayTimer(fresh);
    typTimerEvent blank;
    gsb_InitTimerEvent(blank);
    const auto keepEvent = [this](typTimerEvent& e, const typTimerEvent& keys) {
        KeepEventKeys(e, keys);
    };
    // The results for single events are ignored: the action is the same for all of them and for
    // the program record, whose result below tells whether anything changed. A copy still fills
    // the event clips here.
    for (int32_t i = 0; i < n; ++i) {
        gfn_ClipAction(action, w.TimerEvent[gfn_Index(first + i)], w.DayClipEvent[gfn_Index(i)],
                       w.DayUndoEvent[gfn_Index(i)], blank, keepEvent);
    }
    const bool changed = gfn_ClipAction(action, rec, w.DayClipRec, w.DayUndoRec, fresh,
                                        [](typDayTimer& r, const typDayTimer& keys) {
                                            r.KZId = keys.KZId;
                                            r.DayProgramID = keys.DayProgramID;
                                        });
    if (!changed) {
        return false;
    }
    gfn_GetPtnNm(kPtnNameDay, rec.Name, rec.Use, w.KZId, dayIdx + 1);
    // Use is worked out from the events now in place, so the value that a paste or undo brought in
    // with the program record does not decide it.
    const typUseCascade c = sb_SetUseState(dayIdx);
    if (cascade != nullptr) {
        *cascade = c;
    }
    // The action replaced each of these events, so each gets new time groups and is flagged for
    // the save.
    for (int32_t i = 0; i < n; ++i) {
        SetGroups(first + i);
        MarkEvent(first + i);
    }
    return true;
}

// The same popup actions on a single event, with a clip and undo record apart from those of the
// day programs, so copying an event does not overwrite a copied program.
bool clsTimerSetModel::sb_CtrlGridMenuE(int16_t action, int32_t idx, typUseCascade* cascade) {
    auto& w = m_W;
    if (idx < 0 || idx >= w.Cnt[1]) {
        return false;
    }
    typTimerEvent blank;
    gsb_InitTimerEvent(blank);
    if (!gfn_ClipAction(
            action, w.TimerEvent[gfn_Index(idx)], w.EventClipRec, w.EventUndoRec, blank,
            [this](typTimerEvent& e, const typTimerEvent& keys) { KeepEventKeys(e, keys); })) {
        return false;
    }
    // The Use rule belongs to the event's own program, shown or not.
    const typUseCascade c = sb_SetUseState(idx / kTmrEventsPerDay);
    if (cascade != nullptr) {
        *cascade = c;
    }
    SetGroups(idx);
    MarkEvent(idx);
    return true;
}

// Fills in the end time of an event whose function has none of its own. It returns true only if
// the stored text changed, and it does not flag the event; that is left to the caller.
bool clsTimerSetModel::DeriveEndTime(int32_t idx) {
    typTimerEvent& e = m_W.TimerEvent.at(gfn_Index(idx));
    if (gfn_ChkTmrAbi(e.Function) == kTrue) {
        return false;
    }
    const std::string end = gfn_EdtTimeData(e.StrTime);
    const bool changed = end != e.EndTime;
    e.EndTime = end;
    return changed;
}

typUseCascade clsTimerSetModel::TakeEvent(int32_t idx, const typTimerEvent& rec) {
    typTimerEvent& e = m_W.TimerEvent.at(gfn_Index(idx));
    // The keys stay the slot's own.
    typTimerEvent taken = rec;
    // The slot's keys are copied from e while it still holds the old record, so this must come
    // before the assignment.
    KeepEventKeys(taken, e);
    e = taken;
    // The end is settled before the groups, which are computed from it. The Use rule follows once
    // the new function is in the slot.
    DeriveEndTime(idx);
    SetGroups(idx);
    const typUseCascade c = sb_SetUseState(idx / kTmrEventsPerDay);
    MarkEvent(idx);
    m_W.EventDtlChg.at(gfn_Index(idx)) = kTrue;
    return c;
}

// Starts the time entry on an event row and returns the column it really opens on: an event
// without an end time of its own opens on column 1, whatever col asks for. The times are
// remembered so that CommitEntry can tell whether they were changed.
int32_t clsTimerSetModel::OpenEntry(int32_t row, int32_t topRow, int32_t col) {
    auto& w = m_W;
    w.EditEventRow = row;
    w.EditDayRow = w.DayRow;
    w.EditTopRow = topRow;
    const int32_t idx = EventIdx(row);
    w.EditCol = HasEndTime(idx) ? col : 1;
    const typTimerEvent& e = w.TimerEvent.at(gfn_Index(idx));
    w.EntryShownStr = e.StrTime;
    w.EntryShownEnd = e.EndTime;
    w.EntryOpen = true;
    return w.EditCol;
}

const typTimerEvent& clsTimerSetModel::EntryEvent() const {
    // Rows count from 1, so EventBase 64 with row 5 gives index 68. The base is that of the
    // program shown now, so the shown day must not change while an entry is open.
    return m_W.TimerEvent.at(gfn_Index(m_W.EventBase + m_W.EditEventRow - 1));
}

// Writes straight into the working set and flags the event at once, before any check. A which of 0
// means the start; other values mean the end.
void clsTimerSetModel::SetEntryTime(int16_t which, const std::string& t) {
    const int32_t idx = m_W.EventBase + m_W.EditEventRow - 1;
    typTimerEvent& e = m_W.TimerEvent.at(gfn_Index(idx));
    (which == 0 ? e.StrTime : e.EndTime) = t;
    MarkEvent(idx);
}

void clsTimerSetModel::DeriveEntryEnd() {
    DeriveEndTime(m_W.EventBase + m_W.EditEventRow - 1);
}

// Returns 0 when the entry may close and a code for the refusal otherwise. The times are
// four-digit texts, so comparing them as text follows the clock: "0900" to "0830" gives 1. Equal
// times give 2 for an event with its own end time and 5 for one whose end is derived.
int16_t clsTimerSetModel::CheckEntry() const {
    if (!m_W.EntryOpen) {
        return 0;
    }
    // A check that cannot read its event refuses rather than lets the entry pass.
    return gfn_Guard("fn_ChkInputTime", int16_t{1}, [&]() -> int16_t {
        const typTimerEvent& e = EntryEvent();
        if (e.StrTime > e.EndTime) {
            return 1;
        }
        if (e.StrTime == e.EndTime) {
            return gfn_ChkTmrAbi(e.Function) == kTrue ? int16_t{2} : int16_t{5};
        }
        return 0;
    });
}

bool clsTimerSetModel::CommitEntry() {
    if (!m_W.EntryOpen) {
        return false;
    }
    const int32_t idx = m_W.EventBase + m_W.EditEventRow - 1;
    SetGroups(idx);
    const typTimerEvent& e = m_W.TimerEvent.at(gfn_Index(idx));
    bool differs = e.StrTime != m_W.EntryShownStr;
    // A derived end is not compared, so it does not count as an edit on its own.
    if (HasEndTime(idx)) {
        differs = differs || e.EndTime != m_W.EntryShownEnd;
    }
    if (differs) {
        MarkEvent(idx);
    }
    // The current times become the new reference, so a second commit without further typing
    // returns false. The entry itself stays open.
    m_W.EntryShownStr = e.StrTime;
    m_W.EntryShownEnd = e.EndTime;
    return differs;
}

// Changes only the dialog's copy of the system record. SummerChg is the flag handed to
// gsb_WriteSystem when the dialog is saved.
void clsTimerSetModel::SetSummer(const std::string& str, const std::string& end, int32_t enabled) {
    m_W.SysRec.SmrTmStr = str;
    m_W.SysRec.SmrTmEnd = end;
    m_W.SysRec.SmrTmEnabled = enabled;
    m_W.SummerChg = kTrue;
    m_Dirty = true;
}
