#pragma once
// Pagination of a report layout over its bound rows (the worked example is in
// ReportLayout.h). GUI-free: the result is a display list per page, in twips on the paper.
#include <optional>
#include <string>
#include <vector>

#include "print/engine/ReportLayout.h"

// The rows a layout is bound to: column names and, per row, the value of each column as
// text (std::nullopt for a Null).
struct RptData {
    std::vector<std::string> Columns;
    std::vector<std::vector<std::optional<std::string>>> Rows;
};

// The area a text keeps within, in twips on the paper: right and bottom exclusive.
struct RptRoom {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A text keeps this far from the ink of a rule beside it, and from one above or below it
// and from its band's top and foot (where the rule of the band before or after it may lie):
// across, white that a reader sees between letters and rule on paper and on the screen;
// down, what the shortest rows leave on either side (the history log's: 200 twips from
// rule to rule, 9 pt letters from capital to descender 173).
inline constexpr int32_t kRptRuleGapAcross = 30;
inline constexpr int32_t kRptRuleGapDown = 12;

// One thing to draw: its box on the paper and the band area it is clipped to.
struct RptDrawItem {
    RptCtlKind Kind = RptCtlKind::Label;
    std::string Name;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    int32_t ClipTop = 0, ClipBottom = 0;
    std::string Text;
    int16_t Alignment = kRptAlignLeft;
    RptFont Font;
    uint32_t ForeColor = kRptBlack;
    uint32_t BackColor = kRptWhite;
    bool BackFilled = false;
    const std::vector<uint8_t>* Picture = nullptr;  // into the layout, for images
    // Labels and text boxes but masks: the cell of the text, which its letters keep within
    // (see gfn_RptTextRoom); none: the box.
    std::optional<RptRoom> Room;
};

struct RptPage {
    std::vector<RptDrawItem> Items;
};

struct RptPaper {
    int32_t Width = 0, Height = 0;  // twips
};

// A4 in twips: 11906 x 16838 portrait (1), 16838 x 11906 landscape (2).
RptPaper gfn_A4Paper(int16_t orientation);

// The height a page leaves to detail bands: the paper less the top and bottom margins and
// the page header and footer. A band starts a page at a multiple of it.
int32_t gfn_RptContentHeight(const RptLayout& layout, const RptPaper& paper);

// The failure number of a layout wider than the paper less its side margins.
inline constexpr int kFaultReportTooWide = 8565;

// Lays out the report. Throws RuntimeFault when the layout does not fit the paper's width,
// when a text box is bound to a column the rows do not have, or when the page has no room
// for a detail band between its header and footer.
std::vector<RptPage> gfn_Paginate(const RptLayout& layout, const RptData& data,
                                  const RptPaper& paper);

// The room of a text control in its section, in the section's twips: the cell that the
// rules of the section close around the control's box, less the gaps above. The rules are
// the visible lines, filled shapes at most 30 twips thick and the sides of outline shapes,
// all 15 twips wide on their line; a rule bounds the box on the side its middle lies
// towards, where it runs along the box (overlapping it, or touching it, across the other
// direction). The band's top and foot bound it too; a side with no rule is not bounded
// across. Worked example: a row 285 high with separators at x 450 and 4410 and its rule at
// 270 to 285; a text box at 510, 65, 3900 x 220 gets the room 457.5 + 30 .. 4402.5 - 30
// across (whole twips inward: 488 to 4372) and 12 to 258 down.
RptRoom gfn_RptTextRoom(const RptSection& section, const RptControl& text);

// The lines of a text as the renderer shows them: split at CR LF only.
std::vector<std::string> gfn_RptTextLines(const std::string& text);
