// The holiday date lists of the timer model on real project files and a fixed clock: the
// first list year, programs shown as list positions (also dates the lists cannot show), the
// list edits with their day-list fitting, and month-view picks.
#include <gtest/gtest.h>

#include "TimerSetTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "platform/Clock.h"
#include "support/ProjectQuery.h"

namespace {

class Today : public IClock {
  public:
    LocalDateTime Now() const override { return {2026, 3, 4, 9, 0, 0}; }
};

class TimerHolidayDatesTest : public TimerSetTest {
  protected:
    void SetUp() override {
        TimerSetTest::SetUp();
        gsb_SetClock(&m_Today);
        gsb_ProjectExec("UPDATE holidayprogram_tbl SET StrDate='20270101', EndDate='20270101'");
        const char* rows[][3] = {
            {"1", "20240210", "20250220"}, {"2", "20200301", "20200302"},
            {"4", "20410105", "20180101"}, {"5", "2026xx01", "20230231"},
            {"6", "20230131", "20230201"}, {"7", "20240229", "20240301"},
        };
        for (const auto& r : rows) {
            gsb_ProjectExec(std::string("UPDATE holidayprogram_tbl SET StrDate='") + r[1] +
                            "', EndDate='" + r[2] + "' WHERE KZId=1 AND Id=" + r[0]);
        }
        Load(1);
    }
    void TearDown() override {
        gsb_SetClock(nullptr);
        TimerSetTest::TearDown();
    }
    // Shows program `row` as a click on its row does.
    void Show(int32_t row) {
        Timer.SetHolidayRow(row);
        Timer.ShowHoliday(row - 1);
    }
    // Year, month and day positions and the day count of a side.
    std::vector<int32_t> Shown(int side) const {
        const auto& w = Timer.Work();
        const auto e = static_cast<std::size_t>(8 + 3 * side);
        return {w.ListIdx[e], w.ListIdx[e + 1], w.ListIdx[e + 2],
                w.HolidayDays[static_cast<std::size_t>(side)].Count};
    }
    Today m_Today;
};

TEST_F(TimerHolidayDatesTest, ProgramsShowAsListPositions) {
    EXPECT_EQ(Timer.Work().FirstYear, 2020);  // program 2's start, before this year
    struct Case {
        int32_t row;
        std::vector<int32_t> start, end;
    };
    const Case cases[] = {
        {1, {4, 1, 9, 29}, {5, 1, 19, 28}},  // leap February, then a common one
        // Years past the list and before it: the day lists stay as they were.
        {4, {-1, 0, 4, 29}, {-1, 0, 0, 28}},
        {5, {6, -1, 0, 29}, {3, 1, -1, 28}},  // no month; a day February lacks
        {6, {3, 0, 30, 31}, {3, 1, 0, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Show(c.row);
        EXPECT_EQ(Shown(0), c.start);
        EXPECT_EQ(Shown(1), c.end);
    }
    EXPECT_FALSE(Timer.Dirty());
    EXPECT_EQ(Timer.Work().HolidayTimer[3].StrDate, "20410105");
    EXPECT_EQ(Timer.Work().HolidayTimer[4].StrDate, "2026xx01");

    // Month views take the nearest date their range holds, today's for no date.
    Show(4);
    const typDateParts late = Timer.HolidayViewDate(0);
    const typDateParts early = Timer.HolidayViewDate(1);
    EXPECT_EQ(
        (std::vector<int32_t>{late.Year, late.Month, late.Day, early.Year, early.Month, early.Day}),
        (std::vector<int32_t>{2040, 12, 31, 2020, 1, 1}));
    Show(5);
    EXPECT_EQ(Timer.HolidayViewDate(0).Year * 10000 + Timer.HolidayViewDate(0).Month * 100 +
                  Timer.HolidayViewDate(0).Day,
              20260304);

    Load(2);  // every start after this year: the lists begin now
    EXPECT_EQ(Timer.Work().FirstYear, 2026);
}

TEST_F(TimerHolidayDatesTest, ListEditsFitTheDayList) {
    const auto& w = Timer.Work();
    Show(6);  // 31 January 2023
    EXPECT_FALSE(Timer.EditHolidayCombo(0, 1, 0));
    ASSERT_TRUE(Timer.EditHolidayCombo(0, 1, 3));
    EXPECT_EQ(w.HolidayTimer[5].StrDate, "20230430");
    EXPECT_EQ(Shown(0), (std::vector<int32_t>{3, 3, 29, 30}));
    EXPECT_EQ(w.HolidayChg[5], kTrue);
    ASSERT_TRUE(Timer.EditHolidayCombo(0, 1, 1));
    EXPECT_EQ(w.HolidayTimer[5].StrDate, "20230228");
    ASSERT_TRUE(Timer.EditHolidayCombo(0, 1, 2));  // March: the list grows, the day stays
    EXPECT_EQ(Shown(0), (std::vector<int32_t>{3, 2, 27, 31}));

    Show(7);  // 29 February 2024, then 2025
    ASSERT_TRUE(Timer.EditHolidayCombo(0, 0, 5));
    EXPECT_EQ(w.HolidayTimer[6].StrDate, "20250228");
    EXPECT_FALSE(Timer.EditHolidayCombo(0, 2, 28));  // past the list

    Show(4);  // a start year past the list: an edit completes it with the first year
    ASSERT_TRUE(Timer.EditHolidayCombo(0, 1, 2));
    EXPECT_EQ(w.HolidayTimer[3].StrDate, "20200305");
    EXPECT_EQ(w.HolidayTimer[3].EndDate, "20180101");  // the other side stays
}

TEST_F(TimerHolidayDatesTest, MonthViewPicksMoveTheLists) {
    const auto& w = Timer.Work();
    Show(6);
    EXPECT_FALSE(Timer.PickHolidayDate(0, 2023, 1, 31));
    EXPECT_FALSE(Timer.PickHolidayDate(0, 2041, 1, 1));
    EXPECT_FALSE(w.HolidayChg[5]);
    ASSERT_TRUE(Timer.PickHolidayDate(0, 2024, 3, 15));
    EXPECT_EQ(w.HolidayTimer[5].StrDate, "20240315");
    EXPECT_EQ(Shown(0), (std::vector<int32_t>{4, 2, 14, 31}));
    EXPECT_EQ(w.HolidayChg[5], kTrue);
    ASSERT_EQ(Timer.Apply(), 0);
    EXPECT_EQ(gfn_ProjectText("SELECT StrDate FROM holidayprogram_tbl WHERE KZId=1 AND Id=6"),
              "20240315");
}

TEST_F(TimerHolidayDatesTest, DateTextsOfTheListsAndViews) {
    g_System.SmrTmStr = "202603280200";
    g_System.SmrTmEnd = "201910310300";
    Load(1);
    Show(1);  // 10 February 2024 to 20 February 2025
    struct Case {
        int16_t kind;
        int32_t side, day;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, "2024/02/10"},
        {2, 0, 29, "2024/02/29"},
        {3, 1, 0, "20250220"},
        {4, 1, 0, "20240210"},
        {5, 0, 0, "20250220"},
        {10, 0, 0, "2004/03/28"},
        {12, 1, 30, "2004/10/30"},
        {13, 1, 0, "20041031"},
        {14, 0, 0, "20040328"},
        {15, 1, 0, "20041031"},
        {7, 0, 0, ""},
        {1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Timer.fn_GetDateData(c.kind, c.side, c.day), c.text) << c.kind;
    }
    Show(5);  // a start month that is no number: its list adds no text
    EXPECT_EQ(Timer.fn_GetDateData(0, 0, 0), "2026//01");
}

}  // namespace
