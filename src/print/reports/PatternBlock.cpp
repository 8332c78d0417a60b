/*
 * Turns a caller's description of a pattern table into a report run and builds the page layout
 * that goes with it. The runner derives the temporary table's columns from the description, then
 * hands gfn_RunReport a fill callback that writes one row per source record. The two small helpers
 * produce pieces of such a description: the values of a source pair and a run of numbered field
 * names. Columns, row values and text box numbers all follow one order, which is number, name,
 * optional pair, then set lines, so a change to one has to be carried through the others.
 */
#include "print/reports/PatternBlock.h"

#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "print/reports/ReportBuilders.h"

namespace {
constexpr int16_t L = kRptAlignLeft;
constexpr int16_t C = kRptAlignCenter;
// Eight lines from 80 in steps of 200 put the last one at 1480 and its lower edge at 1680, inside
// the default detail height of 1720.
constexpr int kLines = 8;
constexpr int32_t kLineTop = 80;
constexpr int32_t kLineStep = 200;
}  // namespace

int16_t gfn_RunPtnBlock(const typPtnBlock& p, int32_t KZId) {
    typReportBuilder b;
    b.ProcName = p.ProcName;
    b.Kind = p.Kind;
    b.Mask = p.Mask;
    b.Table = p.Table;
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Name", 60)};
    // PairField decides the columns here while Pair supplies the values in Fill. Set both or
    // neither, or the number of values no longer matches the columns.
    if (!p.PairField.empty()) {
        b.Columns.push_back(gfn_RptTextCol(p.PairField, 2));
        b.Columns.push_back(gfn_RptTextCol("Name1", 60));
    }
    for (const auto& f : p.LineFields) {
        b.Columns.push_back(gfn_RptTextCol(f, 64));
    }
    b.Layout = p.Layout;
    // Counted once the list is complete, as an unused row needs a value for each column: with a
    // pair and sixteen lines that is 20.
    const auto fields = static_cast<int16_t>(b.Columns.size());
    // p is captured by reference, so the description has to live until gfn_RunReport is done with
    // the callback.
    b.Fill = [&p, KZId, fields](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        // With a Range set, KZId plays no part in either the filter or the order.
        const bool ranged = !p.Range.empty();
        if (g_ProjectDb.SelectDB(rs, "*", p.Source, "",
                                 ranged ? p.Range : gfn_RptFilter("KZId", KZId),
                                 (ranged ? "" : "KZId,") + std::string(p.IdField)) != kDbDone) {
            return;
        }
        for (int32_t n = 1; !rs->IsEOF(); rs->MoveNext(), ++n) {
            const DbValue& use = rs->Fields("Use");
            // The Null test comes first so that AsLong is asked only for a real value. The skipped
            // row has still used up its number: Use 1, 0, 1 gives row 1, a blank row 2 and row 3.
            if (use.IsNull() || use.AsLong() != 1) {
                run.Insert(gfn_RptUnusedRow(n, fields));
                continue;
            }
            run.Insert(std::to_string(n) + "," + gfn_BldSqlValEX(*rs, "Name", 0) +
                       (p.Pair ? p.Pair(*rs) : "") + p.Lines(*rs));
        }
    };
    if (p.DetailCaptions) {
        b.Bind = [](ReportRun& run, RptLayout& layout) {
            sb_SetCaption(layout.Section("sctDtl"), run.Count(0), run.List(0));
        };
    }
    return gfn_RunReport(b);
}

// Null is treated as 0, and name is called only for a number above 0. Both branches yield two
// values, each with its comma, so the lines that follow keep their columns.
std::string gfn_PtnPair(const clsRecordSet& rs, const char* column,
                        const std::function<std::string(const clsRecordSet&, int32_t)>& name) {
    const DbValue& v = rs.Fields(column);
    const int32_t n = v.IsNull() ? 0 : v.AsInt32();
    if (n <= 0) {
        return "' ',' ',";
    }
    return std::to_string(n) + "," + name(rs, n);
}

std::vector<std::string> gfn_PtnFieldRun(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) {
        out.push_back(prefix + std::to_string(k));
    }
    return out;
}

RptLayout gfn_RptPtnLayout(const RptPtnLayoutDesc& desc) {
    RptLayout lay = gfn_RptSkeleton(desc.Name, desc.ReportWidth, desc.FrameWidth, desc.TitleWidth,
                                    1185, desc.DetailHeight);
    auto& hdr = lay.Section("sctHdr").Controls;
    auto& dtl = lay.Section("sctDtl").Controls;
    auto caption = [&](int n, int32_t left, int32_t top, int32_t width, int32_t height,
                       int16_t align) {
        hdr.push_back(gfn_RptLabel("lblItem" + std::to_string(n), left, top, width, height, align,
                                   gfn_RptCaptionFont()));
    };
    auto box = [&](int n, int32_t left, int32_t top, int32_t width, int16_t align, bool fixed) {
        dtl.push_back(gfn_RptText("txtItem" + std::to_string(n), left, top, width, 200, align,
                                  fixed ? gfn_RptFixedFont() : gfn_RptBodyFont()));
    };
    for (int32_t x : desc.Separators) {
        hdr.push_back(gfn_RptVLine(x, 570, 570));
        dtl.push_back(gfn_RptVLine(x, 0, desc.DetailHeight));
    }
    caption(2, 0, 750, 450, 285, C);
    caption(3, 510, 750, desc.NameHeadWidth, 285, L);
    box(1, 0, kLineTop, 450, C, false);
    box(2, 510, kLineTop, desc.NameWidth, L, false);
    // Labels run three ahead of a plain count because 2 and 3 are the fixed headings. With a pair,
    // the first line column gets label 7 and boxes 5 to 12, the second label 8 and boxes 13 to 20;
    // without one, the first gets label 4 and boxes 3 to 10.
    int label = 4;
    int text = 3;
    if (desc.Pair) {
        // One caption over the pair, ruled off from the captions of its two columns.
        const int32_t pairWidth = desc.PairNameLeft + desc.PairNameWidth - 3495;
        caption(label++, 3495, 615, 3300, 225, C);
        // With the default widths the pair is 3300 wide, so the rule runs from 3465 to 6795, from
        // separator to separator.
        hdr.push_back(gfn_RptRule(3465, 855, pairWidth + 30, 15));
        caption(label++, 3495, 870, desc.PairNoWidth, 255, C);
        caption(label++, desc.PairNameLeft, 885, desc.PairNameWidth, 225, L);
        box(text++, 3495, kLineTop, desc.PairNoWidth, C, false);
        box(text++, desc.PairNameLeft, kLineTop, desc.PairNameWidth, L, false);
    }
    for (const auto& col : desc.LineColumns) {
        caption(label++, col.HeadLeft, 750, col.HeadWidth, 285, C);
        for (int k = 0; k < kLines; ++k) {
            box(text++, col.Left, kLineTop + kLineStep * k, col.Width, L, true);
        }
    }
    return lay;
}
