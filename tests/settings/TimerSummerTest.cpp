// The summer-time setting of the timer model: the lists shown from the stored texts (also
// texts the lists cannot show), the month, day and hour edits with their years, the switch,
// and what Apply writes.
#include <gtest/gtest.h>

#include "TimerSetTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "support/ProjectQuery.h"

namespace {

using TimerSummerTest = TimerSetTest;

// Month, day and hour positions of a side.
std::vector<int16_t> SummerShown(const typTimerSetWork& w, int side) {
    const auto e = static_cast<std::size_t>(14 + 4 * side);
    return {w.ListIdx[e + 1], w.ListIdx[e + 2], w.ListIdx[e + 3]};
}

TEST_F(TimerSummerTest, ListsShowTheStoredTexts) {
    struct Case {
        const char* text;
        std::vector<int16_t> shown;
        int32_t days;
    };
    const Case cases[] = {
        {"202603280200", {2, 27, 2}, 31},
        {"202610310300", {9, 30, 3}, 31},
        {"202302291700", {1, 28, 17}, 29},  // no real date in 2023: the 2004 list has it
        {"203104311200", {3, -1, 12}, 30},  // a day the month lacks selects nothing
        {"2026xx052500", {-1, 4, -1}, 29},  // no month, no hour
        {"", {-1, -1, -1}, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g_System.SmrTmStr = c.text;
        g_System.SmrTmEnd = c.text;
        Load(2);
        EXPECT_EQ(SummerShown(Timer.Work(), 0), c.shown);
        EXPECT_EQ(SummerShown(Timer.Work(), 1), c.shown);
        EXPECT_EQ(Timer.Work().SummerDays[0].Count, c.days);
        EXPECT_EQ(Timer.Work().SysRec.SmrTmStr, c.text);
        EXPECT_FALSE(Timer.Dirty());
    }
}

TEST_F(TimerSummerTest, EditsWrite2004ForDatesAndKeepTheYearForHours) {
    g_System.SmrTmStr = "202603310200";
    g_System.SmrTmEnd = "202610250300";
    Load(1);
    const auto& w = Timer.Work();
    EXPECT_FALSE(Timer.EditSummer(0, 3, 2));  // the hour shown
    ASSERT_TRUE(Timer.EditSummer(0, 3, 5));
    EXPECT_EQ(w.SysRec.SmrTmStr, "202603310500");
    EXPECT_EQ(w.SummerChg, kTrue);
    ASSERT_TRUE(Timer.EditSummer(0, 1, 3));  // April: the 31st becomes the 30th
    EXPECT_EQ(w.SysRec.SmrTmStr, "200404300500");
    EXPECT_EQ(SummerShown(w, 0), (std::vector<int16_t>{3, 29, 5}));
    EXPECT_EQ(w.SummerDays[0].Count, 30);
    ASSERT_TRUE(Timer.EditSummer(0, 1, 1));  // February of 2004 has the 29th
    EXPECT_EQ(w.SysRec.SmrTmStr, "200402290500");
    EXPECT_FALSE(Timer.EditSummer(0, 2, 29));  // past the list
    ASSERT_TRUE(Timer.EditSummer(1, 2, 0));
    EXPECT_EQ(w.SysRec.SmrTmEnd, "200410010300");

    // A stored text without a month: the first day pick completes it with January.
    g_System.SmrTmStr = "2026xx050200";
    Load(1);
    ASSERT_TRUE(Timer.EditSummer(0, 2, 9));
    EXPECT_EQ(Timer.Work().SysRec.SmrTmStr, "200401100200");
}

TEST_F(TimerSummerTest, TheSwitchAndApplyWriteTheSystemRow) {
    g_System.SmrTmEnabled = 1;
    g_System.SmrTmStr = "202603280200";
    g_System.SmrTmEnd = "202610250300";
    Load(2);  // any unit edits the one setting
    Timer.SetSummerEnabled(false);
    ASSERT_TRUE(Timer.EditSummer(1, 1, 2));  // start in October, end in March: accepted
    EXPECT_EQ(g_System.SmrTmEnabled, 1);     // not before the commit
    ASSERT_EQ(Timer.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT SmrTmEnabled,SmrTmStr,SmrTmEnd FROM system_tbl"),
              "0|202603280200|200403250300\n");
    EXPECT_EQ(g_System.SmrTmEnabled, 0);
    EXPECT_EQ(g_System.SmrTmEnd, "200403250300");
    EXPECT_EQ(Timer.Work().SummerChg, kFalse);
}

}  // namespace
