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

// The lines of a text as the renderer shows them: split at CR LF only.
std::vector<std::string> gfn_RptTextLines(const std::string& text);
