/*
 * Carries the calendar settings of a unit in both directions: day programs with their timer
 * events, the weekday plan, holidays and summer time. Builders write table rows as message bytes;
 * parsers take the stored record, overwrite the fields that the reply brings and update it. A day
 * program needs two texts, one for each half of its events, and g_RecIdx with g_DayHalf tells
 * which comes next. The parser of day programs reads g_DayHalf too, so a reply must be parsed
 * before the next request is built.
 */
#include "comm/messages/MsgCal.h"

#include <string>
#include <vector>

#include "comm/messages/CommDateTime.h"
#include "comm/messages/MsgShapes.h"
#include "comm/messages/MsgWidths.h"
#include "data/model/DefaultNames.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"
#include "platform/Clock.h"

namespace {

std::vector<typDayTimer> s_DayRows;
std::vector<typWeekTimer> s_WeekRows;
std::vector<typHolidayTimer> s_HolidayRows;

constexpr int16_t kDayPrograms = 10;
constexpr int32_t kDayFrames = 20;
constexpr int16_t kHolidays = 40;
// Events 1 to 16 form half 1 of a day program and events 17 to 32 form half 2.
constexpr int16_t kEventsPerHalf = 16;
constexpr int16_t kWeekDays = 7;
// Functions of a timer event.
constexpr int32_t kFnInt = 1;
constexpr int32_t kFnEv = 2;
constexpr int32_t kFnBase = 3;
constexpr int32_t kFnCout = 4;
constexpr int32_t kFnVolUp = 6;
constexpr int32_t kFnVolDown = 7;
constexpr int32_t kCalOldUnitBasePatterns = 5;
constexpr uint8_t kNoEnd = 255;

int32_t fn_EventPattern(const typTimerEvent& e) {
    switch (e.Function) {
        case kFnInt:
            return e.IntPtnID;
        case kFnEv:
            return e.EVPtnID;
        case kFnBase:
            return e.BasePtnID;
        case kFnCout:
            return e.CoutPtnID;
        case kFnVolUp:
        case kFnVolDown:
            return e.VolPtnID;
        default:
            return 0;
    }
}

// The function must be set beforehand, because it selects the field that takes the pattern. The
// other pattern fields keep their content, and an unlisted function drops the value.
void sb_SetEventPattern(typTimerEvent& e, int32_t pattern) {
    switch (e.Function) {
        case kFnInt:
            e.IntPtnID = pattern;
            break;
        case kFnEv:
            e.EVPtnID = pattern;
            break;
        case kFnBase:
            e.BasePtnID = pattern;
            break;
        case kFnCout:
            e.CoutPtnID = pattern;
            break;
        case kFnVolUp:
        case kFnVolDown:
            e.VolPtnID = pattern;
            break;
        default:
            break;
    }
}

// Writes twelve values per event, six for the start and six for the end, with 1 or 0 in the fourth
// place to tell them apart. fn_TakeEvent relies on this layout. The event is a copy, so the
// changes below do not reach the caller's row.
void sb_AppendEvent(typTimerEvent e) {
    // With DayAdapted set, a base pattern above 5 is sent with function, times and pattern all 0.
    if (gfn_Widths().DayAdapted && e.Function == kFnBase && e.BasePtnID > kCalOldUnitBasePatterns) {
        e.Function = 0;
        e.StrTime = "0";
        e.EndTime = "0";
    }
    typCommDateTime start;
    typCommDateTime end;
    sb_CnvTime(e.StrTime, start);
    const bool noEnd = e.Function == kFnEv || e.Function == kFnBase;
    if (!noEnd) {
        sb_CnvTime(e.EndTime, end);
    }
    const int32_t pattern = fn_EventPattern(e);
    sb_SetDataB(start.Hour);
    sb_SetDataB(start.Minute);
    gsb_SetDataL(e.Function);
    sb_SetDataB(1);
    gsb_SetDataL(e.VolWidth);
    gsb_SetDataL(pattern);
    sb_SetDataB(noEnd ? kNoEnd : end.Hour);
    sb_SetDataB(noEnd ? kNoEnd : end.Minute);
    gsb_SetDataL(e.Function);
    sb_SetDataB(0);
    gsb_SetDataL(e.VolWidth);
    gsb_SetDataL(pattern);
}

// Returns 0 when a text was written, -1 when no program is left and -2 when the events cannot be
// read.
int16_t fn_BldDayData() {
    if (g_RecCnt == -1) {
        g_KindFrames = kDayFrames;
        s_DayRows.clear();
        const int16_t n = gfn_TimeDaySelectRs(g_CommUnitNo, 0, s_DayRows);
        g_RecCnt = n < 1 ? int16_t{0} : n;
        if (g_RecCnt < 1) {
            return -1;
        }
    }
    while (g_RecIdx < g_RecCnt && static_cast<size_t>(g_RecIdx) < s_DayRows.size()) {
        const typDayTimer day = s_DayRows[static_cast<size_t>(g_RecIdx)];
        if (day.Use != 1) {
            ++g_RecIdx;
            continue;
        }
        std::vector<typTimerEvent> events;
        if (gfn_TimeEventSelectRs(day.KZId, day.DayProgramID, 0, events, "", kTimerEventTable) <
            1) {
            return -2;
        }
        gsb_SetDataL(day.DayProgramID);
        gsb_SetDataL(g_DayHalf);
        // Half 1 starts at index 0 and half 2 at index 16; events missing from the table add
        // nothing to the text.
        const auto first = static_cast<size_t>(kEventsPerHalf * (g_DayHalf - 1));
        for (size_t i = first; i < first + kEventsPerHalf && i < events.size(); ++i) {
            sb_AppendEvent(events[i]);
        }
        // The index moves on only after the second half, so the next call finds the same program
        // with g_DayHalf at 2.
        if (++g_DayHalf > 2) {
            g_DayHalf = 1;
            ++g_RecIdx;
        }
        if (g_RecIdx >= g_RecCnt) {
            s_DayRows.clear();
        }
        return 0;
    }
    g_RecIdx = g_RecCnt;
    s_DayRows.clear();
    return -1;
}

// The end of an event whose end bytes are 255: one minute after its start.
std::string fn_MinuteAfter(uint8_t hour, uint8_t minute) {
    // 08:59 gives "0900", while 23:59 runs past the last hour and gives "2400".
    int h = hour;
    int m = minute + 1;
    if (m >= 60) {
        m = 0;
        ++h;
    }
    if (h > 23) {
        return "2400";
    }
    return fn_GetTime(static_cast<uint8_t>(h), static_cast<uint8_t>(m), 255);
}

// Stores event i of a day-program reply; true when it has a function.
bool fn_TakeEvent(typTimerEvent& e, int i) {
    // Events start after the program number and the half, 12 bytes apart: event 0 at payload 2,
    // event 1 at 14.
    const int b = 2 + 12 * i;
    e.StrTime = fn_GetTime(gfn_Pay(b), gfn_Pay(b + 1), 255);
    // This has to come before sb_SetEventPattern, which picks its field by the function.
    e.Function = gfn_Pay(b + 2);
    e.VolWidth = gfn_Pay(b + 4);
    sb_SetEventPattern(e, gfn_Pay(b + 5));
    // If either end byte is 255, the end is taken from the start: 07:30 gives "0731".
    e.EndTime = gfn_Pay(b + 6) != kNoEnd && gfn_Pay(b + 7) != kNoEnd
                    ? fn_GetTime(gfn_Pay(b + 6), gfn_Pay(b + 7), 255)
                    : fn_MinuteAfter(gfn_Pay(b), gfn_Pay(b + 1));
    // An event without a function is stored with the fixed span 00:00 to 00:15, whatever times
    // came in.
    if (e.Function == 0) {
        e.StrTime = "0000";
        e.EndTime = "0015";
        return false;
    }
    return true;
}

std::string fn_Today() {
    const LocalDateTime now = gfn_Clock().Now();
    return fn_GetDate(static_cast<uint8_t>(now.Year / 256), static_cast<uint8_t>(now.Year % 256),
                      static_cast<uint8_t>(now.Month), static_cast<uint8_t>(now.Day));
}

void sb_AppendDate(const std::string& text, bool withTime) {
    typCommDateTime d;
    sb_CnvDate(text, d);
    for (uint8_t b : {d.YearH, d.YearL, d.Month, d.Day}) {
        sb_SetDataB(b);
    }
    if (withTime) {
        for (uint8_t b : {d.Hour, d.Minute, d.Second}) {
            sb_SetDataB(b);
        }
    }
}

std::string fn_DateTimeOf(int at) {
    return fn_GetDate(gfn_Pay(at), gfn_Pay(at + 1), gfn_Pay(at + 2), gfn_Pay(at + 3)) +
           fn_GetTime(gfn_Pay(at + 4), gfn_Pay(at + 5), gfn_Pay(at + 6));
}

}  // namespace

int16_t fn_BldDay() {
    return gfn_Guard("fn_BldDay", int16_t{-2}, []() -> int16_t {
        switch (g_FCode) {
            case 0x20:
                gsb_SetDataL(g_RecIdx + 1);
                gsb_SetDataL(g_DayHalf);
                // The half moves on as soon as the request is written: program 1 half 1, program 1
                // half 2, then program 2 half 1.
                if (++g_DayHalf > 2) {
                    g_DayHalf = 1;
                    ++g_RecIdx;
                }
                g_RecCnt = kDayPrograms;
                return 0;
            case 0x21:
                return fn_BldDayData();
            case 0x22:
                return 0;
            default:
                return -2;
        }
    });
}

bool fn_SprDay(uint8_t& errCode) {
    return gfn_SprKind("fn_SprDay", errCode, [&] {
        const enmRecNo no = gfn_RecNo(gfn_Pay(0), errCode);
        if (no != enmRecNo::Match) {
            return no == enmRecNo::Nothing;
        }
        std::vector<typDayTimer> days;
        if (gfn_TimeDaySelectRs(g_CommUnitNo, gfn_Pay(0), days) < 1 ||
            !fn_Stored([&] { return gfn_TimeDayUpDateRs(days[0]); }, errCode)) {
            errCode = 203;
            return false;
        }
        typDayTimer& day = days[0];
        // After the request g_DayHalf already names the next half.
        const int32_t firstId = g_DayHalf == 2 ? 1 : 1 + kEventsPerHalf;
        bool used = false;
        for (int i = 0; i < kEventsPerHalf; ++i) {
            std::vector<typTimerEvent> ev;
            if (gfn_TimeEventSelectRs(day.KZId, day.DayProgramID, firstId + i, ev, "",
                                      kTimerEventTable) < 1) {
                errCode = 203;
                return false;
            }
            // The call stands left of the || so that it runs for each event; the other way round,
            // fn_TakeEvent would be skipped once a used event was found.
            used = fn_TakeEvent(ev[0], i) || used;
            if (!fn_Stored([&] { return gfn_TimeEventUpDateRs(ev[0], kTimerEventTable); },
                           errCode)) {
                return false;
            }
        }
        // An empty half leaves the program row alone, so an empty second half does not undo the
        // Use set by the first.
        if (!used) {
            return true;
        }
        day.Use = 1;
        gfn_GetPtnNm(kPtnNameDay, day.Name, 1, day.KZId, day.DayProgramID);
        return fn_Stored([&] { return gfn_TimeDayUpDateRs(day); }, errCode);
    });
}

int16_t fn_BldWeek() {
    return gfn_BldKind("fn_BldWeek", -1, [] {
        return gfn_BldRows(
            s_WeekRows, 1, [](auto& rows) { return gfn_TimeWeekSelectRs(g_CommUnitNo, 0, rows); },
            [](const typWeekTimer&) -> int16_t {
                // One text carries every weekday.
                for (const typWeekTimer& w : s_WeekRows) {
                    gsb_SetDataL(w.DayProgramID);
                }
                // Ends the kind here, since the loop has written all the rows and not just the one
                // passed in.
                g_RecIdx = g_RecCnt;
                return 0;
            });
    });
}

bool fn_SprWeek(uint8_t& errCode) {
    return gfn_SprKind("fn_SprWeek", errCode, [&] {
        for (int32_t d = 1; d <= kWeekDays; ++d) {
            std::vector<typWeekTimer> rows;
            if (gfn_TimeWeekSelectRs(g_CommUnitNo, d, rows) < 1) {
                errCode = 203;
                return false;
            }
            typWeekTimer& w = rows[0];
            // Weekday 1 is at payload 0 and weekday 7 at payload 6. With program 0, Use and Name
            // stay as they are.
            w.DayProgramID = gfn_Pay(d - 1);
            if (w.DayProgramID > 0) {
                w.Use = 1;
                gfn_GetPtnNm(kPtnNameWeek, w.Name, 1, w.KZId, w.Id);
            }
            if (!fn_Stored([&] { return gfn_TimeWeekUpDateRs(w); }, errCode)) {
                return false;
            }
        }
        return true;
    });
}

int16_t fn_BldHoliday() {
    return gfn_BldKind("fn_BldHoliday", kHolidays, [] {
        return gfn_BldRows(
            s_HolidayRows, kHolidays,
            [](auto& rows) { return gfn_TimeHolidaySelectRs(g_CommUnitNo, 0, rows); },
            [](const typHolidayTimer& h) -> int16_t {
                if (h.Use != 1) {
                    return -1;
                }
                // The parser reads this layout back: number at payload 0, start date from 1, end
                // date from 5 and day program at 9.
                gsb_SetDataL(h.Id);
                sb_AppendDate(h.StrDate, false);
                sb_AppendDate(h.EndDate, false);
                gsb_SetDataL(h.DayProgramID);
                return 0;
            });
    });
}

bool fn_SprHoliday(uint8_t& errCode) {
    return gfn_SprKind("fn_SprHoliday", errCode, [&] {
        const enmRecNo no = gfn_RecNo(gfn_Pay(0), errCode);
        if (no != enmRecNo::Match) {
            return no == enmRecNo::Nothing;
        }
        std::vector<typHolidayTimer> rows;
        if (gfn_TimeHolidaySelectRs(g_CommUnitNo, gfn_Pay(0), rows) < 1) {
            errCode = 203;
            return false;
        }
        typHolidayTimer& h = rows[0];
        h.Use = 1;
        gfn_GetPtnNm(kPtnNameHoliday, h.Name, 1, h.KZId, h.Id);
        h.StrDate = fn_GetDate(gfn_Pay(1), gfn_Pay(2), gfn_Pay(3), gfn_Pay(4));
        h.EndDate = fn_GetDate(gfn_Pay(5), gfn_Pay(6), gfn_Pay(7), gfn_Pay(8));
        h.DayProgramID = gfn_Pay(9);
        // A start date of all zeros marks an entry not in use. A year high byte of 128 or more
        // ends here as well, since fn_GetDate then gives the empty text, which reads as 0.
        if (gfn_FieldValue(h.StrDate) == 0) {
            h.StrDate = h.EndDate = fn_Today();
            h.Name.clear();
            h.Use = 0;
            h.DayProgramID = 0;
        }
        // Both texts are checked before the update, and the first failure stops the chain with
        // nothing stored.
        return gfn_UnitTextFits("holidayprogram_tbl", "StrDate", h.StrDate, errCode) &&
               gfn_UnitTextFits("holidayprogram_tbl", "EndDate", h.EndDate, errCode) &&
               fn_Stored([&] { return gfn_TimeHolidayUpDateRs(h); }, errCode);
    });
}

int16_t fn_BldSummer() {
    return gfn_BldKind("fn_BldSummer", -1, []() -> int16_t {
        if (g_RecCnt == -1) {
            g_RecCnt = 1;
            g_KindFrames = 1;
        }
        if (g_System.SmrTmEnabled == 1) {
            sb_AppendDate(g_CommSystem.SmrTmStr, true);
        } else {
            // Seven zeros take the place of the start when summer time is off, so the end keeps
            // its position; it is sent either way.
            gsb_SetZeros(7);
        }
        sb_AppendDate(g_CommSystem.SmrTmEnd, true);
        ++g_RecIdx;
        return 0;
    });
}

bool fn_SprSummer(uint8_t& errCode) {
    return gfn_SprKind("fn_SprSummer", errCode, [&] {
        // Summer time is kept once in the system record, so only the reply of unit 1 is stored;
        // other units' replies are accepted unread.
        if (g_CommUnitNo != 1) {
            return true;
        }
        // Tests the high byte of the start year: 2024 sends 7, while the zeros for summer time off
        // give 0.
        if (gfn_Pay(0) != 0) {
            g_CommSystem.SmrTmEnabled = 1;
            g_CommSystem.SmrTmStr = fn_DateTimeOf(0);
            g_CommSystem.SmrTmEnd = fn_DateTimeOf(7);
        } else {
            g_CommSystem.SmrTmEnabled = 0;
            g_CommSystem.SmrTmStr = g_CommSystem.SmrTmEnd = fn_Today() + "000000";
        }
        return gfn_UnitTextFits("system_tbl", "SmrTmStr", g_CommSystem.SmrTmStr, errCode) &&
               gfn_UnitTextFits("system_tbl", "SmrTmEnd", g_CommSystem.SmrTmEnd, errCode) &&
               fn_Stored([] { return gfn_SystemUpDateRs(g_CommSystem); }, errCode);
    });
}
