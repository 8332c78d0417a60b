// The list layouts: one caption and one text box per column on the shared skeleton.
#include "print/reports/ReportLayouts.h"

namespace {
constexpr int16_t L = kRptAlignLeft;
constexpr int16_t R = kRptAlignRight;
constexpr int16_t C = kRptAlignCenter;
// The lists of short rows (285 high) under a narrow title.
RptGridDesc ShortRows(const char* name, int32_t reportWidth, int32_t frameWidth) {
    RptGridDesc s;
    s.Name = name;
    s.ReportWidth = reportWidth;
    s.FrameWidth = frameWidth;
    s.TitleWidth = 2280;
    s.DetailHeight = 285;
    s.TextTop = 65;
    s.TextHeight = 220;
    return s;
}
// The wide lists of a function's words: columns from 1490 on, the closing rule under the
// grid doubled by two short rules.
RptGridDesc FuncRows(const char* name, int32_t detailHeight) {
    RptGridDesc s;
    s.Name = name;
    s.ReportWidth = 15700;
    s.FrameWidth = 15700;
    s.DetailHeight = detailHeight;
    s.TextTop = 40;
    s.TextHeight = 200;
    return s;
}

RptLayout WithFooterRules(RptLayout lay) {
    auto& rpFtr = lay.Section("sctRpFtr").Controls;
    rpFtr.push_back(gfn_RptRule(10335, 0, 3000, 15));
    rpFtr.push_back(gfn_RptRule(10335, 15, 3000, 15));
    return lay;
}
}  // namespace

RptLayout gfn_LayoutKz() {
    RptGridDesc s;
    s.Name = "dreKz";
    s.ReportWidth = 11000;
    s.FrameWidth = 11000;
    s.Columns = {{0, 450, C, 0, 450, C},         {510, 3900, L, 510, 3900, L},
                 {4530, 1800, L, 4530, 1800, L}, {6390, 1800, L, 6390, 1800, L},
                 {8190, 1400, C, 8190, 1400, C}, {9590, 1400, C, 9590, 1400, C}};
    s.Separators = {450, 4420, 4450, 6330, 8190, 9590};
    RptLayout lay = gfn_RptGrid(s);
    lay.Section("sctDtl").Find("txtItem6")->Height = 210;
    return lay;
}

RptLayout gfn_LayoutSf() {
    RptGridDesc s;
    s.Name = "dreSf";
    s.ReportWidth = 8475;
    s.FrameWidth = 8475;
    s.TextTop = 75;
    s.TextHeight = 210;
    s.Columns = {
        {0, 450, C, 0, 450, C}, {510, 3900, L, 510, 3900, L}, {4530, 3900, L, 4530, 3900, L}};
    s.Separators = {450, 4420, 4450};
    return gfn_RptGrid(s);
}

RptLayout gfn_LayoutRm() {
    // The kind column is 560 wider than the rest of its row asks, so that its longest word
    // ("Emergency and business") fits with white before the rule after it; the columns
    // after it move right by as much.
    constexpr int32_t kKindMore = 560;
    RptGridDesc s = ShortRows("dreRm", 14535, 10455 + kKindMore);
    s.ReportFooterHeight = 18;
    s.Columns = {{0, 450, C, 0, 450, C},
                 {510, 3333, L, 510, 3333, L},
                 {3903, 1400, L, 3903, 1400, L},
                 {5370, 1600 + kKindMore, L, 5370, 1600 + kKindMore, L},
                 {7030 + kKindMore, 2075, C, 7030 + kKindMore, 1730, R},
                 {9160 + kKindMore, 1260, C, 9160 + kKindMore, 1200, C}};
    s.Separators = {450, 3843, 5310, 6970 + kKindMore, 9100 + kKindMore};
    return gfn_RptGrid(s);
}

RptLayout gfn_LayoutPriority() {
    RptGridDesc s = ShortRows("drePriority", 13470, 7315);
    s.Columns = {{0, 450, C, 0, 450, C},
                 {450, 1125, C, 510, 1065, C},
                 {1635, 3900, L, 1635, 3900, L},
                 {5600, 1680, C, 5600, 1680, C}};
    s.Separators = {450, 1575, 5540};
    return gfn_RptGrid(s);
}

RptLayout gfn_LayoutEvMsg() {
    RptGridDesc s = ShortRows("dreEvMsg", 8000, 6435);
    s.Columns = {
        {0, 450, C, 0, 450, C}, {510, 3900, L, 510, 3900, L}, {4410, 2010, C, 4470, 1950, C}};
    s.Separators = {450, 4413};
    return gfn_RptGrid(s);
}

RptLayout gfn_LayoutLog() {
    RptGridDesc s;
    s.Name = "dreLog";
    s.ReportWidth = 15700;
    s.FrameWidth = 15700;
    s.TitleWidth = 2280;
    s.DetailHeight = 215;
    // A row leaves 200 twips above its rule: the line stands at the top, so that the
    // descenders of its letters stay clear of the rule.
    s.TextTop = 5;
    s.TextHeight = 195;
    // The log code and event columns are as wide as their longest words ("Supervision
    // fault", "Standby amplifier switch-over"); the details give up the difference.
    constexpr int32_t kCodeMore = 250;
    constexpr int32_t kEventMore = 550;
    constexpr int32_t kMore = kCodeMore + kEventMore;
    s.Columns = {{0, 450, C, 0, 450, C},
                 {450, 1200, C, 450, 1200, C},
                 {1650, 1000, C, 1650, 1000, C},
                 {2720, 1800, L, 2720, 1800, L},
                 {4580, 1200 + kCodeMore, L, 4580, 1200 + kCodeMore, L},
                 {5840 + kCodeMore, 1995 + kEventMore, L, 5840 + kCodeMore, 1995 + kEventMore, L},
                 {7890 + kMore, 4840 - kMore, L, 7890 + kMore, 4840 - kMore, L},
                 {12800, 2900, L, 12800, 2900, L}};
    s.Separators = {450, 1650, 2660, 4520, 5780 + kCodeMore, 7830 + kMore, 12740};
    return gfn_RptGrid(s);
}

RptLayout gfn_LayoutInitVolM() {
    RptGridDesc s = ShortRows("dreInitVolM", 7905, 6120);
    s.TitleWidth = 4470;  // the title "Initial volumes of the inputs" is wider than 2280
    s.Columns = {
        {0, 450, C, 0, 450, C}, {510, 3900, L, 510, 3900, L}, {4410, 1710, C, 4410, 1460, R}};
    s.Separators = {450, 4410};
    return gfn_RptGrid(s);
}

RptLayout gfn_LayoutEq() {
    constexpr int32_t kBands = 9;
    constexpr int32_t kBandLeft = 4410;
    constexpr int32_t kBandWidth = 567;
    RptGridDesc s = ShortRows("dreEq", 12480, 9528);
    s.TitleWidth = 2200;
    s.Columns = {{0, 450, C, 0, 450, C}, {510, 3900, L, 510, 3900, L}};
    s.Separators = {450, kBandLeft};
    RptLayout lay = gfn_RptGrid(s);
    auto& hdr = lay.Section("sctHdr").Controls;
    auto& dtl = lay.Section("sctDtl").Controls;
    // One heading over the nine band columns, ruled off from their own headings.
    hdr.push_back(gfn_RptLabel("lblItem4", kBandLeft, 615, kBands * kBandWidth, 240, C,
                               gfn_RptCaptionFont()));
    hdr.push_back(gfn_RptRule(kBandLeft, 855, kBands * kBandWidth, 15));
    for (int32_t k = 1; k <= kBands; ++k) {
        const int32_t left = kBandLeft + kBandWidth * (k - 1);
        if (k > 1) {
            hdr.push_back(gfn_RptVLine(left, 855, 285));
            dtl.push_back(gfn_RptVLine(left, 0, s.DetailHeight));
        }
        hdr.push_back(gfn_RptLabel("lblItem" + std::to_string(k + 4), left, 885,
                                   k == 1 ? 570 : kBandWidth, 220, C, gfn_RptCaptionFont()));
        dtl.push_back(
            gfn_RptText("txtItem" + std::to_string(k + 2), left, s.TextTop, 507, s.TextHeight, R));
    }
    return lay;
}

RptLayout gfn_LayoutRmSw() {
    RptGridDesc s = FuncRows("dreRmSw", 780);
    s.Columns = {{0, 600, C, 0, 600, C},
                 {630, 800, C, 630, 800, C},
                 {1490, 3900, L, 1490, 3900, L},
                 {5470, 3000, L, 5470, 3000, L},
                 {8520, 7140, L, 8520, 7140, L}};
    s.Separators = {600, 630, 1430, 5380, 5410, 8480};
    RptLayout lay = gfn_RptGrid(s);
    auto& dtl = lay.Section("sctDtl");
    RptControl& no = *dtl.Find("txtItem1");
    no.Top = 45;
    no.Height = 195;
    // The settings line is as tall as the key number beside it: a talk key's settings put
    // parentheses round each value, whose ink reaches above and below the letters of a 9-point
    // line (180 twips).
    RptControl& set = *dtl.Find("txtItem5");
    set.Top = 15;
    set.Height = 195;
    // Zone lines two to a row; they share the settings box's place, which a zone key leaves
    // empty.
    const int32_t tops[] = {10, 10, 190, 195, 370, 370, 550, 550};
    for (int n = 0; n < 8; ++n) {
        dtl.Controls.push_back(gfn_RptText("txtItem" + std::to_string(6 + n), n % 2 ? 11400 : 8520,
                                           tops[n], 2760, 180, L, gfn_RptFixedFont()));
    }
    return WithFooterRules(lay);
}

RptLayout gfn_LayoutCin() {
    RptGridDesc s = FuncRows("dreCin", 255);
    s.Columns = {{0, 1400, C, 0, 1400, C},
                 {1490, 3900, L, 1490, 3900, L},
                 {5470, 3000, L, 5470, 3000, L},
                 {8520, 7140, L, 8520, 7140, L}};
    s.Separators = {1430, 5380, 5410, 8480};
    RptLayout lay = gfn_RptGrid(s);
    lay.Section("sctFtr").Height = 245;
    return WithFooterRules(lay);
}

RptLayout gfn_LayoutEmrSeq() {
    RptGridDesc s;
    s.Name = "dreEmrSeq";
    s.ReportWidth = 10772;
    s.FrameWidth = 10764;
    s.TitleWidth = 4480;
    s.DetailHeight = 290;
    s.TextTop = 65;
    s.TextHeight = 220;
    s.Columns = {{0, 1134, C, 0, 1140, C},
                 {1194, 3900, L, 1194, 3900, L},
                 {5162, 3900, L, 5162, 3900, L},
                 {9054, 1695, C, 9054, 1500, R}};
    s.Separators = {1134, 5102, 9054};
    return gfn_RptGrid(s);
}

RptLayout gfn_LayoutWeekProgram() {
    RptGridDesc s = ShortRows("dreWeekProgram", 8600, 5795);
    s.TextTop = 75;
    s.TextHeight = 210;
    s.Columns = {
        {0, 450, C, 0, 450, C}, {510, 1300, L, 510, 1300, L}, {1880, 3900, L, 1875, 3900, L}};
    s.Separators = {450, 1820};
    RptLayout lay = gfn_RptGrid(s);
    RptControl& no = *lay.Section("sctDtl").Find("txtItem1");
    no.Top = 65;
    no.Height = 220;
    return lay;
}

RptLayout gfn_LayoutHolidayProgram() {
    RptGridDesc s;
    s.Name = "dreHolidayProgram";
    s.ReportWidth = 11820;
    s.FrameWidth = 11805;
    s.TitleWidth = 2880;
    s.DetailHeight = 210;
    // The line stands at the top of its row, so that descenders stay above the row's rule.
    s.TextTop = 0;
    s.TextHeight = 195;
    s.Columns = {{0, 450, C, 0, 450, C},
                 {510, 3900, L, 510, 3900, L},
                 {4410, 1710, C, 4410, 1650, C},
                 {6120, 1710, C, 6120, 1650, C},
                 {7890, 3900, L, 7890, 3900, L}};
    s.Separators = {450, 4410, 6120, 7830};
    return gfn_RptGrid(s);
}

RptLayout gfn_LayoutDayProgram() {
    RptGridDesc s;
    s.Name = "dreDayProgram";
    s.ReportWidth = 11670;
    s.FrameWidth = 11655;
    s.TitleWidth = 2280;
    s.DetailHeight = 270;
    s.TextTop = 70;
    s.TextHeight = 200;
    s.Columns = {{0, 450, C, 0, 450, C},         {510, 3900, L, 510, 3900, L},
                 {4410, 450, C, 4410, 450, C},   {4860, 1100, C, 4860, 1100, C},
                 {5960, 1100, C, 5960, 1100, C}, {7120, 2200, L, 7120, 2200, L},
                 {9380, 2260, L, 9380, 2260, L}};
    s.Separators = {450, 4395, 4420, 4860, 5960, 7060, 9320};
    return gfn_RptGrid(s);
}
