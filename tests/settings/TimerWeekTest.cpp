// The week choices of the timer model on real project files: the lists offered, a choice with
// its name and flag, the choices kept by id while day programs go in and out of use, and
// what Apply writes.
#include <gtest/gtest.h>

#include "TimerSetTest.h"
#include "data/db/DbGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

using TimerWeekTest = TimerSetTest;

TEST_F(TimerWeekTest, ListsOfferTheProgramsInUseAndShowEachRowsChoice) {
    gsb_ProjectExec(
        "UPDATE dayprogram_tbl SET Use=1, Name='DAYPROG-5' WHERE KZId=1 AND "
        "DayProgramID=5");
    gsb_ProjectExec("UPDATE weekprogram_tbl SET Use=1, DayProgramID=5 WHERE KZId=1 AND Id=3");
    // A stored id that is no program in use shows the none entry and stays.
    gsb_ProjectExec("UPDATE weekprogram_tbl SET Use=1, DayProgramID=7 WHERE KZId=1 AND Id=4");
    Load(1);
    const auto& w = Timer.Work();
    EXPECT_EQ(w.DayIdList, (std::vector<int32_t>{0, 3, 5}));
    EXPECT_EQ(Timer.DayChoices(), (std::vector<std::string>{"(none)", "Mornings", "DAYPROG-5"}));
    EXPECT_EQ((std::vector<int16_t>(w.ListIdx.begin(), w.ListIdx.begin() + 7)),
              (std::vector<int16_t>{0, 1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(w.WeekTimer[3].DayProgramID, 7);
    EXPECT_FALSE(Timer.Dirty());

    Load(2);  // a unit without programs in use offers only the none entry
    EXPECT_EQ(Timer.DayChoices(), std::vector<std::string>{"(none)"});
}

TEST_F(TimerWeekTest, AChoiceSetsProgramUseAndName) {
    gsb_ProjectExec("UPDATE weekprogram_tbl SET Name='Office' WHERE KZId=1 AND Id=2");
    Load(1);
    const auto& w = Timer.Work();
    struct Case {
        int32_t row, pos, id, use;
        const char* name;
    };
    const Case cases[] = {
        {2, 1, 3, 1, "WEEKPROG-3"},  // Tuesday, empty name
        {1, 0, 0, 0, ""},            // Monday's own name goes with its program
        {2, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 10 + c.pos);
        ASSERT_TRUE(Timer.ChooseWeek(c.row, c.pos));
        EXPECT_EQ(w.WeekTimer[c.row].DayProgramID, c.id);
        EXPECT_EQ(w.WeekTimer[c.row].Use, c.use);
        EXPECT_EQ(w.WeekTimer[c.row].Name, c.name);
        EXPECT_EQ(w.WeekChg[c.row], kTrue);
        EXPECT_EQ(w.ListIdx[c.row], c.pos);
    }
    EXPECT_TRUE(Timer.Dirty());
    // The entry already shown, or one past the list, changes nothing.
    Load(1);
    EXPECT_FALSE(Timer.ChooseWeek(1, 1));
    EXPECT_FALSE(Timer.ChooseWeek(0, 2));
    EXPECT_EQ(w.WeekChg[1], kFalse);
    EXPECT_FALSE(Timer.Dirty());
}

TEST_F(TimerWeekTest, AnOwnNameStaysWhileAnotherProgramIsChosen) {
    gsb_ProjectExec("UPDATE weekprogram_tbl SET Name='Office' WHERE KZId=1 AND Id=2");
    Load(1);
    Timer.TakeEvent(E(5, 1), Ev(1, 1, "0900", "0930"));
    ASSERT_TRUE(Timer.ChooseWeek(1, 2));
    EXPECT_EQ(Timer.Work().WeekTimer[1].DayProgramID, 5);
    EXPECT_EQ(Timer.Work().WeekTimer[1].Name, "Office");
}

TEST_F(TimerWeekTest, ChoicesFollowTheirProgramsById) {
    Load(1);
    const auto& w = Timer.Work();
    Timer.TakeEvent(E(2, 1), Ev(1, 1, "0900", "0930"));
    Timer.TakeEvent(E(5, 1), Ev(1, 1, "0900", "0930"));
    ASSERT_TRUE(Timer.ChooseWeek(2, 3));  // Tuesday on program 5: list 0, 2, 3, 5
    ASSERT_TRUE(Timer.Apply() == 0);
    EXPECT_EQ(w.ListIdx[1], 2);  // Monday on program 3

    // Program 2 goes out of use: Monday and Tuesday move up a place, unflagged.
    Timer.sb_CtrlGridMenuE(kGridCut, E(2, 1));
    EXPECT_EQ(w.DayIdList, (std::vector<int32_t>{0, 3, 5}));
    EXPECT_EQ(w.ListIdx[1], 1);
    EXPECT_EQ(w.ListIdx[2], 2);
    EXPECT_EQ(w.WeekChg[1], kFalse);
    EXPECT_EQ(w.WeekChg[2], kFalse);

    // Program 3 goes out of use: Monday shows none, flagged; Tuesday keeps program 5.
    Timer.sb_CtrlGridMenuE(kGridCut, E(3, 1));
    EXPECT_EQ(w.ListIdx[1], 0);
    EXPECT_EQ(w.WeekChg[1], kTrue);
    EXPECT_EQ(w.ListIdx[2], 1);
    EXPECT_EQ(w.WeekTimer[2].DayProgramID, 5);
    EXPECT_EQ(w.WeekChg[2], kFalse);

    // A rename changes the text only.
    Timer.RenameDay(4, "Late");
    EXPECT_EQ(Timer.DayChoices(), (std::vector<std::string>{"(none)", "Late"}));
    EXPECT_EQ(w.ListIdx[2], 1);
}

TEST_F(TimerWeekTest, ApplyWritesTheChosenRowsAndClearsTheirFlags) {
    Load(1);
    ASSERT_TRUE(Timer.ChooseWeek(6, 1));
    ASSERT_TRUE(Timer.ChooseWeek(1, 0));
    ASSERT_EQ(Timer.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT Id,Use,IFNULL(Name,''),DayProgramID FROM weekprogram_tbl "
                              "WHERE KZId=1 AND Id IN (2,7) ORDER BY Id"),
              "2|0||0\n7|1|WEEKPROG-7|3\n");
    EXPECT_EQ(Timer.Work().WeekChg[6], kFalse);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM weekprogram_tbl WHERE KZId=2 AND Use<>0"), 0);
}

}  // namespace
