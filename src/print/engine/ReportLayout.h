#pragma once
// The report engine: a layout described in plain C++, a paginator that turns a layout and
// its bound rows into display lists, one per page, and presenters that show, write or record
// those pages. Only the renderer and the Qt presenters know Qt.
//
// A layout has five sections in a fixed order: report header, page header, detail (one band
// per row), page footer and report footer. Every control sits in twips inside its section.
// Labels show their caption, text boxes the value of the column named by their data field,
// shapes are rectangles (filled when BackFilled), lines are hairline rules, images draw their
// picture bytes. Controls draw in collection order.
//
// Worked example: the KZ unit list on A4 landscape (16838 x 11906 twips) with margins top
// 1000, bottom 800 and 567 at each side.
//
//   RptLayout lay = gfn_LayoutKz();      // width 11000 <= 16838 - 2 * 567: fits
//   lay.Section("sctHdr").Find("lblItem2")->Caption = "No.";
//   lay.Section("sctDtl").Find("txtItem1")->DataField = "No";
//   RptData rows{{"No", "Name"}, {{"1", "Hall"}, {"2", std::nullopt}}};
//   auto pages = gfn_Paginate(lay, rows, gfn_A4Paper(2));
//
// The body of a page runs from 1000 to 11906 - 800 = 11106 twips. The page header (1185)
// stands at its top on every page and the page footer (240) is reserved at its foot, where
// "%p" in a label becomes the page number. Between them 8681 twips take detail bands whole:
// bands of 360 give 24 to a page, bands of 1720 give 5, a band of 8600 one. A band taller
// than that space continues slice by slice on the following pages; a slice with nothing
// visible in it takes no page. The report footer follows the last band (on a page of its
// own when it no longer fits). An empty report header takes no space. A hidden control
// still binds its column but draws nothing. Text breaks only at CR LF. A text keeps white
// between its letters and the rules of its cell (Paginator.h, gfn_RptTextRoom): where its box
// reaches onto or near a rule, the renderer moves the letters into the cell and clips them
// there; a line wider than its box or cell ends in an ellipsis, so that no word is cut off
// unseen. A layout wider than the paper less the side margins is refused with a run-time
// failure, which the report builder reports like any other.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class RptCtlKind { Label, TextBox, Shape, Line, Image };

// The two Gothic faces of the reports: the proportional one for names and captions, the
// fixed-pitch one for set texts that must line up column by column.
enum class RptFace { Proportional, Fixed };

struct RptFont {
    RptFace Face = RptFace::Proportional;
    double Size = 9.0;  // points
    bool Bold = false;
    // An installed family that stands in for the face (the key-label font of the master
    // texts); empty: the face's own.
    std::string Family;
};

// Alignment codes of labels and text boxes.
enum : int16_t { kRptAlignLeft = 0, kRptAlignRight = 1, kRptAlignCenter = 2 };

inline constexpr uint32_t kRptBlack = 0x000000;
inline constexpr uint32_t kRptWhite = 0xFFFFFF;
inline constexpr uint32_t kRptGrey = 0xE0E0E0;  // red, green and blue 224

struct RptControl {
    RptCtlKind Kind = RptCtlKind::Label;
    std::string Name;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    int16_t Alignment = kRptAlignLeft;
    RptFont Font;
    bool Visible = true;
    uint32_t ForeColor = kRptBlack;  // 0xRRGGBB: text, border or line colour
    uint32_t BackColor = kRptWhite;  // fill of a shape or a label's background
    bool BackFilled = false;
    std::string Caption;    // labels
    std::string DataField;  // text boxes
    // Text boxes: drawn, filled with BackColor over what lies beneath, only while their
    // field holds a value; an empty field lets everything beneath show.
    bool Mask = false;
    std::vector<uint8_t> Picture;  // images: the bytes of an image file
};

struct RptSection {
    std::string Name;
    int32_t Height = 0;
    bool ForceNewPage = false;  // detail: a page break after each record
    // Detail: the column that holds each row's band height, for rows whose texts take more
    // lines than Height holds; empty, or a value not above Height: the band is Height high.
    // A taller band grows downwards: its text boxes and the controls that run down to its
    // foot (the borders and separators) grow by the height added, the controls that lie in
    // its last 30 twips (the rule under a row) move down by it, and the others stay. A grown
    // band is placed whole, as any band is (a band taller than a page is sliced).
    std::string HeightField;
    std::vector<RptControl> Controls;

    // The control of that name, without regard to letter case; nullptr when there is none.
    RptControl* Find(const std::string& name);
    const RptControl* Find(const std::string& name) const;
};

enum : int { kSctRpHdr = 0, kSctHdr = 1, kSctDtl = 2, kSctFtr = 3, kSctRpFtr = 4 };

struct RptLayout {
    std::string Name;
    int32_t ReportWidth = 0;
    int16_t Orientation = 2;  // 1 portrait, 2 landscape
    int32_t TopMargin = 1134, BottomMargin = 1134, LeftMargin = 567, RightMargin = 567;
    std::string Title;  // shown by the preview window, not on the page
    std::array<RptSection, 5> Sections{RptSection{"sctRpHdr"}, RptSection{"sctHdr"},
                                       RptSection{"sctDtl"}, RptSection{"sctFtr"},
                                       RptSection{"sctRpFtr"}};

    // The section of that name (any letter case); a missing one is a run-time failure.
    RptSection& Section(const std::string& name);
    const RptSection& Section(const std::string& name) const;
};

// Controls made the way every report layout uses them.
RptControl gfn_RptLabel(const std::string& name, int32_t left, int32_t top, int32_t width,
                        int32_t height, int16_t align = kRptAlignLeft, RptFont font = {});
RptControl gfn_RptText(const std::string& name, int32_t left, int32_t top, int32_t width,
                       int32_t height, int16_t align = kRptAlignLeft, RptFont font = {});
// A black rule: a filled rectangle (horizontal rules and outer borders, 15 twips thick).
RptControl gfn_RptRule(int32_t left, int32_t top, int32_t width, int32_t height);
// An inner vertical separator: a line control.
RptControl gfn_RptVLine(int32_t left, int32_t top, int32_t height);
// The light grey band behind the column captions.
RptControl gfn_RptBand(int32_t left, int32_t top, int32_t width, int32_t height);

// The fonts of the report look: body text, the bold column captions, the bold title.
RptFont gfn_RptBodyFont();
RptFont gfn_RptFixedFont();
RptFont gfn_RptCaptionFont();
RptFont gfn_RptTitleFont();

// The frame every list report shares: the title lblItem1 (0/0, titleWidth x 570), the grey
// caption band from 570 closed by a double rule at the foot of the page header, its borders,
// the detail's borders and bottom rule, lblPage "%p" in the page footer and the closing rule
// of the report footer (frameWidth wide). The caller adds columns and separators.
RptLayout gfn_RptSkeleton(const std::string& name, int32_t reportWidth, int32_t frameWidth,
                          int32_t titleWidth, int32_t headerHeight, int32_t detailHeight,
                          int32_t reportFooterHeight = 15);

// One column of a list report: its caption label lblItem(n + 1) and its text box txtItem(n),
// n counted from 1 in the order given.
struct RptGridColumn {
    int32_t HeadLeft, HeadWidth;
    int16_t HeadAlign;
    int32_t Left, Width;
    int16_t Align;
    bool FixedPitch = false;
};

struct RptGridDesc {
    std::string Name;
    int32_t ReportWidth = 0;
    int32_t FrameWidth = 0;
    int32_t TitleWidth = 4470;
    int32_t HeaderHeight = 1185;
    int32_t HeadTop = 750, HeadHeight = 285;
    int32_t DetailHeight = 360;
    int32_t TextTop = 80, TextHeight = 200;
    int32_t ReportFooterHeight = 15;
    std::vector<RptGridColumn> Columns;
    std::vector<int32_t> Separators;  // x of the vertical rules, header band and rows alike
};

// The text boxes of the 200-twip rows of the three-block sheets (43 lines to a page):
// 8.25 pt from the row's top to its rule at 185, where a 9 pt line's descenders would reach
// into the rule.
void gsb_RptDenseLines(RptLayout& layout);

// The skeleton with one caption and one text box per column and the separators.
RptLayout gfn_RptGrid(const RptGridDesc& grid);

// Grids side by side: the described grid (its frame one block wide) repeated at each left
// edge, with its own band, rules and closing rule. The labels and text boxes of block b go on
// from those of block b - 1: with three columns, block 2 has lblItem5 to lblItem7 over
// txtItem4 to txtItem6. The title lblItem1 and the page footer stand once.
RptLayout gfn_RptBlocks(const RptGridDesc& block, const std::vector<int32_t>& lefts);
