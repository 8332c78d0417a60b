/*
 * Checks how the scroll bars, the zoom, the window size and the navigator move the canvas, and
 * that every RM stays in reach on screen and on its printed page. The bars count in steps of ten
 * canvas units, and picBase.Left and picBase.Top hold the negative of the scrolled distance. Draw
 * sets the extents and bars, the mode functions then recompute them, and a zoom can do so too or
 * leave them alone. All of this lives in globals, so the order of the steps within a test matters.
 */
#include "DiagramTest.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "diagram/DgmScroll.h"
#include "diagram/DgmState.h"
#include "diagram/DgmWindow.h"
#include "print/front/PrintSelModel.h"

namespace {
class ScrollZoomTest : public DiagramTest {
  protected:
    void Project(int rms) {
        AddSystem();
        AddKz(1);
        AddSf(1, 1);
        AddSf(2, 1);
        for (int r = 1; r <= rms; ++r) {
            AddRm(1, 1, r);
        }
        Draw();
    }
};

// gsb_CtrlScbState works only on the bar it is given, so this test needs no project and no
// fixture.
TEST(ScrollBarFitTest, RangesAndPageSteps) {
    struct Case {
        int32_t offset, extent, view;
        int16_t min, max, large, small;
    };
    // Max is the part that does not fit the view, in tens: (20000 - 10000) / 10 = 1000. The large
    // step is the visible share of it, 1000 x 10000 / 20000 = 500, or 100 x 10000 / 11000 = 90.9,
    // which gives 91. Both steps stay at 1 when there is nothing to scroll.
    const Case cases[] = {
        {0, 20000, 10000, 0, 1000, 500, 25},
        {0, 11000, 10000, 0, 100, 91, 2},  // half 50, t 5, 2.5 to the even 2
        {0, 10300, 10000, 0, 30, 29, 1},
        {0, 10004, 10000, 0, 0, 1, 1},     // just over the view: Max = Min
        {27000, 30000, 5000, 0, 0, 1, 1},  // content fits
    };
    for (const Case& c : cases) {
        DgmScrollBar bar;
        gsb_CtrlScbState(bar, c.offset, c.extent, c.view);
        EXPECT_EQ(bar.Min(), c.min) << c.extent;
        EXPECT_EQ(bar.Max(), c.max) << c.extent;
        EXPECT_EQ(bar.LargeChange, c.large) << c.extent;
        EXPECT_EQ(bar.SmallChange, c.small) << c.extent;
        EXPECT_TRUE(bar.Enabled);
    }
}

TEST_F(ScrollZoomTest, HorizontalModesPlaceTheCanvas) {
    Project(0);
    typMainChild& f = g_MainChild;
    // A project without RMs still gets the room of one: 29500 - 2000 - 500 = 27000.
    EXPECT_EQ(g_ScrollMinH, 27000);
    EXPECT_EQ(f.scbH.Max(), 2842);
    EXPECT_EQ(f.scbH.Value(), 2700);
    EXPECT_EQ(f.picBase.Left, -27000);
    f.scbH.SetValue(2800);
    EXPECT_EQ(f.picBase.Left, -28000) << "a value change moves the canvas";
    gsb_SetScbStateH(1);
    EXPECT_EQ(f.picBase.Left, -28000) << "mode 1 moves only from the left end";
    gsb_SetScbStateH(2);
    EXPECT_EQ(f.scbH.Value(), 2700);
    f.scbH.SetValue(2750);
    // Mode 3 keeps the bar's value, here 2750, and puts the canvas at ten times that. The 9 after
    // it is no known mode and must change nothing.
    gsb_SetScbStateH(3);
    EXPECT_EQ(f.picBase.Left, -27500);
    gsb_SetScbStateH(9);
    EXPECT_EQ(f.picBase.Left, -27500);
    // Content that fits: the canvas sits at the minimum whatever the mode.
    g_ScrollExtH = 30000;
    for (int16_t mode = 0; mode <= 3; ++mode) {
        gsb_SetScbStateH(mode);
        // The bar's range shrinks to 0 while the canvas stays at -27000. When the content fits,
        // the place of the canvas cannot be worked out from the bar.
        EXPECT_EQ(f.scbH.Max(), 0);
        EXPECT_EQ(f.picBase.Left, -27000) << mode;
    }
}

TEST_F(ScrollZoomTest, MinimumFollowsTheRmWithTheLargestNumber) {
    Project(3);
    // The RMs stand in a chain to the left of the KZ panel at 29500, each taking 2000, with 500
    // left free at the end. Three of them give 23000, or 2300 on the bar.
    EXPECT_EQ(g_ScrollMinH, 29500 - 3 * 2000 - 500);
    EXPECT_EQ(g_MainChild.scbH.Min(), 2300);
    gsb_SetScbStateH(2);
    EXPECT_EQ(g_MainChild.picBase.Left, -23000);
}

TEST_F(ScrollZoomTest, VerticalModes) {
    Project(0);
    typMainChild& f = g_MainChild;
    EXPECT_EQ(g_ScrollExtV, 400 + 6555 + 400 + 6555 + 400);
    EXPECT_EQ(f.scbV.Value(), 0);
    gsb_SetScbStateV(2);
    EXPECT_EQ(f.scbV.Value(), f.scbV.Max());
    EXPECT_EQ(f.picBase.Top, -10.0F * f.scbV.Max());
    gsb_SetScbStateV(3);
    EXPECT_EQ(f.scbV.Value(), f.scbV.Max()) << "kept";
    gsb_SetScbStateV(1);
    EXPECT_EQ(f.scbV.Value(), f.scbV.Max()) << "two SF panels remain: the bottom";
    gsb_SetScbStateV(0);
    EXPECT_EQ(f.picBase.Top, 0);
    gsb_InitSFMg();
    g_KzMng = {};
    gsb_SetScbStateV(0);
    // With both lists empty the height still allows for one plain SF panel: 400 + 6555 + 400 =
    // 7355.
    EXPECT_EQ(g_ScrollExtV, 7355);
}

TEST_F(ScrollZoomTest, ZoomMovesTheExtentAndStopsAtTheEnds) {
    Project(1);
    typMainChild& f = g_MainChild;
    const int32_t ext = g_ScrollExtH;
    gsb_CtrlZoom(1, false, 1.5F, true);
    // The extent changes by 10000 for a whole zoom factor, so going from 1.0 to 1.5 adds 5000.
    // Going from there to 0.5 takes away 10000 and ends at ext - 5000.
    EXPECT_EQ(g_ScrollExtH, ext + 5000);
    EXPECT_EQ(g_DiagramFontSize, 13.5F);
    const float top = f.picSFBase(2).Top;
    // The false Top is a marker: a new layout would overwrite it, so finding it unchanged proves
    // that the step was refused before any work was done. The real value is put back before the
    // next zoom.
    f.picSFBase(2).Top = 1;
    gsb_CtrlZoom(1, true, 0, true);
    EXPECT_EQ(f.picSFBase(2).Top, 1) << "a step beyond 150 % does nothing at all";
    f.picSFBase(2).Top = top;
    gsb_CtrlZoom(-1, false, 0.5F, true);
    EXPECT_EQ(g_ScrollExtH, ext - 5000);
    gsb_CtrlZoom(-1, true, 0, true);
    EXPECT_EQ(g_ZoomFactor, 0.5F);
    // The print capture zooms without touching extents, bars or the canvas position.
    const int16_t value = f.scbH.Value();
    const float left = f.picBase.Left;
    const int32_t extNow = g_ScrollExtH;
    gsb_CtrlZoom(1, false, 1.0F, false);
    EXPECT_EQ(g_ScrollExtH, extNow);
    EXPECT_EQ(f.scbH.Value(), value);
    EXPECT_EQ(f.picBase.Left, left);
    EXPECT_EQ(f.picSFBase(1).Height, 6555);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ScrollZoomTest, AFailedZoomStillShowsTheCanvas) {
    Project(0);
    gsb_CtrlZoom(1, false, 1e30F, true);
    // Each layout step that overflows reports itself and the zoom goes on to the end.
    EXPECT_THAT(Shown(), testing::ElementsAre(testing::HasSubstr("gsb_SetPosSF"),
                                              testing::HasSubstr("gsb_SetPosKZ"),
                                              testing::HasSubstr("gsb_CtrlZoom")));
    EXPECT_TRUE(g_MainChild.picBase.Visible);
}

TEST_F(ScrollZoomTest, ResizeFitsViewportBarsAndCanvas) {
    Project(0);
    typMainChild& f = g_MainChild;
    frmMainChild_Resize(9000, 6000, false);
    EXPECT_EQ(f.picMain.Width, 9000 - 255);
    EXPECT_EQ(f.picMain.Height, 6000 - 255);
    EXPECT_EQ(f.picBase.Left, -10.0F * f.scbH.Value());
    // 100 - 255 would be negative, so the height is held at 255.
    frmMainChild_Resize(9000, 100, false);
    EXPECT_EQ(f.picMain.Height, 255) << "never below the bar's height";
    frmMainChild_Resize(1, 1, true);
    EXPECT_EQ(f.picMain.Height, 255) << "nothing while minimised";
}

TEST_F(ScrollZoomTest, NavigatorFrameClickAndMiniature) {
    AddSystem();
    for (int kz = 1; kz <= 7; ++kz) {
        AddKz(kz);
    }
    AddSf(1, 1, {2, 2});
    for (int sf = 2; sf <= 7; ++sf) {
        AddSf(sf, sf);
    }
    AddAmp(1, 1);
    AddAmp(1, 2);
    AddZone(1, 1, 1);
    AddZone(1, 1, 2);
    AddZone(1, 2, 1);
    AddZone(1, 2, 2);
    Draw();
    gsb_InitNavigator();
    // With the navigator closed, a scroll must leave its shapes untouched, hence the width of 0
    // below. Opening it by setting -1 builds nothing by itself; gsb_BldDspArea does that.
    g_ViewOpen = 0;
    gsb_SetScbStateH(0);
    EXPECT_EQ(g_Navigator.shpDsp.Width, 0) << "closed: nothing is built";
    g_ViewOpen = -1;
    gsb_BldDspArea();
    const typNavigator& v = g_Navigator;
    EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(v.shpSF[0].Top, 53);
    // Unit 1 has a name row, ten slots and one more row for the second zone of each of its two
    // amplifiers, 13 in all. The other units have 11 rows: 6555 x 2 / 15 = 874.
    EXPECT_EQ(v.shpSF[0].Height, 1033);  // 13 rows
    EXPECT_EQ(v.shpSF[1].Height, 874);
    EXPECT_EQ(v.shpSF[1].Top, 53 + 1033 + 53);
    EXPECT_EQ(v.shpSF[0].Left, 2597);
    EXPECT_TRUE(v.shpKZ[6].Visible) << "seven KZ units";
    EXPECT_EQ(v.shpKZ[6].Top, v.shpSF[6].Top);
    EXPECT_EQ(v.shpKZ[0].Left, 2200);
    EXPECT_NEAR(v.PicWidth, 3706.67F, 0.01F);
    EXPECT_NEAR(v.WinWidth, 4066.67F, 0.01F);

    // The worked example at 100 %: canvas at 27000, 0 in a viewport of 11575 x 7390.
    typMainChild& f = g_MainChild;
    frmMainChild_Resize(11830, 7645, false);
    f.scbV.SetValue(0);
    f.picBase.Left = -27000;
    f.picBase.Top = 0;
    // The canvas was moved directly and not through the bars, so the frame is told to follow by
    // this call.
    gsb_SetDspArea();
    // The numbers fit a scale of 2/15 with 20 added. The width is 11575 x 2/15 + 20 = 1563.33, the
    // height 7390 x 2/15 + 20 = 1005.33, and the left edge (27000 - 13000) x 2/15 + 20 = 1886.67.
    EXPECT_NEAR(v.shpDsp.Left, 1886.67F, 0.01F);
    EXPECT_NEAR(v.shpDsp.Width, 1563.33F, 0.01F);
    EXPECT_EQ(v.shpDsp.Top, 20);
    EXPECT_NEAR(v.shpDsp.Height, 1005.33F, 0.01F);
    // The wide range keeps the first click from being clipped and gives the last one a known Max
    // to stop at.
    f.scbH.SetRange(0, 4000);
    frmView_MouseDown(2000, 500);
    EXPECT_EQ(f.scbH.Value(), 2198);
    // The click becomes the middle of the frame. Half the frame's height is about 502.7, more than
    // the 500 clicked, so the view would start above the canvas and the bar stays at 0.
    EXPECT_EQ(f.scbV.Value(), 0);
    EXPECT_EQ(f.picBase.Left, -21980) << "the click scrolls the canvas";
    frmView_MouseDown(100000, 0);
    EXPECT_EQ(f.scbH.Value(), 4000) << "beyond the range: the bar's Max";
    // The flag is global, so it is put back to closed for the tests that run after this one.
    g_ViewOpen = 0;
}
}  // namespace

namespace {

// RMs of one KZ slot: the unit, the slot and the numbers of its RMs.
struct typRmRow {
    int Kz;
    int Slot;
    std::vector<int> Numbers;
};
// What describes the layout and also becomes the name of the test case, so it has to be unique and
// may hold only letters, digits and spaces.
struct typRmLayout {
    const char* What;
    int KzUnits;
    std::vector<typRmRow> Rows;
};

class RmEdgeTest : public DiagramTest, public ::testing::WithParamInterface<typRmLayout> {};

// Scrolled fully left at 100 %, every RM's picture and number stand inside the diagram; the
// printed pages "RMs 1 to 4 and music" and "far ends of the RM chains" take each RM of its
// chain's first four or the rest whole.
TEST_P(RmEdgeTest, ScrolledFullyLeftEveryRmStandsWholeOnScreenAndOnItsPage) {
    const typRmLayout& c = GetParam();
    AddSystem();
    // Each KZ unit gets an SF unit of its own, because a project without SF units draws KZ unit 1
    // alone.
    for (int kz = 1; kz <= c.KzUnits; ++kz) {
        AddKz(kz);
        AddSf(kz, kz);
    }
    for (const typRmRow& r : c.Rows) {
        for (int n : r.Numbers) {
            AddRm(r.Kz, r.Slot, n);
        }
    }
    Draw();
    // The page positions compared below are meant for 100 %, so at another zoom the rest would
    // prove nothing.
    ASSERT_EQ(g_ZoomFactor, 1.0F);
    gsb_SetScbStateH(2);
    typMainChild& f = g_MainChild;
    int checked = 0;
    for (const typKzDtl& e : g_RmMng.Dtl) {
        SCOPED_TRACE("KZ " + std::to_string(e.Key1) + " slot " + std::to_string(e.Key2) + " RM " +
                     std::to_string(e.Key3));
        const float left = std::min(f.imgRM(e.CtlIdx).Left, f.lblRM(e.CtlIdx).Left);
        // Adding the canvas offset turns the place on the canvas into one in the viewport, where
        // anything below 0 is cut off on the left.
        EXPECT_GE(left + f.picBase.Left, 0.0F);
        // Its place in its chain: the first four stand on the near page, the rest on the far.
        int rank = 0;
        for (const typKzDtl& o : g_RmMng.Dtl) {
            // The rank counts places in the chain and not RM numbers. In a slot holding RMs 5 to
            // 8, RM 5 has rank 1 and belongs on the near page.
            rank += o.Key1 == e.Key1 && o.Key2 == e.Key2 && o.Key3 <= e.Key3 ? 1 : 0;
        }
        const typPageSlot& page = kPageSlots[rank <= 4 ? 1 : 0];
        // page.Left is an offset of the canvas, like picBase.Left, so its negative is the left
        // edge of the page in canvas units.
        EXPECT_GE(left, static_cast<float>(-page.Left)) << "rank " << rank;
        ++checked;
    }
    // Without this, an empty g_RmMng would let the test pass without having looked at a single RM.
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RmEdgeTest,
    ::testing::Values(
        typRmLayout{"two slots of four", 1, {{1, 1, {1, 2, 3, 4}}, {1, 2, {1, 2, 3, 4}}}},
        typRmLayout{"a chain of eight", 1, {{1, 1, {1, 2, 3, 4, 5, 6, 7, 8}}}},
        typRmLayout{"numbered across the unit", 1, {{1, 1, {1, 2, 3, 4}}, {1, 2, {5, 6, 7, 8}}}},
        typRmLayout{"eight on the second of three units",
                    3,
                    {{1, 1, {1}}, {2, 1, {1, 2, 3, 4}}, {2, 2, {1, 2, 3, 4}}, {3, 2, {1, 2}}}},
        typRmLayout{"a short chain numbered high after a long one",
                    2,
                    {{1, 1, {1, 2, 3, 4}}, {1, 2, {1, 2, 3, 4}}, {2, 1, {5}}}}),
    [](const ::testing::TestParamInfo<typRmLayout>& layout) {
        // GoogleTest allows only letters, digits and underscores in the name of a case, so the
        // spaces are replaced.
        std::string name = layout.param.What;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
