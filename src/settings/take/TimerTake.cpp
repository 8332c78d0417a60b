// The writer of the timer window (TakeWriters.h): a KZ unit's timer events, its week and
// holiday programs and, in unit 1's window, the summer time of the system record, through the
// timer window's model, one model per KZ unit as the window opens one per unit.
//
// Within a unit the events come first: a week or holiday program chooses a day program from
// the list of those in use, and an event given a function is what brings its day program into
// use. A choice the lists do not offer (a day program or pattern not in use after the events
// are taken) is left as the project has it; the take finds it in the file read back.
#include <algorithm>
#include <map>
#include <set>
#include <type_traits>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "platform/IndexCast.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRules.h"
#include "settings/take/TakeWriters.h"
#include "settings/timer/EventSetModel.h"
#include "settings/timer/TimerCalendar.h"
#include "settings/timer/TimerSetModel.h"

namespace {

using typKey = std::vector<int64_t>;

constexpr const char* kEvents = "timerevent_tbl";
constexpr const char* kWeeks = "weekprogram_tbl";
constexpr const char* kHolidays = "holidayprogram_tbl";

// The timer window's messages (form 16): 0 a holiday program ends before it starts; the time
// entry's refusals have their own numbers (clsTimerSetModel::CheckEntry).
constexpr int16_t kMsgTimer = 16;
constexpr int16_t kMsgHolidayOrder = 0;

// What one unit's window takes: the rows of each list, each once, and whether the summer time.
struct typUnitTake {
    std::set<typKey> Events;
    std::set<typKey> Weeks;
    std::set<typKey> Holidays;
    bool Summer = false;
};

std::map<int32_t, typUnitTake> fn_ByUnit(const typTakeDiffs& diffs) {
    std::map<int32_t, typUnitTake> units;
    for (const typSettingDiff* diff : diffs) {
        if (gfn_TakeWriterOf(*diff) == enmTakeWriter::Summer) {
            // The summer-time page is in unit 1's window.
            units[1].Summer = true;
            continue;
        }
        typUnitTake& unit = units[static_cast<int32_t>(diff->Key.at(0))];
        if (diff->Table == kEvents) {
            unit.Events.insert(diff->Key);
        } else if (diff->Table == kWeeks) {
            unit.Weeks.insert(diff->Key);
        } else if (diff->Table == kHolidays) {
            unit.Holidays.insert(diff->Key);
        }
    }
    return units;
}

// The position in the working set's list of the record whose field matches the key's last
// value (and, for an event, its day program); -1 when the window does not list it.
template <class Rec>
int32_t fn_RowOf(const std::vector<Rec>& rows, int32_t count, const typKey& key) {
    for (int32_t i = 0; i < count && gfn_Index(i) < rows.size(); ++i) {
        const Rec& rec = rows[gfn_Index(i)];
        bool same = rec.Id == key.back();
        if constexpr (std::is_same_v<Rec, typTimerEvent>) {
            same = same && rec.DayProgramID == key.at(1);
        }
        if (same) {
            return i;
        }
    }
    return -1;
}

// The position of a day program in the week and holiday lists (the none entry first); -1 when
// the program is not in use.
int32_t fn_DayChoice(const clsTimerSetModel& model, int32_t dayProgramID) {
    const std::vector<int32_t>& ids = model.Work().DayIdList;
    for (size_t p = 0; p < ids.size(); ++p) {
        if (ids[p] == dayProgramID) {
            return static_cast<int32_t>(p);
        }
    }
    return -1;
}

typTimerEvent fn_TargetEvent(const clsTakeSource& other, const typKey& key,
                             const typTimerEvent& now) {
    typTimerEvent e = now;
    const auto number = [&](const char* column) { return other.Long(kEvents, key, column); };
    e.Function = number("Function");
    e.VolWidth = number("VolWidth");
    e.IntPtnID = number("IntPtnID");
    e.EVPtnID = number("EVPtnID");
    e.BasePtnID = number("BasePtnID");
    e.CoutPtnID = number("CoutPtnID");
    e.VolPtnID = number("VolPtnID");
    e.StrTime = other.Text(kEvents, key, "StrTime");
    e.EndTime = other.Text(kEvents, key, "EndTime");
    return e;
}

bool fn_SameChoice(const typTimerEvent& a, const typTimerEvent& b) {
    return a.Function == b.Function && a.VolWidth == b.VolWidth && a.IntPtnID == b.IntPtnID &&
           a.EVPtnID == b.EVPtnID && a.BasePtnID == b.BasePtnID && a.CoutPtnID == b.CoutPtnID &&
           a.VolPtnID == b.VolPtnID;
}

// The event detail dialog opened on the event: its function, pattern and volume step picked,
// then handed back as its OK hands it back (the end time follows the function there).
void sb_TakeChoice(clsTimerSetModel& model, int32_t idx, const typTimerEvent& target) {
    typEventHandOver handOver;
    handOver.EventRec = model.Work().TimerEvent[gfn_Index(idx)];
    clsEventSetModel dialog;
    dialog.Load(handOver, model.KZId());
    if (dialog.PickEvent(target)) {
        model.TakeEvent(idx, dialog.Event());
    }
}

// The time entry opened on the event's row of its day program, both times typed (the end of
// a function without one follows its start) and left: 0, or -2 when the entry refuses the
// times, with the window's message.
int16_t fn_TakeTimes(clsTimerSetModel& model, int32_t idx, const typTimerEvent& target) {
    const typTimerEvent& now = model.Work().TimerEvent[gfn_Index(idx)];
    if (now.StrTime == target.StrTime && now.EndTime == target.EndTime) {
        return 0;
    }
    model.ShowDay(idx / kTmrEventsPerDay + 1);
    model.OpenEntry(idx % kTmrEventsPerDay + 1, 1, 1);
    model.SetEntryTime(0, target.StrTime);
    if (model.HasEndTime(idx)) {
        model.SetEntryTime(1, target.EndTime);
    }
    model.DeriveEntryEnd();
    const int16_t refused = model.CheckEntry();
    if (refused != 0) {
        gfn_DspMsg(kMsgTimer, refused, kFalse, "", "", "");
        return -2;
    }
    model.CommitEntry();
    model.CloseEntry();
    return 0;
}

int16_t fn_TakeEvents(clsTimerSetModel& model, const std::set<typKey>& keys,
                      const clsTakeSource& other) {
    const auto& w = model.Work();
    for (const typKey& key : keys) {
        const int32_t idx = fn_RowOf(w.TimerEvent, w.Cnt[1], key);
        if (idx < 0) {
            continue;
        }
        const typTimerEvent target = fn_TargetEvent(other, key, w.TimerEvent[gfn_Index(idx)]);
        if (!fn_SameChoice(w.TimerEvent[gfn_Index(idx)], target)) {
            sb_TakeChoice(model, idx, target);
        }
        if (fn_TakeTimes(model, idx, target) != 0) {
            return -2;
        }
    }
    return 0;
}

void sb_TakeWeeks(clsTimerSetModel& model, const std::set<typKey>& keys,
                  const clsTakeSource& other) {
    for (const typKey& key : keys) {
        const int32_t row = fn_RowOf(model.Work().WeekTimer, model.Work().Cnt[2], key);
        const int32_t p = fn_DayChoice(model, other.Long(kWeeks, key, "DayProgramID"));
        if (row >= 0 && p >= 0) {
            model.ChooseWeek(row, p);
        }
    }
}

// A holiday program as the user sets it: its row chosen, both dates picked in the month views
// (a date they do not show stays as it is), then its day program.
void sb_TakeHolidays(clsTimerSetModel& model, const std::set<typKey>& keys,
                     const clsTakeSource& other) {
    for (const typKey& key : keys) {
        const int32_t k = fn_RowOf(model.Work().HolidayTimer, model.Work().Cnt[3], key);
        if (k < 0) {
            continue;
        }
        model.SetHolidayRow(k + 1);
        model.ShowHoliday(k);
        for (int32_t side = 0; side < 2; ++side) {
            const typDateParts date =
                gfn_SplitDate(other.Text(kHolidays, key, side == 0 ? "StrDate" : "EndDate"));
            if (date.Valid) {
                model.PickHolidayDate(side, date.Year, date.Month, date.Day);
            }
        }
        const int32_t p = fn_DayChoice(model, other.Long(kHolidays, key, "DayProgramID"));
        if (p >= 0) {
            model.ChooseHoliday(p);
        }
    }
}

// The window's save: refused with its message while a holiday program ends before it starts.
int16_t fn_Save(clsTimerSetModel& model) {
    const int32_t disordered = model.FirstDisorderedHoliday();
    if (disordered >= 0) {
        gfn_DspMsg(kMsgTimer, kMsgHolidayOrder, kFalse, "", "", "");
    }
    return disordered == -1 ? model.Save() : int16_t{-2};
}

int16_t fn_TakeUnit(int32_t kzId, const typUnitTake& unit, const clsTakeSource& other) {
    clsTimerSetModel model;
    model.Load(kzId);
    // A list that could not be read has been reported in its box, and is not edited.
    const auto& read = model.Work().Read;
    if (!std::all_of(read.begin(), read.end(), [](bool r) { return r; })) {
        return -2;
    }
    if (fn_TakeEvents(model, unit.Events, other) != 0) {
        return -2;
    }
    sb_TakeWeeks(model, unit.Weeks, other);
    sb_TakeHolidays(model, unit.Holidays, other);
    if (unit.Summer) {
        const typKey system = {1};
        model.SetSummer(other.Text("system_tbl", system, "SmrTmStr"),
                        other.Text("system_tbl", system, "SmrTmEnd"),
                        other.Long("system_tbl", system, "SmrTmEnabled"));
    }
    return fn_Save(model);
}

}  // namespace

int16_t gfn_TakeTimer(const typTakeDiffs& diffs, const clsTakeSource& other) {
    for (const auto& [kzId, unit] : fn_ByUnit(diffs)) {
        if (fn_TakeUnit(kzId, unit, other) != 0) {
            return -2;
        }
    }
    return 0;
}
