// The EQ response curve without a painter: the x scale, the sampling, the points and the
// redraw policy, with a counting plot.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "platform/EqBandResponse.h"
#include "settings/eq/EqCurve.h"
#include "settings/eq/EqCurvePaint.h"

namespace {

class CountingPlot : public IEqCurvePlot {
  public:
    void Plot(const std::vector<typEqPoint>& points) override {
        ++Plots;
        Last = points;
    }
    int Plots = 0;
    std::vector<typEqPoint> Last;
};

class EqCurveTest : public ::testing::Test {
  protected:
    void SetUp() override { g_EqCurveMode = 0; }
    void TearDown() override { g_EqCurveMode = 0; }
    clsPeakingEqResponse Eq;
    CountingPlot Plot;
    clsEqCurveView View{Eq, Plot};
};

}  // namespace

TEST(EqCurveScale, XPositionsOfTheOctaveScale) {
    const std::vector<std::pair<double, int32_t>> cases = {
        {80, 1648},  {1000, 10600}, {63, 925},      {20, 0},        {40000, 0}, {8005, 17802},
        {125, 3362}, {32, -1400},   {32000, 22600}, {12000, 19000}, {31.9, 0},  {126, 3419},
    };
    for (const auto& [f, x] : cases) {
        EXPECT_EQ(fn_GetXPos(f), x) << f;
    }
}

TEST_F(EqCurveTest, SamplesAndPointsPerBand) {
    typEqCurve curve;
    std::array<int32_t, 10> gains{};
    gains[4] = 12;
    EXPECT_EQ(sb_GainCalc(curve, gains, Eq), 578);
    EXPECT_NEAR(curve.Band[4][1000], 12.0, 1e-9);
    EXPECT_NEAR(curve.Sum[1000], curve.Band[4][1000], 1e-9);
    EXPECT_EQ(curve.Band[4][1001], 0.0);  // not sampled
    const auto perBand = gfn_EqCurvePoints(curve, 0);
    EXPECT_EQ(perBand.size(), 9u * 588u);
    const auto combined = gfn_EqCurvePoints(curve, 1);
    ASSERT_EQ(combined.size(), 588u);
    // The peak of band 5 in both displays, and the other bands on the 0 dB line.
    std::set<std::tuple<int32_t, int32_t, int16_t>> points;
    for (const auto& p : perBand) {
        points.insert({p.X, p.Y, p.Band});
        if (p.Band != 4) {
            EXPECT_EQ(p.Y, 18000) << p.Band;
        }
    }
    EXPECT_TRUE(points.count({10600, 6000, 4}));
    bool peak = false;
    for (const auto& p : combined) {
        EXPECT_EQ(p.Band, 0);
        peak = peak || (p.X == 10600 && p.Y == 6000);
    }
    EXPECT_TRUE(peak);
}

TEST_F(EqCurveTest, BypassedRowIsComputedAndPlottedOnce) {
    std::array<int32_t, 10> gains{};
    gains[0] = -6;
    // gains' bypass, force -> computations and plots so far
    const std::vector<std::tuple<int32_t, bool, int, int>> steps = {
        {0, false, 1, 1},  // a row with gains
        {1, false, 2, 2},  // bypassed: the flat response, drawn once
        {1, false, 2, 2},  // another bypassed row: nothing
        {1, true, 2, 3},   // a forced redraw plots the flat tables again
        {0, false, 3, 4},  // the bypass cleared
    };
    for (const auto& [bypass, force, computed, plotted] : steps) {
        View.sb_CtrlPhaseDiagram(gains, bypass, force);
        EXPECT_EQ(View.Computations(), computed);
        EXPECT_EQ(Plot.Plots, plotted);
    }
    View.sb_CtrlPhaseDiagram(gains, 1, false);
    for (const auto& p : Plot.Last) {
        EXPECT_EQ(p.Y, 18000);
    }
    EXPECT_TRUE(View.FlatDrawn());
}

TEST_F(EqCurveTest, DisplayButtonTogglesTheModeAndRedraws) {
    std::array<int32_t, 10> gains{};
    View.cmdEqDsp_Click(&gains, 0);
    EXPECT_EQ(g_EqCurveMode, 1);
    EXPECT_EQ(Plot.Last.size(), 588u);
    View.cmdEqDsp_Click(nullptr, 0);  // an empty list: the mode only
    EXPECT_EQ(g_EqCurveMode, 0);
    EXPECT_EQ(Plot.Plots, 1);
}

TEST(EqCurveGrid, LinesOfTheBackground) {
    const auto lines = gfn_EqGridLines();
    EXPECT_EQ(lines.size(), 18u + 2u + 8u + 2u + 2u);
    EXPECT_EQ(lines.front().Y1, 0);
    EXPECT_EQ(lines[17].Y1, 34000);
}

TEST_F(EqCurveTest, RenderedPointsLieAtTheirMappedPlacesInBandColours) {
    typEqCurve curve;
    std::array<int32_t, 10> gains{};
    gains[4] = 12;
    gains[8] = -12;
    sb_GainCalc(curve, gains, Eq);
    const QSize size(336, 184);
    const QImage image = gfn_RenderEqCurve(gfn_EqCurvePoints(curve, 0), size, Qt::white);
    const QRect rect(QPoint(0, 0), size);
    // The peak of band 5 at 1 kHz and the dip of band 9 at 12 kHz, in their colours.
    EXPECT_EQ(image.pixelColor(gfn_EqCurveDevicePoint(rect, 10600, 6000)), gfn_EqBandColor(4));
    EXPECT_EQ(image.pixelColor(gfn_EqCurveDevicePoint(rect, 19000, 30000)), gfn_EqBandColor(8));
    // Nothing is drawn at +11 dB far from 1 kHz, off the grid lines.
    EXPECT_EQ(image.pixelColor(gfn_EqCurveDevicePoint(rect, 4500, 7000)), QColor(Qt::black));
}
