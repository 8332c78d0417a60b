#include "print/engine/Paginator.h"

#include <algorithm>
#include <cctype>

#include "platform/RuntimeFault.h"

namespace {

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
        for (int32_t from = 0; from < s.Height; from += ContentHeight()) {
            const int32_t to = std::min(s.Height, from + ContentHeight());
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
            return Draws(c) && c.Top < to && c.Top + std::max(c.Height, 1) > from;
        });
    }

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

int32_t gfn_RptContentHeight(const RptLayout& layout, const RptPaper& paper) {
    return paper.Height - layout.TopMargin - layout.BottomMargin - layout.Sections[kSctHdr].Height -
           layout.Sections[kSctFtr].Height;
}

RptPaper gfn_A4Paper(int16_t orientation) {
    return orientation == 1 ? RptPaper{11906, 16838} : RptPaper{16838, 11906};
}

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
    w.NewPage();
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
    for (size_t r = 0; r < data.Rows.size(); ++r) {
        place(dtl, &data.Rows[r]);
        if (dtl.ForceNewPage && r + 1 < data.Rows.size()) {
            w.NewPage();
        }
    }
    place(rpFtr, nullptr);
    return w.Finish();
}
