// Time slots, minute steps, shortened captions, digit checks, changed-row counts, the status
// bar's file name and the start of a zone's vertical line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../FailureReport.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/model/ViewPorts.h"
#include "support/RecordingPresenter.h"

namespace {

TEST(TextUtilTest, QuarterHourSlotOfStartAndEndTimes) {
    const std::vector<std::tuple<const char*, int, int>> cases = {
        {"0000", 0, 0},  {"0014", 0, 0},  {"0015", 0, 1},  {"0959", 0, 39},
        {"1000", 0, 40}, {"2345", 0, 95}, {"2400", 0, 96}, {"0015", 1, 0},
        {"0016", 1, 1},  {"0031", 1, 2},  {"1000", 1, 39}, {"1015", 1, 40},
        {"2400", 1, 95}, {"0000", 1, 0},  {"1245", 1, 50}, {"ab30", 0, 2},
    };
    for (auto [text, endFlag, slot] : cases) {
        EXPECT_EQ(gfn_GetTimeGroup(text, static_cast<int16_t>(endFlag)), slot)
            << text << " end " << endFlag;
    }
}

TEST(TextUtilTest, OneMinuteLater) {
    const std::map<std::string, std::string> cases = {
        {"0000", "0001"}, {"0959", "1000"}, {"1230", "1231"},
        {"2358", "2359"}, {"2359", "2400"}, {"2400", "2400"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(gfn_EdtTimeData(in), out) << in;
    }
}

TEST(TextUtilTest, TimerFunctionsWithAnEndTime) {
    for (int code : {0, 1, 4, 6, 7}) {
        EXPECT_EQ(gfn_ChkTmrAbi(code), -1) << code;
    }
    EXPECT_EQ(gfn_ChkTmrAbi(2), 0);
    EXPECT_EQ(gfn_ChkTmrAbi(3), 0);
}

TEST(TextUtilTest, CutNameCountsTwoBytesPerCharacter) {
    EXPECT_EQ(gfn_GetCutName("ABCDEF", 12), "ABCDEF");
    EXPECT_EQ(gfn_GetCutName("ABCDEFG", 12), "ABCDEF...");
    EXPECT_EQ(gfn_GetCutName("", 12), "");
    // Six full-width characters fit; a seventh is cut between characters, never in one.
    const std::string six =
        "\xE3\x82\xA2\xE3\x82\xA4\xE3\x82\xA6\xE3\x82\xA8\xE3\x82\xAA\xE3\x82\xAB";
    EXPECT_EQ(gfn_GetCutName(six, 12), six);
    EXPECT_EQ(gfn_GetCutName(six + "\xE3\x82\xAD", 12), six + "...");
}

TEST(TextUtilTest, NumericTextHoldsOnlyDigits) {
    EXPECT_EQ(gfn_ChkNumeric(""), 0);
    EXPECT_EQ(gfn_ChkNumeric("0930"), -1);
    for (const char* text : {"09:30", "-1", " 930", "9.5", "\xEF\xBC\x91"}) {
        EXPECT_EQ(gfn_ChkNumeric(text), 0) << text;
    }
}

TEST(TextUtilTest, ChangedRowCountCountsOnlyTrue) {
    const std::vector<int16_t> flags = {-1, 1, 0, -1, -1};
    EXPECT_EQ(gfn_GetChgCnt(flags, 4), 3);
    EXPECT_EQ(gfn_GetChgCnt(flags, 2), 1);
    EXPECT_EQ(gfn_GetChgCnt(flags, -1), 0);

    ReportedFailures reports;
    EXPECT_EQ(gfn_GetChgCnt(flags, 5), 0);  // beyond the array: reported
    EXPECT_EQ(reports.Procedures(), (std::vector<std::string>{"gfn_GetChgCnt"}));
}

class PanelRecorder : public IStatusBarView {
  public:
    void SetPanelText(int16_t panel, const std::string& text) override { Panels[panel] = text; }
    std::map<int16_t, std::string> Panels;
};

TEST(TextUtilTest, FileNameAfterTheLastSeparator) {
    PanelRecorder bar;
    gsb_SetStatusBarView(&bar);
    gsb_DspFileName("C:\\Projects\\Hall A\\north.md2");
    EXPECT_EQ(bar.Panels[3], "north.md2");
    gsb_DspFileName("plain.md2");
    EXPECT_EQ(bar.Panels[3], "plain.md2");
    gsb_DspFileName("C:\\Projects\\");
    EXPECT_EQ(bar.Panels[3], "");
    gsb_DspFileName("/home/ann/Hall A/south.md2");
    EXPECT_EQ(bar.Panels[3], "south.md2");
    gsb_SetStatusBarView(nullptr);
}

// A diagram whose zone pictures and lines are given by the test.
class DiagramDouble : public IDiagramView {
  public:
    void DspSFID() override { ++Renumbered; }
    int16_t GetZoneImgIndex(int32_t SFId, int32_t SFSlotNo, int32_t SSNo) override {
        Asked.push_back({SFId, SFSlotNo, SSNo});
        return static_cast<int16_t>(SFId * 100 + SFSlotNo);
    }
    float ZoneLineY1(int16_t ctlIdx) override { return ctlIdx * 10.0F + 0.5F; }
    int Renumbered = 0;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> Asked;
};

class VLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SF 1: slot 1 amplifier (2), slot 2 SS module (5), slot 3 amplifier (9);
        // SF 2: slot 1 SS module, slot 2 empty.
        g_SfSlotTbl = {{1, 1, "", 2}, {1, 2, "", 5}, {1, 3, "", 9}, {2, 1, "", 5}, {2, 2, "", 0}};
        g_KzStatus.SfSlotCnt = 5;
        gsb_SetDiagramView(&Diagram);
    }
    void TearDown() override {
        gsb_SetDiagramView(nullptr);
        g_SfSlotTbl.clear();
        g_KzStatus = typKzStatus{};
    }
    DiagramDouble Diagram;
};

TEST_F(VLineTest, ZonesHangFromTheNearestAmplifierModule) {
    int16_t visible = 0;
    // Zone 2 of the amplifier in slot 3: its own first zone line (index 103, Y1 1030.5 -> 1030).
    EXPECT_EQ(gfn_GetVLineParam(1, 3, 2, visible), 1030);
    EXPECT_EQ(visible, -1);
    // Zone 1 of an amplifier module has no vertical line.
    EXPECT_EQ(gfn_GetVLineParam(1, 3, 1, visible), 0);
    EXPECT_EQ(visible, 0);
    // An SS module on SF 2 hangs from the last amplifier module of SF 1.
    Diagram.Asked.clear();
    EXPECT_EQ(gfn_GetVLineParam(2, 1, 1, visible), 1030);
    EXPECT_EQ(visible, -1);
    ASSERT_EQ(Diagram.Asked.size(), 1U);
    EXPECT_EQ(Diagram.Asked[0], std::make_tuple(1, 3, 1));
    // The SS module in slot 2 of SF 1 hangs from slot 1.
    EXPECT_EQ(gfn_GetVLineParam(1, 2, 1, visible), 1010);
}

TEST_F(VLineTest, SlotMissingFromTheTableGetsNoLine) {
    int16_t visible = 0;
    EXPECT_EQ(gfn_GetVLineParam(5, 1, 2, visible), 0);
    EXPECT_EQ(visible, -1);
    EXPECT_TRUE(Diagram.Asked.empty());
}

}  // namespace
