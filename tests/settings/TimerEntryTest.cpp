// The rules of the time entry boxes: which typed keys pass, and what a change leaves in the
// two boxes of a pair and in the time.
#include <gtest/gtest.h>

#include "settings/timer/TimerEntry.h"

namespace {

TEST(TimerEntryTest, TheKeyFilterKeepsTwoDigitsAsTyped) {
    struct Case {
        const char* text;
        int32_t selStart, selLength;
        int32_t key;
        bool pass;
    };
    const Case cases[] = {
        {"", 0, 0, '3', true},   {"1", 1, 0, '5', true},  {"2", 1, 0, '4', true},
        {"2", 1, 0, '5', true},  {"6", 1, 0, '0', true},  {"15", 2, 0, '1', false},
        {"15", 0, 2, '0', true}, {"15", 1, 1, '9', true}, {"", 0, 0, 'a', false},
        {"1", 1, 0, 'O', false}, {"12", 2, 0, 8, true},   {"12", 0, 2, 13, false},
        {"", 0, 0, ':', false},  {"", 0, 0, ' ', false},  {"", 0, 0, 0xFF11, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gfn_TimeKeyFilter(c.text, c.selStart, c.selLength, c.key), c.pass)
            << c.text << "+" << c.key;
    }
}

// A pair forms its time only from what the boxes show; nothing is put back, and the box that
// holds no number of its range is named with the range.
TEST(TimerEntryTest, TheChangeRuleKeepsWhatWasTypedAndTheCheckNamesTheBoxOutOfRange) {
    struct Case {
        const char *hour, *minute;
        int16_t box;
        const char* time;
        bool selectAll;
        enmTimePart refused;
        int high;
    };
    const Case cases[] = {
        {"3", "30", kTimeBoxHour, "0330", false, kPartNone, 0},
        {"30", "00", kTimeBoxHour, "", true, kPartHour, 24},
        {"1", "30", kTimeBoxHour, "0130", false, kPartNone, 0},
        {"15", "30", kTimeBoxHour, "1530", true, kPartNone, 0},
        {"10", "7", kTimeBoxMinute, "1007", false, kPartNone, 0},
        {"24", "00", kTimeBoxHour, "2400", true, kPartNone, 0},
        {"10", "", kTimeBoxMinute, "", false, kPartMinute, 59},
        {"", "45", kTimeBoxHour, "", false, kPartHour, 24},
        {"25", "00", kTimeBoxHour, "", true, kPartHour, 24},
        {"29", "00", kTimeBoxHour, "", true, kPartHour, 24},
        {"12", "60", kTimeBoxMinute, "", true, kPartMinute, 59},
        {"24", "05", kTimeBoxMinute, "", true, kPartMinute, 0},
        {"24", "30", kTimeBoxHour, "", true, kPartMinute, 0},
        {"1O", "00", kTimeBoxHour, "", true, kPartHour, 24},
        {"9", "x", kTimeBoxMinute, "", false, kPartMinute, 59},
    };
    for (const Case& c : cases) {
        const typTimeChange r = gfn_TimeChangeRule(c.hour, c.minute, c.box);
        SCOPED_TRACE(std::string(c.hour) + ":" + c.minute);
        EXPECT_EQ(r.Time, c.time);
        EXPECT_EQ(r.SelectAll, c.selectAll);
        const typTimePartFault fault = gfn_CheckTimeBoxes(c.hour, c.minute);
        EXPECT_EQ(fault.Part, c.refused);
        EXPECT_EQ(fault.Low, 0);
        EXPECT_EQ(fault.High, c.high);
    }
}

}  // namespace
