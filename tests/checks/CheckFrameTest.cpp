/*
 * Drives SvIniModel and GenChkModel against the simulated unit and checks what a user would notice
 * (messages, buttons, hourglass, blinking text) together with the frames sent. A test scripts the
 * unit's answers, starts the dialog and runs the virtual clock until a message box or a state
 * arrives, so that a timeout of 180 s costs no real waiting. g_CheckRunState ties the steps
 * together: 1 while a request is being carried out, 2 while a GenChkModel check runs, 0 once the
 * dialog is idle again.
 */
#include <gmock/gmock.h>

#include "CheckFixture.h"
#include "checks/GenChkModel.h"
#include "checks/SvIniModel.h"
#include "comm/CommEnd.h"
#include "comm/CommState.h"
#include "data/db/DbGlobals.h"

using ::testing::ElementsAre;

namespace {

class SvIniTest : public CheckTest {
  protected:
    void SetUp() override {
        CheckTest::SetUp();
        unit.Mode = 1;
    }
};

}  // namespace

TEST_F(SvIniTest, FromTheMenuItWaitsForStartAndShowsTheUnitsStates) {
    SvIniModel dlg;
    dlg.Load();
    dlg.Activate();
    const size_t sent = Texts().size();
    clock.RunFor(5'000'000);
    EXPECT_EQ(Texts().size(), sent);
    EXPECT_TRUE(dlg.cmdStart.Visible && dlg.cmdCancel.Visible && !dlg.cmdOK.Visible);
    EXPECT_EQ(dlg.Height, SvIniModel::kHeight);
    EXPECT_FALSE(dlg.Frame.CommentVisible);

    unit.SvIniStates = {{3, 0, 0, 0, 0, 0, 0, 0}};
    dlg.Start();
    EXPECT_EQ(g_CheckRunState, 1);
    EXPECT_TRUE(hourglass);
    EXPECT_FALSE(dlg.cmdStart.Enabled || dlg.cmdCancel.Enabled);
    // 254 stands from the start of a run and is still there at its end, because one unit reported
    // 3; a run in which all eight report 0 ends with 0 instead.
    EXPECT_EQ(g_SvIniResult, 254);
    ASSERT_TRUE(RunToMessage());
    EXPECT_THAT(Shown(), ElementsAre("msg1[8]"));
    EXPECT_EQ(dlg.States[0], "3");
    EXPECT_EQ(dlg.States[1], "idle");
    EXPECT_EQ(g_SvIniResult, 254);
    EXPECT_EQ(g_CheckRunState, 0);
    EXPECT_FALSE(hourglass);
    EXPECT_TRUE(dlg.cmdStart.Enabled && dlg.cmdCancel.Enabled);
    EXPECT_TRUE(dlg.Frame.CommentVisible);
    EXPECT_EQ(dlg.Frame.Comment, "");
    EXPECT_EQ(dlg.Frame.CommentColor, kCheckBlue);
    EXPECT_FALSE(dlg.Frame.DspEnabled() || dlg.Frame.TimeoutEnabled());
}

TEST_F(SvIniTest, OpenedByTheConnectionCheckStartsOnceAndIsUnloadedAtTheEnd) {
    // The flag has to be set before Load, which already lays the dialog out by it: 500 lower, with
    // neither OK nor Cancel.
    g_SvIniByCnctChk = 1;
    unit.SvIniStates = {{0, 0, 0, 0, 0, 0, 0, 0}};
    SvIniModel dlg;
    int unloads = 0;
    dlg.OnUnload = [&] { ++unloads; };
    dlg.Load();
    EXPECT_EQ(dlg.Height, SvIniModel::kHeight - 500);
    EXPECT_FALSE(dlg.cmdOK.Visible || dlg.cmdCancel.Visible);
    dlg.Activate();
    EXPECT_EQ(g_CheckRunState, 1);
    ASSERT_TRUE(RunToMessage());
    // The message box can be up before the dialog unloads, so the clock gets one more millisecond
    // before the unloads are counted.
    clock.RunFor(1000);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(g_SvIniResult, 0);
    EXPECT_THAT(Shown(), ElementsAre("msg1[8]"));
    const size_t sent = Texts().size();
    // This second activation must not begin another run, so the count of sent frames has to stand
    // still for 5 s.
    dlg.Activate();  // the end message box has closed
    clock.RunFor(5'000'000);
    EXPECT_EQ(Texts().size(), sent);
}

TEST_F(SvIniTest, TheCloseBoxIsRefusedWhileBusy) {
    unit.SvIniStates = {{0, 0, 0, 0, 0, 0, 0, 0}};
    SvIniModel dlg;
    dlg.Load();
    EXPECT_TRUE(dlg.QueryUnload());
    dlg.Start();
    EXPECT_FALSE(dlg.QueryUnload());
    ASSERT_TRUE(RunToMessage());
    EXPECT_THAT(Shown(), ElementsAre("msg1[8]"));
    EXPECT_TRUE(dlg.QueryUnload());
}

TEST_F(SvIniTest, AResultFrameOfTheWrongLengthEndsWith209) {
    // Three states fit neither the eight of a full result nor the five that Minor 70 reports, so
    // the run ends without a verdict and the result stays 254.
    unit.SvIniStates = {{0, 0, 0}};
    SvIniModel dlg;
    dlg.Load();
    dlg.Start();
    ASSERT_TRUE(RunToMessage());
    EXPECT_THAT(Shown(), ElementsAre("msg209[]"));
    EXPECT_EQ(g_CheckRunState, 0);
    EXPECT_EQ(g_SvIniResult, 254);
}

// Firmware 2.70 reports five SF units: SF 6 to 8 show the text of code 0.
TEST_F(SvIniTest, AnOlderFirmwareReportsFiveSfUnits) {
    unit.Minor = 70;
    unit.SvIniStates = {{0, 2, 0, 0, 0}};
    SvIniModel dlg;
    dlg.Load();
    dlg.Start();
    ASSERT_TRUE(RunToMessage());
    EXPECT_THAT(Shown(), ElementsAre("msg1[8]"));
    EXPECT_THAT(dlg.States,
                ElementsAre("idle", "2", "idle", "idle", "idle", "idle", "idle", "idle"));
    EXPECT_EQ(Texts().back(), (Bytes{0xA0, 0xA0}));
}

// The text stays blue for the first second after Start and blinks with a period of 2 s.
TEST_F(SvIniTest, TheStatusTextBlinksBlueFirst) {
    // Code 1 in every place keeps the run going, so that no end message cuts the blinking short
    // during the four samples.
    unit.SvIniStates = {Bytes(8, 1)};
    SvIniModel dlg;
    dlg.Load();
    dlg.Start();
    std::vector<typOleColor> colours;
    for (int s = 0; s < 4; ++s) {
        clock.RunFor(1'000'000);
        colours.push_back(dlg.Frame.CommentColor);
    }
    EXPECT_THAT(colours, ElementsAre(kCheckBlue, kSysWindow, kCheckBlue, kSysWindow));
}

// Every frame reports an SF unit still initialising: the third timeout tick ends it, 180 s
// after Start; a second run gets the whole 180 s again, however the first one ended.
TEST_F(SvIniTest, TimeoutEndsARunAfter180SecondsEveryRun) {
    SvIniModel dlg;
    dlg.Load();
    for (int run = 0; run < 2; ++run) {
        unit.SvIniStates = {Bytes(8, 1)};
        const size_t before = Presenter.Boxes.size();
        dlg.Start();
        const int64_t took = RunTimed([&] { return Presenter.Boxes.size() > before; });
        // The division drops the fraction of a second, so a little time spent on the link before
        // the message does not matter; a run one tick short would give 120.
        EXPECT_EQ(took / 1'000'000, 180) << "run " << run;
        EXPECT_EQ(Presenter.Boxes.back().Text, "msg3[8]");
        EXPECT_EQ(g_CheckRunState, 0);
        if (run == 0) {
            // A run that ends between the first and the second tick leaves its count behind.
            unit.SvIniStates = {Bytes(8, 1)};
            dlg.Start();
            // 61 s lies just past the first tick at 60 s and well before the second at 120 s.
            // Ticks then reads 2 after a single tick, and the next pass of the loop shows that
            // Start does not count on from there: it would end before its 180 s.
            clock.RunFor(61'000'000);
            gsb_EndComm(1, "");
            ASSERT_TRUE(RunToMessage());
            EXPECT_EQ(Presenter.Boxes.back().Text, "msg1[8]");
            EXPECT_EQ(dlg.Frame.Ticks, 2);
        }
    }
}

// Refused starts: the link not open, and another operation running.
TEST_F(SvIniTest, AStartTheLinkDoesNotTakeUpReturnsToIdleWithMessage10) {
    SvIniModel dlg;
    dlg.Load();
    for (uint8_t state : {uint8_t{0}, uint8_t{27}}) {
        g_CommState = state;
        dlg.Start();
        EXPECT_EQ(g_CheckRunState, 0);
        EXPECT_TRUE(dlg.cmdStart.Enabled && dlg.cmdCancel.Enabled);
        EXPECT_FALSE(hourglass);
        EXPECT_FALSE(dlg.Frame.DspEnabled() || dlg.Frame.TimeoutEnabled());
        EXPECT_TRUE(dlg.QueryUnload());
    }
    g_CommState = 1;
    // Both messages are there although the clock was never run: a refused start is reported and
    // undone within the Start call itself.
    EXPECT_THAT(Shown(), ElementsAre("msg10[8]", "msg10[8]"));
}

class GenChkTest : public CheckTest {
  protected:
    void SetUp() override {
        CheckTest::SetUp();
        unit.Mode = 2;
        // The model comes after CheckTest::SetUp, which installs the timer factory and the
        // hourglass hook that a dialog works with.
        model = std::make_unique<GenChkModel>();
        model->Load();
    }
    void TearDown() override {
        // The model goes first, so that its timers cancel themselves while the fixture and its
        // clock are still set up.
        model.reset();
        CheckTest::TearDown();
    }
    std::unique_ptr<GenChkModel> model;
};

TEST_F(GenChkTest, StartSendsTheChosenKindAndRunsSilently) {
    GenChkModel& dlg = *model;
    EXPECT_EQ(dlg.Selected, 0);
    EXPECT_FALSE(dlg.cmdEnd.Visible);
    dlg.SelectKind(2);
    dlg.Start();
    EXPECT_FALSE(dlg.cmdOK.Enabled || dlg.cmdCancel.Enabled);
    EXPECT_FALSE(hourglass);
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    EXPECT_EQ(Texts().back(), (Bytes{0xA0, 0xA1, 2}));
    // Another 100 ms gives a message box the chance to appear, so that the empty list really shows
    // a silent start.
    clock.RunFor(100'000);
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_TRUE(dlg.cmdEnd.Visible && dlg.cmdEnd.Enabled);
    EXPECT_FALSE(dlg.cmdOK.Visible || dlg.cmdCancel.Visible);
    EXPECT_EQ(g_GenChkRunning, kTrue);
    EXPECT_TRUE(dlg.Frame.DspEnabled());
    // A new kind takes effect at the next start only.
    dlg.SelectKind(1);
    dlg.Stop();
    EXPECT_TRUE(hourglass);
    ASSERT_TRUE(RunToMessage());
    EXPECT_EQ(Texts().back(), (Bytes{0xA1, 0xA1}));
    EXPECT_THAT(Shown(), ElementsAre("msg1[9]"));
    EXPECT_FALSE(hourglass);
    EXPECT_EQ(g_GenChkRunning, 0);
    EXPECT_TRUE(dlg.cmdOK.Visible && dlg.cmdOK.Enabled && !dlg.cmdEnd.Visible);
    dlg.Start();
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    // The third byte is the kind: 1 now, chosen while the check with kind 2 was running.
    EXPECT_EQ(Texts().back(), (Bytes{0xA0, 0xA1, 1}));
}

TEST_F(GenChkTest, TheCloseBoxStopsARunningCheckAndIsRefusedWhileBusy) {
    GenChkModel& dlg = *model;
    dlg.Start();
    EXPECT_FALSE(dlg.QueryUnload());
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    // The answer is False as before, but the effect differs: during the pending start the close
    // box left the start to go through, whereas in state 2 it sends the stop and takes the state
    // back to 1.
    EXPECT_FALSE(dlg.QueryUnload());
    EXPECT_EQ(g_CheckRunState, 1);
    EXPECT_FALSE(dlg.cmdEnd.Enabled);
    ASSERT_TRUE(RunToMessage());
    EXPECT_EQ(Texts().back(), (Bytes{0xA1, 0xA1}));
    EXPECT_THAT(Shown(), ElementsAre("msg1[9]"));
    EXPECT_TRUE(dlg.QueryUnload());
}

TEST_F(GenChkTest, RefusedStartAndStopEndWith210And211) {
    GenChkModel& dlg = *model;
    unit.Replace = {{{0xA0, 0xA1}, {0x00, 0x00}}};
    dlg.Start();
    ASSERT_TRUE(RunToMessage());
    EXPECT_EQ(g_CheckRunState, 0);
    // The assignment drops the earlier entry, so this start gets its normal answer and only the
    // stop is answered with 00 00.
    unit.Replace = {{{0xA1, 0xA1}, {0x00, 0x00}}};
    dlg.Start();
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    dlg.Stop();
    ASSERT_TRUE(RunToMessage());
    EXPECT_THAT(Shown(), ElementsAre("msg210[]", "msg211[]"));
    EXPECT_EQ(g_GenChkRunning, 0);
    EXPECT_TRUE(dlg.cmdOK.Visible && dlg.cmdOK.Enabled);
}

// The first tick after a request hides the text.
TEST_F(GenChkTest, TheStatusTextBlinksBackgroundFirst) {
    GenChkModel& dlg = *model;
    dlg.Start();
    clock.RunFor(1'000'000);
    // One second after its own start SvIniModel shows blue, so the two dialogs blink in opposite
    // phase.
    EXPECT_EQ(dlg.Frame.CommentColor, kSysWindow);
}

// A start and a stop the link does not take up return to the idle layout with message 10.
TEST_F(GenChkTest, RefusedRequestsReturnToIdle) {
    GenChkModel& dlg = *model;
    g_CommState = 0;
    dlg.Start();
    EXPECT_EQ(g_CheckRunState, 0);
    EXPECT_TRUE(dlg.cmdOK.Enabled && dlg.cmdCancel.Enabled);
    g_CommState = 1;
    dlg.Start();
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    g_CommState = 0;
    dlg.Stop();
    EXPECT_EQ(g_CheckRunState, 0);
    EXPECT_FALSE(hourglass);
    EXPECT_TRUE(dlg.cmdOK.Visible && !dlg.cmdEnd.Visible);
    EXPECT_TRUE(dlg.QueryUnload());
    g_CommState = 1;
    // Three requests give two messages: the refused start and the refused stop. The accepted start
    // between them shows none.
    EXPECT_THAT(Shown(), ElementsAre("msg10[9]", "msg10[9]"));
}
