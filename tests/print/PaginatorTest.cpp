// The paginator without widgets: bands against pages, headers and footers, page numbers,
// slicing, hidden controls and the width check.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/RuntimeFault.h"
#include "print/engine/Paginator.h"

namespace {

// A landscape layout: page header 1185 with a label, detail of the given height with one
// text box bound to "No", page footer 240 with "%p", report footer 15.
RptLayout Layout(int32_t detail, int32_t width = 11000) {
    RptLayout lay = gfn_RptSkeleton("dreTest", width, width, 4470, 1185, detail);
    lay.TopMargin = 1000;
    lay.BottomMargin = 800;
    RptControl head = gfn_RptLabel("lblHead", 0, 0, 2000, 285);
    head.Caption = "Head";
    lay.Section("sctHdr").Controls.push_back(head);
    RptControl box = gfn_RptText("txtItem1", 0, 20, 2000, 200);
    box.DataField = "No";
    lay.Section("sctDtl").Controls.push_back(box);
    return lay;
}

RptData Rows(int n) {
    RptData d;
    d.Columns = {"No"};
    for (int i = 1; i <= n; ++i) {
        d.Rows.push_back({std::to_string(i)});
    }
    return d;
}

std::vector<std::string> Texts(const RptPage& page, const std::string& name) {
    std::vector<std::string> out;
    for (const auto& it : page.Items) {
        if (it.Name == name) {
            out.push_back(it.Text);
        }
    }
    return out;
}

int Count(const RptPage& page, const std::string& name) {
    return static_cast<int>(Texts(page, name).size());
}

}  // namespace

TEST(Paginator, BandsPerPageFollowTheirHeight) {
    struct Case {
        int32_t Height;
        int PerPage;
    } cases[] = {{1720, 5}, {8600, 1}, {360, 24}, {2145, 4}};
    for (const auto& c : cases) {
        const auto pages = gfn_Paginate(Layout(c.Height), Rows(c.PerPage * 2 + 1), gfn_A4Paper(2));
        ASSERT_EQ(pages.size(), 3u) << c.Height;
        EXPECT_EQ(Count(pages[0], "txtItem1"), c.PerPage) << c.Height;
        EXPECT_EQ(Count(pages[2], "txtItem1"), 1) << c.Height;
    }
}

TEST(Paginator, HeaderOnEveryPageFooterNumbersPagesReportFooterOnce) {
    const auto pages = gfn_Paginate(Layout(1720), Rows(12), gfn_A4Paper(2));
    ASSERT_EQ(pages.size(), 3u);
    int closingRules = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(Texts(pages[i], "lblHead"), std::vector<std::string>{"Head"});
        EXPECT_EQ(Texts(pages[i], "lblPage"), std::vector<std::string>{std::to_string(i + 1)});
        // The footer sits at the foot of the body whatever the page holds.
        for (const auto& it : pages[i].Items) {
            if (it.Name == "lblPage") {
                EXPECT_EQ(it.Top, 11906 - 800 - 240);
            }
        }
    }
    // The report footer's rule (15 high, at the top of its band) follows the last band only.
    for (const auto& page : pages) {
        for (const auto& it : page.Items) {
            closingRules += it.Kind == RptCtlKind::Shape && it.Height == 15 && it.Width == 11000 &&
                            it.ClipBottom - it.ClipTop == 15;
        }
    }
    EXPECT_EQ(closingRules, 1);
    // Rows in order, the first below the page header.
    EXPECT_EQ(Texts(pages[0], "txtItem1").front(), "1");
    EXPECT_EQ(Texts(pages[2], "txtItem1").front(), "11");
}

TEST(Paginator, PageBreakAfterEachRecord) {
    RptLayout lay = Layout(360);
    lay.Section("sctDtl").ForceNewPage = true;
    const auto pages = gfn_Paginate(lay, Rows(4), gfn_A4Paper(2));
    ASSERT_EQ(pages.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Texts(pages[i], "txtItem1"), std::vector<std::string>{std::to_string(i + 1)});
    }
}

TEST(Paginator, TallBandContinuesSliceBySliceAndDropsEmptySlices) {
    // The body between header and footer holds 8681 twips. A band of 30000 with boxes at 20
    // and at 26100 needs four slices; the second and third show nothing and take no page.
    RptLayout lay = Layout(30000);
    auto& dtl = lay.Section("sctDtl").Controls;
    dtl.erase(std::remove_if(dtl.begin(), dtl.end(),
                             [](const RptControl& c) { return c.Kind == RptCtlKind::Shape; }),
              dtl.end());
    RptControl low = gfn_RptText("txtLow", 0, 26100, 2000, 200);
    low.DataField = "No";
    dtl.push_back(low);
    const auto pages = gfn_Paginate(lay, Rows(1), gfn_A4Paper(2));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Count(pages[0], "txtItem1"), 1);
    EXPECT_EQ(Count(pages[1], "txtLow"), 1);
    for (const auto& it : pages[1].Items) {
        if (it.Name == "txtLow") {
            EXPECT_EQ(it.Top, 1000 + 1185 + (26100 - 3 * 8681));
        }
    }
}

TEST(Paginator, HiddenControlsBindButDoNotDraw) {
    RptLayout lay = Layout(360);
    lay.Section("sctDtl").Find("txtItem1")->Visible = false;
    const auto pages = gfn_Paginate(lay, Rows(3), gfn_A4Paper(2));
    EXPECT_EQ(Count(pages[0], "txtItem1"), 0);
    // A hidden box bound to a column the rows lack fails all the same.
    lay.Section("sctDtl").Find("txtItem1")->DataField = "Missing";
    EXPECT_THROW(gfn_Paginate(lay, Rows(1), gfn_A4Paper(2)), RuntimeFault);
}

TEST(Paginator, WidthAgainstThePaperLessItsSideMargins) {
    EXPECT_NO_THROW(gfn_Paginate(Layout(360, 15700), Rows(1), gfn_A4Paper(2)));
    EXPECT_NO_THROW(gfn_Paginate(Layout(360, 15704), Rows(1), gfn_A4Paper(2)));
    try {
        gfn_Paginate(Layout(360, 15705), Rows(1), gfn_A4Paper(2));
        FAIL() << "a layout wider than the paper was laid out";
    } catch (const RuntimeFault& e) {
        EXPECT_EQ(e.Number(), kFaultReportTooWide);
    }
    // Portrait paper is narrower.
    EXPECT_THROW(gfn_Paginate(Layout(360, 11000), Rows(1), gfn_A4Paper(1)), RuntimeFault);
}

TEST(Paginator, EmptyReportHeaderTakesNoSpaceAndNullsShowEmpty) {
    RptData d;
    d.Columns = {"No"};
    d.Rows = {{std::nullopt}};
    const auto pages = gfn_Paginate(Layout(360), d, gfn_A4Paper(2));
    for (const auto& it : pages[0].Items) {
        if (it.Name == "txtItem1") {
            EXPECT_EQ(it.Text, "");
            EXPECT_EQ(it.Top, 1000 + 1185 + 20);
        }
    }
}

TEST(Paginator, TextBreaksOnlyAtCrLf) {
    EXPECT_EQ(gfn_RptTextLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(gfn_RptTextLines("a\nb\rc"), (std::vector<std::string>{"a\nb\rc"}));
    EXPECT_EQ(gfn_RptTextLines(""), (std::vector<std::string>{""}));
}

// The room of a text is the cell its rules close around its box, less the gaps beside them:
// the row's separators and its rules bound it, also the end of a separator under the box; a
// side without a rule keeps the box's edge. A mask has no room.
TEST(Paginator, ATextsRoomIsItsCellLessTheGapsBesideItsRules) {
    RptLayout lay = gfn_RptSkeleton("dreTest", 11000, 11000, 4470, 1185, 285);
    auto& dtl = lay.Section("sctDtl").Controls;
    dtl.push_back(gfn_RptVLine(450, 0, 285));
    dtl.push_back(gfn_RptVLine(4410, 0, 285));
    dtl.push_back(gfn_RptVLine(6000, 250, 35));  // starts under the second box
    dtl.push_back(gfn_RptText("txtItem1", 510, 65, 3900, 220));
    dtl.push_back(gfn_RptText("txtItem2", 5500, 65, 1000, 190));
    RptControl mask = gfn_RptText("txtItem3", 5500, 0, 1000, 285);
    mask.Mask = true;
    dtl.push_back(mask);
    for (auto& c : dtl) {
        if (c.Name.starts_with("txtItem")) {
            c.DataField = "No";
        }
    }
    auto room = [](const RptSection& s, const char* name) {
        const RptRoom r = gfn_RptTextRoom(s, *s.Find(name));
        return std::vector<int32_t>{r.Left, r.Top, r.Right, r.Bottom};
    };
    const RptSection& s = lay.Section("sctDtl");
    EXPECT_EQ(room(s, "txtItem1"), std::vector<int32_t>({488, 12, 4372, 258}));
    // Right: the frame's right border at 10985.
    EXPECT_EQ(room(s, "txtItem2"), std::vector<int32_t>({4448, 12, 10955, 230}));
    // The title: no rule beside it; the header's first rule at 570 under it.
    EXPECT_EQ(room(lay.Section("sctHdr"), "lblItem1"), std::vector<int32_t>({0, 12, 4470, 558}));
    const auto pages = gfn_Paginate(lay, Rows(1), gfn_A4Paper(2));
    for (const auto& it : pages.at(0).Items) {
        if (it.Name == "txtItem1") {
            ASSERT_TRUE(it.Room.has_value());
            EXPECT_EQ(it.Room->Left, lay.LeftMargin + 488);
            EXPECT_EQ(it.Room->Top, it.Top - 65 + 12);
        }
        if (it.Name == "txtItem3") {
            EXPECT_FALSE(it.Room.has_value());
        }
    }
}

// A row whose band-height column holds more than the band's height gets a band of that
// height: its text box, borders and separators grow, the rule under the row moves to its foot,
// the text's room grows with it; the band goes whole onto the next page when it no longer
// fits. Other rows keep the band's own height.
TEST(Paginator, ARowGrowsItsBandToTheHeightItsColumnHolds) {
    RptLayout lay = Layout(270);
    RptSection& dtl = lay.Section("sctDtl");
    dtl.HeightField = "Height";
    dtl.Controls.push_back(gfn_RptVLine(3000, 0, 270));
    RptData d;
    d.Columns = {"No", "Height"};
    // The page's 8681 twips hold rows 1 to 29 (row 2 750 high) in 8310; the 371 left would
    // take a row of 270, not row 30 of 600.
    for (int i = 1; i <= 29; ++i) {
        d.Rows.push_back({std::to_string(i), std::string(i == 2 ? "750" : "0")});
    }
    d.Rows.push_back({"30", std::string("600")});
    const auto pages = gfn_Paginate(lay, d, gfn_A4Paper(2));
    ASSERT_EQ(pages.size(), 2u);
    // Row 2 starts at 270 of the body and takes 750; the third row follows it.
    const int32_t body = 1000 + 1185;
    std::vector<RptDrawItem> second;
    for (const RptDrawItem& it : pages[0].Items) {
        if (it.Top >= body + 270 && it.Top < body + 270 + 750) {
            second.push_back(it);
        }
    }
    const auto find = [&](auto pred) { return std::find_if(second.begin(), second.end(), pred); };
    const auto box = find([](const RptDrawItem& it) { return it.Name == "txtItem1"; });
    ASSERT_NE(box, second.end());
    EXPECT_EQ(box->Text, "2");
    EXPECT_EQ(box->Height, 200 + 480);
    EXPECT_EQ(box->Room->Bottom, body + 270 + 750 - 15 - kRptRuleGapDown);
    const auto line = find([](const RptDrawItem& it) { return it.Kind == RptCtlKind::Line; });
    ASSERT_NE(line, second.end());
    EXPECT_EQ(line->Height, 750);
    const auto rule = find([](const RptDrawItem& it) {
        return it.Kind == RptCtlKind::Shape && it.Width > 1000 && it.Height == 15;
    });
    ASSERT_NE(rule, second.end());
    EXPECT_EQ(rule->Top, body + 270 + 750 - 15);
    EXPECT_EQ(Texts(pages[0], "txtItem1").size(), 29u);
    EXPECT_EQ(Texts(pages[1], "txtItem1"), (std::vector<std::string>{"30"}));
}
