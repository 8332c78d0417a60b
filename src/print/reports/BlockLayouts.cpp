// The sheets of three blocks side by side: the amplifiers' initial volumes and the emergency
// control outputs.
#include "print/reports/ReportLayouts.h"

namespace {
constexpr int16_t L = kRptAlignLeft;
constexpr int16_t R = kRptAlignRight;
constexpr int16_t C = kRptAlignCenter;
}  // namespace

RptLayout gfn_LayoutInitVolA() {
    RptGridDesc s;
    s.Name = "dreInitVolA";
    s.FrameWidth = 4800;
    s.TitleWidth = 3480;
    s.HeaderHeight = 1125;
    s.HeadTop = 720;
    s.HeadHeight = 285;
    s.DetailHeight = 245;
    // A line as high as its letters reach, descenders included, above the row's rule.
    s.TextTop = 30;
    s.TextHeight = 195;
    // The volume column is 100 wider than its values ask, so that its heading ("Initial
    // volume") stands clear of the rules beside it; the name column gives it up.
    s.Columns = {
        {0, 450, C, 0, 450, C}, {510, 2900, L, 510, 2900, L}, {3420, 1380, C, 3420, 1300, R}};
    s.Separators = {450, 3410};
    RptLayout lay = gfn_RptBlocks(s, {0, 5420, 10800});
    lay.ReportWidth = 15620;
    return lay;
}

RptLayout gfn_LayoutEmrCout() {
    RptGridDesc s;
    s.Name = "dreEmrCout";
    s.FrameWidth = 4410;
    s.TitleWidth = 4480;
    s.HeaderHeight = 1065;
    s.HeadTop = 690;
    s.HeadHeight = 210;
    s.DetailHeight = 200;
    s.Columns = {{0, 450, C, 0, 450, C}, {510, 3900, L, 510, 3900, L}};
    s.Separators = {450};
    RptLayout lay = gfn_RptBlocks(s, {0, 5100, 10200});
    gsb_RptDenseLines(lay);
    lay.ReportWidth = 15182;
    return lay;
}
