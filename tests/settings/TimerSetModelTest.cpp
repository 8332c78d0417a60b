// The timer dialog's model on real project files: the reads, the event texts, the Use rule
// with its week and holiday cascade, both clipboards, the time entry check, the bar drag, the
// sort through the scratch table and the save.
#include <gtest/gtest.h>

#include "TimerSetTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

using TimerModelTest = TimerSetTest;

TEST_F(TimerModelTest, LoadsTheUnitsRowsWithTheirGroups) {
    Load(1);
    const auto& w = Timer.Work();
    // The counts fit together: 10 day programs of 32 event slots each give the 320 event rows.
    EXPECT_EQ(w.Cnt[0], 10);
    EXPECT_EQ(w.Cnt[1], 320);
    EXPECT_EQ(w.Cnt[2], 7);
    EXPECT_EQ(w.Cnt[3], 40);
    EXPECT_EQ(w.Cnt[4], 50);
    // The list of choices starts with 0, for no day program, followed by the ids of the programs
    // in use. Program 3 has events here, so it follows the 0.
    EXPECT_EQ(w.DayIdList, (std::vector<int32_t>{0, 3}));
    // Groups are quarter hours counted from midnight: a start of 0800 gives 8 * 4 = 32. The end
    // group is the last quarter the event covers, so a blank event from 0000 to 0015 starts and
    // ends in group 0.
    EXPECT_EQ(w.StrGroup[E(3, 1)], 32);
    EXPECT_EQ(w.EndGroup[E(3, 1)], 33);
    EXPECT_EQ(w.EndGroup[E(1, 1)], 0);
    EXPECT_FALSE(Timer.Dirty());

    Load(2);
    EXPECT_EQ(Timer.Work().TimerEvent[0].KZId, 2);
    EXPECT_EQ(Timer.Work().DayIdList, std::vector<int32_t>{0});
}

TEST_F(TimerModelTest, AFailedReadGivesNoRowsAndIsShown) {
    // With the table renamed, the read of the events fails while the reads of the other lists
    // still succeed. Count and Read flag must follow each list separately: index 1 fails and index
    // 0 keeps its 10 rows.
    gsb_ProjectExec("ALTER TABLE timerevent_tbl RENAME TO gone_tbl");
    Load(1);
    EXPECT_EQ(Timer.Work().Cnt[1], 0);
    EXPECT_EQ(Timer.Work().Cnt[0], 10);
    EXPECT_FALSE(Timer.Work().Read[1]);
    EXPECT_TRUE(Timer.Work().Read[0]);
    // The box that names the list (message 99/440; this fixture has no message texts).
    EXPECT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Style, 16);
}

TEST_F(TimerModelTest, EventTextsFollowTheFunctionAndItsPattern) {
    Load(1);
    struct Case {
        int32_t function, ptn;
        const char *abi, *ptnName, *end;
    };
    // Functions 2 and 3 have no end time, so their end cell stays empty. Pattern 99 has no name
    // and gives an empty text rather than an error, function 3 with pattern 0 reads "Stop", and
    // function 12 has no short text but still shows its times.
    const Case cases[] = {
        {0, 0, "F0", "", "01:01"},     {1, 2, "F1", "Chime", "01:01"}, {1, 99, "F1", "", "01:01"},
        {2, 1, "F2", "", ""},          {3, 3, "F3", "Lobby", ""},      {3, 0, "Stop", "", ""},
        {6, 4, "F6", "Hall", "01:01"}, {7, 5, "F7", "", "01:01"},      {4, 1, "F4", "", "01:01"},
        {12, 0, "", "", "01:01"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same slot, so a text left over from the case before would show
        // up as a mismatch.
        Timer.TakeEvent(E(2, 4), Ev(c.function, c.ptn, "0100", "0101"));
        SCOPED_TRACE(c.function * 100 + c.ptn);
        EXPECT_EQ(Timer.AbiStr(E(2, 4)), c.abi);
        EXPECT_EQ(Timer.PtnName(E(2, 4)), c.ptnName);
        EXPECT_EQ(Timer.StrCell(E(2, 4)), "01:00");
        EXPECT_EQ(Timer.EndCell(E(2, 4)), c.end);
    }
}

TEST_F(TimerModelTest, AFunctionWithoutEndTimeTakesTheStartPlusAMinute) {
    Load(1);
    // The minute carries into the hour, 0959 to 1000, and the day ends at 2400: 2359 gives 2400
    // and not 0000, and a start of 2400 cannot go further, so the end equals the start.
    const std::pair<const char*, const char*> cases[] = {
        {"0959", "1000"}, {"2359", "2400"}, {"2400", "2400"}};
    for (const auto& [start, end] : cases) {
        // The end passed in is 0000, so the expected end can come from nothing but the derivation.
        Timer.TakeEvent(E(1, 2), Ev(2, 1, start, "0000"));
        EXPECT_EQ(Timer.Work().TimerEvent[E(1, 2)].EndTime, end);
    }
    const auto& ev = Timer.Work().TimerEvent[E(1, 2)];
    // The stored event has to carry the keys of the slot it was put into, here unit 1, program 1,
    // event 2, because the save finds its row by them.
    EXPECT_EQ(ev.KZId, 1);
    EXPECT_EQ(ev.DayProgramID, 1);
    EXPECT_EQ(ev.Id, 2);
    EXPECT_EQ(Timer.Work().EventDtlChg[E(1, 2)], kTrue);
}

TEST_F(TimerModelTest, UseAndNameFollowTheEvents) {
    Load(1);
    const auto& w = Timer.Work();
    // Program 5 had no events. Its first one puts it in use, gives it the default name and inserts
    // its id into the list of choices.
    Timer.TakeEvent(E(5, 7), Ev(1, 1, "0900", "0930"));
    EXPECT_EQ(w.DayTimer[4].Use, 1);
    EXPECT_EQ(w.DayTimer[4].Name, "DAYPROG-5");
    EXPECT_EQ(w.DayChg[4], kTrue);
    EXPECT_EQ(w.DayIdList, (std::vector<int32_t>{0, 3, 5}));
    EXPECT_TRUE(Timer.Dirty());

    // A default name with another program's number does not count as the user's own, so the Use
    // rule replaces it with the program's own number.
    Timer.RenameDay(4, "DAYPROG-9");
    Timer.sb_SetUseState(4);
    EXPECT_EQ(w.DayTimer[4].Name, "DAYPROG-5");
    Timer.RenameDay(4, "DAYPROG-5 late");  // the user's, though it begins with the prefix
    Timer.sb_SetUseState(4);
    EXPECT_EQ(w.DayTimer[4].Name, "DAYPROG-5 late");
    // A program in use never stays without a name here: an empty one is filled with the default,
    // while a free text such as "Evening" is left alone.
    Timer.RenameDay(4, "");
    Timer.sb_SetUseState(4);
    EXPECT_EQ(w.DayTimer[4].Name, "DAYPROG-5");
    Timer.RenameDay(4, "Evening");
    Timer.sb_SetUseState(4);
    EXPECT_EQ(w.DayTimer[4].Name, "Evening");
    EXPECT_EQ(Timer.DayCell(4), "Evening");
}

TEST_F(TimerModelTest, AProgramOutOfUseLeavesTheWeekAndHolidayRows) {
    Load(1);
    const auto& w = Timer.Work();
    typUseCascade cascade;
    // Slot 1 holds the one used event of program 3, so cutting it takes the whole program out of
    // use. Week and holiday rows that point to the program must then fall back to 0, or they would
    // refer to a program that can no longer be chosen.
    ASSERT_TRUE(Timer.sb_CtrlGridMenuE(kGridCut, E(3, 1), &cascade));
    EXPECT_TRUE(cascade.WentOutOfUse);
    // The cascade reports row positions counted from 0, not ids: week row 1 is stored with Id 2
    // and holiday row 4 with Id 5.
    EXPECT_EQ(cascade.WeekRows, std::vector<int32_t>{1});
    EXPECT_EQ(cascade.HolidayRows, std::vector<int32_t>{4});
    EXPECT_EQ(w.DayTimer[2].Use, 0);
    EXPECT_EQ(w.DayTimer[2].Name, "");
    EXPECT_EQ(w.WeekTimer[1].DayProgramID, 0);
    EXPECT_EQ(w.WeekTimer[1].Name, "");
    EXPECT_EQ(w.WeekChg[1], kTrue);
    EXPECT_EQ(w.WeekChg[0], kFalse);
    EXPECT_EQ(w.HolidayTimer[4].DayProgramID, 0);
    EXPECT_EQ(w.HolidayTimer[4].Use, 0);
    EXPECT_EQ(w.HolidayTimer[4].Name, "");
    EXPECT_EQ(w.HolidayChg[4], kTrue);
    EXPECT_EQ(w.DayIdList, std::vector<int32_t>{0});
    // Once program 3 has left the list of choices, the week row has to show position 0, the entry
    // for no program. Its old position 1 would lie past the end of the list.
    EXPECT_EQ(w.ListIdx[1], 0);

    // Undo brings the event and the program back, not the week and holiday choices.
    ASSERT_TRUE(Timer.sb_CtrlGridMenuE(kGridUndo, E(3, 1), &cascade));
    // The same cascade variable is passed again, so the call has to overwrite the result left by
    // the cut.
    EXPECT_FALSE(cascade.WentOutOfUse);
    EXPECT_EQ(w.DayTimer[2].Use, 1);
    EXPECT_EQ(w.DayTimer[2].Name, "DAYPROG-3");
    EXPECT_EQ(w.WeekTimer[1].DayProgramID, 0);
}

TEST_F(TimerModelTest, EventClipboardKeepsEachSlotsKeys) {
    Load(1);
    const auto& w = Timer.Work();
    Timer.sb_CtrlGridMenuE(kGridCopy, E(3, 1));
    EXPECT_FALSE(Timer.Dirty());
    // Paste takes function, pattern and times from the copied event but leaves the target's
    // program and slot numbers. Groups and the Use state of program 1 are worked out again for the
    // target.
    ASSERT_TRUE(Timer.sb_CtrlGridMenuE(kGridPaste, E(1, 6)));
    const auto& pasted = w.TimerEvent[E(1, 6)];
    EXPECT_EQ(pasted.DayProgramID, 1);
    EXPECT_EQ(pasted.Id, 6);
    EXPECT_EQ(pasted.Function, 1);
    EXPECT_EQ(pasted.StrTime, "0800");
    EXPECT_EQ(w.EventChg[E(1, 6)], kTrue);
    EXPECT_EQ(w.DayTimer[0].Name, "DAYPROG-1");
    EXPECT_EQ(w.StrGroup[E(1, 6)], 32);

    // Clear does not remove the row: it leaves a blank event from 0000 to 0015 under the same
    // keys. As this was the one used event of program 1, that program goes out of use again.
    ASSERT_TRUE(Timer.sb_CtrlGridMenuE(kGridClear, E(1, 6)));
    EXPECT_EQ(w.TimerEvent[E(1, 6)].Function, 0);
    EXPECT_EQ(w.TimerEvent[E(1, 6)].StrTime, "0000");
    EXPECT_EQ(w.TimerEvent[E(1, 6)].EndTime, "0015");
    EXPECT_EQ(w.TimerEvent[E(1, 6)].Id, 6);
    EXPECT_EQ(w.DayTimer[0].Use, 0);
}

TEST_F(TimerModelTest, EventUndoAfterAnotherProgramWasShownWorksOnItsOwnProgram) {
    Load(1);
    const auto& w = Timer.Work();
    Timer.ShowDay(3);
    Timer.sb_CtrlGridMenuE(kGridCut, E(3, 1));
    Timer.ShowDay(7);
    typUseCascade cascade;
    // Program 7 is on show, but the undo is for an event of program 3. The program to update must
    // come from the event index; taking the shown one would put program 7 in use and flag it.
    ASSERT_TRUE(Timer.sb_CtrlGridMenuE(kGridUndo, E(3, 1), &cascade));
    EXPECT_EQ(cascade.DayIdx, 2);
    EXPECT_EQ(w.TimerEvent[E(3, 1)].Function, 1);
    EXPECT_EQ(w.DayTimer[2].Use, 1);
    EXPECT_EQ(w.DayTimer[6].Use, 0);
    EXPECT_EQ(w.DayChg[6], kFalse);
    EXPECT_EQ(w.EventChg[E(3, 1)], kTrue);
    // Undo does not switch the display: the base still points to the first event of program 7, 6
    // programs of 32 slots further on.
    EXPECT_EQ(w.EventBase, 6 * 32);
}

TEST_F(TimerModelTest, DayClipboardMovesWholePrograms) {
    Load(1);
    const auto& w = Timer.Work();
    Timer.TakeEvent(E(2, 3), Ev(6, 4, "1000", "1100"));
    // The day clipboard takes program positions counted from 0, so 1 is program 2 and the paste
    // target 4 is program 5.
    Timer.sb_CtrlGridMenuD(kGridCopy, 1);
    ASSERT_TRUE(Timer.sb_CtrlGridMenuD(kGridPaste, 4));
    EXPECT_EQ(w.DayTimer[4].DayProgramID, 5);
    EXPECT_EQ(w.DayTimer[4].Name, "DAYPROG-5");
    EXPECT_EQ(w.TimerEvent[E(5, 3)].Function, 6);
    EXPECT_EQ(w.TimerEvent[E(5, 3)].VolPtnID, 4);
    EXPECT_EQ(w.TimerEvent[E(5, 3)].DayProgramID, 5);
    EXPECT_EQ(w.TimerEvent[E(5, 3)].Id, 3);
    // All 32 slots are flagged, blank ones too, because the paste replaces the target's whole
    // event list. An unflagged slot would keep its old event in the file after a save.
    for (int r = 1; r <= 32; ++r) {
        EXPECT_EQ(w.EventChg[E(5, r)], kTrue);
    }
    // A program's own name travels with it.
    Timer.RenameDay(2, "Mornings");
    Timer.sb_CtrlGridMenuD(kGridCopy, 2);
    Timer.sb_CtrlGridMenuD(kGridPaste, 5);
    EXPECT_EQ(w.DayTimer[5].Name, "Mornings");

    // Cutting a program blanks its events and name and runs the same week cascade as cutting its
    // last event. The program number stays, since it is the row's key.
    ASSERT_TRUE(Timer.sb_CtrlGridMenuD(kGridCut, 2));
    EXPECT_EQ(w.DayTimer[2].Use, 0);
    EXPECT_EQ(w.DayTimer[2].DayProgramID, 3);
    EXPECT_EQ(w.TimerEvent[E(3, 1)].Function, 0);
    EXPECT_EQ(w.TimerEvent[E(3, 1)].EndTime, "0015");
    EXPECT_EQ(w.WeekTimer[1].DayProgramID, 0);
    ASSERT_TRUE(Timer.sb_CtrlGridMenuD(kGridUndo, 2));
    EXPECT_EQ(w.DayTimer[2].Use, 1);
    EXPECT_EQ(w.DayTimer[2].Name, "Mornings");
    EXPECT_EQ(w.TimerEvent[E(3, 1)].Function, 1);
    // Undo restores the program with its events and name, but the week choice that the cascade
    // cleared has to be made again.
    EXPECT_EQ(w.WeekTimer[1].DayProgramID, 0);
}

TEST_F(TimerModelTest, TheEntryCheckNamesEachFault) {
    Load(1);
    Timer.ShowDay(3);
    struct Case {
        int32_t function;
        const char *str, *end;
        int16_t result;
    };
    // An end before the start gives 1 and equal times give 2. Function 2 has no end of its own, so
    // its start of 2400 is reported as 5 and not as equal times. A blank event running up to 2400
    // passes.
    const Case cases[] = {
        {1, "1000", "0930", 1}, {1, "1000", "1000", 2}, {2, "2400", "2400", 5},
        {1, "0930", "1000", 0}, {0, "2359", "2400", 0},
    };
    for (const Case& c : cases) {
        Timer.TakeEvent(E(3, 9), Ev(c.function, 1, "0000", "0015"));
        // The entry takes a row of the program on show, so ShowDay(3) has to come first for row 9
        // to be the event just set.
        Timer.OpenEntry(9, 1, 1);
        Timer.SetEntryTime(0, c.str);
        Timer.SetEntryTime(1, c.end);
        EXPECT_EQ(Timer.CheckEntry(), c.result) << c.str << "-" << c.end;
    }
    Timer.CloseEntry();
    EXPECT_EQ(Timer.CheckEntry(), 0);
}

TEST_F(TimerModelTest, AnAcceptedEntryFlagsOnlyWhatItChanged) {
    Load(1);
    Timer.ShowDay(3);
    EXPECT_EQ(Timer.OpenEntry(1, 1, 2), 2);
    // An entry accepted without a change reports false and leaves the event unflagged, so opening
    // and closing it causes no write.
    EXPECT_FALSE(Timer.CommitEntry());
    EXPECT_EQ(Timer.Work().EventChg[E(3, 1)], kFalse);
    Timer.SetEntryTime(1, "0945");
    EXPECT_TRUE(Timer.CommitEntry());
    // 0945 is quarter 39, and the last quarter covered before it is 38.
    EXPECT_EQ(Timer.Work().EndGroup[E(3, 1)], 38);
    EXPECT_EQ(Timer.Work().EventChg[E(3, 1)], kTrue);

    // Without an end time the entry opens on the start, and Enter derives the end.
    Timer.TakeEvent(E(3, 2), Ev(2, 1, "0959", "1000"));
    EXPECT_EQ(Timer.OpenEntry(2, 1, 2), 1);
    Timer.SetEntryTime(0, "1130");
    Timer.DeriveEntryEnd();
    EXPECT_EQ(Timer.Work().TimerEvent[E(3, 2)].EndTime, "1131");
}

// One drag: the event str-end, pressed at x = press and moved through moves.
struct DragCase {
    int32_t function;
    const char *str, *end;
    // Positions on the bar are in quarter hours, so 32 is 08:00 and 95 is the last quarter of the
    // day.
    double press;
    std::vector<double> moves;
    const char *wantStr, *wantEnd;
    // Expected both as the result of the release and as the event's change flag.
    bool flagged;
};

TEST_F(TimerModelTest, BarDragsMoveTimesInQuarterSteps) {
    // Moves add whole quarters and keep the odd minutes: from 32 to 33, 0807 becomes 0822. The end
    // is gripped at its last covered quarter, 35 for 0900, so moving to 37 gives 0930. When the
    // start is dragged up to 0852 it reaches quarter 35 too, and the next step to 36 moves the end
    // to 0915 instead. A drag back to where it began is no change and sets no flag.
    const DragCase cases[] = {
        {1, "0807", "0900", 32, {33}, "0822", "0900", true},
        {1, "0807", "0900", 35, {37}, "0807", "0930", true},
        {1, "0807", "0900", 35, {39}, "0807", "1000", true},
        {1, "0807", "0900", 35, {95}, "0807", "2400", true},
        {1, "0807", "0900", 32, {33, 34, 35, 36}, "0852", "0915", true},
        {2, "1230", "1231", 50, {52}, "1300", "1301", true},
        {1, "0807", "0900", 35, {37, 35}, "0807", "0900", false},
        // The end stays a minute after the start inside one quarter.
        {1, "0812", "0910", 36, {32}, "0812", "0813", true},
        {0, "0000", "0015", 0, {2}, "0000", "0045", true},
        // Off the bar's height the move is ignored.
        {1, "0807", "0900", 35, {}, "0807", "0900", false},
    };
    for (const DragCase& c : cases) {
        gsb_ProjectExec("UPDATE timerevent_tbl SET Function=" + std::to_string(c.function) +
                        ", StrTime='" + c.str + "', EndTime='" + c.end +
                        "' WHERE KZId=1 AND DayProgramID=3 AND Id=4");
        // Loading again takes in the row just written and clears the flags of the previous case.
        Load(1);
        Timer.ShowDay(3);
        const auto& w = Timer.Work();
        SCOPED_TRACE(std::string(c.str) + " " + std::to_string(c.press));
        // Function 2 has no end to drag, so its bar is gripped and moved as a whole, with start
        // and end keeping their distance.
        const int16_t ptr = Timer.BarPointer(E(3, 4), c.press, kTmrPtrArrow);
        EXPECT_EQ(ptr, c.function == 2 ? kTmrPtrWhole : kTmrPtrEdge);
        ASSERT_TRUE(Timer.BarPress(E(3, 4), c.press, ptr));
        for (double x : c.moves) {
            EXPECT_EQ(Timer.BarMove(x, 100, 255), kTmrDragMoved);
        }
        EXPECT_EQ(Timer.BarMove(c.press + 3, 300, 255), kTmrDragNone);
        EXPECT_EQ(Timer.BarRelease(), c.flagged);
        EXPECT_EQ(w.TimerEvent[E(3, 4)].StrTime, c.wantStr);
        EXPECT_EQ(w.TimerEvent[E(3, 4)].EndTime, c.wantEnd);
        EXPECT_EQ(w.EventChg[E(3, 4)] != 0, c.flagged);
        EXPECT_EQ(w.Dragging, 0);
    }
}

TEST_F(TimerModelTest, ADragLeavingTheBarEndsItFlagged) {
    Load(1);
    Timer.ShowDay(3);
    const int32_t e = E(3, 1);
    ASSERT_TRUE(Timer.BarPress(e, 33, kTmrPtrEdge));
    EXPECT_EQ(Timer.BarMove(95, 10, 255), kTmrDragMoved);
    // 96 lies past the last quarter. Leaving the bar there ends the drag and flags the event at
    // once, so the release that follows finds no drag and returns false.
    EXPECT_EQ(Timer.BarMove(96, 10, 255), kTmrDragEnded);
    EXPECT_EQ(Timer.Work().TimerEvent[e].EndTime, "2400");
    EXPECT_EQ(Timer.Work().EventChg[e], kTrue);
    EXPECT_FALSE(Timer.BarRelease());
    // Nothing starts while the time entry is open, nor off the edges.
    Timer.OpenEntry(1, 1, 1);
    EXPECT_FALSE(Timer.BarPress(e, 32, kTmrPtrEdge));
    Timer.CloseEntry();
    // The event now runs from 0800 to 2400, so its edges are 32 and 95. Position 60 is inside the
    // bar but on neither edge.
    EXPECT_EQ(Timer.BarPointer(e, 60, kTmrPtrArrow), kTmrPtrArrow);
    EXPECT_EQ(Timer.BarPointer(e, 32.5, kTmrPtrArrow), kTmrPtrEdge);   // half to even: 32
    EXPECT_EQ(Timer.BarPointer(e, 33.5, kTmrPtrArrow), kTmrPtrArrow);  // 34
    EXPECT_FALSE(Timer.BarPress(e, 60, kTmrPtrArrow));
}

TEST_F(TimerModelTest, SortPutsUsedEventsFirstByTimeAndKeepsEachSlotsId) {
    Load(1);
    ASSERT_TRUE(Timer.fn_BldTempTbl());
    // The scratch table starts with the 32 rows of one program. Sorting program 3 adds its 32,
    // giving 64, and sorting it again renews those rows instead of adding more.
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM TempTimerEvent"), 32);
    Timer.ShowDay(3);
    Timer.TakeEvent(E(3, 4), Ev(1, 2, "2300", "2330"));
    Timer.TakeEvent(E(3, 30), Ev(2, 1, "0700", "0701"));
    Timer.TakeEvent(E(3, 6), Ev(1, 2, "0800", "0830"));
    // Blank events sort behind the used ones whatever their time. Among the blanks, 0500 comes
    // after those at 0000, so this one ends in slot 32.
    Timer.TakeEvent(E(3, 2), Ev(0, 0, "0500", "0600"));
    // The argument is the slot to follow and the result is the slot it has moved to. The 2300
    // event of slot 4 comes fourth after 0700 and the two at 0800, so it stays at 4.
    EXPECT_EQ(Timer.fn_SortTimerEvent(4), 4);
    const auto& w = Timer.Work();
    const char* want[][2] = {
        {"0700", "0701"}, {"0800", "0830"}, {"0800", "0830"}, {"2300", "2330"}, {"0000", "0015"}};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(w.TimerEvent[E(3, r)].StrTime, want[r - 1][0]) << r;
        EXPECT_EQ(w.TimerEvent[E(3, r)].Id, r);
    }
    EXPECT_EQ(w.TimerEvent[E(3, 32)].StrTime, "0500");
    EXPECT_EQ(w.TimerEvent[E(3, 2)].IntPtnID, 1);  // former slot 1 before slot 6
    EXPECT_EQ(w.StrGroup[E(3, 1)], 28);
    EXPECT_EQ(w.DayChg[2], kTrue);
    // The sort rewrites the whole program, so a slot that is blank before and after is flagged as
    // well.
    EXPECT_EQ(w.EventChg[E(3, 20)], kTrue);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM TempTimerEvent"), 64);
    // A second sort refreshes the rows and keeps the order; slot 30 moved to row 1.
    EXPECT_EQ(Timer.fn_SortTimerEvent(4), 4);
    EXPECT_EQ(Timer.fn_SortTimerEvent(1), 1);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM TempTimerEvent"), 64);
    EXPECT_EQ(w.TimerEvent[E(3, 1)].StrTime, "0700");
    // The file never holds the scratch table.
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM sqlite_master WHERE name='TempTimerEvent'"), 0);
    Timer.DropTempTable();
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM sqlite_temp_master"), 0);
}

TEST_F(TimerModelTest, ASortThatCannotReadThe32EventsChangesNothing) {
    Load(1);
    ASSERT_TRUE(Timer.fn_BldTempTbl());
    Timer.ShowDay(3);
    Timer.fn_SortTimerEvent(1);
    // The first sort has put program 3 into the scratch table. With one row deleted, the next sort
    // can read back no more than 31 events and must give up before it touches the working set.
    gsb_ProjectExec("DELETE FROM TempTimerEvent WHERE DayProgramID=3 AND Id=7");
    // An event at 0100 would move to the front in a completed sort, so an unchanged order shows
    // that nothing was copied back. The snapshots are taken after this edit, which is therefore
    // part of both sides.
    Timer.TakeEvent(E(3, 9), Ev(1, 1, "0100", "0200"));
    const auto before = Timer.Work().TimerEvent;
    const auto flags = Timer.Work().EventChg;
    // 0 is no valid slot and tells the caller that the sort did not take place.
    EXPECT_EQ(Timer.fn_SortTimerEvent(9), 0);
    EXPECT_EQ(Timer.Work().TimerEvent, before);
    EXPECT_EQ(Timer.Work().EventChg, flags);
}

TEST_F(TimerModelTest, ApplyWritesTheFlaggedRowsAndResetsBlankEvents) {
    Load(1);
    Timer.ShowDay(3);
    Timer.sb_CtrlGridMenuE(kGridCut, E(3, 1));
    Timer.TakeEvent(E(2, 5), Ev(7, 4, "1200", "1300"));
    Timer.OpenEntry(1, 1, 1);
    Timer.SetEntryTime(0, "0500");  // a blank event with other times
    Timer.CloseEntry();
    Timer.SetSummer("202603290200", "202610250300", 1);
    // Listed is a blank event whose times differ from 0000 to 0015. The typed 0500 is in the
    // working set although the entry was closed without a commit; the other blank events have the
    // standard times.
    EXPECT_EQ(Timer.BlankEvents(), std::vector<int32_t>{E(3, 1)});
    const typSavePlan plan = Timer.PlanSave();
    EXPECT_EQ(plan.Texts(),
              "gsb_WriteDayTimer\ngsb_WriteTimerEvent\ngsb_WriteWeekTimer\n"
              "gsb_WriteHolidayTimer\ngsb_WriteSystem\n");
    // Flagged are day programs 2 and 3, one event in each of them, and the week and holiday row
    // that the cut changed; 100 is added on top.
    EXPECT_EQ(plan.ProgressTotal, 2 + 2 + 1 + 1 + 100);

    ASSERT_EQ(Timer.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT Function,StrTime,EndTime FROM timerevent_tbl WHERE KZId=1 "
                              "AND ((DayProgramID=3 AND Id=1) OR (DayProgramID=2 AND Id=5)) "
                              "ORDER BY DayProgramID"),
              "7|1200|1300\n0|0000|0015\n");
    // Program 2 came into use through its new event and program 3 went out of use through the cut,
    // so both day rows are written with their new state.
    EXPECT_EQ(gfn_ProjectRows("SELECT DayProgramID,Use,IFNULL(Name,'') FROM dayprogram_tbl "
                              "WHERE KZId=1 AND DayProgramID IN (2,3)"),
              "2|1|DAYPROG-2\n3|0|\n");
    EXPECT_EQ(gfn_ProjectText("SELECT DayProgramID FROM weekprogram_tbl WHERE KZId=1 AND Id=2"),
              "0");
    EXPECT_EQ(gfn_ProjectText("SELECT Use FROM holidayprogram_tbl WHERE KZId=1 AND Id=5"), "0");
    EXPECT_EQ(gfn_ProjectText("SELECT SmrTmStr FROM system_tbl"), "202603290200");
    EXPECT_EQ(g_System.SmrTmEnabled, 1);
    // The reset to 0000 reaches the working set as well as the file, so both agree after the save
    // without another load.
    EXPECT_EQ(Timer.Work().TimerEvent[E(3, 1)].StrTime, "0000");
    EXPECT_EQ(Timer.Work().EventChg[E(3, 1)], kFalse);
    EXPECT_FALSE(Timer.Dirty());
    // Unit 2 is untouched.
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM timerevent_tbl WHERE KZId=2 AND Function<>0"),
              0);
    // The project opened again reads what was saved.
    g_ProjectDb.CloseDB();
    ASSERT_EQ(g_ProjectDb.OpenDB(Folder.File("kz.md2")), kTrue);
    Load(1);
    EXPECT_EQ(Timer.Work().TimerEvent[E(2, 5)].Function, 7);
    EXPECT_EQ(Timer.Work().DayTimer[2].Use, 0);
    EXPECT_EQ(Timer.Work().WeekTimer[1].DayProgramID, 0);
}

TEST_F(TimerModelTest, AFailedSaveLeavesTheFileTheFlagsAndTheWorkingSet) {
    Load(1);
    Timer.ShowDay(3);
    Timer.sb_CtrlGridMenuE(kGridCut, E(3, 1));
    Timer.OpenEntry(1, 1, 1);
    Timer.SetEntryTime(0, "0500");
    Timer.CloseEntry();
    Timer.SetSummer("202603290200", "202610250300", 1);
    const typSystem sysBefore = g_System;
    // The cut has flagged a holiday row, so this write does run. Days, events and week are written
    // before it, which means the failure has to take back writes that had already succeeded.
    Inject("holidayprogram_tbl", "UPDATE");
    // Taken after the fault is set up, so the comparison covers nothing but what Apply does to the
    // file.
    const std::string dump = gfn_ProjectDump();
    const auto work = Timer.Work().TimerEvent;
    EXPECT_EQ(Timer.Apply(), -2);
    EXPECT_EQ(gfn_ProjectDump(), dump);
    EXPECT_EQ(Timer.Work().TimerEvent, work);
    // The blank event keeps its typed 0500: the reset to standard times may reach the working set
    // only when the save succeeds. With the flags kept too, the user can try the save again.
    EXPECT_EQ(Timer.Work().TimerEvent[E(3, 1)].StrTime, "0500");
    EXPECT_EQ(Timer.Work().EventChg[E(3, 1)], kTrue);
    EXPECT_EQ(Timer.Work().DayChg[2], kTrue);
    EXPECT_TRUE(Timer.Dirty());
    EXPECT_EQ(g_System.SmrTmStr, sysBefore.SmrTmStr);
    EXPECT_EQ(Shown(), std::vector<std::string>{"save failed"});
}

}  // namespace
