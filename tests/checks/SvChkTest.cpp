#include <gmock/gmock.h>

#include "CheckFixture.h"
#include "checks/SvChkModel.h"
#include "comm/CommState.h"
#include "data/master/Caption.h"
#include "support/ReportProject.h"

using ::testing::ElementsAre;

namespace {

// The rich project: RMs with devices 0, 5 and 1; KZ unit 1 with EV option 1; three SF units
// (SF 2 without standby amplifier, with nine slot rows); three amplifiers; 32 control inputs
// with the fault check on for inputs 1, 16 and 18.
class SvChkTest : public CheckTest {
  protected:
    void SetUp() override {
        CheckTest::SetUp();
        unit.Mode = 1;
        gsb_FillReportProject(ReportProjectSize::Rich);
        g_Caption = fn_Rows("c", 84);
        g_CaptionEN = fn_Rows("e", 55);
        g_Caption[63 + 4] = "SF";  // the standby-amplifier header templates
        g_CaptionEN[10 + 4] = "S#";
        model = std::make_unique<SvChkModel>();
        model->Load();
    }
    void TearDown() override {
        model.reset();
        g_CaptionEN.clear();
        CheckTest::TearDown();
    }
    static std::vector<std::string> fn_Rows(const std::string& prefix, int n) {
        std::vector<std::string> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back(prefix + std::to_string(i));
        return rows;
    }
    const CheckGrid& G(const char* name, int k = 0) { return model->Find(name, k)->Grid; }
    typOleColor Back(const char* name, int k, int row, int col) {
        return G(name, k).At(row, col).Back;
    }
    std::unique_ptr<SvChkModel> model;
};

constexpr typOleColor LC = kSvChkMode0, T = kSvChkMode0None, LY = kSvChkMode1, O = kSvChkMode1None;

}  // namespace

TEST_F(SvChkTest, CaptionCursorsRunThroughControlsAndGrids) {
    EXPECT_EQ(model->Title, "c0");
    EXPECT_EQ(model->Tabs[4], "e0");
    EXPECT_EQ(model->FrameTexts[7], "e1");
    EXPECT_EQ(model->EndText, "c21");
    EXPECT_EQ(G("msgRM").Text(6, 0), "c28");
    EXPECT_EQ(G("msgKZ").Text(0, 1), "c38");
    EXPECT_EQ(G("msgAmp", 2).Text(0, 0), "e2");
    EXPECT_EQ(G("msgAmp", 3).Text(0, 5), "80");
    EXPECT_EQ(G("msgSAmp", 0).Text(0, 3), "SF3");
    EXPECT_EQ(G("msgSAmp", 1).Text(0, 1), "S#6");
    EXPECT_EQ(G("msgSP", 3).Text(0, 1), "76");
    EXPECT_EQ(G("msgDS", 0).Text(6, 0), "c82");
    EXPECT_EQ(G("msgDS", 1).Text(0, 1), "6-1");
    EXPECT_EQ(G("msgDS", 1).Text(0, 6), "8-2");
    EXPECT_EQ(G("msgCinFault", 7).Text(0, 16), "128");
    EXPECT_EQ(G("msgCinFault", 7).Text(2, 0), "e54");
    EXPECT_EQ(G("msgRM").Desc().HiddenRows, std::vector<int32_t>{6});
}

TEST_F(SvChkTest, ColoursFollowTheModesAndTheProject) {
    // RMs: columns 4 to 8 without a microphone; row 3 dark for device 0.
    EXPECT_EQ(Back("msgRM", 0, 1, 3), LC);
    EXPECT_EQ(Back("msgRM", 0, 2, 4), T);
    EXPECT_EQ(Back("msgRM", 0, 6, 8), O);
    EXPECT_EQ(Back("msgRM", 0, 3, 1), O);
    EXPECT_EQ(Back("msgRM", 0, 3, 2), LY);
    EXPECT_EQ(Back("msgRM", 0, 1, 0), kSysWindow);
    // KZ with EV option 1: only item 2 has no counterpart.
    EXPECT_EQ(Back("msgKZ", 0, 6, 1), LY);
    EXPECT_EQ(Back("msgKZ", 0, 7, 1), O);
    // SF 1's slots 2 and 4 to 10 hold no amplifier; SF units 4 to 8 are missing.
    EXPECT_EQ(Back("msgSF", 0, 5, 1), LC);
    EXPECT_EQ(Back("msgSF", 0, 6, 1), T);
    EXPECT_EQ(Back("msgSF", 0, 7, 1), LC);
    EXPECT_EQ(Back("msgSF", 0, 14, 1), T);
    EXPECT_EQ(Back("msgSF", 0, 14, 4), T);
    EXPECT_EQ(Back("msgSF", 0, 15, 4), O);
    // Three amplifiers.
    EXPECT_EQ(Back("msgAmp", 0, 1, 3), LC);
    EXPECT_EQ(Back("msgAmp", 0, 1, 4), T);
    EXPECT_EQ(Back("msgAmp", 0, 3, 4), O);
    EXPECT_EQ(Back("msgAmp", 1, 1, 1), T);
    EXPECT_EQ(Back("msgSP", 0, 3, 3), LY);
    EXPECT_EQ(Back("msgSP", 0, 1, 4), O);
    // Standby amplifiers: SF 2 has none, SF 4 to 8 do not exist.
    EXPECT_EQ(Back("msgSAmp", 0, 1, 1), LC);
    EXPECT_EQ(Back("msgSAmp", 0, 2, 1), LY);
    EXPECT_EQ(Back("msgSAmp", 0, 1, 2), T);
    EXPECT_EQ(Back("msgSAmp", 0, 3, 2), O);
    EXPECT_EQ(Back("msgSAmp", 0, 1, 4), T);
    EXPECT_EQ(Back("msgSAmp", 1, 2, 1), O);
    // DS ports of three SF units.
    EXPECT_EQ(Back("msgDS", 0, 1, 6), LY);
    EXPECT_EQ(Back("msgDS", 0, 6, 7), O);
    EXPECT_EQ(Back("msgDS", 1, 1, 1), O);
    // Control inputs: grid 0 always dark; in grid 1 only input 18 is checked.
    EXPECT_EQ(Back("msgCinFault", 0, 1, 1), O);
    EXPECT_EQ(Back("msgCinFault", 1, 1, 1), O);
    EXPECT_EQ(Back("msgCinFault", 1, 2, 2), LY);
    EXPECT_EQ(Back("msgCinFault", 1, 1, 3), O);
    EXPECT_EQ(Back("msgCinFault", 2, 1, 1), O);
}

TEST_F(SvChkTest, PagingAndTabs) {
    auto visible = [&](const char* name) {
        std::vector<int> shown;
        for (const typSvChkGrid& g : model->Grids)
            if (g.Name == name && g.Visible)
                shown.push_back(g.K);
        return shown;
    };
    EXPECT_THAT(visible("msgAmp"), ElementsAre(0, 1));
    EXPECT_THAT(visible("msgSAmp"), ElementsAre(0));
    EXPECT_THAT(visible("msgCinFault"), ElementsAre(0, 1, 2, 3, 4));
    model->ScrollCinFault(3);
    EXPECT_THAT(visible("msgCinFault"), ElementsAre(3, 4, 5, 6, 7));
    EXPECT_EQ(model->Find("msgCinFault", 7)->Top, 4620);
    model->ScrollAmp(1);
    EXPECT_EQ(model->Find("msgAmp", 2)->Top, 1680);
    model->SelectMode(1);
    model->Start();
    // Clearing shows again only what the scroll bars show.
    EXPECT_THAT(visible("msgAmp"), ElementsAre(1, 2));
    model->ShowPage(3);
    EXPECT_EQ(model->Page, 3);
}

// Clearing writes "-" into the rows of the other mode and empties the rows of the chosen one.
TEST_F(SvChkTest, ClearingByMode) {
    struct Case {
        int16_t Mode;
        const char* Grid;
        int Row;
        const char* Text;
    };
    const Case cases[] = {{1, "msgRM", 2, "-"},       {1, "msgRM", 3, ""},  {1, "msgKZ", 4, "-"},
                          {1, "msgSF", 14, "-"},      {1, "msgSF", 15, ""}, {1, "msgAmp", 1, "-"},
                          {1, "msgSP", 1, ""},        {0, "msgSP", 3, "-"}, {0, "msgDS", 6, "-"},
                          {0, "msgCinFault", 2, "-"}, {0, "msgKZ", 4, ""},  {0, "msgAmp", 2, "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Grid) + " row " + std::to_string(c.Row));
        g_CommState = 0;  // the link refuses (message 10, idle again): the clearing stays
        model->SelectMode(c.Mode);
        const size_t before = Presenter.Boxes.size();
        model->Start();
        ASSERT_EQ(Presenter.Boxes.size(), before + 1);
        EXPECT_EQ(Presenter.Boxes.back().Text, "msg10[10]");
        EXPECT_EQ(G(c.Grid).Text(c.Row, 1), c.Text);
        EXPECT_FALSE(G(c.Grid).Text(c.Row, 0).empty());  // labels stay
        EXPECT_EQ(g_CheckRunState, 0);
        EXPECT_TRUE(model->ModesEnabled && model->cmdStart.Enabled);
    }
}

// Mode 0: an RM result and an amplifier 51 result; mode 1: a speaker-line result.
TEST_F(SvChkTest, ARunWritesItsModesCellsUntilEnd) {
    unit.CheckFrames = {
        gfn_SimCheckRecord(0x61, 0x22, 2, 1, 1), gfn_SimCheckRecord(0x61, 0x26, 127, 0, 0, 51),
        gfn_SimCheckRecord(0x61, 0x27, 30, 2, 1), gfn_SimCheckRecord(0x61, 0x23, 3, 1, 4, 1)};
    model->Start();
    EXPECT_FALSE(model->ModesEnabled);
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    EXPECT_EQ(Texts().back(), (Bytes{0xA0, 0xA2, 0}));
    clock.RunFor(10'000'000);
    EXPECT_EQ(G("msgRM").Text(2, 2), "NG");
    EXPECT_EQ(G("msgAmp", 2).Text(1, 1), "OK");
    EXPECT_EQ(G("msgSF").Text(8, 3), "NG");
    EXPECT_EQ(G("msgSP", 1).Text(2, 5), "-");  // a mode 1 item is not written in mode 0
    EXPECT_TRUE(model->cmdEnd.Visible && !model->cmdCancel.Visible && !model->cmdStart.Enabled);
    EXPECT_FALSE(model->QueryUnload());
    EXPECT_FALSE(model->QueryUnload());  // the stop is pending
    ASSERT_TRUE(RunToMessage());
    EXPECT_EQ(Texts().back(), (Bytes{0xA1, 0xA2, 0}));
    EXPECT_EQ(Presenter.Boxes.back().Text, "msg1[10]");
    EXPECT_TRUE(model->ModesEnabled && model->cmdStart.Enabled && model->cmdCancel.Visible);

    model->SelectMode(1);
    model->Start();
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    EXPECT_EQ(Texts().back(), (Bytes{0xA0, 0xA2, 1}));
    clock.RunFor(10'000'000);
    EXPECT_EQ(G("msgSP", 1).Text(2, 5), "NG");
    EXPECT_EQ(G("msgRM").Text(2, 2), "-");
}

// A check that ends without End (here a stop the unit never answers, ended by the timeout)
// still gives the mode choice back.
TEST_F(SvChkTest, AnUnansweredStopTimesOutAfter30Seconds) {
    unit.Replace = {{{0xA1, 0xA2}, {}}};
    model->Start();
    ASSERT_TRUE(clock.RunUntil([] { return g_CheckRunState == 2; }, 60'000'000));
    model->Stop();
    const size_t before = Presenter.Boxes.size();
    const int64_t took = RunTimed([&] { return Presenter.Boxes.size() > before; });
    EXPECT_EQ(took / 1'000'000, 30);
    EXPECT_EQ(Presenter.Boxes.back().Text, "msg3[10]");
    EXPECT_TRUE(model->ModesEnabled);
}
