// The priority dialog's button layout, in twips: places by value and button order, drawing
// order, and the pictures and bars of groups that outgrow their 6000 x 6000 page.
#include <gtest/gtest.h>

#include "settings/emergency/PriorityLayout.h"

namespace {

// Top is 120 plus 360 for each step above the base, Left is 120 plus 1400 for each earlier button
// on the same value. So 70 stands at 120 + 6 * 360 = 2280, and the last 64, fourth on its row, at
// 120 + 3 * 1400 = 4320.
TEST(PriorityLayoutTest, ButtonsStandByValueAndSideBySideInButtonOrder) {
    const typPriGroupLayout l = gfn_PriorityLayout({64, 70, 64, 64, 64}, 64, 32);
    std::vector<std::pair<int32_t, int32_t>> at;
    for (const auto& b : l.Btn) {
        at.emplace_back(b.Top, b.Left);
    }
    EXPECT_EQ(at, (std::vector<std::pair<int32_t, int32_t>>{
                      {120, 120}, {2280, 120}, {120, 1520}, {120, 2920}, {120, 4320}}));
    // The lower row lies in front of the upper one.
    EXPECT_GT(l.Btn[1].ZOrder, l.Btn[4].ZOrder);
    // Within a row the later button lies in front.
    EXPECT_GT(l.Btn[2].ZOrder, l.Btn[0].ZOrder);
    EXPECT_FALSE(l.HBar.Visible);  // four on a row still fit
    EXPECT_EQ(l.PicWidth, 6000);
}

TEST(PriorityLayoutTest, PagesAndBarsOfGroupsThatOutgrowTheirPage) {
    struct Case {
        const char* what;
        std::vector<int32_t> values;
        int32_t base;
        int32_t rows;
        int32_t picW, picH, pageW, pageH;
        typPriBar h, v;
    };
    const auto bar = [](int32_t length, int32_t max, int32_t large, int32_t small) {
        return typPriBar{true, length, max, large, small, 0};
    };
    const typPriBar none{};
    // A row of n buttons needs 1400 * n + 400, at least 6000: five need 7400, which leaves 1400 to
    // scroll. The height is the lowest button's Top plus 480: value 80 on base 64 gives 5880 + 480
    // = 6360. LargeChange is half of Max. A bar adds 310 to the page across its own direction, and
    // is 5945 long alone but 6000 when both show. SmallChange does not follow from Max alone: the
    // two cases with eight sources share Max 5600 but step by 933 and 1400.
    const std::vector<Case> cases = {
        {"fifth business source on a value",
         {70, 70, 70, 70, 70},
         64,
         32,
         7400,
         6000,
         6000,
         6310,
         bar(5945, 1400, 700, 350),
         none},
        {"business value base + 16",
         {80},
         64,
         32,
         6000,
         6360,
         6310,
         6000,
         none,
         bar(5945, 360, 180, 90)},
        {"largest business value",
         {191},
         160,
         32,
         6000,
         11760,
         6310,
         6000,
         none,
         bar(5945, 5760, 2880, 1440)},
        {"eight business sources on a value", std::vector<int32_t>(8, 64), 64, 32, 11600, 6000,
         6000, 6310, bar(5945, 5600, 2800, 933), none},
        {"both bars",
         {95, 95, 95, 95, 95},
         64,
         32,
         7400,
         11760,
         6310,
         6310,
         bar(6000, 1400, 700, 350),
         bar(6000, 5760, 2880, 1440)},
        {"five EV messages on 49",
         {49, 49, 49, 49, 49},
         48,
         3,
         7400,
         6000,
         6000,
         6310,
         bar(5945, 1400, 700, 350),
         none},
        {"eight BGM sources", std::vector<int32_t>(8, 216), 216, 1, 11600, 6000, 6000, 6310,
         bar(5945, 5600, 2800, 1400), none},
        {"five emergency microphones on 32", std::vector<int32_t>(5, 32), 32, 16, 7400, 6000, 6000,
         6310, bar(5945, 1400, 700, 350), none},
        {"32 business sources on one value", std::vector<int32_t>(32, 64), 64, 32, 45200, 6000,
         6000, 6310, bar(5945, 39200, 19600, 1782), none},
    };
    // Hidden bars compare equal whatever their numbers, so the expected none needs no figures.
    // Value is left out because these cases move no button.
    const auto same = [](const typPriBar& a, const typPriBar& b) {
        return a.Visible == b.Visible &&
               (!a.Visible || (a.Length == b.Length && a.Max == b.Max &&
                               a.LargeChange == b.LargeChange && a.SmallChange == b.SmallChange));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const typPriGroupLayout l = gfn_PriorityLayout(c.values, c.base, c.rows);
        EXPECT_EQ(l.PicWidth, c.picW);
        EXPECT_EQ(l.PicHeight, c.picH);
        EXPECT_EQ(l.PageWidth, c.pageW);
        EXPECT_EQ(l.PageHeight, c.pageH);
        EXPECT_TRUE(same(l.HBar, c.h)) << l.HBar.Max << " " << l.HBar.SmallChange;
        EXPECT_TRUE(same(l.VBar, c.v)) << l.VBar.Max << " " << l.VBar.SmallChange;
    }
}

// The fourth argument is the index of the moved button, which the bars must bring into view.
TEST(PriorityLayoutTest, AMovedButtonBeyondThePageIsScrolledIntoView) {
    // The sixth source on 64 stands at Left 7120, beyond the page: the bar goes to its Max.
    typPriGroupLayout l = gfn_PriorityLayout(std::vector<int32_t>(6, 64), 64, 32, 5);
    EXPECT_EQ(l.HBar.Max, 2800);
    // Left 7120 is 120 + 5 * 1400, and Max is 6 * 1400 + 400 - 6000 = 2800.
    EXPECT_EQ(l.HBar.Value, 2800);
    // A source moved to 94 lies below the visible rows: Top 10920 - 2200.
    l = gfn_PriorityLayout({64, 94, 95}, 64, 32, 1);
    EXPECT_EQ(l.VBar.Max, 5760);
    // 10920 - 2200 = 8720 is more than the bar can scroll, so the value stops at Max. The source
    // on 95 sets the picture height.
    EXPECT_EQ(l.VBar.Value, 5760);
    l = gfn_PriorityLayout({64, 79, 95}, 64, 32, 1);
    // Value 79 has Top 120 + 15 * 360 = 5520, and 3320 is below Max, so it is used unclamped.
    EXPECT_EQ(l.VBar.Value, 5520 - 2200);
    l = gfn_PriorityLayout({64, 70}, 64, 32, 1);
    // The lowest button ends at 2280 + 480 = 2760, well inside the page, so there is nothing to
    // scroll.
    EXPECT_FALSE(l.VBar.Visible);
}

}  // namespace
