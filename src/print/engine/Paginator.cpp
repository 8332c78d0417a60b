/*
 * Turns a layout and its rows into pages of draw items in twips. gfn_Paginate checks that the
 * layout fits the paper, then hands the report header, one detail band per row and the report
 * footer to a PageWriter, whose cursor decides where a band lands. Page headers go on as a page
 * opens, page footers in a last pass over the finished pages. The free functions between work out,
 * from a section's rules, the cell that a text must stay in, and the writer attaches it to the
 * items.
 */
#include "print/engine/Paginator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/RuntimeFault.h"

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values other than EOF,
// and where char is signed a byte of 128 or above is negative.
std::string Lower(std::string s) {
    for (auto& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

bool Draws(const RptControl& c) {
    return c.Visible;
}

// Places bands onto pages; each band lands at the cursor of the current page.
class PageWriter {
  public:
    // Works out the page's fixed positions only; NewPage must run before a band is placed. With a
    // top margin of 700, a page header of 1000 and a content height of 13000, content runs from
    // 1700 to 14700.
    PageWriter(const RptLayout& layout, const RptData& data, const RptPaper& paper)
        : m_Layout(layout) {
        m_BodyTop = layout.TopMargin;
        m_ContentTop = m_BodyTop + layout.Sections[kSctHdr].Height;
        m_ContentBottom = m_ContentTop + gfn_RptContentHeight(layout, paper);
        for (size_t i = 0; i < data.Columns.size(); ++i) {
            m_ColumnIndex.push_back(Lower(data.Columns[i]));
        }
    }

    int32_t ContentHeight() const { return m_ContentBottom - m_ContentTop; }
    int32_t Room() const { return m_ContentBottom - m_Cursor; }
    bool AtPageTop() const { return m_Cursor == m_ContentTop; }

    // The page is added before its header is emitted, because Emit writes to the last page and
    // PageNo counts the pages so far: a %p in the header shows the new page's own number.
    void NewPage() {
        m_Pages.emplace_back();
        m_Cursor = m_BodyTop;
        PlaceWhole(m_Layout.Sections[kSctHdr], nullptr);
        m_Cursor = m_ContentTop;
    }

    // The whole band at the cursor; the cursor moves below it.
    void PlaceWhole(const RptSection& s, const std::vector<std::optional<std::string>>* row) {
        Emit(s, row, 0, s.Height, m_Cursor);
        m_Cursor += s.Height;
    }

    // A band taller than a page's content: slice after slice from the top of a new page.
    void PlaceSliced(const RptSection& s, const std::vector<std::optional<std::string>>* row) {
        // With a content height of 13000 a band of 30000 is cut at 13000 and 26000, and the last
        // slice is 4000 high. The next band goes below that slice if it fits. ContentHeight must
        // be above zero or the loop would not advance; gfn_Paginate checks that first.
        for (int32_t from = 0; from < s.Height; from += ContentHeight()) {
            const int32_t to = std::min(s.Height, from + ContentHeight());
            // A slice with nothing visible in it uses up no page.
            if (!HasVisible(s, from, to)) {
                continue;
            }
            if (!AtPageTop()) {
                NewPage();
            }
            Emit(s, row, from, to, m_Cursor);
            m_Cursor += to - from;
        }
    }

    // Adds the page footers and gives the pages away, so it is the last call on a writer. m_Target
    // sends Emit to an earlier page, and m_PageNo makes %p show that page's number, where the page
    // count would give the last one's.
    std::vector<RptPage> Finish() {
        for (size_t n = 0; n < m_Pages.size(); ++n) {
            m_Cursor = m_ContentBottom;
            m_Target = &m_Pages[n];
            m_PageNo = static_cast<int>(n) + 1;
            Emit(m_Layout.Sections[kSctFtr], nullptr, 0, m_Layout.Sections[kSctFtr].Height,
                 m_ContentBottom);
        }
        return std::move(m_Pages);
    }

  private:
    static bool HasVisible(const RptSection& s, int32_t from, int32_t to) {
        return std::any_of(s.Controls.begin(), s.Controls.end(), [&](const RptControl& c) {
            // The height counts as at least 1, as in Emit, so a level line of height 0 falls into
            // exactly one slice: at 13000 it is left out of 0 to 13000 and drawn in 13000 to
            // 26000.
            return Draws(c) && c.Top < to && c.Top + std::max(c.Height, 1) > from;
        });
    }

    // Column names match without regard to case, and the first match wins. A Null, or a row
    // shorter than the column list, gives an empty text. Without a row, as in headers and footers,
    // the result is empty and the field name is not checked.
    std::string Value(const RptControl& c, const std::vector<std::optional<std::string>>* row) {
        if (c.DataField.empty() || row == nullptr) {
            return "";
        }
        const std::string key = Lower(c.DataField);
        for (size_t i = 0; i < m_ColumnIndex.size(); ++i) {
            if (m_ColumnIndex[i] == key) {
                return i < row->size() && (*row)[i] ? *(*row)[i] : std::string();
            }
        }
        throw RuntimeFault(kFaultItemNotFound, "The data field " + c.DataField + " of " + c.Name +
                                                   " is not in the rows.");
    }

    // The part from..to of a section's band, its top at y on the current page.
    void Emit(const RptSection& s, const std::vector<std::optional<std::string>>* row, int32_t from,
              int32_t to, int32_t y) {
        RptPage& page = m_Target != nullptr ? *m_Target : m_Pages.back();
        for (const auto& c : s.Controls) {
            // Bound values are read for hidden boxes as well: a binding to a missing column
            // fails whether or not the box shows.
            std::string text = c.Kind == RptCtlKind::TextBox ? Value(c, row) : c.Caption;
            if (!Draws(c) || c.Top >= to || c.Top + std::max(c.Height, 1) <= from ||
                (c.Mask && text.empty())) {
                continue;
            }
            RptDrawItem it;
            it.Kind = c.Kind;
            it.Name = c.Name;
            it.Left = m_Layout.LeftMargin + c.Left;
            // A control cut by a slice is emitted for each slice with its full box, and the clip
            // shows the right part: for the slice from 13000 placed at y 1700, a box at 12900 gets
            // Top 1600 and is clipped from 1700.
            it.Top = y + c.Top - from;
            it.Width = c.Width;
            it.Height = c.Height;
            it.ClipTop = y;
            it.ClipBottom = y + (to - from);
            it.Text = c.Kind == RptCtlKind::Label ? ReplaceAll(text, "%p", std::to_string(PageNo()))
                                                  : text;
            it.Alignment = c.Alignment;
            it.Font = c.Font;
            it.ForeColor = c.ForeColor;
            it.BackColor = c.BackColor;
            it.BackFilled = c.BackFilled || c.Mask;
            it.Picture = c.Kind == RptCtlKind::Image ? &c.Picture : nullptr;
            if ((c.Kind == RptCtlKind::Label || c.Kind == RptCtlKind::TextBox) && !c.Mask) {
                RptRoom room = gfn_RptTextRoom(s, c);
                room.Left += m_Layout.LeftMargin;
                room.Right += m_Layout.LeftMargin;
                room.Top += y - from;
                room.Bottom += y - from;
                it.Room = room;
            }
            page.Items.push_back(std::move(it));
        }
    }

    int PageNo() const { return m_Target != nullptr ? m_PageNo : static_cast<int>(m_Pages.size()); }

    const RptLayout& m_Layout;
    std::vector<std::string> m_ColumnIndex;
    std::vector<RptPage> m_Pages;
    RptPage* m_Target = nullptr;
    int m_PageNo = 0;
    int32_t m_BodyTop = 0, m_ContentTop = 0, m_ContentBottom = 0;
    int32_t m_Cursor = 0;
};

}  // namespace

namespace {

// A rule's ink in twips: left, top, right, bottom.
struct RuleInk {
    double Left, Top, Right, Bottom;
    bool Upright() const { return Bottom - Top > Right - Left; }
};

constexpr double kRuleHalfWidth = 7.5;
constexpr int32_t kThickestRule = 30;

// The rules a control draws: none for texts, images and hidden controls.
void fn_AddRules(const RptControl& c, std::vector<RuleInk>& rules) {
    if (!c.Visible) {
        return;
    }
    const double l = c.Left, t = c.Top, r = c.Left + c.Width, b = c.Top + c.Height;
    if (c.Kind == RptCtlKind::Line) {
        // The ink spreads 7.5 to both sides of the line: an upright one at x 450 covers 442.5 to
        // 457.5. min and max allow for a line with a negative width or height.
        rules.push_back({std::min(l, r) - kRuleHalfWidth, std::min(t, b) - kRuleHalfWidth,
                         std::max(l, r) + kRuleHalfWidth, std::max(t, b) + kRuleHalfWidth});
    } else if (c.Kind == RptCtlKind::Shape && c.BackFilled) {
        // A thicker fill is a background and does not bound texts.
        if (std::min(c.Width, c.Height) <= kThickestRule) {
            rules.push_back({l, t, r, b});
        }
    } else if (c.Kind == RptCtlKind::Shape) {
        rules.push_back(
            {l - kRuleHalfWidth, t - kRuleHalfWidth, l + kRuleHalfWidth, b + kRuleHalfWidth});
        rules.push_back(
            {r - kRuleHalfWidth, t - kRuleHalfWidth, r + kRuleHalfWidth, b + kRuleHalfWidth});
        rules.push_back(
            {l - kRuleHalfWidth, t - kRuleHalfWidth, r + kRuleHalfWidth, t + kRuleHalfWidth});
        rules.push_back(
            {l - kRuleHalfWidth, b - kRuleHalfWidth, r + kRuleHalfWidth, b + kRuleHalfWidth});
    }
}

// Whether a rule runs along a box: their spans share more than a rule's thickness, so that
// a rule that only meets the box at a corner (a column separator under a title) leaves it.
bool Along(double a0, double a1, double b0, double b1) {
    return std::min(a1, b1) - std::max(a0, b0) > kThickestRule;
}

// The detail band of one row: section itself, or, when the row's value of its HeightField
// is above its height, a copy grown to that height (RptSection::HeightField).
const RptSection& fn_RowBand(const RptSection& section, const RptData& data,
                             const std::vector<std::optional<std::string>>& row,
                             RptSection& grown) {
    if (section.HeightField.empty()) {
        return section;
    }
    // A HeightField that matches no column, or a value that is Null or not a number, leaves height
    // at 0 and so the section as it is.
    const std::string key = Lower(section.HeightField);
    int32_t height = 0;
    for (size_t i = 0; i < data.Columns.size() && i < row.size(); ++i) {
        if (Lower(data.Columns[i]) == key && row[i]) {
            height = static_cast<int32_t>(std::strtol(row[i]->c_str(), nullptr, 10));
        }
    }
    if (height <= section.Height) {
        return section;
    }
    // Example: the section is 285 high and the row asks for 485, so 200 is added. A foot rule at
    // 270 starts within 30 of the foot and moves to 470; a text box of 220 grows to 420; a
    // separator from 0 to 285 reaches the foot and grows to 485. A label that ends above the foot
    // keeps its place and height.
    const int32_t added = height - section.Height;
    grown = section;
    grown.Height = height;
    for (RptControl& c : grown.Controls) {
        if (c.Top >= section.Height - kThickestRule) {
            c.Top += added;
        } else if (c.Kind == RptCtlKind::TextBox || c.Top + c.Height >= section.Height) {
            c.Height += added;
        }
    }
    return grown;
}

}  // namespace

RptRoom gfn_RptTextRoom(const RptSection& section, const RptControl& text) {
    std::vector<RuleInk> rules;
    for (const auto& c : section.Controls) {
        fn_AddRules(c, rules);
    }
    const double l = text.Left, t = text.Top, r = text.Left + text.Width,
                 b = text.Top + text.Height;
    const double midX = (l + r) / 2, midY = (t + b) / 2;
    // Down first; across, a rule bounds the box where it runs along the part of the box
    // between those bounds (not a separator that starts under a heading's rule).
    double top = 0, bottom = section.Height;
    // Starting from the band's top and foot, the nearest rule on each side of the middle wins. One
    // that spans the middle line, such as a full-height separator, sets neither bound.
    for (const RuleInk& rule : rules) {
        if (rule.Left >= r || rule.Right <= l) {
            continue;
        }
        // A rule above or below the box's middle line, level or the end of an upright one.
        if (rule.Bottom <= midY) {
            top = std::max(top, rule.Bottom);
        } else if (rule.Top >= midY) {
            bottom = std::min(bottom, rule.Top);
        }
    }
    double left = -1e9, right = 1e9;
    for (const RuleInk& rule : rules) {
        // The box is first cut to the bounds found above. A separator at 570, its ink starting at
        // 562.5, shares 7.5 twips with a title box from 0 to 570, too little to bound it.
        if (rule.Upright() && Along(rule.Top, rule.Bottom, std::max(t, top), std::min(b, bottom))) {
            if ((rule.Left + rule.Right) / 2 <= midX) {
                left = std::max(left, rule.Right);
            } else {
                right = std::min(right, rule.Left);
            }
        }
    }
    // A side without a rule leaves the box's edge as it is.
    const double none = 1e8;
    RptRoom room;
    room.Left =
        left < -none ? text.Left : static_cast<int32_t>(std::ceil(left + kRptRuleGapAcross));
    room.Right = right > none ? text.Left + text.Width
                              : static_cast<int32_t>(std::floor(right - kRptRuleGapAcross));
    room.Top = static_cast<int32_t>(std::ceil(top + kRptRuleGapDown));
    room.Bottom = static_cast<int32_t>(std::floor(bottom - kRptRuleGapDown));
    return room;
}

int32_t gfn_RptContentHeight(const RptLayout& layout, const RptPaper& paper) {
    return paper.Height - layout.TopMargin - layout.BottomMargin - layout.Sections[kSctHdr].Height -
           layout.Sections[kSctFtr].Height;
}

RptPaper gfn_A4Paper(int16_t orientation) {
    return orientation == 1 ? RptPaper{11906, 16838} : RptPaper{16838, 11906};
}

// There is one line more than there are CR LF pairs: an empty text gives one empty line, and a
// text ending in CR LF gives an empty last line.
std::vector<std::string> gfn_RptTextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<RptPage> gfn_Paginate(const RptLayout& layout, const RptData& data,
                                  const RptPaper& paper) {
    if (layout.ReportWidth + layout.LeftMargin + layout.RightMargin > paper.Width) {
        throw RuntimeFault(kFaultReportTooWide, "The report width is larger than the paper width.");
    }
    PageWriter w(layout, data, paper);
    if (w.ContentHeight() <= 0) {
        throw RuntimeFault(kFaultReportTooWide,
                           "The page has no room between its header and "
                           "footer.");
    }
    const RptSection& rpHdr = layout.Sections[kSctRpHdr];
    const RptSection& dtl = layout.Sections[kSctDtl];
    const RptSection& rpFtr = layout.Sections[kSctRpFtr];
    // Opens page one even when there are no rows, so the result has at least one page.
    w.NewPage();
    // The order of the tests counts: an empty band is skipped, and its bindings with it; one
    // taller than a whole page's content is sliced; one too tall only for the rest of the page
    // starts a new one. With 200 left, a band of 285 moves on unbroken.
    auto place = [&](const RptSection& s, const std::vector<std::optional<std::string>>* row) {
        if (s.Height <= 0) {
            return;
        }
        if (s.Height > w.ContentHeight()) {
            w.PlaceSliced(s, row);
            return;
        }
        if (s.Height > w.Room()) {
            w.NewPage();
        }
        w.PlaceWhole(s, row);
    };
    place(rpHdr, nullptr);
    RptSection grown;
    for (size_t r = 0; r < data.Rows.size(); ++r) {
        place(fn_RowBand(dtl, data, data.Rows[r], grown), &data.Rows[r]);
        // No break after the last row, so the report footer can follow it on the same page.
        if (dtl.ForceNewPage && r + 1 < data.Rows.size()) {
            w.NewPage();
        }
    }
    place(rpFtr, nullptr);
    return w.Finish();
}
