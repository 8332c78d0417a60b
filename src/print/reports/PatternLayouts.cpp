// The layouts of the pattern blocks.
#include "print/reports/PatternBlock.h"
#include "print/reports/ReportLayouts.h"

// Without a pair the name column can be wider: 510 plus 3900 ends at 4410, where the separator
// stands. The lines take boxes 3 to 10.
RptLayout gfn_LayoutCoutPtn() {
    RptPtnLayoutDesc s;
    s.Name = "dreCoutPtn";
    s.ReportWidth = 10450;
    s.FrameWidth = 10450;
    s.NameHeadWidth = 3900;
    s.NameWidth = 3900;
    s.LineColumns = {{4425, 6000, 4425, 6000}};
    s.Separators = {450, 4410};
    return gfn_RptPtnLayout(s);
}

// Keeps the default pair widths, which fit these separators: the number ends at 3495 + 840 = 4335
// and the name at 4400 + 2395 = 6795. Moving a separator means changing the widths too.
RptLayout gfn_LayoutIntPtn() {
    RptPtnLayoutDesc s;
    s.Name = "dreIntPtn";
    s.Pair = true;
    s.LineColumns = {{6870, 2760, 6870, 2760}, {9680, 6000, 9680, 5995}};
    s.Separators = {450, 3435, 3465, 4335, 6795, 6825, 9620};
    return gfn_RptPtnLayout(s);
}

// The pair's number column shrinks from 840 to 450 and its name column grows to 2760. The number
// then ends at 3945, before the rule at 3960, and the name at 6760, before the one at 6795.
RptLayout gfn_LayoutEvPtn() {
    RptPtnLayoutDesc s;
    s.Name = "dreEvPtn";
    s.TitleWidth = 4470;
    s.Pair = true;
    s.PairNoWidth = 450;
    s.PairNameLeft = 4000;
    s.PairNameWidth = 2760;
    s.LineColumns = {{6870, 2760, 6870, 2760}, {9675, 6000, 9675, 6000}};
    s.Separators = {450, 3435, 3465, 3960, 6795, 6825, 9620};
    return gfn_RptPtnLayout(s);
}

RptLayout gfn_LayoutVolPtn() {
    RptPtnLayoutDesc s;
    s.Name = "dreVolPtn";
    s.ReportWidth = 9720;
    s.FrameWidth = 9700;
    s.TitleWidth = 4470;
    s.Pair = true;
    s.PairNameLeft = 4395;
    s.PairNameWidth = 2400;
    s.LineColumns = {{6870, 2760, 6870, 2760}};
    // Volume patterns run to 1000: four digits and the white beside the rules need 555 of
    // the number column; the name column gives up the 105.
    constexpr int32_t kNoMore = 105;
    // Only the first separator moves, from 450 to 555; the one at 3435 stays, so the name column
    // has to absorb the change.
    s.Separators = {450 + kNoMore, 3435, 3465, 4335, 6795, 6825};
    RptLayout lay = gfn_RptPtnLayout(s);
    // gfn_RptPtnLayout fixes the number column at 450, so its heading and box are widened after
    // the build. Find is used without a test, so the names must match those the builder gives out.
    for (auto [section, name] : {std::pair{"sctHdr", "lblItem2"}, {"sctDtl", "txtItem1"}}) {
        lay.Section(section).Find(name)->Width += kNoMore;
    }
    for (auto [section, name] : {std::pair{"sctHdr", "lblItem3"}, {"sctDtl", "txtItem2"}}) {
        // Left and width change by the same amount, which keeps the right edge in place: the box
        // goes from 510 and 2895 to 615 and 2790, and both end at 3405.
        RptControl* c = lay.Section(section).Find(name);
        c->Left += kNoMore;
        c->Width -= kNoMore;
    }
    return lay;
}

// Built by hand because one row holds eight source pairs, each with its own eight lines, which
// RptPtnLayoutDesc can't describe. The boxes are numbered 1 and 2 for number and name, 3 to 82 for
// the eight groups and 83 to 98 for the last column.
RptLayout gfn_LayoutBasePtn() {
    constexpr int32_t kHeight = 8600;
    RptLayout lay = gfn_RptSkeleton("dreBasePtn", 15700, 15700, 4470, 1185, kHeight, 20);
    lay.Section("sctFtr").Height = 245;
    auto& hdr = lay.Section("sctHdr").Controls;
    auto& dtl = lay.Section("sctDtl").Controls;
    auto caption = [&](int n, int32_t left, int32_t top, int32_t width, int32_t height,
                       int16_t align) {
        hdr.push_back(gfn_RptLabel("lblItem" + std::to_string(n), left, top, width, height, align,
                                   gfn_RptCaptionFont()));
    };
    auto box = [&](int n, int32_t left, int32_t top, int32_t width, int16_t align, bool fixed) {
        dtl.push_back(gfn_RptText("txtItem" + std::to_string(n), left, top, width,
                                  fixed ? 200 : 210, align,
                                  fixed ? gfn_RptFixedFont() : gfn_RptBodyFont()));
    };
    caption(2, 0, 750, 450, 285, kRptAlignCenter);
    caption(3, 510, 750, 2895, 285, kRptAlignLeft);
    caption(4, 3495, 615, 3300, 210, kRptAlignCenter);
    hdr.push_back(gfn_RptRule(3465, 855, 3330, 15));
    caption(5, 3495, 870, 840, 255, kRptAlignCenter);
    caption(6, 4395, 885, 2400, 225, kRptAlignLeft);
    caption(7, 6870, 750, 5560, 285, kRptAlignCenter);
    caption(8, 12475, 750, 3200, 285, kRptAlignCenter);
    for (int32_t x : {450, 3435, 3465, 4335, 6795, 6825, 12430, 12460}) {
        hdr.push_back(gfn_RptVLine(x, 570, 570));
        dtl.push_back(gfn_RptVLine(x, 0, kHeight));
    }
    box(1, 0, 75, 450, kRptAlignCenter, false);
    box(2, 510, 75, 2895, kRptAlignLeft, false);
    for (int b = 1; b <= 8; ++b) {
        // Groups are 1060 apart, so the eighth starts at 7500; its fourth row of lines ends at
        // 8300, inside the height of 8600.
        const int32_t top = 80 + 1060 * (b - 1);
        // A group takes ten numbers, two for the pair and eight for its lines: group 2 starts at
        // 13 and group 8 at 73.
        const int first = 3 + 10 * (b - 1);
        // The first pair stands at 75 instead of 80 to be level with the number and name boxes
        // beside it.
        box(first, 3495, b == 1 ? 75 : top, 840, kRptAlignCenter, false);
        box(first + 1, 4395, b == 1 ? 75 : top, 2400, kRptAlignLeft, false);
        for (int k = 1; k <= 8; ++k) {
            // Lines run two to a row, odd k on the left and even k on the right; k = 5 gives row 2
            // on the left, 400 below the group's top.
            box(first + 1 + k, k % 2 ? 6870 : 9585, top + 200 * ((k - 1) / 2), 2760, kRptAlignLeft,
                true);
        }
        if (b > 1) {
            // The rule lies 60 above the group it opens, at 1080 for group 2, whose top is 1140.
            // It ends at 12405, short of the last column, which isn't divided by group.
            dtl.push_back(gfn_RptRule(3465, 1080 + 1060 * (b - 2), 8940, 15));
        }
    }
    for (int n = 1; n <= 16; ++n) {
        // Sixteen lines in one stack, independent of the groups beside them; the last ends at
        // 3280.
        box(82 + n, 12520, 80 + 200 * (n - 1), 3155, kRptAlignLeft, true);
    }
    return lay;
}

RptLayout gfn_LayoutEmrPtnEX() {
    RptPtnLayoutDesc s;
    s.Name = "dreEmrPtnEX";
    s.TitleWidth = 4470;
    s.FrameWidth = 15700;
    s.Pair = true;
    s.PairNoWidth = 450;
    s.PairNameLeft = 4000;
    s.PairNameWidth = 2760;
    s.LineColumns = {{6870, 2760, 6870, 2760}, {9690, 6000, 9690, 6000}};
    s.Separators = {450, 3435, 3465, 3940, 6795, 6825, 9660, 9690};
    RptLayout lay = gfn_RptPtnLayout(s);
    // The description has no field for the footer height, so it is set on the finished layout.
    lay.Section("sctFtr").Height = 245;
    return lay;
}

RptLayout gfn_LayoutEmrPtn() {
    constexpr int32_t kHeight = 4300;
    RptLayout lay = gfn_RptSkeleton("dreEmrPtn", 14200, 14200, 4470, 1185, kHeight);
    auto& hdr = lay.Section("sctHdr").Controls;
    auto& dtl = lay.Section("sctDtl").Controls;
    // Returns the label instead of adding it, because captions go into the header and, for the
    // phases, into the detail as well.
    auto caption = [](int n, int32_t left, int32_t top, int32_t width, int16_t align) {
        return gfn_RptLabel("lblItem" + std::to_string(n), left, top, width, 285, align,
                            gfn_RptCaptionFont());
    };
    hdr.push_back(caption(2, 0, 750, 450, kRptAlignCenter));
    hdr.push_back(caption(3, 510, 750, 2895, kRptAlignLeft));
    hdr.push_back(caption(4, 3510, 750, 1590, kRptAlignLeft));
    hdr.push_back(caption(5, 5240, 750, 2760, kRptAlignCenter));
    hdr.push_back(caption(6, 8120, 750, 6000, kRptAlignCenter));
    for (int32_t x : {450, 3435, 3465, 5160, 5190, 8060}) {
        hdr.push_back(gfn_RptVLine(x, 570, 570));
        dtl.push_back(gfn_RptVLine(x, 0, kHeight));
    }
    dtl.push_back(gfn_RptText("txtItem1", 0, 130, 450, 200, kRptAlignCenter));
    dtl.push_back(gfn_RptText("txtItem2", 510, 130, 2895, 200));
    // The two phases one under the other, each headed by its caption.
    for (int phase = 0; phase < 2; ++phase) {
        // Eight lines in steps of 240 end at 2010 for the first phase and 4160 for the second.
        // That leaves room for the rule at 2150 and stays inside the height of 4300.
        const int32_t top = phase == 0 ? 130 : 2280;
        dtl.push_back(caption(7 + phase, 3510, top, 1590, kRptAlignLeft));
        for (int k = 0; k < 8; ++k) {
            // The numbers go by column before phase: 3 to 10 and 11 to 18 are the left lines of
            // the two phases, 19 to 26 and 27 to 34 the right ones. The report's line fields have
            // to come in that order.
            dtl.push_back(gfn_RptText("txtItem" + std::to_string(3 + 8 * phase + k), 5240,
                                      top + 240 * k, 2760, 200, kRptAlignLeft, gfn_RptFixedFont()));
            dtl.push_back(gfn_RptText("txtItem" + std::to_string(19 + 8 * phase + k), 8120,
                                      top + 240 * k, 6000, 200, kRptAlignLeft, gfn_RptFixedFont()));
        }
    }
    dtl.push_back(gfn_RptRule(3465, 2150, 10700, 15));
    return lay;
}
