// The EQ band slider's logic: its events for each gesture, ticks stepped by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/eq/EqSliderLogic.h"

namespace {

class EqSliderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Slider.Scroll = [this] { Events += "S" + std::to_string(Slider.Value()) + " "; };
        Slider.Change = [this] { Events += "C "; };
        Slider.DspValue = [this](int16_t show) { Events += "D" + std::to_string(show) + " "; };
    }
    // The events raised since the last call.
    std::string Take() {
        std::string out = Events;
        Events.clear();
        return out;
    }
    clsEqSliderLogic Slider;
    std::string Events;
};

}  // namespace

TEST_F(EqSliderTest, ValueWritesRoundHalvesToEvenAndStayOnTheTrack) {
    EXPECT_EQ(Slider.Value(), 0);
    // written -> position
    const std::vector<std::pair<int32_t, int16_t>> cases = {
        {4, 8}, {3, 8}, {1, 6}, {-1, 6}, {-3, 4}, {-12, 0}, {12, 12}, {-26, 0}, {14, 12}, {30, 12},
    };
    for (const auto& [value, pos] : cases) {
        Slider.SetValue(value);
        EXPECT_EQ(Slider.Pos(), pos) << value;
        EXPECT_EQ(Slider.Value() % 2, 0);
    }
    EXPECT_EQ(Take(), "");
}

TEST_F(EqSliderTest, KeysStepWithinTheRangeAndEveryReleaseChanges) {
    Slider.KeyDown(kEqKeyUp);
    EXPECT_EQ(Take(), "S-2 ");
    for (int i = 0; i < 6; ++i) {
        Slider.KeyDown(kEqKeyUp);
    }
    EXPECT_EQ(Slider.Value(), -12);
    Take();
    Slider.KeyDown(kEqKeyUp);  // at the top: nothing
    Slider.KeyUp();
    EXPECT_EQ(Take(), "C ");
    Slider.KeyDown(kEqKeyOther);
    Slider.KeyUp();
    EXPECT_EQ(Take(), "C ");
    Slider.KeyDown(kEqKeyDown);
    EXPECT_EQ(Take(), "S-10 ");
}

TEST_F(EqSliderTest, KnobDragFollowsThePointerOnePositionPerMove) {
    // gesture -> events
    Slider.KnobPress(0.5);
    Slider.KnobRelease();
    EXPECT_EQ(Take(), "D1 D0 ");  // no move, no Change
    Slider.KnobPress(0.5);
    EXPECT_TRUE(Slider.Dragging());
    Slider.KnobMove(0.5);   // the pressed point: nothing
    Slider.KnobMove(0.8);   // still on the knob
    Slider.KnobMove(-0.2);  // above it
    Slider.KnobMove(1.4);   // below it
    Slider.KnobMove(1.4);
    Slider.KnobRelease();
    EXPECT_EQ(Take(), "D1 D1 S-2 D1 S0 D1 S2 D0 C ");
    EXPECT_FALSE(Slider.Dragging());
}

TEST_F(EqSliderTest, TrackPressRepeatsTowardThePressedPoint) {
    // Knob at 6; a press at 10.5 steps at once, then once per repeat tick until it covers it.
    Slider.TrackPress(10.5);
    EXPECT_EQ(Take(), "S2 ");
    EXPECT_TRUE(Slider.RepeatTimer());
    for (int i = 0; i < 5; ++i) {
        Slider.RepeatTick();
    }
    EXPECT_EQ(Take(), "S4 S6 S8 ");
    EXPECT_EQ(Slider.Pos(), 10);
    // A held move gives one quick step toward the new point, then the repeat resumes; the
    // direction of the press is kept, so a point above does not pull the knob up.
    Slider.TrackMove(12.5);
    EXPECT_TRUE(Slider.QuickTimer());
    EXPECT_FALSE(Slider.RepeatTimer());
    Slider.QuickTick();
    EXPECT_EQ(Take(), "S10 ");
    EXPECT_TRUE(Slider.RepeatTimer());
    Slider.RepeatTick();
    Slider.RepeatTick();
    EXPECT_EQ(Take(), "S12 ");
    Slider.TrackMove(2.0);
    Slider.QuickTick();
    EXPECT_EQ(Take(), "");
    Slider.TrackRelease();
    EXPECT_EQ(Take(), "C ");
    EXPECT_FALSE(Slider.RepeatTimer() || Slider.QuickTimer() || Slider.Holding());
    // A press level with the knob does not step; its release still changes.
    Slider.TrackPress(12.5);
    Slider.TrackRelease();
    EXPECT_EQ(Take(), "C ");
}
