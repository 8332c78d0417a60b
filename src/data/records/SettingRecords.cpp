/*
 * Resets setting records by assigning a new value built with designated initialisers. Members not
 * named there take their defaults, so old names, Use flags and selection maps are cleared too. The
 * key -1 marks a record that has no row yet, and the caller fills it in.
 */
#include "data/records/SettingRecords.h"

#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"

void gsb_InitBasePtn(typBasePtn& rec) {
    gsb_Guard("gsb_InitBasePtn", [&] { rec = typBasePtn{.KZId = -1, .BasePtnID = -1}; });
}

void gsb_InitBaseZone(typBaseZone& rec) {
    gsb_Guard("gsb_InitBaseZone",
              [&] { rec = typBaseZone{.KZId = -1, .BasePtnID = -1, .KZSlotNo = -1}; });
}

void gsb_InitCOutPtn(typCOutPtn& rec) {
    gsb_Guard("gsb_InitCOutPtn", [&] { rec = typCOutPtn{.KZId = -1, .CoutPtnID = -1}; });
}

void gsb_InitIntPtn(typIntPtn& rec) {
    gsb_Guard("gsb_InitIntPtn", [&] { rec = typIntPtn{.KZId = -1, .IntPtnID = -1}; });
}

void gsb_InitEVPtn(typEvPtn& rec) {
    gsb_Guard("gsb_InitEVPtn", [&] { rec = typEvPtn{.KZId = -1, .EVPtnID = -1}; });
}

// InOut 1 makes a fresh pattern an output one, with no amplifier selected in Amp.
void gsb_InitVolPtn(typVolPtn& rec) {
    gsb_Guard("gsb_InitVolPtn", [&] { rec = typVolPtn{.KZId = -1, .VolPtnID = -1, .InOut = 1}; });
}

// A new event runs from 00:00 to 00:15.
void gsb_InitTimerEvent(typTimerEvent& rec) {
    gsb_Guard("gsb_InitTimerEvent", [&] {
        rec = typTimerEvent{
            .KZId = -1, .DayProgramID = 0, .Id = -1, .StrTime = "0000", .EndTime = "0015"};
    });
}

void gsb_InitDayTimer(typDayTimer& rec) {
    gsb_Guard("gsb_InitDayTimer", [&] { rec = typDayTimer{.KZId = -1, .DayProgramID = -1}; });
}

void gsb_InitHolidayTimer(typHolidayTimer& rec) {
    gsb_Guard("gsb_InitHolidayTimer", [&] {
        // One reading serves both dates, so a reset at midnight cannot give a start and end on
        // different days.
        const std::string today = gfn_TodayText();
        rec = typHolidayTimer{.KZId = -1, .Id = -1, .StrDate = today, .EndDate = today};
    });
}

void gsb_InitEmrPtn(typEmrPtn& rec) {
    gsb_Guard("gsb_InitEmrPtn", [&] { rec = typEmrPtn{.KZId = -1, .EmrPtnID = -1}; });
}

// KZId, SFId, SFSlotNo and TermNo stay 0 instead of -1, because 0 means no control output.
void gsb_InitSavPF(typSavPF& rec) {
    gsb_Guard("gsb_InitSavPF", [&] { rec = typSavPF{.SvFactID = -1}; });
}
