#include "print/reports/CompareReport.h"

#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportFrame.h"
#include "print/reports/ReportNames.h"
#include "shell/compare/CmpCaptions.h"

namespace {

constexpr int16_t C = kRptAlignCenter;
constexpr int16_t L = kRptAlignLeft;
// A value or a place may be a whole composed text: the widest a window shows.
constexpr int16_t kTextSize = 255;

std::string fn_Caption(const std::vector<std::string>& captions, enmCmpCaption row) {
    return static_cast<size_t>(row) < captions.size() ? captions[static_cast<size_t>(row)] : "";
}

// Landscape A4, as wide as the history log: the two values get the most room.
RptLayout fn_LayoutCompare() {
    RptGridDesc s;
    s.Name = "dreCompare";
    s.ReportWidth = 15700;
    s.FrameWidth = 15700;
    s.TitleWidth = 6000;
    // Room above a line for the accents of capitals (Ü, É) under the rule of the row above.
    s.DetailHeight = 270;
    s.TextTop = 50;
    s.TextHeight = 200;
    s.Columns = {{0, 2700, C, 60, 2580, L},
                 {2700, 3500, C, 2760, 3380, L},
                 {6200, 3100, C, 6260, 2980, L},
                 {9300, 3200, C, 9360, 3080, L},
                 {12500, 3200, C, 12560, 3080, L}};
    s.Separators = {2700, 6200, 9300, 12500};
    return gfn_RptGrid(s);
}

}  // namespace

int16_t gfn_PrintCompare(const typCompareReport& report) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintCompare";
    b.Table = "TempCompare";
    b.Columns = {gfn_RptTextCol("Window", kTextSize),  gfn_RptTextCol("Place", kTextSize),
                 gfn_RptTextCol("Setting", kTextSize), gfn_RptTextCol("ValueA", kTextSize),
                 gfn_RptTextCol("ValueB", kTextSize),  gfn_RptLong("SeqNo")};
    b.Layout = fn_LayoutCompare;
    const std::vector<std::string>& cap = report.Captions;
    b.Captions = [&cap, &report](std::vector<std::string>& texts) {
        const std::string title = fn_Caption(cap, kCmpResReportTitle);
        texts = {title,
                 title,
                 fn_Caption(cap, kCmpResColWindow),
                 fn_Caption(cap, kCmpResColPlace),
                 fn_Caption(cap, kCmpResColSetting),
                 fn_Caption(cap, kCmpResColOpen),
                 fn_Caption(cap, report.WithUnit ? kCmpResColUnit : kCmpResColOtherFile)};
        return static_cast<int16_t>(texts.size());
    };
    b.Fill = [&report, &cap](ReportRun& run) {
        const std::string notThere = fn_Caption(cap, kCmpResNotThere);
        int32_t n = 0;
        for (const typSettingDiff& d : report.Diffs) {
            const std::string a = d.Kind == typDiffKind::Added ? notThere : d.ValueA;
            const std::string v = d.Kind == typDiffKind::Removed ? notThere : d.ValueB;
            run.Insert(gfn_RptQuoted(d.Window) + "," + gfn_RptQuoted(d.Place) + "," +
                       gfn_RptQuoted(d.Caption) + "," + gfn_RptQuoted(a) + "," + gfn_RptQuoted(v) +
                       "," + std::to_string(++n));
        }
    };
    return gfn_RunReport(b);
}
