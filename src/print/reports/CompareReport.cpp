#include "print/reports/CompareReport.h"

#include <QFontMetrics>
#include <array>
#include <cmath>

#include "platform/qt/TextColumns.h"
#include "print/engine/ReportRenderer.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportFrame.h"
#include "print/reports/ReportNames.h"
#include "shell/compare/CmpCaptions.h"

namespace {

constexpr int16_t C = kRptAlignCenter;
constexpr int16_t L = kRptAlignLeft;
constexpr int16_t R = kRptAlignRight;
// A value or a place may be a whole composed text: the widest a window shows.
constexpr int16_t kTextSize = 255;

// Landscape A4, as wide as the history log. A text box stands kInset in from the rules of its
// cell; no column is narrower than kLeastColumn.
constexpr int32_t kFrameWidth = 15700;
constexpr int32_t kTitleWidth = 6000;
constexpr int32_t kInset = 60;
constexpr int32_t kLeastColumn = 1200;
// Room above a line for the accents of capitals (Ü, É) under the rule of the row above.
constexpr int32_t kDetailHeight = 270;
constexpr int32_t kTextTop = 50;
constexpr int32_t kTextHeight = 200;
// The skeleton's page header and its column headers (ReportLayout.h, gfn_RptGrid).
constexpr int32_t kHeaderHeight = 1185;
constexpr int32_t kHeadTop = 750;
constexpr int32_t kHeadHeight = 285;
constexpr int32_t kTitleHeight = 570;
// The lines about the sides stand under the title, the project's name and the date beside it.
constexpr int32_t kBesideTop = 45;
constexpr int32_t kBesideLine = 255;
constexpr int32_t kSidesGap = 60;
constexpr int kCmpCols = 5;

using typCmpRow = std::array<std::string, kCmpCols>;

std::string fn_Caption(const std::vector<std::string>& captions, int row) {
    return static_cast<size_t>(row) < captions.size() ? captions[static_cast<size_t>(row)] : "";
}

// The report's rows and page header, worked out once before the frame runs: the widths of the
// columns, every text wrapped into its column, and the height of each row.
struct typCmpPlan {
    std::vector<int32_t> Widths;  // adding up to kFrameWidth
    typCmpRow Headers;
    int32_t HeadersAdded = 0;  // the column headers' lines beyond the first
    std::vector<typCmpRow> Rows;
    std::vector<int32_t> Heights;
    std::string Sides;  // "This project: ..." and "Compared with: ..." as lines
    int32_t SidesHeight = 0;
    std::array<std::string, 2> Beside;  // the project's name and the date printed
};

int32_t fn_LineStep(const RptFont& font) {
    return QFontMetrics(gfn_RptQFont(font)).lineSpacing();
}

// The text broken into lines of at most width twips in font, as the renderer draws them
// (CR LF between lines); lines counts them.
std::string fn_Wrapped(const RptFont& font, const std::string& text, int32_t width, int& lines) {
    // A little narrower than the box: the renderer measures each line again and cuts what it
    // finds wider by a fraction of a twip.
    const QStringList parts =
        gfn_WrapLines(gfn_RptQFont(font), QString::fromStdString(text), width - 10);
    lines = static_cast<int>(parts.size());
    return parts.join(QStringLiteral("\r\n")).toStdString();
}

int32_t fn_Wanted(const RptFont& font, const std::string& text) {
    return static_cast<int32_t>(std::ceil(gfn_RptTextExtent(font, text).width())) + 2 * kInset + 10;
}

std::vector<typCmpRow> fn_CmpCells(const typCompareReport& report) {
    const std::string notThere = fn_Caption(report.Captions, kCmpResNotThere);
    std::vector<typCmpRow> rows;
    rows.reserve(report.Diffs.size());
    for (const typSettingDiff& d : report.Diffs) {
        rows.push_back({d.Window, d.Place, d.Caption,
                        d.Kind == typDiffKind::Added ? notThere : d.ValueA,
                        d.Kind == typDiffKind::Removed ? notThere : d.ValueB});
    }
    return rows;
}

// The row's texts wrapped into the plan's columns; the number of lines of the tallest.
int fn_CmpWrapRow(const RptFont& font, const typCmpRow& row, const std::vector<int32_t>& widths,
                  typCmpRow& wrapped) {
    int most = 1;
    for (size_t c = 0; c < kCmpCols; ++c) {
        int lines = 1;
        wrapped[c] = fn_Wrapped(font, row[c], widths[c] - 2 * kInset, lines);
        most = std::max(most, lines);
    }
    return most;
}

// The widths of the columns: each wants its widest text, its header's included.
std::vector<int32_t> fn_CmpWidths(const typCmpRow& headers, const std::vector<typCmpRow>& rows) {
    std::vector<int32_t> wanted(kCmpCols, 0);
    for (size_t c = 0; c < kCmpCols; ++c) {
        wanted[c] = fn_Wanted(gfn_RptCaptionFont(), headers[c]);
        for (const typCmpRow& row : rows) {
            wanted[c] = std::max(wanted[c], fn_Wanted(gfn_RptBodyFont(), row[c]));
        }
    }
    return gfn_ShareWidths(wanted, kFrameWidth, kLeastColumn);
}

// The head of the page: the two sides under the title, wrapped over the page's width, and
// the project's name and the date printed beside the title.
void sb_CmpHead(const typCompareReport& report, typCmpPlan& plan) {
    const auto head = gfn_CmpHeadLines(report.Sides, report.Captions, kCmpResPrinted);
    int count = 0;
    for (size_t i = 0; i < 2; ++i) {
        int lines = 1;
        plan.Sides +=
            (i > 0 ? "\r\n" : "") +
            fn_Wrapped(gfn_RptBodyFont(), head[i].first + " " + head[i].second, kFrameWidth, lines);
        count += lines;
    }
    plan.SidesHeight = count * fn_LineStep(gfn_RptBodyFont()) + kSidesGap;
    for (size_t i = 0; i < plan.Beside.size(); ++i) {
        plan.Beside[i] = head[i + 2].first + " " + head[i + 2].second;
    }
}

typCmpPlan fn_CmpPlan(const typCompareReport& report) {
    const std::vector<std::string>& cap = report.Captions;
    const typCmpRow headers = {fn_Caption(cap, kCmpResColWindow), fn_Caption(cap, kCmpResColPlace),
                               fn_Caption(cap, kCmpResColSetting),
                               gfn_CmpOtherHeader(report.Sides, cap),
                               fn_Caption(cap, kCmpResColThis)};
    const std::vector<typCmpRow> rows = fn_CmpCells(report);
    typCmpPlan plan;
    plan.Widths = fn_CmpWidths(headers, rows);
    const int headerLines = fn_CmpWrapRow(gfn_RptCaptionFont(), headers, plan.Widths, plan.Headers);
    plan.HeadersAdded = (headerLines - 1) * fn_LineStep(gfn_RptCaptionFont());
    const int32_t step = fn_LineStep(gfn_RptBodyFont());
    for (const typCmpRow& row : rows) {
        const int lines =
            fn_CmpWrapRow(gfn_RptBodyFont(), row, plan.Widths, plan.Rows.emplace_back());
        plan.Heights.push_back(kDetailHeight + (lines - 1) * step);
    }
    sb_CmpHead(report, plan);
    return plan;
}

// The skeleton's grid with the plan's columns, its header band as high as the headers' lines,
// and the lines about the sides between the title and the band.
RptLayout fn_LayoutCompare(const typCmpPlan& plan) {
    RptGridDesc s;
    s.Name = "dreCompare";
    s.ReportWidth = kFrameWidth;
    s.FrameWidth = kFrameWidth;
    s.TitleWidth = kTitleWidth;
    s.HeaderHeight = kHeaderHeight + plan.HeadersAdded;
    s.HeadTop = kHeadTop;
    s.HeadHeight = kHeadHeight + plan.HeadersAdded;
    s.DetailHeight = kDetailHeight;
    s.TextTop = kTextTop;
    s.TextHeight = kTextHeight;
    int32_t x = 0;
    for (int32_t w : plan.Widths) {
        s.Columns.push_back({x, w, C, x + kInset, w - 2 * kInset, L});
        if (x > 0) {
            s.Separators.push_back(x);
        }
        x += w;
    }
    RptLayout layout = gfn_RptGrid(s);
    RptSection& hdr = layout.Section("sctHdr");
    for (RptControl& c : hdr.Controls) {
        if (c.Top >= kTitleHeight) {
            c.Top += plan.SidesHeight;
        }
    }
    hdr.Height += plan.SidesHeight;
    RptControl sides = gfn_RptLabel("lblSides", 0, kTitleHeight, kFrameWidth, plan.SidesHeight);
    sides.Caption = plan.Sides;
    hdr.Controls.push_back(sides);
    for (size_t i = 0; i < plan.Beside.size(); ++i) {
        const auto top = static_cast<int32_t>(kBesideTop + i * kBesideLine);
        RptControl beside = gfn_RptLabel("lblBeside" + std::to_string(i + 1), kTitleWidth, top,
                                         kFrameWidth - kTitleWidth, kBesideLine, R);
        beside.Caption = plan.Beside[i];
        hdr.Controls.push_back(beside);
    }
    layout.Section("sctDtl").HeightField = "BandHeight";
    return layout;
}

}  // namespace

int16_t gfn_PrintCompare(const typCompareReport& report) {
    const typCmpPlan plan = fn_CmpPlan(report);
    typReportBuilder b;
    b.ProcName = "gfn_PrintCompare";
    b.Table = "TempCompare";
    b.Columns = {gfn_RptTextCol("Window", kTextSize),
                 gfn_RptTextCol("Place", kTextSize),
                 gfn_RptTextCol("Setting", kTextSize),
                 gfn_RptTextCol("ValueA", kTextSize),
                 gfn_RptTextCol("ValueB", kTextSize),
                 gfn_RptLong("BandHeight"),
                 gfn_RptLong("SeqNo")};
    b.Layout = [&plan] { return fn_LayoutCompare(plan); };
    b.Captions = [&plan, &report](std::vector<std::string>& texts) {
        const std::string title = fn_Caption(report.Captions, kCmpResReportTitle);
        texts = {title, title};
        texts.insert(texts.end(), plan.Headers.begin(), plan.Headers.end());
        return static_cast<int16_t>(texts.size());
    };
    b.Fill = [&plan](ReportRun& run) {
        for (size_t n = 0; n < plan.Rows.size(); ++n) {
            std::string values;
            for (const std::string& text : plan.Rows[n]) {
                values += gfn_RptQuoted(text) + ",";
            }
            run.Insert(values + std::to_string(plan.Heights[n]) + "," + std::to_string(n + 1));
        }
    };
    return gfn_RunReport(b);
}
