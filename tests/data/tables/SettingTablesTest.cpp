// The settings table families: base-pattern completion, the pattern, timer, calendar,
// emergency, supervision-factor and log tables, and the save of the system record with the
// default supervision factors.
#include <functional>

#include "TableTest.h"
#include "data/app/DbErrLog.h"
#include "data/tables/TableAccess.h"

namespace {

using Ids = std::vector<int32_t>;

// Base fixture for the settings tables; the timer and system fixtures below build on it. Its
// helpers boil rows down to plain id lists, so one comparison checks which rows came back, how
// many, and in what order.
class SettingTablesTest : public TableTest {
  protected:
    // Base patterns with the given ids of unit kz, each with its eight zone rows.
    static void AddBasePatterns(int32_t kz, const Ids& ids) {
        // The ASSERT checks in this loop end the helper, not the test that called it: after a
        // failed add the test still runs on, with fewer rows than it asked for.
        for (int32_t id : ids) {
            typBasePtn ptn;
            ptn.KZId = kz;
            ptn.BasePtnID = id;
            ptn.Name = "P" + std::to_string(id);
            ptn.Use = 1;
            ASSERT_EQ(gfn_BasePtnAddRs(ptn), 0);
            for (int32_t slot = 1; slot <= 8; ++slot) {
                ASSERT_EQ(gfn_BaseZoneAddRs({kz, id, slot}), 0);
            }
        }
    }

    // Returns the pattern ids in the order the select delivered them. The select's own return code
    // goes to result when a pointer is given, so a case can see a failure code next to the rows
    // that came with it.
    static Ids BaseIds(int32_t kz, int32_t id, int16_t count, int16_t* result = nullptr) {
        std::vector<typBasePtn> v;
        const int16_t r = gfn_BasePtnSelectRs(kz, id, v, count);
        if (result != nullptr) {
            *result = r;
        }
        Ids ids;
        for (const auto& p : v) {
            ids.push_back(p.BasePtnID);
        }
        return ids;
    }

    // Both ends are included: Range(51, 100) holds fifty ids. A last below first gives an empty
    // list.
    static Ids Range(int32_t first, int32_t last) {
        Ids ids;
        for (int32_t n = first; n <= last; ++n) {
            ids.push_back(n);
        }
        return ids;
    }
};

TEST_F(SettingTablesTest, BasePatternsAreCompletedToTwentyWithTheirZoneRows) {
    AddKz(2);
    AddBasePatterns(2, Range(1, 12));
    int16_t r = 0;
    // The read answers with the rows as they stood before it completed the unit: 12 ids here,
    // although the table holds 20 straight afterwards. The added patterns first show in the next
    // read, at the end of this block.
    EXPECT_EQ(BaseIds(2, 0, 1, &r), Range(1, 12));
    EXPECT_EQ(r, 12);
    EXPECT_EQ(Count("baseptn_tbl", "KZId=2"), 20);
    // Twenty patterns of eight slots make 160 zone rows. The unit started with 12 x 8 = 96, so
    // completion added 64.
    EXPECT_EQ(Count("basezone_tbl", "KZId=2"), 160);
    EXPECT_EQ(Count("baseptn_tbl", "BasePtnID=13 AND Name IS NULL AND Use=0 AND Cout16=0"), 1);
    EXPECT_EQ(Count("basezone_tbl", "BasePtnID=20 AND KZSlotNo=8 AND Zone13=0"), 1);
    EXPECT_EQ(BaseIds(2, 0, 1), Range(1, 20));

    AddKz(3);
    // A unit without a single pattern is completed too. The answer is still the state before: no
    // ids and a result of 0, while 20 patterns and 160 zone rows are now stored.
    EXPECT_EQ(BaseIds(3, 0, 0, &r), Ids{});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Count("baseptn_tbl", "KZId=3"), 20);
    EXPECT_EQ(Count("basezone_tbl", "KZId=3"), 160);
}

TEST_F(SettingTablesTest, CompletionLooksIdsUpSoAGapIsFilled) {
    AddKz(2);
    Ids held = Range(1, 20);
    // Index 2 of 1..20 is id 3, so the gap lies inside the held ids. A completion that counted 19
    // rows and appended the next number would leave id 3 missing.
    held.erase(held.begin() + 2);
    AddBasePatterns(2, held);
    // Pattern 5 itself stays and loses one zone row, so zone rows have to be looked up on their
    // own and not just added along with new patterns. There are 19 x 8 - 1 = 151 before the read
    // and 160 after: eight for pattern 3 and one for pattern 5.
    ASSERT_EQ(g_ProjectDb.DeleteDB("basezone_tbl", "KZId=2 AND BasePtnID=5 AND KZSlotNo=4"), 0);
    EXPECT_EQ(BaseIds(2, 0, 1).size(), 19U);
    EXPECT_EQ(Count("baseptn_tbl", "KZId=2"), 20);
    EXPECT_EQ(Count("baseptn_tbl", "KZId=2 AND BasePtnID=3"), 1);
    EXPECT_EQ(Count("basezone_tbl", "KZId=2"), 160);
    // A pattern that was already there keeps its content; completion adds beside it and does not
    // rewrite it.
    EXPECT_EQ(Value("Name", "baseptn_tbl", "KZId=2 AND BasePtnID=4"), "P4");
}

TEST_F(SettingTablesTest, AFullUnitReadsOneIdOrARangeAndNothingChanges) {
    AddKz(2);
    AddBasePatterns(2, Range(1, 20));
    ASSERT_EQ(g_ProjectDb.UpdateDB("baseptn_tbl", "Name='seven'", "BasePtnID=7"), 0);
    std::vector<typBasePtn> v;
    EXPECT_EQ(gfn_BasePtnSelectRs(2, 7, v, 1), 1);
    ASSERT_EQ(v.size(), 1U);
    EXPECT_EQ(v[0].Name, "seven");
    EXPECT_EQ(v[0].Use, 1);
    // With a non-zero id the count is the length of the range: id 1 and count 5 give 1 to 5. With
    // id 0, as in the cases above, a count of 0 or 1 does not limit the answer and the whole unit
    // is read.
    EXPECT_EQ(BaseIds(2, 1, 5), Range(1, 5));
    EXPECT_EQ(BaseIds(2, 3, 0), Ids{3}) << "a count of 0 acts as 1";
    EXPECT_EQ(Count("baseptn_tbl"), 20);
    EXPECT_EQ(Count("basezone_tbl"), 160);
}

TEST_F(SettingTablesTest, NoCompletionForKzZeroOrAUnitThatDoesNotExist) {
    AddKz(2);
    AddBasePatterns(2, {1, 2});
    // Unit 0 sets the other keys aside: ids 7 to 11 match nothing here, yet both stored patterns
    // come back. Unit 0 is not a unit to complete, so the counts below stay at 2 patterns and 2 x
    // 8 zone rows.
    EXPECT_EQ(BaseIds(0, 7, 5), (Ids{1, 2}));
    // Unit 9 has no row in the unit table, so the read is empty and must not create patterns for
    // it.
    EXPECT_EQ(BaseIds(9, 0, 1), Ids{});
    EXPECT_EQ(Count("baseptn_tbl"), 2);
    EXPECT_EQ(Count("basezone_tbl"), 16);
}

TEST_F(SettingTablesTest, AFailedCompletionStoresNothingOfItAndSaysSo) {
    AddKz(2);
    AddBasePatterns(2, {1});
    // Pattern 15 is among those that completion has to add, so the failure falls inside its work.
    // The counts must return to 1 and 8, which holds only if the patterns and zone rows are stored
    // as one group. The rows read are still handed over, together with the code -2.
    FailInsertWhen("basezone_tbl", "NEW.BasePtnID=15");
    int16_t r = 0;
    EXPECT_EQ(BaseIds(2, 0, 1, &r), Ids{1});
    EXPECT_EQ(r, -2);
    EXPECT_EQ(Count("baseptn_tbl"), 1);
    EXPECT_EQ(Count("basezone_tbl"), 8);
}

TEST_F(SettingTablesTest, BaseZoneSelectNarrowsByPatternAndSlotIndependently) {
    AddKz(2);
    AddKz(4);
    AddBasePatterns(2, {1, 3});
    AddBasePatterns(4, {3});
    auto keys = [](int32_t kz, int32_t id, int32_t slot) {
        std::vector<typBaseZone> v;
        gfn_BaseZoneSelectRs(kz, id, slot, v);
        std::vector<std::string> k;
        for (const auto& z : v) {
            k.push_back(std::to_string(z.KZId) + "." + std::to_string(z.BasePtnID) + "." +
                        std::to_string(z.KZSlotNo));
        }
        return k;
    };
    // Unit 0 does not switch off the pattern filter here, unlike in the pattern select: pattern 3
    // exists in units 2 and 4, with eight slots each, which gives 16.
    EXPECT_EQ(keys(0, 3, 0).size(), 16U);
    EXPECT_EQ(keys(2, 0, 5), (std::vector<std::string>{"2.1.5", "2.3.5"}));
    EXPECT_EQ(keys(2, 3, 5), (std::vector<std::string>{"2.3.5"}));
    // Deleting for unit 0 reports success and removes nothing, so 0 never acts as a wildcard in
    // this delete. The 24 rows are three patterns of eight slots.
    EXPECT_EQ(gfn_BaseZoneDeleteRs(0), 0);
    EXPECT_EQ(Count("basezone_tbl"), 24);
    EXPECT_EQ(gfn_BasePtnDeleteRs(2), 0);
    EXPECT_EQ(gfn_BaseZoneDeleteRs(2), 0);
    EXPECT_EQ(Count("basezone_tbl"), 8);
    EXPECT_EQ(Count("baseptn_tbl"), 1);
}

// The four pattern families share one shape: unit and id by key cascade, deletes by unit.
struct typPatternCase {
    const char* Table;
    std::function<int16_t(int32_t kz, int32_t id)> Add;
    std::function<Ids(int32_t kz, int32_t id)> Select;
    std::function<int16_t(int32_t kz)> Delete;
};

// Wraps one family's typed functions in lambdas that take and return plain numbers, so a single
// loop can drive four record types. R is deduced from the member pointer and the functions; the
// record must have KZId, Name and an int32_t id member.
template <class R>
typPatternCase fn_PatternCase(const char* table, int32_t R::*idMember, int16_t (*add)(const R&),
                              int16_t (*select)(int32_t, int32_t, std::vector<R>&),
                              int16_t (*del)(int32_t)) {
    return {table,
            [=](int32_t kz, int32_t id) {
                R r{};
                r.KZId = kz;
                r.*idMember = id;
                // The apostrophe in the name must survive being stored: id 7 is saved as x'7 and
                // looked up later with the quote doubled, as an SQL literal needs it.
                r.Name = "x'" + std::to_string(id);
                return add(r);
            },
            [=](int32_t kz, int32_t id) {
                // The list starts with one leftover element. A select that appended without
                // clearing, or returned early without emptying the list, would show up as an extra
                // id.
                std::vector<R> v(1);
                select(kz, id, v);
                Ids ids;
                for (const auto& r : v) {
                    // Unit and id are packed into one number: unit 3 with id 7 becomes 307. This
                    // stays unambiguous while ids are below 100.
                    ids.push_back(r.KZId * 100 + r.*idMember);
                }
                return ids;
            },
            del};
}

TEST_F(SettingTablesTest, PatternFamiliesSelectByCascadeAndDeleteByUnit) {
    const typPatternCase cases[] = {
        fn_PatternCase("outptn_tbl", &typCOutPtn::CoutPtnID, &gfn_OutPtnAddRs, &gfn_OutPtnSelectRs,
                       &gfn_OutPtnDeleteRs),
        fn_PatternCase("intptn_tbl", &typIntPtn::IntPtnID, &gfn_IntPtnAddRs, &gfn_IntPtnSelectRs,
                       &gfn_IntPtnDeleteRs),
        fn_PatternCase("evptn_tbl", &typEvPtn::EVPtnID, &gfn_EvPtnAddRs, &gfn_EvPtnSelectRs,
                       &gfn_EvPtnDeleteRs),
        fn_PatternCase("volptn_tbl", &typVolPtn::VolPtnID, &gfn_VolPtnAddRs, &gfn_VolPtnSelectRs,
                       &gfn_VolPtnDeleteRs),
    };
    AddKz(1);
    AddKz(3);
    for (const auto& c : cases) {
        for (int32_t kz : {3, 1}) {
            // Units and ids go in out of order, so the sorted answers below cannot come from the
            // order of insertion.
            for (int32_t id : {2, 7, 1}) {
                ASSERT_EQ(c.Add(kz, id), 0) << c.Table;
            }
        }
        // Unit 5 was never added. The add answers 0 all the same, but no row is stored: the count
        // further down is 6, from two units with three ids each. A result of 0 is therefore no
        // proof that a row was written.
        EXPECT_EQ(c.Add(5, 1), 0) << c.Table;
        EXPECT_EQ(c.Select(3, 0), (Ids{301, 302, 307})) << c.Table;
        EXPECT_EQ(c.Select(3, 7), Ids{307}) << c.Table;
        EXPECT_EQ(c.Select(3, 9), Ids{}) << c.Table;
        // The keys cascade: an id counts only under a given unit. With unit 0 the id 7 is ignored
        // and all six rows come back, not just 107 and 307.
        EXPECT_EQ(c.Select(0, 7), (Ids{101, 102, 107, 301, 302, 307})) << c.Table;
        EXPECT_EQ(Value("Name", c.Table, "KZId=3 AND Name='x''7'"), "x'7") << c.Table;
        EXPECT_EQ(c.Delete(0), 0);
        EXPECT_EQ(Count(c.Table), 6) << c.Table;
        EXPECT_EQ(c.Delete(3), 0);
        EXPECT_EQ(c.Select(0, 0), (Ids{101, 102, 107})) << c.Table;
    }
    EXPECT_TRUE(Presenter.Boxes.empty());
}

class TimerTablesTest : public SettingTablesTest {
  protected:
    void SetUp() override {
        SettingTablesTest::SetUp();
        AddKz(1);
        AddKz(2);
        // CREATE TABLE AS SELECT takes over the column names but no primary key or other
        // constraint, and WHERE 0 copies no rows. The work table therefore starts empty and
        // accepts the same key twice, which the duplicate check below relies on.
        Raw("CREATE TABLE TempTimerEvent AS SELECT * FROM timerevent_tbl WHERE 0");
    }

    static typTimerEvent Event(int32_t kz, int32_t day, int32_t id, const char* start,
                               int32_t function = 0) {
        typTimerEvent e;
        e.KZId = kz;
        e.DayProgramID = day;
        e.Id = id;
        e.StrTime = start;
        e.EndTime = "";
        e.Function = function;
        return e;
    }

    // Packs unit, day program and id into one number: unit 1, day program 2, id 1 gives 1201. As
    // with the patterns, the list starts with a leftover element that the select has to remove,
    // also when it refuses the call.
    static Ids EventIds(int32_t kz, int32_t day, int32_t id, const std::string& order,
                        const std::string& table, int16_t* result = nullptr) {
        std::vector<typTimerEvent> v(1);
        const int16_t r = gfn_TimeEventSelectRs(kz, day, id, v, order, table);
        if (result != nullptr) {
            *result = r;
        }
        Ids ids;
        for (const auto& e : v) {
            ids.push_back(e.KZId * 1000 + e.DayProgramID * 100 + e.Id);
        }
        return ids;
    }
};

TEST_F(TimerTablesTest, EventsSelectByCascadeInTheCallersOrderOnEitherTable) {
    for (const char* table : {kTimerEventTable, kTempTimerEventTable}) {
        ASSERT_EQ(gfn_TimeEventAddRs(Event(1, 2, 1, "1200"), table), 0);
        ASSERT_EQ(gfn_TimeEventAddRs(Event(1, 2, 2, "0800"), table), 0);
        ASSERT_EQ(gfn_TimeEventAddRs(Event(1, 3, 1, "0900", 4), table), 0);
        ASSERT_EQ(gfn_TimeEventAddRs(Event(2, 2, 1, "0700", 1), table), 0);
        // Day program 0 ends the cascade at the unit, so id 5 is ignored although no event has it.
        // An empty sort text gives the rows in key order.
        EXPECT_EQ(EventIds(1, 0, 5, "", table), (Ids{1201, 1202, 1301})) << table;
        // Sorting by StrTime puts event 2 at 0800 ahead of event 1 at 1200, the reverse of key
        // order.
        EXPECT_EQ(EventIds(1, 2, 0, "KZId,DayProgramID,StrTime,EndTime,Id", table),
                  (Ids{1202, 1201}))
            << table;
        EXPECT_EQ(EventIds(0, 0, 0, "", table).size(), 4U) << table;
        typTimerEvent e = Event(1, 2, 1, "1300", 3);
        ASSERT_EQ(gfn_TimeEventUpDateRs(e, table), 0);
        EXPECT_EQ(Value("StrTime", table, "KZId=1 AND DayProgramID=2 AND Id=1"), "1300");
        EXPECT_EQ(Value("EndTime", table, "KZId=1 AND DayProgramID=2 AND Id=1"), "")
            << "an empty time is stored as empty text, not Null";
    }
    EXPECT_EQ(gfn_TimeEventAddRs(Event(1, 2, 1, "0000"), kTimerEventTable), 0);
    EXPECT_EQ(Count(kTimerEventTable), 4) << "a duplicate key changes nothing";
    EXPECT_EQ(gfn_TimeEventAddRs(Event(1, 2, 1, "0000"), kTempTimerEventTable), 0);
    EXPECT_EQ(Count(kTempTimerEventTable), 5) << "the work table has no key";
}

TEST_F(TimerTablesTest, ATableOrSortTextOutsideTheListIsRefused) {
    ASSERT_EQ(gfn_TimeEventAddRs(Event(1, 2, 1, "1200"), kTimerEventTable), 0);
    // Each pair is a sort text and a table name. The first two have a sort text that is allowed
    // and a table that is not, the last two the reverse, so each argument is shown to be checked
    // by itself.
    const std::pair<const char*, const char*> refused[] = {
        {"", "kz_tbl"},
        {"", "timerevent_tbl; DROP TABLE kz_tbl"},
        {"Id; DROP TABLE kz_tbl", kTimerEventTable},
        {"(SELECT 1)", kTimerEventTable},
    };
    for (const auto& [sort, table] : refused) {
        int16_t r = 0;
        EXPECT_EQ(EventIds(0, 0, 0, sort, table, &r), Ids{}) << sort << table;
        EXPECT_EQ(r, -2);
        EXPECT_TRUE(Reported("gfn_TimeEventSelectRs")) << sort << table;
    }
    EXPECT_EQ(gfn_TimeEventAddRs(Event(1, 2, 2, "1200"), "kz_tbl"), -2);
    EXPECT_TRUE(Reported("gfn_TimeEventAddRs"));
    EXPECT_EQ(gfn_TimeEventUpDateRs(Event(1, 2, 1, "1200"), "x"), -2);
    EXPECT_TRUE(Reported("gfn_TimeEventUpDateRs"));
    EXPECT_EQ(Count("kz_tbl"), 2);
    // Names are matched without regard to case. The single event also shows that the refused add
    // and update above stored nothing.
    EXPECT_EQ(EventIds(0, 0, 0, "dayprogramid,ID", "TIMEREVENT_TBL"), Ids{1201});
}

TEST_F(TimerTablesTest, ANullTimeIsReportedAndEventsAreCountedPerDayProgram) {
    ASSERT_EQ(gfn_TimeEventSelectRsEX(2, 0), -1);
    ASSERT_EQ(gfn_TimeEventAddRs(Event(1, 2, 1, "1200", 0), kTimerEventTable), 0);
    ASSERT_EQ(gfn_TimeEventAddRs(Event(1, 2, 2, "1200", 3), kTimerEventTable), 0);
    ASSERT_EQ(gfn_TimeEventAddRs(Event(2, 2, 1, "1200", 4), kTimerEventTable), 0);
    ASSERT_EQ(gfn_TimeEventAddRs(Event(2, 5, 1, "1200", 0), kTimerEventTable), 0);
    // The arguments are day program and function. A function of 0 counts the events whose function
    // is not 0: two of the three events of day program 2. With -1 the function does not matter and
    // the count is 3. No match gives -1, not 0.
    EXPECT_EQ(gfn_TimeEventSelectRsEX(2, 0), 2);
    EXPECT_EQ(gfn_TimeEventSelectRsEX(2, -1), 3);
    EXPECT_EQ(gfn_TimeEventSelectRsEX(5, 0), -1);
    // Day program 0 counts all four events and leaves the function aside, as just one of them has
    // function 3.
    EXPECT_EQ(gfn_TimeEventSelectRsEX(0, 3), 4);

    EXPECT_EQ(gfn_TimeEventDeleteRs(0), 0);
    EXPECT_EQ(Count(kTimerEventTable), 4);
    // Just one of unit 2's two events loses its time, yet the select gives up the whole answer: an
    // empty list and -2, never a partial one. The delete below does not need to read the row and
    // still removes it.
    ASSERT_EQ(g_ProjectDb.UpdateDB(kTimerEventTable, "StrTime=NULL", "KZId=2 AND DayProgramID=5"),
              0);
    int16_t r = 0;
    EXPECT_EQ(EventIds(2, 0, 0, "", kTimerEventTable, &r), Ids{});
    EXPECT_EQ(r, -2);
    EXPECT_TRUE(ReportedDamaged("gfn_TimeEventSelectRs"));
    EXPECT_EQ(gfn_TimeEventDeleteRs(2), 0);
    EXPECT_EQ(Count(kTimerEventTable), 2);
}

TEST_F(TimerTablesTest, DayProgramsAndCalendarsAreKeyedByUnitAndId) {
    for (int32_t kz : {1, 2}) {
        for (int32_t id = 1; id <= 7; ++id) {
            ASSERT_EQ(gfn_TimeWeekAddRs({kz, id, "WEEKPROG-" + std::to_string(id), 0, 0}), 0);
        }
        ASSERT_EQ(gfn_TimeDayAddRs({kz, 1, "Day's", 1}), 0);
        ASSERT_EQ(gfn_TimeHolidayAddRs({kz, 3, "New Year's", 1, "20240101", "20240103", 1}), 0);
    }
    std::vector<typWeekTimer> weeks;
    EXPECT_EQ(gfn_TimeWeekSelectRs(2, 3, weeks), 1);
    EXPECT_EQ(gfn_TimeWeekSelectRs(2, 0, weeks), 7);
    EXPECT_EQ(gfn_TimeWeekSelectRs(0, 3, weeks), 14);
    // Fourteen rows sorted by unit and id: indexes 0 to 6 are unit 1, so index 7 is the first row
    // of unit 2. Id 3 was ignored because the unit was 0.
    EXPECT_EQ(weeks[7].KZId, 2);
    EXPECT_EQ(weeks[7].Id, 1);

    ASSERT_EQ(gfn_TimeWeekUpDateRs({2, 3, "it's", 1, 4}), 0);
    EXPECT_EQ(Value("DayProgramID", "weekprogram_tbl", "KZId=1 AND Id=3"), "0");
    EXPECT_EQ(Value("Name", "weekprogram_tbl", "KZId=2 AND Id=3"), "it's");

    typHolidayTimer h{2, 3, "Ann's day", 1, "20241224", "", 2};
    // Saving the same values a second time must also answer 0, so an update that alters nothing is
    // no failure.
    ASSERT_EQ(gfn_TimeHolidayUpDateRs(h), 0);
    ASSERT_EQ(gfn_TimeHolidayUpDateRs(h), 0);
    std::vector<typHolidayTimer> hs;
    ASSERT_EQ(gfn_TimeHolidaySelectRs(2, 3, hs), 1);
    EXPECT_EQ(hs[0], h);
    // An empty date is stored as Null and read back as empty text, which is why the record above
    // compares equal. Event times differ: there an empty time is stored as empty text.
    EXPECT_EQ(Value("EndDate", "holidayprogram_tbl", "KZId=2"), "<null>");
    EXPECT_EQ(Value("Name", "holidayprogram_tbl", "KZId=1"), "New Year's");

    std::vector<typDayTimer> days;
    EXPECT_EQ(gfn_TimeDaySelectRs(1, 1, days), 1);
    EXPECT_EQ(days[0].Name, "Day's");
    EXPECT_EQ(gfn_TimeWeekDeleteRs(0), 0);
    EXPECT_EQ(gfn_TimeHolidayDeleteRs(0), 0);
    EXPECT_EQ(gfn_TimeDayDeleteRs(0), 0);
    // Per unit 7 week rows, 1 holiday and 1 day program make 9, so 18 for two units. Deleting unit
    // 2 then takes its nine rows along.
    EXPECT_EQ(Count("weekprogram_tbl") + Count("holidayprogram_tbl") + Count("dayprogram_tbl"), 18);
    EXPECT_EQ(gfn_KZDeleteRs(2), 0);
    EXPECT_EQ(Count("weekprogram_tbl") + Count("holidayprogram_tbl") + Count("dayprogram_tbl"), 9);
}

TEST_F(SettingTablesTest, EmergencyRowAndPatternsInBlocksOfFifty) {
    std::vector<typEmr> emr(1);
    // An empty table gives 0 here, where the factor and log selects answer -1 for no rows.
    EXPECT_EQ(gfn_EmSelectRs(emr), 0);
    EXPECT_TRUE(emr.empty());
    typEmr row;
    row.KZId = 5;
    row.Id = 1;
    row.Phase2_Name = "A'B";
    row.Cout[16] = 9;
    ASSERT_EQ(gfn_EmAddRs(row), 0);
    row.Phase3_EVNo = 4;
    ASSERT_EQ(gfn_EmUpDateRs(row), 0);
    ASSERT_EQ(gfn_EmSelectRs(emr), 1);
    // Unit 5 and the 9 in Cout[16] were passed to the add, but the select hands both back as 0. Do
    // not expect this record to come back as it was saved.
    EXPECT_EQ(emr[0].KZId, 0);
    EXPECT_EQ(emr[0].Cout[16], 0);
    EXPECT_EQ(emr[0].Phase2_Name, "A'B");
    EXPECT_EQ(emr[0].Phase3_EVNo, 4);

    for (int32_t id = 1; id <= 150; ++id) {
        typEmrPtn p;
        p.EmrPtnID = id;
        ASSERT_EQ(gfn_EmPtnAddRs(p), 0);
    }
    auto ids = [](int32_t id, int16_t mode) {
        std::vector<typEmrPtn> v;
        gfn_EmPtnSelectRs(id, v, mode);
        Ids out;
        for (const auto& p : v) {
            out.push_back(p.EmrPtnID);
        }
        return out;
    };
    // Mode -1 reads a block of fifty ids from the given one, mode 0 just that id. With id 0 the
    // mode makes no difference and all 150 are read.
    EXPECT_EQ(ids(51, -1), Range(51, 100));
    EXPECT_EQ(ids(51, 0), Ids{51});
    EXPECT_EQ(ids(0, 0).size(), 150U);
    EXPECT_EQ(ids(0, 1).size(), 150U);
    std::vector<typEmrPtn> v(1);
    // Fifty ids from 2147483600 would end at 2147483649, above the int32_t limit of 2147483647.
    // The call must answer -2 and empty the list, not wrap round to negative ids.
    EXPECT_EQ(gfn_EmPtnSelectRs(2147483600, v, 1), -2);
    EXPECT_TRUE(v.empty());
    EXPECT_TRUE(Reported("gfn_EmPtnSelectRs"));
}

TEST_F(SettingTablesTest, SupervisionFactorsSelectByFaultSource) {
    auto add = [](int32_t id, const std::function<void(typSavPF&)>& set) {
        typSavPF p{};
        p.SvFactID = id;
        set(p);
        ASSERT_EQ(gfn_SerAddRs(p), 0);
    };
    // Factor 1 has no fault source at all, so it may appear only when no filter applies, as in the
    // Range(1, 7) answer below.
    add(1, [](typSavPF&) {});
    add(2, [](typSavPF& p) { p.DS[1] = 1; });
    add(3, [](typSavPF& p) { p.Amp[4] = 2; });
    add(4, [](typSavPF& p) { p.SAmp = 4; });
    add(5, [](typSavPF& p) {
        p.SAmp = 8;
        p.RM = 16;
    });
    add(6, [](typSavPF& p) {
        p.EV = 1;
        p.CinFault[15] = 1;
    });
    auto ids = [](uint8_t rm, uint8_t ev, uint8_t kind, uint8_t sf, uint8_t samp) {
        std::vector<typSavPF> v;
        gfn_SerSelectRsEX(rm, ev, kind, v, sf, samp);
        Ids out;
        for (const auto& p : v) {
            out.push_back(p.SvFactID);
        }
        return out;
    };
    add(7, [](typSavPF& p) {
        p.EV = 2;
        p.SF = 3;
        p.Sp_Ground[12] = 1;
    });
    EXPECT_EQ(ids(0, 0, kSvFactDs, 0, 0), Ids{2});
    EXPECT_EQ(ids(0, 0, kSvFactAmp, 0, 0), Ids{3});
    EXPECT_EQ(ids(0, 0, kSvFactCinFault, 0, 0), Ids{6});
    EXPECT_EQ(ids(0, 0, kSvFactSpGround, 0, 0), Ids{7});
    EXPECT_EQ(ids(0, 0, 8, 0, 0), Range(1, 7));
    // The SAmp, RM and SF filters do not ask for equality: 4 finds values 4 and 8, 8 finds RM 16,
    // and 2 finds SF 3. EV does tell values apart: 1 finds factor 6 and not factor 7, whose EV is
    // 2.
    EXPECT_EQ(ids(0, 0, 0, 0, 4), (Ids{4, 5}));
    EXPECT_EQ(ids(8, 0, 0, 0, 0), Ids{5});
    EXPECT_EQ(ids(0, 1, 0, 0, 0), Ids{6});
    EXPECT_EQ(ids(0, 0, 0, 2, 0), Ids{7});
    EXPECT_EQ(ids(0, 0, kSvFactDs, 0, 8), Ids{}) << "several filters must all hold";

    std::vector<typSavPF> v(1);
    EXPECT_EQ(gfn_SerSelectRs(99, v), -1);
    EXPECT_TRUE(v.empty());
    // The value 300 is more than a byte can hold, and reading it counts as damage. One such row
    // costs the whole answer, though the other six factors are sound.
    ASSERT_EQ(g_ProjectDb.UpdateDB("svfact_tbl", "SAmp=300", "SvFactID=4"), 0);
    // Each select reports the damaged row under its own name.
    v.resize(1);
    EXPECT_EQ(gfn_SerSelectRsEX(0, 0, 0, v, 0, 0), -2);
    EXPECT_TRUE(v.empty());
    EXPECT_TRUE(ReportedDamaged("gfn_SerSelectRsEX"));
    EXPECT_FALSE(LoggedDamaged("gfn_SerSelectRs"));
    EXPECT_EQ(gfn_SerSelectRs(0, v), -2);
    EXPECT_TRUE(v.empty());
    EXPECT_TRUE(LoggedDamaged("gfn_SerSelectRs"));
}

TEST_F(SettingTablesTest, LogConditionsKeepToTheLogColumnsAndLiterals) {
    for (int32_t id : {3, 1, 2}) {
        typLog l;
        l.Id = id;
        l.LogCode = static_cast<uint8_t>(id);
        // Row 2 gets an empty date, which ends up as Null in the table. That is what the IS NULL
        // condition finds, and why an equality test on the date passes it over.
        l.LogDate = id == 2 ? "" : "2024'01";
        l.LogData[8] = 7;
        ASSERT_EQ(gfn_LogAddRs(l), 0);
    }
    auto ids = [](const std::string& condition, int16_t* result = nullptr) {
        std::vector<typLog> v(1);
        const int16_t r = gfn_LogSelectRs(v, condition);
        if (result != nullptr) {
            *result = r;
        }
        Ids out;
        for (const auto& l : v) {
            out.push_back(l.Id);
            // The 7 stored into LogData[8] above is not handed back; the select leaves this last
            // element at 0.
            EXPECT_EQ(l.LogData[8], 0);
        }
        return out;
    };
    EXPECT_EQ(ids(""), (Ids{1, 2, 3}));
    EXPECT_EQ(ids("(LogCode=1) or (LogCode=3)"), (Ids{1, 3}));
    EXPECT_EQ(ids("LogDate='2024''01' AND NOT LogMvMode<>0"), (Ids{1, 3}));
    EXPECT_EQ(ids("LogDate IS NULL or LogCode BETWEEN 3 AND 4"), (Ids{2, 3}));
    int16_t r = 0;
    EXPECT_EQ(ids("LogCode=9", &r), Ids{});
    EXPECT_EQ(r, -1);
    // Conditions that must be refused: unfinished, a second statement, either comment form, a
    // subselect, an unmatched bracket, an open literal and a quoted column name. Refusal gives -2
    // with no message box, while a valid condition that matches nothing gives -1.
    for (const char* refused :
         {"LogCode=", "1=1; DROP TABLE kz_tbl", "LogCode=1 -- x", "Id IN (SELECT KZId FROM kz_tbl)",
          "LogCode=1)", "LogDate='x", "LogCode=1 /* x */", "\"LogCode\"=1"}) {
        EXPECT_EQ(ids(refused, &r), Ids{}) << refused;
        EXPECT_EQ(r, -2) << refused;
    }
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_EQ(Value("LogDate", "log_tbl", "Id=2"), "<null>");
    EXPECT_EQ(gfn_LogDeleteRs(), 0);
    EXPECT_EQ(gfn_LogDeleteRs(), 0);
    EXPECT_EQ(Count("log_tbl"), 0);
}

class SystemUpdateTest : public SettingTablesTest {
  protected:
    static typSystem Record() {
        typSystem s;
        s.RunType = 2;
        s.ProjName = "Kim's project";
        return s;
    }
    // Counts the factors still holding their default values. Of the numbered columns one is
    // sampled, mostly the last, so a result of 315 means that each id from 1 to 315 is present and
    // unchanged in the columns named here.
    static int Defaults() {
        return Count("svfact_tbl",
                     "SvFactID BETWEEN 1 AND 315 AND Name IS NULL AND Use=0 AND RM=0 AND "
                     "Sp_OpenShort13=0 AND DS2=0 AND Amp13=0 AND KZId=0 AND TermNo=0 AND "
                     "SAmp=0 AND SF=0 AND ExtFaultCin16=0 AND CinFault16=0");
    }
};

TEST_F(SystemUpdateTest, TheFirstSaveAddsTheRowAndTheDefaultFactorsLaterSavesRewriteTheRow) {
    const typSystem rec = Record();
    typSystem copy = rec;
    EXPECT_EQ(fnc_SystemUpdate(copy), 0);
    EXPECT_EQ(copy, rec);
    EXPECT_EQ(Count("system_tbl", "Id=1 AND RunType=2"), 1);
    EXPECT_EQ(Count("svfact_tbl"), 315);
    EXPECT_EQ(Defaults(), 315);

    // A mark in one factor: if a later save seeded the table again or rewrote it, Use would fall
    // back to 0.
    ASSERT_EQ(g_ProjectDb.UpdateDB("svfact_tbl", "Use=1", "SvFactID=9"), 0);
    copy.RunType = 3;
    EXPECT_EQ(fnc_SystemUpdate(copy), 0);
    EXPECT_EQ(Count("system_tbl", "RunType=3"), 1);
    EXPECT_EQ(Count("svfact_tbl"), 315);
    EXPECT_EQ(Value("Use", "svfact_tbl", "SvFactID=9"), "1");
}

TEST_F(SystemUpdateTest, AnEmptyFactorTableIsSeededAndAnyRowKeepsItAsItIs) {
    // The system row exists already and the factor table is empty, so seeding depends on the
    // factor table and not on whether this is the first save.
    ASSERT_EQ(gfn_SystemAddRs(Record()), 0);
    EXPECT_EQ(fnc_SystemUpdate(Record()), 0);
    EXPECT_EQ(Defaults(), 315);

    // One remaining row is enough to stop the seeding: the other 314 factors stay missing. Base
    // patterns are treated differently, as their gaps are filled.
    ASSERT_EQ(g_ProjectDb.DeleteDB("svfact_tbl", "SvFactID<>200"), 0);
    EXPECT_EQ(fnc_SystemUpdate(Record()), 0);
    EXPECT_EQ(Count("svfact_tbl"), 1);
}

TEST_F(SystemUpdateTest, AFailedSeedStoresNothingAndTheNextSaveSeedsAgain) {
    // The insert of factor 200 fails, part way through 1 to 315. The system row must vanish with
    // the factors, so both belong to one group; otherwise a failed save would leave a project with
    // a record and no factors.
    FailInsertWhen("svfact_tbl", "NEW.SvFactID=200");
    EXPECT_EQ(fnc_SystemUpdate(Record()), -3);
    EXPECT_EQ(Count("svfact_tbl"), 0);
    EXPECT_EQ(Count("system_tbl"), 0);
    Raw("DROP TRIGGER fail_svfact_tbl");
    EXPECT_EQ(fnc_SystemUpdate(Record()), 0);
    EXPECT_EQ(Defaults(), 315);
}

TEST_F(SystemUpdateTest, ARowThatCannotBeReadIsRewrittenNotLost) {
    ASSERT_EQ(gfn_SystemAddRs(Record()), 0);
    ASSERT_EQ(g_ProjectDb.UpdateDB("system_tbl", "RunMode=NULL", "Id=1"), 0);
    typSystem rec = Record();
    rec.RunMode = 5;
    EXPECT_EQ(fnc_SystemUpdate(rec), 0);
    // The read of the broken row tells the user that the file is damaged, in words and
    // naming it, and leaves the routine and the failure to the log; the row is rewritten
    // all the same.
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "The project file " + g_ProjectDb.FileName() +
                                           " cannot be read.\r" + gfn_DbErrLogPath());
    EXPECT_NE(TempFolder::ReadAll(gfn_DbErrLogPath())
                  .find("\"gfn_SystemSelectRs: system_tbl: (94) Invalid use of Null\""),
              std::string::npos);
    EXPECT_EQ(Value("RunMode", "system_tbl", "Id=1"), "5");
    typSystem read;
    EXPECT_EQ(gfn_SystemSelectRs(read), 0);
}

TEST_F(SystemUpdateTest, InsideACallersTransactionTheCallersGroupDecides) {
    // Inside an open transaction the save must not commit by itself: the caller's rollback has to
    // take back both the record and the 315 factors, although the save had answered 0.
    ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
    EXPECT_EQ(fnc_SystemUpdate(Record()), 0);
    EXPECT_EQ(Count("svfact_tbl"), 315);
    ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
    EXPECT_EQ(Count("svfact_tbl"), 0);
    EXPECT_EQ(Count("system_tbl"), 0);

    ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
    EXPECT_EQ(fnc_SystemUpdate(Record()), 0);
    ASSERT_EQ(g_ProjectDb.CommitTrans(), kTrue);
    EXPECT_EQ(Defaults(), 315);
}

TEST_F(SystemUpdateTest, FailuresAreReportedByTheirCodes) {
    // The condition 1 is true for any row, so each insert into the table fails. A failed add gives
    // -2, a failed update -1, and a failed seeding -3 as shown above.
    FailInsertWhen("system_tbl", "1");
    EXPECT_EQ(fnc_SystemUpdate(Record()), -2);
    EXPECT_EQ(Count("svfact_tbl"), 0);
    Raw("DROP TRIGGER fail_system_tbl");
    ASSERT_EQ(gfn_SystemAddRs(Record()), 0);
    Raw("CREATE TRIGGER fail_upd BEFORE UPDATE ON system_tbl BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_EQ(fnc_SystemUpdate(Record()), -1);
    EXPECT_EQ(Count("svfact_tbl"), 0) << "the factors are not examined after a failed update";
    // With the project closed the save answers -2, the code of a failed add, even though a system
    // row had been stored.
    g_ProjectDb.CloseDB();
    EXPECT_EQ(fnc_SystemUpdate(Record()), -2);
}

}  // namespace
