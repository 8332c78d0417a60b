// The calendar rules of the holiday and summer-time pages, alone: leap years, day lists
// fitted to a new month, the first list year, and the date texts of both pages.
#include <gtest/gtest.h>

#include "settings/timer/TimerCalendar.h"

namespace {

TEST(TimerCalendarTest, LeapRuleAndMonthLengths) {
    struct Case {
        int32_t year, month, days;
    };
    const Case cases[] = {{2024, 2, 29}, {2023, 2, 28},  {1900, 2, 28}, {2000, 2, 29},
                          {2023, 4, 30}, {2023, 12, 31}, {2023, 13, 0}, {2023, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(gfn_DaysInMonth(c.year, c.month), c.days) << c.year << "/" << c.month;
    }
}

TEST(TimerCalendarTest, DayListsFitTheMonthShown) {
    struct Case {
        typDayList in;
        int32_t year, month;
        bool keep;
        int32_t count, sel;
    };
    const Case cases[] = {
        {{31, 30}, 2023, 4, true, 30, 29},   // 31 January to April: the 30th
        {{31, 30}, 2024, 2, true, 29, 28},   // to February of a leap year
        {{31, 30}, 2023, 2, true, 28, 27},   // and of a common year
        {{29, 28}, 2025, 2, true, 28, 27},   // 29 February, next year
        {{31, 30}, 2023, 4, false, 30, -1},  // a pick leaves the day to its caller
        {{28, 14}, 2023, 3, true, 31, 14},   // a short list grows, the day stays
        {{30, 3}, 2023, 3, true, 31, 3},    {{31, 3}, 2023, 2, true, 28, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month * 100 + c.in.Count);
        const typDayList out = gfn_FitDayList(c.in, c.year, c.month, c.keep);
        EXPECT_EQ(out.Count, c.count);
        EXPECT_EQ(out.Sel, c.sel);
    }
}

TEST(TimerCalendarTest, FirstListYearTakesEveryStartDate) {
    std::vector<typHolidayTimer> h(3);
    h[0].StrDate = "20270105";
    h[1].StrDate = "20190301";  // not in use, still counts
    h[2].StrDate = "2015xx01";  // no date: no part
    EXPECT_EQ(gfn_FirstListYear(2026, h, 3), 2019);
    EXPECT_EQ(gfn_FirstListYear(2026, h, 1), 2026);
    EXPECT_EQ(gfn_FirstListYear(2026, h, 0), 2026);
}

TEST(TimerCalendarTest, DateTexts) {
    EXPECT_EQ(gfn_DateText(2026, 4, 9), "20260409");
    const typDateParts ok = gfn_SplitDate("20240229");
    EXPECT_TRUE(ok.Valid);
    EXPECT_EQ(ok.Year * 10000 + ok.Month * 100 + ok.Day, 20240229);
    for (const char* bad : {"20230229", "20231301", "2023", "", "2023-1-1", "00000101"}) {
        EXPECT_FALSE(gfn_SplitDate(bad).Valid) << bad;
    }
    // Summer time: a date edit writes 2004 and keeps the hour; an hour edit keeps the year.
    EXPECT_EQ(gfn_SummerDateEdit("202603280200", 4, 28), "200404280200");
    EXPECT_EQ(gfn_SummerHourEdit("202603280200", 5), "202603280500");
    EXPECT_EQ(gfn_SummerHour("202603281700"), 17);
    EXPECT_EQ(gfn_SummerHour("202603282500"), -1);
    EXPECT_EQ(gfn_SummerHour("2026"), -1);
}

}  // namespace
