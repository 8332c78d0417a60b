// The holiday choices and the date check of the timer model on real project files.
#include <gtest/gtest.h>

#include "TimerSetTest.h"
#include "data/db/DbGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

using TimerHolidayTest = TimerSetTest;

TEST_F(TimerHolidayTest, AChoiceSetsTheShownProgramsDayProgramUseAndName) {
    Load(1);
    const auto& w = Timer.Work();
    Timer.SetHolidayRow(5);
    EXPECT_EQ(w.ListIdx[7], 1);  // program 5 on day program 3
    EXPECT_FALSE(Timer.ChooseHoliday(1));
    ASSERT_TRUE(Timer.ChooseHoliday(0));
    EXPECT_EQ(w.HolidayTimer[4].Name, "");
    EXPECT_EQ(w.HolidayTimer[4].Use, 0);
    EXPECT_EQ(w.HolidayChg[4], kTrue);

    Timer.SetHolidayRow(2);
    EXPECT_EQ(w.ListIdx[7], 0);
    ASSERT_TRUE(Timer.ChooseHoliday(1));
    EXPECT_EQ(w.HolidayTimer[1].Name, "HOLIDAYPROG-2");
    EXPECT_EQ(w.HolidayTimer[1].DayProgramID, 3);
    EXPECT_EQ(w.HolidayTimer[1].Use, 1);
    EXPECT_FALSE(Timer.ChooseHoliday(2));  // past the list
    ASSERT_EQ(Timer.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT Id,Use,IFNULL(Name,''),DayProgramID FROM "
                              "holidayprogram_tbl WHERE KZId=1 AND Id IN (2,5) ORDER BY Id"),
              "2|1|HOLIDAYPROG-2|3\n5|0||0\n");
}

TEST_F(TimerHolidayTest, TheDateCheckFindsTheFirstDisorderedProgram) {
    Load(1);
    EXPECT_EQ(Timer.FirstDisorderedHoliday(), -1);
    // Program 9 is not in use and still checked; summer time is not.
    gsb_ProjectExec(
        "UPDATE holidayprogram_tbl SET StrDate='20260502', EndDate='20260501' "
        "WHERE KZId=1 AND Id IN (9,12)");
    Load(1);
    Timer.SetSummer("200410250300", "200403280200", 1);
    EXPECT_EQ(Timer.FirstDisorderedHoliday(), 8);
}

}  // namespace
