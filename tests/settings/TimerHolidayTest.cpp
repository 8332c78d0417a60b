// The holiday choices, names, popup actions and the date check of the timer model on real
// project files.
#include <gtest/gtest.h>

#include "TimerSetTest.h"
#include "data/db/DbGlobals.h"
#include "platform/Clock.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

class FixedDay : public IClock {
  public:
    LocalDateTime Now() const override { return {2026, 3, 4, 9, 0, 0}; }
};

class TimerHolidayTest : public TimerSetTest {
  protected:
    void SetUp() override {
        TimerSetTest::SetUp();
        gsb_SetClock(&m_Day);
    }
    void TearDown() override {
        gsb_SetClock(nullptr);
        TimerSetTest::TearDown();
    }
    // Id, Use, Name, dates and day program of unit 1's holiday program id as stored.
    static std::string Row(int id) {
        return gfn_ProjectRows(
            "SELECT KZId,Id,Use,IFNULL(Name,''),StrDate,EndDate,DayProgramID FROM "
            "holidayprogram_tbl WHERE KZId=1 AND Id=" +
            std::to_string(id));
    }
    FixedDay m_Day;
};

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

TEST_F(TimerHolidayTest, PopupActionsKeepKeysAndUndoTheLastChange) {
    gsb_ProjectExec(
        "UPDATE holidayprogram_tbl SET StrDate='20261224', EndDate='20261226' WHERE KZId=1 "
        "AND Id=5");
    Load(1);
    const auto& w = Timer.Work();
    const std::string row7 = Row(7);

    // Copy changes nothing; a typed name is pasted as it stands.
    EXPECT_FALSE(Timer.GridActionH(kGridCopy, 4));
    EXPECT_EQ(w.HolidayChg[4], kFalse);
    EXPECT_FALSE(Timer.Dirty());
    ASSERT_TRUE(Timer.GridActionH(kGridPaste, 11));
    EXPECT_EQ(w.HolidayTimer[11].Id, 12);
    EXPECT_EQ(w.HolidayTimer[11].Name, "New year");
    EXPECT_EQ(w.HolidayRow, 12);
    EXPECT_EQ(w.ListIdx[7], 1);       // day program 3 shown for the pasted program
    EXPECT_EQ(w.ListIdx[8 + 1], 11);  // start month December

    // A default name is renumbered for the row it lands on; undo gives the row back but
    // leaves it flagged.
    Timer.RenameHoliday(4, "HOLIDAYPROG-5");
    Timer.GridActionH(kGridCopy, 4);
    ASSERT_TRUE(Timer.GridActionH(kGridPaste, 6));
    EXPECT_EQ(w.HolidayTimer[6].Name, "HOLIDAYPROG-7");
    ASSERT_TRUE(Timer.GridActionH(kGridUndo, 6));
    EXPECT_EQ(w.HolidayChg[6], kTrue);

    // Cut and clear reset to no name, no day program and today, keeping the keys.
    ASSERT_TRUE(Timer.GridActionH(kGridCut, 4));
    ASSERT_TRUE(Timer.GridActionH(kGridClear, 11));
    EXPECT_EQ(w.HolidayClipRec.Id, 5);
    // A program out of use pasted: the target shows no name.
    Timer.GridActionH(kGridCopy, 4);
    ASSERT_TRUE(Timer.GridActionH(kGridPaste, 2));
    EXPECT_EQ(w.HolidayTimer[2].Name, "");

    ASSERT_EQ(Timer.Apply(), 0);
    EXPECT_EQ(Row(5), "1|5|0||20260304|20260304|0\n");
    EXPECT_EQ(Row(12), "1|12|0||20260304|20260304|0\n");
    EXPECT_EQ(Row(3), "1|3|0||20260304|20260304|0\n");
    EXPECT_EQ(Row(7), row7);
    EXPECT_EQ(w.HolidayChg[6], kFalse);
}

TEST_F(TimerHolidayTest, ATypedNameWithAnApostropheSurvivesTwoApplies) {
    Load(1);
    Timer.RenameHoliday(4, "St. John's day");
    ASSERT_EQ(Timer.Apply(), 0);
    EXPECT_EQ(Row(5), "1|5|1|St. John's day|" + Timer.Work().HolidayTimer[4].StrDate + "|" +
                          Timer.Work().HolidayTimer[4].EndDate + "|3\n");
    Timer.SetHolidayRow(5);
    ASSERT_TRUE(Timer.PickHolidayDate(1, 2027, 1, 2));
    ASSERT_EQ(Timer.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,EndDate FROM holidayprogram_tbl WHERE KZId=1 AND Id=5"),
              "St. John's day|20270102\n");
}

}  // namespace
