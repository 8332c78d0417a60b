// The rule of a date or time typed part by part: the number a part's text holds, the text
// once padded, and the first part out of its range, with the minute after hour 24.
#include <gtest/gtest.h>

#include "data/app/TimeParts.h"

namespace {

// -1 marks a text that is no number, and it cannot be mistaken for a typed value because a sign is
// refused. The limit counts digits, not size: 02026 fails with four allowed although its value
// would fit. Padding does not validate: whatever is not a single digit comes back as typed.
TEST(TimePartsTest, APartIsItsDigitsOnlyAndOneDigitIsPadded) {
    struct Case {
        const char* text;
        size_t maxDigits;
        int number;
        const char* padded;
    };
    const Case cases[] = {
        {"7", 2, 7, "07"},
        {"07", 2, 7, "07"},
        {"59", 2, 59, "59"},
        {"", 2, -1, ""},
        {"x", 2, -1, "x"},
        {"7x", 2, -1, "7x"},
        {" 7", 2, -1, " 7"},
        {"123", 2, -1, "123"},
        {"-1", 2, -1, "-1"},
        {"2026", 4, 2026, "2026"},
        {"0012", 4, 12, "0012"},
        {"02026", 4, -1, "02026"},
        {"\xd9\xa3", 2, -1, "\xd9\xa3"},  // an Arabic-Indic three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(gfn_TimePartNumber(c.text, c.maxDigits), c.number);
        EXPECT_EQ(gfn_PaddedTimePart(c.text), c.padded);
    }
}

TEST(TimePartsTest, TheFirstPartOutOfItsRangeIsNamedWithItsRange) {
    struct Case {
        const char *hour, *minute;
        int lastHour;
        enmTimePart part;
        int high;
        bool after24;
    };
    // The hour is judged first, so x:60 names the hour. A last hour of 24 admits 24:00 only: with
    // 24:30 or 24:x the minute is at fault, its upper limit drops to 0 and AfterHour24 is set. At
    // hour 23 the limit stays 59.
    const Case cases[] = {
        {"0", "0", 23, kPartNone, 0, false},     {"23", "59", 23, kPartNone, 0, false},
        {"24", "00", 23, kPartHour, 23, false},  {"24", "00", 24, kPartNone, 0, false},
        {"24", "30", 24, kPartMinute, 0, true},  {"24", "x", 24, kPartMinute, 0, true},
        {"25", "00", 24, kPartHour, 24, false},  {"", "00", 23, kPartHour, 23, false},
        {"9", "60", 23, kPartMinute, 59, false}, {"x", "60", 23, kPartHour, 23, false},
        {"23", "", 24, kPartMinute, 59, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hour) + ":" + c.minute + " to " + std::to_string(c.lastHour));
        const typTimePartFault fault = gfn_CheckHourMinute(c.hour, c.minute, c.lastHour);
        EXPECT_EQ(fault.Part, c.part);
        EXPECT_EQ(fault.Found(), c.part != kPartNone);
        // Holds for the rows without a fault too, where Low and High both stay 0.
        EXPECT_EQ(fault.Low, 0);
        EXPECT_EQ(fault.High, c.high);
        EXPECT_EQ(fault.AfterHour24, c.after24);
    }
    // Four digits are allowed, so 3000 is read as a number and fails on the range alone. The day
    // check below shows that the upper limit itself still passes.
    const typTimePartFault year = gfn_CheckTimePart(kPartYear, "3000", 2002, 2999, 4);
    EXPECT_EQ(year.Part, kPartYear);
    EXPECT_EQ(year.High, 2999);
    EXPECT_FALSE(gfn_CheckTimePart(kPartDay, "29", 1, 29).Found());
    EXPECT_EQ(gfn_TimePartRange(kPartYear), std::make_pair(2002, 2999));
    EXPECT_EQ(gfn_TimePartRange(kPartMinute), std::make_pair(0, 59));
}

}  // namespace
