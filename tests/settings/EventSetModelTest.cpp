// The timer event detail model on the timer tests' project: options and their defaults, the
// combos with their id lists, the end-time question on Apply and OK, and the hand-back that
// leaves the file alone.
#include <gtest/gtest.h>

#include "TimerSetTest.h"
#include "data/db/DbGlobals.h"
#include "settings/timer/EventSetModel.h"
#include "support/ProjectQuery.h"

namespace {

// Hands one event to the dialog's model and watches what comes back. Open fills Hand and loads the
// model on it; picks then change the model's own event, and a successful Apply copies it to
// Hand.EventRec, sets Hand.DlgResult to 0 and calls Hand.Applied. Nothing reaches the timer model
// by itself: it has to take the returned event with TakeEvent.
class EventSetModelTest : public TimerSetTest {
  protected:
    void Open(const typTimerEvent& e) {
        Hand.EventRec = e;
        Hand.EventRec.DayProgramID = 3;
        Hand.EventRec.Id = 9;
        Hand.EventNo = 9;
        // Records the hand-backs so that a test can count them. Open does not empty the list.
        Hand.Applied = [this](const typTimerEvent& ev) { Applied.push_back(ev); };
        Model.Load(Hand, 1);
    }
    typEventHandOver Hand;
    clsEventSetModel Model;
    std::vector<typTimerEvent> Applied;
};

TEST_F(EventSetModelTest, AStoredEventOpensOnItsOptionAndEntries) {
    struct Case {
        int32_t function, ptn, width;
        int16_t opt, combo, entry, widthEntry;
    };
    // Function 3 opens on option 3 with a pattern and on option 7 without one. Pattern 7 is not in
    // use and falls to entry 0. Widths go in steps of 3, so 9 is entry 2; 1 and 23 select nothing,
    // while 22 still shows as entry 6.
    const Case cases[] = {
        {1, 2, 0, 1, kEvtCmbIntPtn, 1, 0},
        {1, 7, 0, 1, kEvtCmbIntPtn, 0, 0},
        {3, 0, 0, 7, -1, 0, 0},
        {3, 3, 0, 3, kEvtCmbBasePtn, 0, 0},
        {6, 4, 9, 5, kEvtCmbVUpPtn, 0, 2},
        {7, 4, 1, 6, kEvtCmbVDownPtn, 0, -1},
        {7, 4, 22, 6, kEvtCmbVDownPtn, 0, 6},
        {7, 4, 23, 6, kEvtCmbVDownPtn, 0, -1},
        {5, 0, 0, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        typTimerEvent e = Ev(c.function, c.ptn, "0800", "0900");
        e.VolWidth = c.width;
        Open(e);
        SCOPED_TRACE(c.function * 100 + c.ptn);
        EXPECT_EQ(Model.OptIdx(), c.opt);
        if (c.combo >= 0) {
            EXPECT_EQ(Model.Selected(c.combo), c.entry);
        }
        if (c.opt == 5 || c.opt == 6) {
            EXPECT_EQ(Model.Selected(c.opt == 5 ? kEvtCmbVUpW : kEvtCmbVDownW), c.widthEntry);
            // Opening does not round the width to an entry: 22 and 23 stay in the event as stored.
            EXPECT_EQ(Model.Event().VolWidth, c.width);
        }
        EXPECT_EQ(Hand.DlgResult, -3);
        EXPECT_FALSE(Model.Dirty());
    }
}

TEST_F(EventSetModelTest, CombosListThePatternsInUseAndDisableEmptyKinds) {
    Open(Ev(0, 0, "0000", "0015"));
    EXPECT_EQ(Model.Entries(kEvtCmbIntPtn), (std::vector<std::string>{"Bell", "Chime"}));
    EXPECT_EQ(Model.Entries(kEvtCmbVDownPtn), std::vector<std::string>{"Hall"});
    // A kind without patterns still lists one blank entry.
    EXPECT_EQ(Model.Entries(kEvtCmbEVPtn), std::vector<std::string>{" "});
    EXPECT_EQ(Model.Entries(kEvtCmbVUpW),
              (std::vector<std::string>{"3", "6", "9", "12", "15", "18", "21"}));
    const bool enabled[kEventOptions] = {true, true, false, true, false, true, true, true};
    for (int16_t opt = 0; opt < kEventOptions; ++opt) {
        EXPECT_EQ(Model.OptionEnabled(opt), enabled[opt]) << opt;
    }
}

TEST_F(EventSetModelTest, PickingAnOptionStartsFromItsDefaults) {
    Open(Ev(6, 4, "0800", "0900"));
    // Entry 4 stands for (4 + 1) * 3 = 15. Picking it a second time changes nothing and returns
    // false.
    ASSERT_TRUE(Model.PickCombo(kEvtCmbVUpW, 4));
    EXPECT_EQ(Model.Event().VolWidth, 15);
    EXPECT_FALSE(Model.PickCombo(kEvtCmbVUpW, 4));

    Model.PickOption(6);
    EXPECT_EQ(Model.Event().Function, 7);
    // The new option starts at the first step, 3, and does not take over the 15 picked before.
    EXPECT_EQ(Model.Event().VolWidth, 3);
    EXPECT_EQ(Model.Event().VolPtnID, 4);
    EXPECT_EQ(Model.Selected(kEvtCmbVDownW), 0);

    Model.PickOption(1);
    ASSERT_TRUE(Model.PickCombo(kEvtCmbIntPtn, 1));
    EXPECT_EQ(Model.Event().IntPtnID, 2);
    // The volume fields belong to the option just left and are zeroed, so the event carries no
    // stale pattern or width.
    EXPECT_EQ(Model.Event().VolPtnID, 0);
    EXPECT_EQ(Model.Event().VolWidth, 0);

    Model.PickOption(7);
    EXPECT_EQ(Model.Event().Function, 3);
    EXPECT_EQ(Model.Event().BasePtnID, 0);
    EXPECT_EQ(Model.Event().IntPtnID, 0);
    // The start time outlives the changes of option up to here; option 0 below is the one that
    // resets both times.
    EXPECT_EQ(Model.Event().StrTime, "0800");

    Model.PickOption(0);
    EXPECT_EQ(Model.Event().StrTime, "0000");
    EXPECT_EQ(Model.Event().EndTime, "0015");
    EXPECT_TRUE(Model.Dirty());
}

// A whole event picked as the user picks it (the take's path): what the lists offer gives the
// target event; a pattern not in use, a disabled option or a step no entry stands for does not.
TEST_F(EventSetModelTest, PickEventTakesWhatTheListsOfferAndNothingElse) {
    struct Case {
        int32_t function, ptn, width;
        bool picked;
    };
    // Refused are patterns 7 and 5, which are not in use, functions 2 and 4, whose options are
    // disabled, and widths 10 and 24, which match no entry of 3 to 21.
    const Case cases[] = {
        {1, 2, 0, true},   {3, 3, 0, true},   {3, 0, 0, true},  {6, 4, 9, true},
        {7, 4, 21, true},  {0, 0, 0, true},   {1, 7, 0, false}, {2, 1, 0, false},
        {7, 4, 10, false}, {6, 4, 24, false}, {4, 1, 0, false}, {6, 5, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function * 10000 + c.ptn * 100 + c.width);
        Open(Ev(5, 0, "0800", "0900"));
        typTimerEvent target = Ev(c.function, c.ptn, "0800", "0900");
        target.VolWidth = c.width;
        ASSERT_EQ(Model.PickEvent(target), c.picked);
        if (!c.picked) {
            continue;
        }
        // Open gave the loaded event this day program and Id, and a pick keeps them, so the target
        // is brought into line before the comparison.
        target.DayProgramID = 3;
        target.Id = 9;
        if (c.function == 0) {
            target.StrTime = "0000";
            target.EndTime = "0015";
        }
        EXPECT_EQ(Model.Event(), target);
    }
    EXPECT_TRUE(Applied.empty()) << "a pick hands nothing back";
}

TEST_F(EventSetModelTest, ApplyAsksBeforeTheEndTimeGoesAndWritesNothing) {
    const std::string dump = gfn_ProjectDump();
    struct Case {
        int answer;
        bool applied;
    };
    // Answer 2 declines and leaves the edit pending; answer 1 agrees and lets Apply finish.
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        Open(Ev(1, 1, "2359", "2359"));
        Applied.clear();
        Presenter.Boxes.clear();
        Presenter.Answers = {c.answer};
        Model.PickOption(2);
        EXPECT_EQ(Model.Apply(), c.applied);
        EXPECT_EQ(Shown(), std::vector<std::string>{"end time goes"});
        EXPECT_EQ(Applied.size(), c.applied ? 1u : 0u);
        EXPECT_EQ(Hand.DlgResult, c.applied ? 0 : -3);
        EXPECT_EQ(Model.Dirty(), !c.applied);
    }
    // Function 2 has no end time of its own, so the former 2359 is replaced by 2400.
    EXPECT_EQ(Hand.EventRec.EndTime, "2400");
    EXPECT_EQ(Hand.EventRec.Function, 2);
    EXPECT_EQ(Hand.EventRec.Id, 9);
    // Back to a function with an end time: no question.
    Presenter.Boxes.clear();
    // Goes on from the event just applied, without a new Open, so the model must stay usable after
    // Apply.
    Model.PickOption(1);
    EXPECT_TRUE(Model.Apply());
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_EQ(gfn_ProjectDump(), dump);
}

TEST_F(EventSetModelTest, TheTimerModelTakesTheHandedBackEvent) {
    Load(1);
    Timer.ShowDay(3);
    Open(Timer.Work().TimerEvent[64 + 8]);
    Model.PickOption(5);
    // Entry 2 is width 9. The pattern needs no pick: option 5 already starts on "Hall", the first
    // pattern listed, with id 4.
    Model.PickCombo(kEvtCmbVUpW, 2);
    ASSERT_TRUE(Model.Apply());
    // Apply has filled Hand; this call brings the event into the timer model and flags the row as
    // changed.
    Timer.TakeEvent(64 + 8, Hand.EventRec);
    const auto& e = Timer.Work().TimerEvent[64 + 8];
    EXPECT_EQ(e.Function, 6);
    EXPECT_EQ(e.VolWidth, 9);
    EXPECT_EQ(e.VolPtnID, 4);
    EXPECT_EQ(Timer.AbiStr(64 + 8), "F6");
    EXPECT_EQ(Timer.PtnName(64 + 8), "Hall");
    EXPECT_EQ(Timer.Work().EventChg[64 + 8], kTrue);
}

}  // namespace
