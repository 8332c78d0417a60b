/*
 * Builds report layouts out of positioned controls and looks up sections and controls by name,
 * ignoring case. gfn_RptSkeleton sets up the frame, title and page number; gfn_RptGrid adds
 * separators, headings and text boxes for the columns; gfn_RptBlocks repeats such a grid side by
 * side. The builders return plain values that can still be changed, as gsb_RptDenseLines does,
 * before the report is paginated.
 */
#include "print/engine/ReportLayout.h"

#include <cctype>

#include "platform/RuntimeFault.h"

namespace {

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

RptControl LayoutBox(RptCtlKind kind, const std::string& name, int32_t left, int32_t top,
                     int32_t width, int32_t height) {
    RptControl c;
    c.Kind = kind;
    c.Name = name;
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    return c;
}

}  // namespace

// The pointer goes into Controls, so adding or removing controls can make it invalid. Rules, bands
// and lines have an empty name; searching for that finds the first of them.
RptControl* RptSection::Find(const std::string& name) {
    for (auto& c : Controls) {
        if (SameName(c.Name, name)) {
            return &c;
        }
    }
    return nullptr;
}

const RptControl* RptSection::Find(const std::string& name) const {
    return const_cast<RptSection*>(this)->Find(name);
}

RptSection& RptLayout::Section(const std::string& name) {
    for (auto& s : Sections) {
        if (SameName(s.Name, name)) {
            return s;
        }
    }
    throw RuntimeFault(kFaultItemNotFound, "Section " + name + " not found.");
}

const RptSection& RptLayout::Section(const std::string& name) const {
    return const_cast<RptLayout*>(this)->Section(name);
}

RptFont gfn_RptBodyFont() {
    return RptFont{};
}

RptFont gfn_RptFixedFont() {
    return RptFont{RptFace::Fixed, 9.0, false, {}};
}

RptFont gfn_RptCaptionFont() {
    return RptFont{RptFace::Proportional, 9.75, true, {}};
}

RptFont gfn_RptTitleFont() {
    return RptFont{RptFace::Proportional, 11.25, true, {}};
}

RptControl gfn_RptLabel(const std::string& name, int32_t left, int32_t top, int32_t width,
                        int32_t height, int16_t align, RptFont font) {
    RptControl c = LayoutBox(RptCtlKind::Label, name, left, top, width, height);
    c.Alignment = align;
    c.Font = font;
    return c;
}

RptControl gfn_RptText(const std::string& name, int32_t left, int32_t top, int32_t width,
                       int32_t height, int16_t align, RptFont font) {
    RptControl c = LayoutBox(RptCtlKind::TextBox, name, left, top, width, height);
    c.Alignment = align;
    c.Font = font;
    return c;
}

// A filled shape whose ink starts at left: at 450 and 15 wide it covers 450 to 465, while a
// gfn_RptVLine at 450 is centred and counts as 442.5 to 457.5 in gfn_RptTextRoom.
RptControl gfn_RptRule(int32_t left, int32_t top, int32_t width, int32_t height) {
    RptControl c = LayoutBox(RptCtlKind::Shape, "", left, top, width, height);
    c.BackFilled = true;
    c.BackColor = kRptBlack;
    return c;
}

RptControl gfn_RptVLine(int32_t left, int32_t top, int32_t height) {
    return LayoutBox(RptCtlKind::Line, "", left, top, 0, height);
}

RptControl gfn_RptBand(int32_t left, int32_t top, int32_t width, int32_t height) {
    RptControl c = LayoutBox(RptCtlKind::Shape, "", left, top, width, height);
    c.BackFilled = true;
    c.BackColor = kRptGrey;
    c.ForeColor = kRptGrey;
    return c;
}

RptLayout gfn_RptSkeleton(const std::string& name, int32_t reportWidth, int32_t frameWidth,
                          int32_t titleWidth, int32_t headerHeight, int32_t detailHeight,
                          int32_t reportFooterHeight) {
    RptLayout lay;
    lay.Name = name;
    lay.ReportWidth = reportWidth;
    const int32_t border = frameWidth - 15;
    // The grey band runs from 570 down to the double rule at the foot of the page header.
    const int32_t ruleLow = headerHeight - 15;
    // With a header of 1000 the lower rule covers 985 to 1000 and the upper one 955 to 970,
    // leaving 15 between them, and the band is 385 high. headerHeight has to be above 615 for the
    // band to have any height.
    const int32_t ruleHigh = ruleLow - 30;
    auto& hdr = lay.Section("sctHdr");
    hdr.Height = headerHeight;
    hdr.Controls = {
        gfn_RptBand(0, 570, frameWidth, ruleHigh - 570),
        gfn_RptLabel("lblItem1", 0, 0, titleWidth, 570, kRptAlignLeft, gfn_RptTitleFont()),
        gfn_RptRule(0, 570, frameWidth, 15),
        gfn_RptRule(0, ruleHigh, frameWidth, 15),
        gfn_RptRule(0, ruleLow, frameWidth, 15),
        gfn_RptRule(0, 570, 15, ruleLow - 570),
        gfn_RptRule(border, 570, 15, ruleLow - 570),
    };
    auto& dtl = lay.Section("sctDtl");
    dtl.Height = detailHeight;
    // There is no rule at the top: the foot rule of the band above closes the row. On a new page
    // that is the lower header rule, which ends exactly at headerHeight.
    dtl.Controls = {
        gfn_RptRule(0, 0, 15, detailHeight),
        gfn_RptRule(border, 0, 15, detailHeight),
        gfn_RptRule(0, detailHeight - 15, frameWidth, 15),
    };
    auto& ftr = lay.Section("sctFtr");
    ftr.Height = 240;
    RptControl page = gfn_RptLabel("lblPage", 6465, 0, 1440, 240, kRptAlignCenter);
    page.Caption = "%p";
    ftr.Controls = {page};
    auto& rpFtr = lay.Section("sctRpFtr");
    rpFtr.Height = reportFooterHeight;
    // A height of 0 means no report footer; gfn_Paginate skips such a band.
    if (reportFooterHeight > 0) {
        rpFtr.Controls = {gfn_RptRule(0, 0, frameWidth, 15)};
    }
    return lay;
}

// Changes only text boxes that are already there, so it goes after the grid is built. A size of
// 8.25 points is 165 twips, which leaves 20 of the 185.
void gsb_RptDenseLines(RptLayout& layout) {
    for (RptControl& c : layout.Section("sctDtl").Controls) {
        if (c.Kind == RptCtlKind::TextBox) {
            c.Top = 0;
            c.Height = 185;
            c.Font.Size = 8.25;
        }
    }
}

RptLayout gfn_RptGrid(const RptGridDesc& grid) {
    RptLayout lay = gfn_RptSkeleton(grid.Name, grid.ReportWidth, grid.FrameWidth, grid.TitleWidth,
                                    grid.HeaderHeight, grid.DetailHeight, grid.ReportFooterHeight);
    auto& hdr = lay.Section("sctHdr").Controls;
    auto& dtl = lay.Section("sctDtl").Controls;
    // Ends the separators at the upper of the two foot rules, as the skeleton's band does: a
    // header of 1000 gives 385, from 570 to 955.
    const int32_t bandHeight = grid.HeaderHeight - 45 - 570;
    for (int32_t x : grid.Separators) {
        hdr.push_back(gfn_RptVLine(x, 570, bandHeight));
        dtl.push_back(gfn_RptVLine(x, 0, grid.DetailHeight));
    }
    // Heading numbers run one ahead of text numbers because lblItem1 is the title: the first
    // column has lblItem2 and txtItem1.
    int n = 1;
    for (const auto& col : grid.Columns) {
        hdr.push_back(gfn_RptLabel("lblItem" + std::to_string(n + 1), col.HeadLeft, grid.HeadTop,
                                   col.HeadWidth, grid.HeadHeight, col.HeadAlign,
                                   gfn_RptCaptionFont()));
        dtl.push_back(gfn_RptText("txtItem" + std::to_string(n), col.Left, grid.TextTop, col.Width,
                                  grid.TextHeight, col.Align,
                                  col.FixedPitch ? gfn_RptFixedFont() : gfn_RptBodyFont()));
        ++n;
    }
    return lay;
}

namespace {

// lblItemN or txtItemN renumbered by shift; other names unchanged.
std::string Renumbered(const std::string& name, int shift) {
    for (const char* prefix : {"lblItem", "txtItem"}) {
        if (name.rfind(prefix, 0) == 0) {
            // Both prefixes are 7 characters long, hence substr(7). Digits must follow, or
            // std::stoi throws. lblItem3 shifted by 4 becomes lblItem7.
            return prefix + std::to_string(std::stoi(name.substr(7)) + shift);
        }
    }
    return name;
}

}  // namespace

RptLayout gfn_RptBlocks(const RptGridDesc& block, const std::vector<int32_t>& lefts) {
    const RptLayout one = gfn_RptGrid(block);
    // ReportWidth stays that of block, so it has to span all the blocks already.
    RptLayout lay = one;
    // Only these three are refilled; the page footer keeps the single page number copied from one.
    for (int s : {kSctHdr, kSctDtl, kSctRpFtr}) {
        lay.Sections[static_cast<size_t>(s)].Controls.clear();
    }
    const int columns = static_cast<int>(block.Columns.size());
    for (size_t b = 0; b < lefts.size(); ++b) {
        for (int s : {kSctHdr, kSctDtl, kSctRpFtr}) {
            for (RptControl c : one.Sections[static_cast<size_t>(s)].Controls) {
                // The title appears once, from the first block, and is not moved by lefts.
                if (c.Name == "lblItem1") {
                    if (b > 0) {
                        continue;
                    }
                } else {
                    c.Left += lefts[b];
                    // With 3 columns a block, the second block gets lblItem5 to lblItem7 and
                    // txtItem4 to txtItem6, so the numbers run on across the blocks.
                    c.Name = Renumbered(c.Name, static_cast<int>(b) * columns);
                }
                lay.Sections[static_cast<size_t>(s)].Controls.push_back(c);
            }
        }
    }
    return lay;
}
