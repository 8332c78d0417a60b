/*
 * Reads and writes the weekday and holiday timer rows of the KZ units, one row per unit and id.
 * Two table descriptions tie column names to record members, and the other functions pass one of
 * them, or just its table name, to shared row helpers along with their own name. A select fills
 * the caller's vector under a key condition, update and add take a whole record, and delete takes
 * a unit number. The descriptions are the only state kept between calls.
 */
#include "data/tables/CalendarTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {
// Both selects sort by this. KZId must come first because the ids repeat in every unit, so sorting
// by Id alone would interleave the units' rows.
constexpr const char* kCalendarOrder = "KZId,Id";
}

const clsTableDesc<typWeekTimer>& gfn_TimeWeekDesc() {
    using R = typWeekTimer;
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // later calls.
    static const clsTableDesc<R> desc("weekprogram_tbl", Col("KZId", &R::KZId), Col("Id", &R::Id),
                                      Col("Name", &R::Name), Col("Use", &R::Use),
                                      Col("DayProgramID", &R::DayProgramID));
    return desc;
}

const clsTableDesc<typHolidayTimer>& gfn_TimeHolidayDesc() {
    using R = typHolidayTimer;
    static const clsTableDesc<R> desc("holidayprogram_tbl", Col("KZId", &R::KZId),
                                      Col("Id", &R::Id), Col("Name", &R::Name), Col("Use", &R::Use),
                                      Col("StrDate", &R::StrDate), Col("EndDate", &R::EndDate),
                                      Col("DayProgramID", &R::DayProgramID));
    return desc;
}

int16_t gfn_TimeWeekSelectRs(int32_t KZId, int32_t Id, std::vector<typWeekTimer>& recs) {
    return gfn_SelectRows("gfn_TimeWeekSelectRs", gfn_TimeWeekDesc(), enmSelShape::A, recs,
                          gfn_KeyCascade({{"KZId", KZId}, {"Id", Id}}), kCalendarOrder);
}

int16_t gfn_TimeWeekUpDateRs(const typWeekTimer& rec) {
    return gfn_UpdateRow("gfn_TimeWeekUpDateRs", gfn_TimeWeekDesc(), rec);
}

int16_t gfn_TimeWeekAddRs(const typWeekTimer& rec) {
    return gfn_AddRow("gfn_TimeWeekAddRs", gfn_TimeWeekDesc(), rec);
}

int16_t gfn_TimeWeekDeleteRs(int32_t KZId) {
    return gfn_DeleteUnitRows("gfn_TimeWeekDeleteRs", gfn_TimeWeekDesc().Table(), KZId);
}

int16_t gfn_TimeHolidaySelectRs(int32_t KZId, int32_t Id, std::vector<typHolidayTimer>& recs) {
    // The same condition as for the weekdays: KZId 4 with Id 12 reads holiday row 12 of unit 4
    // only.
    return gfn_SelectRows("gfn_TimeHolidaySelectRs", gfn_TimeHolidayDesc(), enmSelShape::A, recs,
                          gfn_KeyCascade({{"KZId", KZId}, {"Id", Id}}), kCalendarOrder);
}

int16_t gfn_TimeHolidayUpDateRs(const typHolidayTimer& rec) {
    return gfn_UpdateRow("gfn_TimeHolidayUpDateRs", gfn_TimeHolidayDesc(), rec);
}

int16_t gfn_TimeHolidayAddRs(const typHolidayTimer& rec) {
    return gfn_AddRow("gfn_TimeHolidayAddRs", gfn_TimeHolidayDesc(), rec);
}

int16_t gfn_TimeHolidayDeleteRs(int32_t KZId) {
    return gfn_DeleteUnitRows("gfn_TimeHolidayDeleteRs", gfn_TimeHolidayDesc().Table(), KZId);
}
