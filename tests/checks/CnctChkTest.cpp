/*
 * Takes CnctChkModel from its opening question to its end message, against the simulated unit and
 * a filled project, and checks the colouring of the grids, the results that stream in and the ways
 * a run ends. A start passes through the question, then a whole SvIniModel run, and only then the
 * check itself; a cancel or a failed initialisation leaves before the check. The fixture plays the
 * nested dialog through RunSvIni on the same virtual clock, so time already passes inside the call
 * to Start.
 */
#include <gmock/gmock.h>

#include "CheckFixture.h"
#include "checks/CnctChkModel.h"
#include "checks/SvIniModel.h"
#include "comm/CommState.h"
#include "comm/messages/CheckMsgs.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "platform/MessagePresenter.h"
#include "support/ReportProject.h"

using ::testing::ElementsAre;

namespace {

class CnctChkTest : public CheckTest {
  protected:
    std::vector<MsgRow> Messages() override {
        std::vector<MsgRow> rows = CheckTest::Messages();
        rows.push_back({100, 2003, "ask", 1, 1});
        rows.push_back({100, 2004, "failed", 2, 0});
        return rows;
    }
    void SetUp() override {
        CheckTest::SetUp();
        unit.Mode = 1;
        // The project is filled before the model loads, since Load colours the rows by the devices
        // it finds there.
        gsb_FillReportProject(ReportProjectSize::Rich);
        g_Caption.clear();
        model = std::make_unique<CnctChkModel>();
        // The initialisation dialog the connection check shows, run to its unloading.
        model->RunSvIni = [this] {
            SvIniModel sv;
            bool closed = false;
            sv.OnUnload = [&] { closed = true; };
            sv.Load();
            sv.Activate();
            // Running the clock in here makes the call return only once the dialog has unloaded,
            // as a modal dialog would. The 400 s leave room for an initialisation that takes its
            // full 180 s to time out.
            clock.RunUntil([&] { return closed; }, 400'000'000);
        };
        model->Load();
        // Eight zeros let the initialisation succeed; a test that needs a failure sets other
        // states before Start.
        unit.SvIniStates = {Bytes(8, 0)};
    }
    void TearDown() override {
        model.reset();
        CheckTest::TearDown();
    }
    // Teal data rows of a grid, as row numbers.
    static std::vector<int> fn_Teal(const CheckGrid& g) {
        std::vector<int> rows;
        // Row numbers match device numbers (row 3 of the third grid reads SF3), so counting from 1
        // leaves out row 0. Column 1 decides, and the checks hold column 2 to the same colour and
        // keep column 0 free of it.
        for (int r = 1; r < g.Rows(); ++r) {
            if (g.At(r, 1).Back == kCheckTeal) {
                EXPECT_EQ(g.At(r, 2).Back, kCheckTeal);
                EXPECT_NE(g.At(r, 0).Back, kCheckTeal);
                rows.push_back(r);
            }
        }
        return rows;
    }
    std::unique_ptr<CnctChkModel> model;
};

}  // namespace

// The rich project: three RMs, three SF units (the second without a standby amplifier) and
// three amplifier rows.
TEST_F(CnctChkTest, RowsWithoutADeviceAreTeal) {
    EXPECT_THAT(fn_Teal(model->Grids[0]), ElementsAre(4, 5, 6, 7, 8));
    EXPECT_THAT(fn_Teal(model->Grids[1]), ElementsAre(4, 5, 6, 7, 8));
    EXPECT_THAT(fn_Teal(model->Grids[2]), ElementsAre(2, 4, 5, 6, 7, 8));
    // 80 rows less the three amplifiers of the project leave 77.
    EXPECT_EQ(fn_Teal(model->Grids[3]).size(), 77U);
    EXPECT_EQ(fn_Teal(model->Grids[4]).front(), 4);
    EXPECT_EQ(model->Grids[2].Text(3, 0), "SF3");
    EXPECT_EQ(model->Grids[3].Text(80, 0), "80");
}

TEST_F(CnctChkTest, EightRmsAndEightyAmplifiersLeaveNoRowTeal) {
    for (int rm = 3; rm <= 7; ++rm) {
        gsb_ExecProject("INSERT INTO rm_tbl VALUES (1,2," + std::to_string(rm) +
                        ",'x',0,0,0,0,0,NULL,0)");
    }
    for (int n = 0; n < 77; ++n) {
        // Ten slots to a unit: n = 0 gives unit 10, slot 1, and n = 76 gives unit 17, slot 7. With
        // the three amplifiers already there the 77 new ones make 80.
        const std::string sf = std::to_string(10 + n / 10), slot = std::to_string(1 + n % 10);
        if (n % 10 == 0) {
            gsb_ExecProject("INSERT INTO sf_tbl VALUES (" + sf + ",'x',1,0,0,0,0,1,'')");
        }
        gsb_ExecProject("INSERT INTO sfslot_tbl VALUES (" + sf + "," + slot + ",'s',2)");
        gsb_ExecProject("INSERT INTO amp_tbl VALUES (" + sf + "," + slot +
                        ",'a',0,0,0,0,0,0,0,0,0,0,0,0,0,0)");
    }
    // A second model is needed because the fixture's own one was loaded before these rows existed.
    CnctChkModel again;
    again.Load();
    EXPECT_TRUE(fn_Teal(again.Grids[0]).empty());
    EXPECT_TRUE(fn_Teal(again.Grids[3]).empty());
}

// Cancel at 100/2003 and a failed initialisation change nothing and send no check start.
TEST_F(CnctChkTest, CancelAndAFailedInitialisationKeepTheEarlierResults) {
    model->Grids[3].SetText(4, 1, "earlier");
    Presenter.Answers = {kResultCancel};
    model->Start();
    EXPECT_EQ(Texts().size(), 0U);
    unit.SvIniStates = {{0, 3, 0, 0, 0, 0, 0, 0}};
    model->Start();
    // The first "ask" is the cancelled start. The second start goes on to the initialisation,
    // which ends with its usual message although one unit reported 3, and "failed" follows from
    // that result.
    EXPECT_THAT(Shown(), ElementsAre("ask", "ask", "msg1[8]", "failed"));
    EXPECT_EQ(model->Grids[3].Text(4, 1), "earlier");
    EXPECT_EQ(g_CheckRunState, 0);
    EXPECT_TRUE(model->cmdStart.Enabled);
}

// Results stream in while the check runs; End stops it; a second run empties the results.
TEST_F(CnctChkTest, ARunFillsTheGridsUntilEnd) {
    // The third argument is the row a result lands in, and a last argument of 0 gives "OK": the
    // second record puts "OK" in row 4 of Grids[3], the first puts "NG" in row 2 of Grids[0].
    unit.CheckFrames = {
        gfn_SimCheckRecord(0x71, 0x22, 2, 4, 1), gfn_SimCheckRecord(0x71, 0x26, 4, 0, 0),
        gfn_SimCheckRecord(0x71, 0x2A, 1, 0, 1), gfn_SimCheckRecord(0x71, 0x27, 7, 3, 1)};
    model->Start();
    EXPECT_TRUE(hourglass);
    EXPECT_FALSE(model->cmdStart.Enabled || model->cmdCancel.Enabled || model->cmdEnd.Enabled);
    EXPECT_FALSE(model->Frame.TimeoutEnabled());
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    EXPECT_FALSE(hourglass);
    EXPECT_TRUE(model->cmdEnd.Visible && model->cmdEnd.Enabled && !model->cmdCancel.Visible);
    EXPECT_TRUE(model->cmdStart.Visible && !model->cmdStart.Enabled);
    clock.RunFor(10'000'000);
    EXPECT_EQ(model->Grids[0].Text(2, 1), "NG");
    EXPECT_EQ(model->Grids[3].Text(4, 1), "OK");
    EXPECT_EQ(model->Grids[2].Text(1, 1), "NG");
    EXPECT_EQ(model->Grids[4].Text(7, 2), "earth");
    // No timeout while the check runs.
    clock.RunFor(100'000'000);
    // By now 110 s have passed in state 2, far beyond the 30 s that limit a stop.
    EXPECT_EQ(g_CheckRunState, 2);
    EXPECT_FALSE(model->QueryUnload());  // the close box sends the stop
    EXPECT_EQ(g_CheckRunState, 1);
    EXPECT_TRUE(hourglass);
    ASSERT_TRUE(RunToMessage());
    EXPECT_EQ(Texts().back(), (Bytes{0xA1, 0xA4}));
    // The start asks for the initialisation, which runs and ends; then the check's own end.
    EXPECT_THAT(Shown(), ElementsAre("ask", "msg1[8]", "msg1[12]"));
    EXPECT_TRUE(model->cmdStart.Enabled && model->cmdCancel.Visible && !model->cmdEnd.Visible);
    EXPECT_EQ(model->Grids[0].Text(2, 1), "NG");  // the results stay until the next run

    // Without frames the unit has no results to send, so a blank cell below can only come from the
    // emptying at the start; row labels and teal marks have to survive it.
    unit.CheckFrames.clear();
    model->Start();
    EXPECT_EQ(model->Grids[0].Text(2, 1), "");
    EXPECT_EQ(model->Grids[0].Text(2, 0), "2");
    EXPECT_EQ(model->Grids[0].At(5, 1).Back, kCheckTeal);
    EXPECT_EQ(g_CnctSpFault[2][6], 0);
    EXPECT_THAT(Shown(), ElementsAre("ask", "msg1[8]", "msg1[12]", "ask", "msg1[8]"));
}

// A stop the unit does not answer ends 30 s after End.
TEST_F(CnctChkTest, AnUnansweredStopTimesOutAfter30Seconds) {
    // The empty reply stands for silence, unlike a reply of 00 00, which would be an answer.
    unit.Replace = {{{0xA1, 0xA4}, {}}};
    model->Start();
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    model->Stop();
    // The timeout is armed by the stop; after Start it was still off.
    EXPECT_TRUE(model->Frame.TimeoutEnabled());
    const size_t before = Presenter.Boxes.size();
    const int64_t took = RunTimed([&] { return Presenter.Boxes.size() > before; });
    EXPECT_THAT(Shown(), ElementsAre("ask", "msg1[8]", "msg3[12]"));
    EXPECT_EQ(took / 1'000'000, 30);
    EXPECT_EQ(g_CheckRunState, 0);
}
