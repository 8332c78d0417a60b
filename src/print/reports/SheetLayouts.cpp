// The sheet layouts: the system sheet, the two slot lists and the three-block output sheet.
#include "print/reports/ReportLayouts.h"

namespace {
constexpr int16_t L = kRptAlignLeft;
constexpr int16_t C = kRptAlignCenter;

// The label is named lblItem plus n, and other code finds controls by such names, so n must stay
// unique within a layout. No text is given here.
RptControl Caption(int n, int32_t left, int32_t top, int32_t width, int32_t height, int16_t align) {
    return gfn_RptLabel("lblItem" + std::to_string(n), left, top, width, height, align,
                        gfn_RptCaptionFont());
}

// The box is named txtItem plus n and is 200 high. Pass fixed for the set texts: their numbers
// line up from row to row only in a fixed-pitch face.
RptControl Box(int n, int32_t left, int32_t top, int32_t width, int16_t align, bool fixed = false) {
    return gfn_RptText("txtItem" + std::to_string(n), left, top, width, 200, align,
                       fixed ? gfn_RptFixedFont() : gfn_RptBodyFont());
}

void Add(std::vector<RptControl>& to, std::initializer_list<RptControl> controls) {
    to.insert(to.end(), controls);
}
}  // namespace

// The readable sheet stands wholly in the page header. sb_SetSystemData finds the lblDat labels
// there by name and raises a fault when one is absent, so renaming a label means changing both
// places. LblDat11 is spelled with a capital L in both.
RptLayout gfn_LayoutSystem() {
    RptLayout lay;
    lay.Name = "dreSystem";
    lay.ReportWidth = 13935;
    auto& hdr = lay.Section("sctHdr");
    hdr.Height = 6630;
    auto lbl = [](const char* name, int32_t left, int32_t top, int32_t width) {
        return gfn_RptLabel(name, left, top, width, 285, L, gfn_RptBodyFont());
    };
    hdr.Controls = {
        gfn_RptLabel("lblItem1", 0, 0, 4470, 570, L, gfn_RptTitleFont()),
        lbl("lblItem2", 1000, 720, 1400),
        lbl("lblDat1", 2500, 720, 3900),
        lbl("lblItem3", 1000, 1120, 1400),
        lbl("lblDat2", 2500, 1120, 3900),
        lbl("lblItem4", 1000, 1520, 1400),
        lbl("lblDat3", 2500, 1520, 3900),
        lbl("lblItem5", 1000, 1920, 1400),
        lbl("lblDat4", 2500, 1920, 3900),
        lbl("lblItem6", 1000, 2320, 6600),
        lbl("lblDat5", 2500, 2610, 3900),
        lbl("lblItem7", 1000, 3020, 6600),
        lbl("lblDat6", 3740, 3300, 600),
        lbl("lblItem8", 2500, 3300, 1200),
        lbl("lblDat7", 3740, 3590, 1395),
        lbl("lblItem9", 2500, 3590, 1200),
        lbl("lblDat8", 3735, 4290, 3900),
        lbl("lblItem10", 1000, 4000, 6600),
        lbl("lblDat9", 3740, 4580, 3900),
        lbl("lblItem11", 2500, 4290, 1200),
        lbl("lblItem12", 2500, 4580, 1200),
        lbl("lblItem13", 1000, 4990, 6600),
        // As wide as the other values: the setting after an emergency is a long text.
        lbl("lblDat10", 2505, 5280, 3900),
        lbl("LblDat11", 3795, 5985, 3900),
        lbl("lblItem14", 1050, 5685, 6600),
        lbl("lblItem15", 2550, 5985, 1200),
    };
    auto& dtl = lay.Section("sctDtl");
    dtl.Height = 195;
    // The detail band carries the row number in an invisible box. The rows are there to drive the
    // report, not to be read.
    RptControl no = gfn_RptText("txtItem1", 0, 0, 900, 195);
    no.Visible = false;
    dtl.Controls = {no};
    auto& ftr = lay.Section("sctFtr");
    ftr.Height = 240;
    RptControl page = gfn_RptLabel("lblPage", 6465, 0, 1440, 240, C);
    page.Caption = "%p";
    ftr.Controls = {page};
    return lay;
}

// The boxes are numbered in the column order of TempKzSlot: 1 to 5 for No, No1, Name2, Name3 and
// BGM, 6 to 13 for the zone literals and 14 to 21 for the output literals. A column added in
// gfn_PrintKzSlot shifts the numbers behind it.
RptLayout gfn_LayoutKzSlot() {
    RptLayout lay = gfn_RptSkeleton("dreKzSlot", 15700, 15700, 4470, 1185, 2145);
    auto& hdr = lay.Section("sctHdr").Controls;
    Add(hdr,
        {gfn_RptVLine(600, 570, 570), gfn_RptVLine(630, 570, 570), gfn_RptVLine(1430, 570, 570),
         gfn_RptVLine(3430, 570, 570), gfn_RptVLine(3460, 570, 570),
         gfn_RptRule(3460, 840, 12240, 15), gfn_RptVLine(5460, 840, 300),
         gfn_RptVLine(6800, 840, 300), gfn_RptVLine(9640, 840, 300),
         // The unit's caption takes two lines: one is wider than its column.
         Caption(2, 0, 650, 600, 440, C), Caption(3, 630, 750, 800, 285, C),
         Caption(4, 1490, 750, 1940, 285, L), Caption(5, 3460, 640, 12200, 285, C),
         Caption(6, 3520, 910, 1940, 225, L), Caption(7, 5460, 910, 1340, 225, C),
         Caption(8, 6870, 910, 2760, 225, C), Caption(9, 9680, 910, 6000, 225, C)});
    auto& dtl = lay.Section("sctDtl").Controls;
    // These are the x positions of the header's vertical lines, repeated so that the columns run
    // on from header to detail. Move a line in both places.
    for (int32_t x : {600, 630, 1430, 3430, 3460, 5460, 6800, 9640}) {
        dtl.push_back(gfn_RptVLine(x, 0, 2140));
    }
    Add(dtl, {Box(1, 0, 80, 600, C), Box(2, 630, 80, 800, C), Box(3, 1490, 80, 1940, L),
              Box(4, 3520, 80, 1940, L), Box(5, 5460, 80, 1340, C)});
    const int32_t zoneTops[] = {80, 340, 600, 860, 1120, 1380, 1635, 1890};
    const int32_t coutTops[] = {80, 340, 600, 860, 1120, 1380, 1640, 1900};
    // Eight lines of ten zones take 30 characters each, in boxes 6 to 13. They need the fixed
    // face.
    for (int i = 0; i < 8; ++i) {
        dtl.push_back(Box(6 + i, 6870, zoneTops[i], 2760, L, true));
    }
    // The 128 outputs fall into eight lines of 16 cells, 4 wide, which makes 64 characters and
    // just fills the 64 of a Cout column.
    for (int i = 0; i < 8; ++i) {
        dtl.push_back(Box(14 + i, 9680, coutTops[i], 6000, L, true));
    }
    return lay;
}

// One band holds a whole unit. Box 1 is the unit number, boxes 2 to 81 are ten slots of eight
// boxes, and boxes 82 to 85 are the fault-check lines. This is the column order of TempSfSlot, so
// the loops here and in gfn_PrintSfSlot must agree.
RptLayout gfn_LayoutSfSlot() {
    RptLayout lay = gfn_RptSkeleton("dreSfSlot", 15700, 15700, 4470, 1185, 4240);
    auto& hdr = lay.Section("sctHdr").Controls;
    for (int32_t x : {800, 830, 1830, 5800, 5830, 13100, 13130}) {
        hdr.push_back(gfn_RptVLine(x, 570, 570));
    }
    for (int32_t x : {6640, 7900, 9140, 14400}) {
        hdr.push_back(gfn_RptVLine(x, 840, 300));
    }
    Add(hdr, {gfn_RptRule(5830, 840, 7260, 15), gfn_RptRule(13130, 840, 2560, 15),
              Caption(2, 0, 750, 800, 285, C), Caption(3, 830, 750, 1000, 285, C),
              Caption(4, 1890, 750, 3900, 285, L), Caption(5, 5890, 640, 7200, 285, L),
              Caption(6, 5830, 910, 800, 225, C), Caption(7, 6640, 910, 1240, 225, C),
              Caption(8, 7900, 910, 1240, 225, C), Caption(9, 9200, 910, 3900, 225, L),
              Caption(10, 13130, 640, 2540, 285, C), Caption(11, 13130, 910, 1270, 225, C),
              Caption(12, 14400, 910, 1270, 225, C)});
    auto& dtl = lay.Section("sctDtl").Controls;
    // These two lines run the full height of the band because the unit number column also stands
    // beside the fault-check lines. The others stop at 2840, where the slot table ends.
    for (int32_t x : {800, 830}) {
        dtl.push_back(gfn_RptVLine(x, 0, 4240));
    }
    for (int32_t x : {1830, 5800, 5830, 6640, 7900, 9140, 13100, 13130, 14400}) {
        dtl.push_back(gfn_RptVLine(x, 0, 2840));
    }
    dtl.push_back(Box(1, 0, 80, 800, C));
    // Slots are 280 apart. For s = 3 the top is 80 + 840 = 920 and the boxes are 26 to 33. The
    // last slot starts at 2600 and ends at 2800, just above the closing rule at 2830.
    for (int s = 0; s < 10; ++s) {
        const int32_t top = 80 + 280 * s;
        Add(dtl, {Box(2 + 8 * s, 830, top, 1000, C), Box(3 + 8 * s, 1890, top, 3900, L),
                  Box(4 + 8 * s, 5830, top, 800, C), Box(5 + 8 * s, 6640, top, 1240, C),
                  Box(6 + 8 * s, 7900, top, 1240, C), Box(7 + 8 * s, 9200, top, 3900, L),
                  Box(8 + 8 * s, 13130, top, 1270, C), Box(9 + 8 * s, 14400, top, 1270, C)});
        // The first slot gets no rule, as it would fall on the top edge of the band. The rule
        // comes in two pieces so that the gap between the double lines at 13100 and 13130 stays
        // open.
        if (s > 0) {
            Add(dtl, {gfn_RptRule(830, 280 * s, 12260, 15), gfn_RptRule(13130, 280 * s, 2560, 15)});
        }
    }
    dtl.push_back(gfn_RptRule(830, 2830, 14870, 15));
    dtl.push_back(Caption(13, 900, 3000, 1600, 285, C));
    // Caption gives the caption font, but this label stands among the data and takes the body
    // font. It must directly follow the push of that label, since back() means the control added
    // last.
    dtl.back().Font = gfn_RptBodyFont();
    // A line holds 32 cells of 4, which is 128 characters, in boxes 82 to 85. The last one starts
    // at 3840 and ends at 4040, within the band's 4240.
    for (int i = 0; i < 4; ++i) {
        dtl.push_back(Box(82 + i, 2600, 3000 + 280 * i, 13000, L, true));
    }
    return lay;
}

// Three blocks of number and name stand side by side, so one detail row shows up to three outputs:
// boxes 1 and 2, 3 and 4, 5 and 6. The third block ends at 10205 + 4410 = 14615, the width given
// to the skeleton.
RptLayout gfn_LayoutCoutName() {
    RptLayout lay = gfn_RptSkeleton("dreCoutName", 14615, 4410, 4470, 1065, 200, 15);
    auto& hdr = lay.Section("sctHdr").Controls;
    auto& dtl = lay.Section("sctDtl").Controls;
    auto& rpFtr = lay.Section("sctRpFtr").Controls;
    // The skeleton framed the first block; the second and third are framed alike.
    hdr.resize(2);  // band and title stay; rules are redrawn per block below
    // Detail and report footer are rebuilt from nothing, because the loop draws the first block
    // again along with the other two.
    dtl.clear();
    rpFtr.clear();
    // The blocks are not spaced evenly to the last twip, so the positions are listed rather than
    // computed. A shift of one block has to be made in all these tables and in the two literal
    // positions inside the loop.
    const int32_t lefts[] = {0, 5102, 10205};
    const int32_t headLefts[] = {0, 5102, 10204};
    const int32_t nameHeads[] = {510, 5612, 10715};
    const int32_t splits[] = {450, 5552, 10654};
    // The first block's band replaces the skeleton's in place, which is why the loop adds a band
    // only from the second block on.
    hdr.front() = gfn_RptBand(0, 570, 4410, 445);
    for (int b = 0; b < 3; ++b) {
        const int32_t x = lefts[b];
        if (b > 0) {
            hdr.push_back(gfn_RptBand(x, 570, 4410, 445));
        }
        Add(hdr, {gfn_RptRule(x, 570, 4410, 15), gfn_RptRule(x, 1015, 4410, 15),
                  gfn_RptRule(x, 1045, 4410, 15), gfn_RptRule(x, 570, 15, 490),
                  gfn_RptRule(x + 4395, 570, 15, 490), gfn_RptVLine(splits[b], 570, 475),
                  Caption(2 + 2 * b, headLefts[b], 700, 450, 210, C),
                  Caption(3 + 2 * b, nameHeads[b], 700, 3900, 210, L)});
        // The side rules span the full 200 of the row and the bottom rule ends at 185 + 15 = 200,
        // so successive rows join into a closed grid.
        Add(dtl, {gfn_RptRule(x, 0, 15, 200), gfn_RptRule(x + 4395, 0, 15, 200),
                  gfn_RptRule(x, 185, 4410, 15), gfn_RptVLine(b == 2 ? 10655 : splits[b], 0, 200)});
        // Made directly because Box would set a height of 200 instead of 0.
        Add(dtl, {gfn_RptText("txtItem" + std::to_string(1 + 2 * b), x, 0, 450, 0, C),
                  gfn_RptText("txtItem" + std::to_string(2 + 2 * b), nameHeads[b], 0, 3900, 0, L)});
        rpFtr.push_back(gfn_RptRule(b == 0 ? 0 : (b == 1 ? 5100 : 10200), 0, 4410, 15));
    }
    gsb_RptDenseLines(lay);
    return lay;
}

// Boxes 1 and 2 hold the number and name of a pattern, and the group table below places boxes 3 to
// 80. The numbers follow the column order of TempSvrcFact, not the order on the page.
RptLayout gfn_LayoutSvrcFact() {
    RptLayout lay = gfn_RptSkeleton("dreSvrcFact", 15700, 15700, 4480, 1185, 8600, 20);
    lay.Section("sctFtr").Height = 245;
    auto& hdr = lay.Section("sctHdr").Controls;
    const int32_t heads[][2] = {{0, 450},     {510, 2800},   {3420, 1695}, {5190, 2800},
                                {8120, 2800}, {11040, 1800}, {12900, 2800}};
    for (int i = 0; i < 7; ++i) {
        hdr.push_back(Caption(2 + i, heads[i][0], 750, heads[i][1], 285, i == 0 ? C : L));
    }
    auto& dtl = lay.Section("sctDtl").Controls;
    // One list serves header and detail, so their column lines cannot drift apart.
    for (int32_t x : {450, 3330, 3360, 5130, 8055, 10980, 12840}) {
        hdr.push_back(gfn_RptVLine(x, 570, 570));
        dtl.push_back(gfn_RptVLine(x, 0, 8600));
    }
    dtl.push_back(Box(1, 0, 80, 450, C));
    dtl.push_back(Box(2, 510, 80, 2800, L));
    // Each group: its caption, then its lines one under the other from the first top.
    struct Group {
        // Label and FirstBox are the numbers within the names lblItem and txtItem; Lines is how
        // many boxes follow on from FirstBox.
        int Label;
        int32_t Left, Top;
        int FirstBox, Lines;
        int32_t Width;
        double Points;
    };
    // Together the groups cover boxes 3 to 80 with no gap or overlap. Box 48 is the column Name1,
    // and boxes 49 to 80 are Fact46 to Fact77. Keep this when lines are added to a group, or later
    // boxes show the wrong column.
    const Group groups[] = {
        {9, 3420, 80, 3, 1, 1605, 9},          {10, 3420, 720, 4, 1, 1605, 9},
        {11, 3420, 1360, 5, 1, 1605, 9},       {12, 3420, 1980, 6, 1, 1605, 9},
        {13, 5190, 80, 7, 8, 2760, 9},         {14, 5190, 2120, 15, 1, 2760, 9},
        {20, 5190, 2760, 49, 16, 2700, 8.25},  {15, 8120, 80, 16, 8, 2760, 9},
        {16, 8120, 2120, 24, 8, 2760, 9},      {17, 8120, 4160, 32, 8, 2760, 9},
        {18, 11040, 80, 40, 8, 1695, 9},       {19, 12900, 80, 48, 1, 2700, 9},
        {21, 12900, 2760, 65, 16, 2700, 8.25},
    };
    for (const Group& g : groups) {
        // The captions of the two sixteen-line groups are as wide as their lines: their
        // words are longer than 1590.
        const int32_t width = g.Label >= 20 ? g.Width : g.Label == 19 ? 1590 : 1600;
        RptControl label = Caption(g.Label, g.Left, g.Top, width, 200, L);
        label.Font = RptFont{RptFace::Proportional, 9.0, true, {}};
        dtl.push_back(label);
        for (int k = 0; k < g.Lines; ++k) {
            // Lines are indented by 100 and start 260 below the caption's top. In the group at top
            // 80 with eight lines, the last starts at 80 + 260 + 1400 = 1740 and ends at 1940,
            // clear of the next caption at 2120.
            RptControl box =
                Box(g.FirstBox + k, g.Left + 100, g.Top + 260 + 200 * k, g.Width, L, true);
            box.Font.Size = g.Points;
            dtl.push_back(box);
        }
    }
    return lay;
}
