#include "print/labels/RmSwNameSheet.h"

#include <array>
#include <cmath>
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/master/MasterFonts.h"
#include "data/project/CreateFld.h"
#include "print/labels/LabelFont.h"
#include "print/reports/ReportBuilders.h"

namespace {

constexpr int kBlocks = 11;
constexpr int kKeys = 105;
constexpr int kLeds = 3;
constexpr int16_t kFieldSize = 100;
constexpr int32_t kBlockWidth = 1700;
constexpr int32_t kBlockHeight = 7600;
constexpr int32_t kKeyPitch = 732;

// The heading and the block captions each stand on a line of their own above the outlines:
// the heading's line is 250 twips, a caption's 215 (11.25 and 9.75 pt bold). For that the
// upper row of blocks, with everything in block 1, stands kDrop lower than at 390, and the
// lower row kDrop + kRowGap lower than at 8180; the blocks keep their size and the labels
// their places inside them, so a cut-out label still fits its key.
constexpr int32_t kHeadingHeight = 250;
constexpr int32_t kCaptionHeight = 215;
// A caption runs on to 20 twips before the next block's caption ("Expansion unit 10").
constexpr int32_t kSheetCaptionWidth = 1680;
constexpr int32_t kDrop = 120;
constexpr int32_t kRowGap = 60;
// An outline's rule is 15 twips wide on its line. A mask keeps kPenClear off the line of a
// rule that stays and reaches kPenCover past the line of a rule it hides: a preview at a
// low zoom draws a rule at least a dot wide (up to 24 twips at 60 dots per inch), and two
// masks that only meet on a dot leave it grey. A caption ends kPenClear above its outline.
// Blocks come into use in order, so a mask never reaches a block in use below it.
constexpr int32_t kRuleWidth = 15;
constexpr int32_t kPenClear = 9;
constexpr int32_t kPenCover = 45;
// The paper's top edge stays clear of the heading by this margin.
constexpr int32_t kTopMargin = 400;

// PrintInf 30 lists: captions, LED captions, block captions, width limit.
enum : size_t { kListCaptions = 0, kListLeds = 1, kListBlocks = 2, kListWidth = 3 };

std::string Num(int n) {
    return std::to_string(n);
}

// 27 lines of one blank and a last line "_": a mask's value, as high as a block.
std::string fn_MaskFiller() {
    std::string text;
    for (int i = 0; i < 27; ++i) {
        text += " \r\n";
    }
    return text + "_";
}

int32_t BlockLeft(int b) {
    return b == 1 ? 1 : 1701 + kBlockWidth * ((b - 2) % 5);
}

// A height inside the upper row from its place in the design (block 1 and its labels).
int32_t Upper(int32_t y) {
    return y + kDrop;
}

int32_t BlockTop(int b) {
    return b <= 6 ? Upper(390) : 8180 + kDrop + kRowGap;
}

RptControl Shape(int n, int32_t left, int32_t top, int32_t width, int32_t height) {
    RptControl c;
    c.Kind = RptCtlKind::Shape;
    c.Name = "Shape" + Num(n);
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    return c;
}

// A rule of the outlines' pen, from left across width.
RptControl HLine(int32_t left, int32_t top, int32_t width) {
    RptControl c = gfn_RptVLine(left, top, 0);
    c.Width = width;
    return c;
}

RptControl Text(int n, int32_t left, int32_t top, int32_t width, int32_t height, RptFont font,
                int16_t align = kRptAlignLeft) {
    return gfn_RptText("txtItem" + Num(n), left, top, width, height, align, std::move(font));
}

RptControl Mask(int n, int32_t left, int32_t top, int32_t width, int32_t height) {
    RptControl c =
        Text(n, left, top, width, height, RptFont{RptFace::Proportional, 13.5, false, {}});
    c.Mask = true;
    c.ForeColor = kRptWhite;
    c.BackColor = kRptWhite;
    return c;
}

// The mask of block b (2 to 11) covers the block's outline and everything inside it but not
// its left border when that is the right border of the block before it (in the upper row:
// block 1 or the previous block, which is either in use or masked itself).
RptControl BlockMask(int b) {
    const bool sharesLeft = b != 7;
    const int32_t left = BlockLeft(b) + (sharesLeft ? kPenClear : -kPenCover);
    const int32_t right = BlockLeft(b) + kBlockWidth + kPenCover;
    return Mask(2 * b + 2, left, BlockTop(b) - kPenCover, right - left,
                kBlockHeight + 2 * kPenCover);
}

// The odd and even box of one label place: x its left edge, y its centre line.
void AddLabelBoxes(RptSection& s, int oddItem, int32_t x, int32_t y, const typLabelMetrics& m,
                   const RptFont& font) {
    const std::array<int32_t, 2> lines{m.M, 2};
    for (size_t i = 0; i < 2; ++i) {
        const int32_t height = lines[i] * m.H;
        int32_t top = 0;
        int32_t boxHeight = height;
        if (height > kLabelMaxHeight) {
            top = y - kLabelMaxHeight / 2;
            boxHeight = kLabelMaxHeight;
        } else if (i == 0) {
            top = y - static_cast<int32_t>(std::nearbyint(height / 2.0));
        } else {
            top = y - m.H;
        }
        s.Controls.push_back(Text(oddItem + static_cast<int>(i), x, top, kBlockWidth, boxHeight,
                                  font, kRptAlignCenter));
    }
}

// What one run of the sheet shares between filling and laying out.
struct SheetState {
    typLabelMetrics Metrics;
    RptFont LabelFont;
    std::array<typLabelText, kLeds> Leds;
};

// The insert of one RM: field names and values, both comma-separated.
class RowBuilder {
  public:
    void Text(const std::string& field, const std::string& value) {
        Add(field, gfn_BldSqlVal(value, kTrue));
    }
    void Label(const std::string& field, const typLabelText& label) {
        if (!label.Text.empty()) {
            Text(field + "_" + Num(gfn_LabelBox(label)), label.Text);
        }
    }
    void Add(const std::string& field, const std::string& sql) {
        m_Fields += (m_Fields.empty() ? "" : ",") + field;
        m_Values += (m_Values.empty() ? "" : ",") + sql;
    }
    const std::string& Fields() const { return m_Fields; }
    const std::string& Values() const { return m_Values; }

  private:
    std::string m_Fields, m_Values;
};

// The key names of an RM in key order, at most 105.
std::vector<std::string> fn_KeyNames(const typRm& rm) {
    std::vector<std::string> names;
    std::unique_ptr<clsRecordSet> rs;
    const std::string where = "KZId = " + Num(rm.KZId) + " AND KZSlotNo = " + Num(rm.KZSlotNo) +
                              " AND RMNo = " + Num(rm.RMNo);
    if (g_ProjectDb.SelectDB(rs, "*", "rmsw_tbl", "", where, "KZId, KZSlotNo, RMNo, SWNo") !=
        kDbDone) {
        return names;
    }
    for (; !rs->IsEOF() && names.size() < kKeys; rs->MoveNext()) {
        names.push_back(rs->Fields("Name").AsTextOrEmpty());
    }
    return names;
}

void fn_FillRm(ReportRun& run, const SheetState& st, const typRm& rm, int32_t rmNo, int seq) {
    const std::vector<std::string> keys = fn_KeyNames(rm);
    if (keys.empty()) {
        return;
    }
    const bool fm = rm.Device == 1;
    const auto& captions = run.List(kListCaptions);
    const auto& blocks = run.List(kListBlocks);
    RowBuilder row;
    row.Text("RmName", captions[0] + " ( " + captions[1] + Num(rmNo) + " : " + rm.Name + " )");
    for (int j = 1; j <= (fm ? 3 : 2); ++j) {
        row.Label("LedName" + Num(j), st.Leds[static_cast<size_t>(j - 1)]);
    }
    std::array<std::string, kBlocks + 1> unitNames{};
    if (fm) {
        unitNames[1] = blocks[0];
    } else {
        unitNames[1] = blocks[0] + " A";
        unitNames[2] = blocks[0] + " B";
    }
    const int firstUnitBlock = fm ? 2 : 3;
    for (int u = 1; u <= rm.Unit && firstUnitBlock + u - 1 <= kBlocks; ++u) {
        unitNames[static_cast<size_t>(firstUnitBlock + u - 1)] = blocks[1] + Num(u);
    }
    for (int b = 1; b <= kBlocks; ++b) {
        if (!unitNames[static_cast<size_t>(b)].empty()) {
            row.Text("UnitName" + Num(b), unitNames[static_cast<size_t>(b)]);
        }
    }
    const std::string filler = fn_MaskFiller();
    row.Text("Shape1_" + Num(fm ? 1 : 0), filler);
    for (int b = firstUnitBlock + std::max(rm.Unit, 0); b <= kBlocks; ++b) {
        row.Text("Shape" + Num(b), filler);
    }
    const int n = static_cast<int>(keys.size());
    for (int k = fm ? 2 : 1; k <= std::min(n, fm ? 5 : 4); ++k) {
        row.Label("SwName" + Num(k) + "_" + Num(fm ? 1 : 0),
                  gfn_PrepareLabel(keys[static_cast<size_t>(k - 1)], st.Metrics));
    }
    for (int k = 6; k <= n; ++k) {
        row.Label("SwName" + Num(k),
                  gfn_PrepareLabel(keys[static_cast<size_t>(k - 1)], st.Metrics));
    }
    row.Add("SeqNo", Num(seq));
    run.Insert(row.Fields(), row.Values());
}

}  // namespace

std::vector<std::string> gfn_RmSwNameFields() {
    std::vector<std::string> f{"RmName", "UnitName1", "Shape1_0", "Shape1_1"};
    for (int b = 2; b <= kBlocks; ++b) {
        f.push_back("UnitName" + Num(b));
        f.push_back("Shape" + Num(b));
    }
    for (int j = 1; j <= kLeds; ++j) {
        f.push_back("LedName" + Num(j) + "_1");
        f.push_back("LedName" + Num(j) + "_0");
    }
    for (int k = 1; k <= 5; ++k) {
        for (const char* s : {"_0_1", "_0_0", "_1_1", "_1_0"}) {
            f.push_back("SwName" + Num(k) + s);
        }
    }
    for (int k = 6; k <= kKeys; ++k) {
        f.push_back("SwName" + Num(k) + "_1");
        f.push_back("SwName" + Num(k) + "_0");
    }
    f.push_back("SeqNo");
    return f;
}

RptLayout gfn_LayoutRmSwName(const typLabelMetrics& metrics, const RptFont& labelFont) {
    RptLayout lay;
    lay.Name = "dreRmSwName";
    lay.Orientation = 1;
    lay.ReportWidth = 10800;
    RptSection& s = lay.Sections[kSctDtl];
    s.Height = 18000;
    s.ForceNewPage = true;
    // Block 1 first: its outline and that of its lower extension, the mask of the extension
    // (an RM-6400), block 1's bottom rule once more, then the mask of that rule (an FM-6400).
    // Drawn after the extension's mask, the bottom rule stays whole where that mask comes
    // within a dot of it.
    s.Controls.push_back(Shape(1, 1, Upper(390), kBlockWidth, 6160));
    s.Controls.push_back(Shape(2, 1, Upper(6550), kBlockWidth, 520));
    // The extension's rules but the one it shares with block 1 above and block 2 beside it.
    s.Controls.push_back(Mask(3, 1 - kPenCover, Upper(6550) + kPenClear,
                              kBlockWidth + kPenCover - kPenClear, 520 - kPenClear + kPenCover));
    s.Controls.push_back(HLine(1, Upper(6550), kBlockWidth));
    // The rule between block 1 and its extension, not the side borders.
    s.Controls.push_back(Mask(4, 1 + kPenClear, Upper(6550) - kPenCover,
                              kBlockWidth - 2 * kPenClear, 2 * kPenCover));
    // The extension's left side once more over that mask, drawn like a mask from the same
    // field (an FM-6400's): a rule of the pen's width that shows only on that RM's page.
    RptControl side =
        Mask(4, 1 - kRuleWidth / 2, Upper(6550) - kRuleWidth / 2, kRuleWidth, 520 + kRuleWidth);
    side.Name = "Rule1_1";
    side.DataField = "Shape1_1";
    side.ForeColor = kRptBlack;
    side.BackColor = kRptBlack;
    s.Controls.push_back(side);
    s.Controls.push_back(
        Text(1, 0, 0, 7000, kHeadingHeight, RptFont{RptFace::Proportional, 11.25, true, {}}));
    const RptFont unitFont{RptFace::Proportional, 9.75, true, {}};
    auto caption = [&](int b) {
        const int32_t left = b == 1 ? 60 : BlockLeft(b) + 59;
        s.Controls.push_back(Text(b == 1 ? 2 : 2 * b + 1, left,
                                  BlockTop(b) - kPenClear - kCaptionHeight, kSheetCaptionWidth,
                                  kCaptionHeight, unitFont));
    };
    caption(1);
    const std::array<int32_t, kLeds> ledY{970, 1730, 2490};
    for (int j = 1; j <= kLeds; ++j) {
        AddLabelBoxes(s, 2 * j + 23, 1, Upper(ledY[static_cast<size_t>(j - 1)]), metrics,
                      labelFont);
    }
    const std::array<int32_t, 5> key0Y{3180, 4660, 5400, 6140, 6880};
    const std::array<int32_t, 5> key1Y{2190, 3370, 4550, 5730, 6700};
    for (int k = 1; k <= 5; ++k) {
        AddLabelBoxes(s, 4 * k + 27, 0, Upper(key0Y[static_cast<size_t>(k - 1)]), metrics,
                      labelFont);
        AddLabelBoxes(s, 4 * k + 29, 0, Upper(key1Y[static_cast<size_t>(k - 1)]), metrics,
                      labelFont);
    }
    // Then block by block from the right: outline, caption, labels and the mask that covers
    // them all when the block is not in use. The outline of the block to the left comes
    // after that mask, so the rule the two share stays whole beside it at any scale: a mask
    // stops kPenClear short of that rule, less than a dot of a preview at a low zoom.
    for (int b = kBlocks; b >= 2; --b) {
        s.Controls.push_back(Shape(b + 1, BlockLeft(b), BlockTop(b), kBlockWidth, kBlockHeight));
        caption(b);
        for (int k = 10 * b - 14; k <= 10 * b - 5; ++k) {
            AddLabelBoxes(s, 2 * k + 39, BlockLeft(b),
                          BlockTop(b) + 580 + kKeyPitch * ((k - 6) % 10), metrics, labelFont);
        }
        s.Controls.push_back(BlockMask(b));
    }
    // Last, the rules of block 1 that every RM shows, over the masks beside them: its top,
    // its left side down to the extension and its right side down to the extension's foot
    // (block 2's left side on an RM-6400).
    s.Controls.push_back(HLine(1, Upper(390), kBlockWidth));
    s.Controls.push_back(gfn_RptVLine(1, Upper(390), 6160));
    s.Controls.push_back(gfn_RptVLine(1 + kBlockWidth, Upper(390), 6160 + 520));
    return lay;
}

int16_t gfn_PrintRmSwName(const std::vector<typRm>& rms, const std::vector<int32_t>& rmNos,
                          int16_t count) {
    SheetState st;
    typReportBuilder b;
    b.ProcName = "gfn_PrintRmSwName";
    b.Kind = 30;
    b.Lists = {{30, 1}, {30, 2}, {30, 3}};
    b.Needed = {2, 3, 2, 1};
    b.Table = "TempRmSw";
    for (const std::string& f : gfn_RmSwNameFields()) {
        b.Columns.push_back(f == "SeqNo" ? gfn_RptLong(f) : gfn_RptTextCol(f, kFieldSize));
    }
    b.AnyPrintMode = true;
    b.QuietWhenEmpty = true;
    b.Fill = [&](ReportRun& run) {
        const std::string fontName = gfn_GetFont(3);
        const int16_t fontSize = gfn_GetFontSize(1);
        const int16_t width =
            static_cast<int16_t>(std::lround(std::stod(run.List(kListWidth).at(0))));
        st.LabelFont = gfn_LabelFont(fontName, fontSize, true);
        st.Metrics = gfn_LabelMetrics(fn_GetTextHeight(fontName, fontSize, true), width);
        for (size_t j = 0; j < kLeds; ++j) {
            st.Leds[j] = gfn_PrepareLabel(run.List(kListLeds).at(j), st.Metrics);
        }
        const size_t n =
            std::min({static_cast<size_t>(std::max<int16_t>(count, 0)), rms.size(), rmNos.size()});
        for (size_t i = 0; i < n; ++i) {
            fn_FillRm(run, st, rms[i], rmNos[i], static_cast<int>(i));
        }
    };
    b.Layout = [&st] { return gfn_LayoutRmSwName(st.Metrics, st.LabelFont); };
    b.Bind = [](ReportRun& run, RptLayout& layout) {
        layout.Orientation = 1;
        layout.LeftMargin = 1000;
        layout.RightMargin = 0;
        layout.TopMargin = kTopMargin;
        layout.BottomMargin = 0;
        layout.Title = run.List(kListCaptions).at(0);
    };
    return gfn_RunReport(b);
}
