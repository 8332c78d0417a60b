/*
 * Creates, updates and deletes a KZ unit together with the rows that depend on it. The edits that
 * write hand a lambda to gfn_CompoundEdit, and the void helpers inside pass a failed write on
 * through gsb_Step instead of a return value, so they belong inside such an edit. Edits nest:
 * fnc_KzAddNamed runs fnc_KzAdd, and fnc_KzUpdate runs the option edits before it writes the unit
 * row. Option rows are created when first needed and stay when the option is turned off, until a
 * removal or the deletion of the unit takes them.
 */
#include "data/model/KzUnitEdits.h"

#include <string>
#include <vector>

#include "data/db/DateTimeText.h"
#include "data/model/CompoundEdit.h"
#include "data/model/DefaultNames.h"
#include "data/tables/TableAccess.h"
#include "data/tables/TableConditions.h"

namespace {

// The general failure code of the edits here except fnc_KzUpdate, which replaces it with a code
// for the step that failed.
constexpr int16_t kKzEditFailed = -2;
// Also the number of zones in each base pattern, one per slot, so a change here alters both row
// sets.
constexpr int32_t kSlots = 8;
constexpr int32_t kKzTerminals = 16;
constexpr int32_t kEmrPatterns = 150;
constexpr int32_t kBasePatterns = 20;
constexpr int32_t kIntPatterns = 50;
constexpr int32_t kVolPatterns = 156;
constexpr int32_t kCoutPatterns = 50;
constexpr int32_t kEvPatterns = 20;
constexpr int32_t kKzDayPrograms = 10;
constexpr int32_t kEventsPerDay = 32;
constexpr int32_t kWeekRows = 7;
constexpr int32_t kHolidayRows = 40;
constexpr int32_t kEqRows = 4;
constexpr int32_t kEvMessages = 16;

// Inserts count rows numbered 1 to count, each a fresh record filled by fill(row, n).
template <class Row, class Fill>
void fn_AddRows(int32_t count, int16_t (*add)(const Row&), Fill fill) {
    for (int32_t n = 1; n <= count; ++n) {
        // A fresh record each time keeps values from one row out of the next; what fill leaves
        // alone is stored with its default, so fill has to set the KZId where the table has one.
        Row row{};
        fill(row, n);
        gsb_Step(add(row));
    }
}

void fn_AddSlotsAndTerminals(int32_t KZId) {
    for (int32_t n = 1; n <= kSlots; ++n) {
        gsb_Step(gfn_KzSlotAddRs(typKzSlot{KZId, n, "Slot-" + std::to_string(n), 0, 0}));
    }
    for (int32_t t = 1; t <= kKzTerminals; ++t) {
        typCIn in{};
        in.KZId = KZId;
        in.TermNo = t;
        gsb_Step(gfn_CtrInAddRs(in));
        // The name goes in without a number; fnc_KzAddNamed renews the default names once the rows
        // exist.
        gsb_Step(gfn_CtrOutAddRs(typCOut{KZId, 0, 0, t, "Cout-"}));
    }
}

// These records get no KZId: they are shared by the project, which is why fnc_KzAdd creates them
// with unit 1 only.
void fn_AddEmergency() {
    typEmr emr{};
    emr.Id = 1;
    emr.Phase1_Name = "Phase-1";
    emr.Phase1_Continue = 1;
    emr.Phase2_Name = "Phase-2";
    emr.Phase3_Name = "Phase-3";
    gsb_Step(gfn_EmAddRs(emr));
    fn_AddRows<typEmrPtn>(kEmrPatterns, gfn_EmPtnAddRs,
                          [](typEmrPtn& r, int32_t n) { r.EmrPtnID = n; });
}

void fn_AddPatterns(int32_t KZId) {
    for (int32_t n = 1; n <= kBasePatterns; ++n) {
        typBasePtn base{};
        base.KZId = KZId;
        base.BasePtnID = n;
        gsb_Step(gfn_BasePtnAddRs(base));  // each pattern is followed at once by its zones
        // The zone number is the slot number, so 20 patterns with 8 zones each make 160 zone rows.
        fn_AddRows<typBaseZone>(kSlots, gfn_BaseZoneAddRs, [&](typBaseZone& z, int32_t s) {
            z.KZId = KZId;
            z.BasePtnID = n;
            z.KZSlotNo = s;
        });
    }
    fn_AddRows<typIntPtn>(kIntPatterns, gfn_IntPtnAddRs, [&](typIntPtn& r, int32_t n) {
        r.KZId = KZId;
        r.IntPtnID = n;
    });
    fn_AddRows<typVolPtn>(kVolPatterns, gfn_VolPtnAddRs, [&](typVolPtn& r, int32_t n) {
        r.KZId = KZId;
        r.VolPtnID = n;
        r.InOut = 1;
    });
    fn_AddRows<typCOutPtn>(kCoutPatterns, gfn_OutPtnAddRs, [&](typCOutPtn& r, int32_t n) {
        r.KZId = KZId;
        r.CoutPtnID = n;
    });
    fn_AddRows<typEvPtn>(kEvPatterns, gfn_EvPtnAddRs, [&](typEvPtn& r, int32_t n) {
        r.KZId = KZId;
        r.EVPtnID = n;
    });
}

void fn_AddTimers(int32_t KZId) {
    for (int32_t d = 1; d <= kKzDayPrograms; ++d) {
        // Event numbers start again at 1 in each day program, so a row is told apart by program
        // and number together: 10 programs of 32 events make 320 rows.
        for (int32_t n = 1; n <= kEventsPerDay; ++n) {
            typTimerEvent ev{};
            ev.KZId = KZId;
            ev.DayProgramID = d;
            ev.Id = n;
            ev.StrTime = "0000";
            ev.EndTime = "0015";
            gsb_Step(gfn_TimeEventAddRs(ev, kTimerEventTable));
        }
    }
    fn_AddRows<typDayTimer>(kKzDayPrograms, gfn_TimeDayAddRs, [&](typDayTimer& r, int32_t n) {
        r.KZId = KZId;
        r.DayProgramID = n;
    });
    fn_AddRows<typWeekTimer>(kWeekRows, gfn_TimeWeekAddRs, [&](typWeekTimer& r, int32_t n) {
        r.KZId = KZId;
        r.Id = n;
    });
    const std::string today = gfn_TodayText();  // one date for all rows
    fn_AddRows<typHolidayTimer>(kHolidayRows, gfn_TimeHolidayAddRs,
                                [&](typHolidayTimer& r, int32_t n) {
                                    r.KZId = KZId;
                                    r.Id = n;
                                    r.StrDate = today;
                                    r.EndDate = today;
                                });
}

void fn_AddEqRows(int32_t KZId) {
    fn_AddRows<typKzEq>(kEqRows, gfn_KzEqAddRs, [&](typKzEq& r, int32_t n) {
        r.KZId = KZId;
        r.EQNo = n;
    });
}

// Whether the unit has at least one row in table: true, false, or a step failure.
bool fn_UnitHasRows(const char* table, int32_t KZId) {
    const int16_t found = gfn_RowExists(table, gfn_KeyTerm("KZId", KZId));
    // A failed read must not pass for an empty table, or the caller would insert rows that may
    // already be there. The throw leaves the running edit, since a bool has no room for a third
    // result.
    if (found == kDbFailure) {
        throw typStepFailure{kKzEditFailed};
    }
    return found == kDbDone;
}

int16_t fn_EvMsgOnOff(const typKz& rec, int32_t EVOption) {
    // Options other than 1 and 3 succeed without writing, so turning the option off deletes
    // nothing. A single existing row is enough to skip the insert, which keeps a repeated call or
    // a change from 1 to 3 from creating duplicates.
    if ((EVOption != 1 && EVOption != 3) || fn_UnitHasRows("evmsg_tbl", rec.KZId)) {
        return 0;
    }
    for (int32_t n = 1; n <= kEvMessages; ++n) {
        typEvMsg msg{};
        msg.KZId = rec.KZId;
        msg.EVNo = n;
        gsb_Step(gfn_EvMsgAddRs(msg));
        // The priority row is tied to its message by the number n and the value 3; fnc_EvMsgRemove
        // deletes with the same pair, so the two places must agree. Unit 1 stores 64 here, the
        // other units 160.
        gsb_Step(gfn_PriAddRs(typPri{rec.KZId, 0, 0, n, 3, rec.KZId == 1 ? 64 : 160, 0}));
    }
    return 0;
}

int16_t fn_KzEqOnOff(const typKz& rec, int32_t EQOption) {
    if (EQOption != 1 || fn_UnitHasRows("kzeq_tbl", rec.KZId)) {
        return 0;
    }
    fn_AddEqRows(rec.KZId);
    return 0;
}

}  // namespace

int16_t fnc_KzAdd(const typKz& rec) {
    return gfn_CompoundEdit("fnc_KzAdd", kKzEditFailed, [&]() -> int16_t {
        // Checked before the first insert, so that an existing unit stops the edit before its rows
        // are touched.
        gsb_RequireNew("kz_tbl", gfn_KeyTerm("KZId", rec.KZId));
        gsb_Step(gfn_KzAddRs(rec));
        // For a unit other than 1 the rows add up to 874: 1 unit, 8 slots, 32 terminals, 180 base
        // patterns and zones, 276 other patterns and 377 timer rows. Unit 1 gets 155 more: 1
        // emergency row, 150 emergency patterns and 4 EQ rows.
        fn_AddSlotsAndTerminals(rec.KZId);
        if (rec.KZId == 1) {
            fn_AddEmergency();
        }
        fn_AddPatterns(rec.KZId);
        fn_AddTimers(rec.KZId);
        if (rec.KZId == 1) {
            // Unit 1 gets its EQ rows whatever its EQOption says; fn_KzEqOnOff later finds them
            // and adds none.
            fn_AddEqRows(rec.KZId);
        }
        return 0;
    });
}

typKz gfn_NewKz(int32_t KZId) {
    typKz kz;
    gsb_InitKZ(kz, KZId);
    // Unit 3 becomes "Local2".
    kz.Name = "Local" + std::to_string(KZId - 1);
    return kz;
}

int16_t fnc_KzAddNamed(const typKz& rec) {
    return gfn_CompoundEdit("fnc_KzAddNamed", kKzEditFailed, [&]() -> int16_t {
        gsb_Step(fnc_KzAdd(rec));
        // Renaming comes after fnc_KzAdd because it has to find the new unit's terminals in the
        // tables.
        gsb_Step(gsb_SetDefCinNm());
        gsb_Step(gsb_SetDefCoutNm());
        return 0;
    });
}

int16_t fnc_EvMsgOnOff(const typKz& rec, int32_t EVOption) {
    return gfn_CompoundEdit("fnc_EvMsgOnOff", kKzEditFailed,
                            [&] { return fn_EvMsgOnOff(rec, EVOption); });
}

int16_t fnc_EvMsgRemove(int32_t KZId) {
    return gfn_CompoundEdit("fnc_EvMsgRemove", kKzEditFailed, [&]() -> int16_t {
        std::vector<typKz> unit;
        // The option is read from the stored row, not taken from the caller, so a changed option
        // has to be saved before this call can remove anything.
        if (gfn_KZSelectRs(KZId, unit) < 1) {
            return kKzEditFailed;
        }
        if (unit.front().EVOption != 0) {
            return 0;
        }
        for (int32_t n = 1; n <= kEvMessages; ++n) {
            // Both deletes run for each number, so that no priority row outlives its message.
            gsb_Step(gfn_PriDeleteRs(KZId, 0, 0, n, 3));
            gsb_Step(gfn_EvMsgDeleteRs(KZId, n));
        }
        return 0;
    });
}

int16_t fnc_KzEqOnOff(const typKz& rec, int32_t EQOption) {
    return gfn_CompoundEdit("fnc_KzEqOnOff", kKzEditFailed,
                            [&] { return fn_KzEqOnOff(rec, EQOption); });
}

// Reads neither argument: the timer rows are created with the unit by fn_AddTimers, whatever the
// option.
int16_t fnc_TimerOnOff(const typKz& /*rec*/, int32_t /*TimerOption*/) {
    return 0;
}

int16_t fnc_KzUpdate(const typKz& rec) {
    return gfn_CompoundEdit("fnc_KzUpdate", kKzUpdRowFailed, [&]() -> int16_t {
        std::vector<typKz> stored;
        if (gfn_KZSelectRs(rec.KZId, stored) < 1) {
            return kKzUpdNoUnit;
        }
        // The stored row decides which options changed. The new values in rec are what the option
        // edits act on, and they run before the unit row is written.
        const typKz old = stored.front();
        if (old.EQOption != rec.EQOption) {
            // The option edits report -2 for a failure of their own; gsb_StepAs gives the caller a
            // distinct code instead, for example -3 when the EV messages fail.
            gsb_StepAs(fnc_KzEqOnOff(rec, rec.EQOption), kKzUpdEqFailed);
        }
        if (old.EVOption != rec.EVOption) {
            gsb_StepAs(fnc_EvMsgOnOff(rec, rec.EVOption), kKzUpdEvFailed);
        }
        if (old.TimerOption != rec.TimerOption) {
            gsb_StepAs(fnc_TimerOnOff(rec, rec.TimerOption), kKzUpdTimerFailed);
        }
        // Only the fields that differ from the row just read: an unchanged unit row is not
        // written again.
        gsb_StepAs(gfn_KZUpDateChanged(old, rec), kKzUpdRowFailed);
        return 0;
    });
}

int16_t fnc_KzDelete(int32_t KZId) {
    return gfn_CompoundEdit("fnc_KzDelete", kKzEditFailed, [&]() -> int16_t {
        gsb_Step(gfn_OutPtnDeleteRs(KZId));
        gsb_Step(gfn_BasePtnDeleteRs(KZId));
        gsb_Step(gfn_BaseZoneDeleteRs(KZId));
        gsb_Step(gfn_VolPtnDeleteRs(KZId));
        gsb_Step(gfn_IntPtnDeleteRs(KZId));
        gsb_Step(gfn_EvPtnDeleteRs(KZId));
        gsb_Step(gfn_TimeHolidayDeleteRs(KZId));
        gsb_Step(gfn_TimeWeekDeleteRs(KZId));
        gsb_Step(gfn_TimeDayDeleteRs(KZId));
        gsb_Step(gfn_TimeEventDeleteRs(KZId));
        // The zeros leave the remaining keys open, so all of the unit's priority rows go, whether
        // they belong to microphones, audio inputs or EV messages.
        gsb_Step(gfn_PriDeleteRs(KZId, 0, 0, 0, 0));
        gsb_Step(gfn_RmSwDeleteRs(KZId, 0, 0, 0));
        gsb_Step(gfn_RmDeleteRs(KZId, 0, 0));
        gsb_Step(gfn_MusicDeleteRs(KZId, 0));
        // Deleted without looking at the options, because EV messages and EQ rows can still be
        // there after their option was turned off.
        gsb_Step(gfn_EvMsgDeleteRs(KZId, 0));
        gsb_Step(gfn_KzSlotDeleteRs(KZId, 0));
        gsb_Step(gfn_KzEqDeleteRs(KZId, 0));
        gsb_Step(gfn_CtrInDeleteRs(KZId, 0, 0));
        gsb_Step(gfn_CtrOutDeleteRs(KZId, 0, 0));
        gsb_Step(gfn_KZDeleteRs(KZId));
        return 0;
    });
}
