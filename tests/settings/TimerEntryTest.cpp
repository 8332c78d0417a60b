// The rules of the time entry boxes: which typed keys pass, and what a change leaves in the
// two boxes of a pair and in the time.
#include <gtest/gtest.h>

#include "settings/timer/TimerEntry.h"

namespace {

TEST(TimerEntryTest, TheKeyFilterKeepsTwoDigitsOfAValidTime) {
    struct Case {
        const char* text;
        int32_t selStart, selLength;
        char key;
        int16_t box;
        const char* other;
        bool pass, minuteTo00;
    };
    const Case cases[] = {
        {"", 0, 0, '3', kTimeBoxHour, "30", true, false},
        {"1", 1, 0, '5', kTimeBoxHour, "30", true, false},
        {"2", 1, 0, '4', kTimeBoxHour, "30", true, true},
        {"2", 1, 0, '5', kTimeBoxHour, "30", false, false},
        {"15", 2, 0, '1', kTimeBoxHour, "30", false, false},
        {"15", 0, 2, '0', kTimeBoxHour, "30", true, false},
        {"5", 1, 0, '9', kTimeBoxMinute, "10", true, false},
        {"6", 0, 1, '6', kTimeBoxMinute, "10", true, false},
        {"6", 1, 0, '0', kTimeBoxMinute, "10", false, false},
        {"0", 1, 0, '5', kTimeBoxMinute, "24", false, true},
        {"", 0, 0, 'a', kTimeBoxMinute, "10", false, false},
        {"", 0, 0, ' ', kTimeBoxHour, "10", false, false},
    };
    for (const Case& c : cases) {
        const typTimeKey k =
            gfn_TimeKeyFilter(c.text, c.selStart, c.selLength, c.key, c.box, c.other);
        EXPECT_EQ(k.Pass, c.pass) << c.text << "+" << c.key;
        EXPECT_EQ(k.MinuteTo00, c.minuteTo00) << c.text << "+" << c.key;
    }
    EXPECT_TRUE(gfn_TimeKeyFilter("12", 2, 0, 8, kTimeBoxHour, "00").Pass);
    EXPECT_FALSE(gfn_TimeKeyFilter("12", 0, 2, 13, kTimeBoxHour, "00").Pass);
}

TEST(TimerEntryTest, TheChangeRuleBringsThePairBackToATime) {
    struct Case {
        const char *hour, *minute;
        int16_t box;
        const char *wantHour, *wantMinute, *time;
        bool selectAll;
    };
    const Case cases[] = {
        {"3", "30", kTimeBoxHour, "03", "30", "0330", true},
        {"1", "30", kTimeBoxHour, "1", "30", "0130", false},
        {"15", "30", kTimeBoxHour, "15", "30", "1530", true},
        {"10", "7", kTimeBoxMinute, "10", "07", "1007", true},
        {"10", "", kTimeBoxMinute, "10", "00", "1000", true},
        {"", "45", kTimeBoxHour, "00", "45", "0045", true},
        {"24", "00", kTimeBoxHour, "24", "00", "2400", true},
        {"24", "05", kTimeBoxMinute, "24", "00", "2400", true},
        {"29", "00", kTimeBoxHour, "00", "00", "0000", true},
        {"1a2", "00", kTimeBoxHour, "12", "00", "1200", true},  // pasted text
        {"123", "00", kTimeBoxHour, "12", "00", "1200", true},
    };
    for (const Case& c : cases) {
        const typTimeChange r = gfn_TimeChangeRule(c.hour, c.minute, c.box);
        SCOPED_TRACE(std::string(c.hour) + ":" + c.minute);
        EXPECT_EQ(r.Hour, c.wantHour);
        EXPECT_EQ(r.Minute, c.wantMinute);
        EXPECT_EQ(r.Time, c.time);
        EXPECT_EQ(r.SelectAll, c.selectAll);
    }
}

}  // namespace
