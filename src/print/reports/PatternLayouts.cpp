// The layouts of the pattern blocks.
#include "print/reports/PatternBlock.h"
#include "print/reports/ReportLayouts.h"

RptLayout gfn_LayoutCoutPtn() {
    RptPtnLayoutSpec s;
    s.Name = "dreCoutPtn";
    s.ReportWidth = 10450;
    s.FrameWidth = 10450;
    s.NameHeadWidth = 3900;
    s.NameWidth = 3900;
    s.LineColumns = {{4425, 6000, 4425, 6000}};
    s.Separators = {450, 4410};
    return gfn_RptPtnLayout(s);
}

RptLayout gfn_LayoutIntPtn() {
    RptPtnLayoutSpec s;
    s.Name = "dreIntPtn";
    s.Pair = true;
    s.LineColumns = {{6870, 2760, 6870, 2760}, {9680, 6000, 9680, 5995}};
    s.Separators = {450, 3435, 3465, 4335, 6795, 6825, 9620};
    return gfn_RptPtnLayout(s);
}

RptLayout gfn_LayoutEvPtn() {
    RptPtnLayoutSpec s;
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
    RptPtnLayoutSpec s;
    s.Name = "dreVolPtn";
    s.ReportWidth = 9720;
    s.FrameWidth = 9700;
    s.TitleWidth = 4470;
    s.Pair = true;
    s.PairNameLeft = 4395;
    s.PairNameWidth = 2400;
    s.LineColumns = {{6870, 2760, 6870, 2760}};
    s.Separators = {450, 3435, 3465, 4335, 6795, 6825};
    return gfn_RptPtnLayout(s);
}
