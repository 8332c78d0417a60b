#include "settings/emergency/PriorityLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kPage = 6000;
constexpr int32_t kOrigin = 120;
constexpr int32_t kRowPitch = kPriBtnHeight - 15;
constexpr int32_t kColPitch = kPriBtnWidth - 15;
constexpr int32_t kBarRoom = 255 + 55;
constexpr int32_t kVisibleCols = 4;
constexpr int32_t kVisibleRows = 16;
constexpr int32_t kScrollMargin = 2200;

// Halves round to even, as the bars' settings always did.
int32_t Nearest(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

void SetBar(typPriBar& bar, int32_t range, int32_t divisor) {
    bar.Visible = true;
    bar.Max = range;
    bar.LargeChange = Nearest(range / 2.0);
    bar.SmallChange = Nearest(static_cast<double>(bar.LargeChange) / std::max(divisor, 1));
    bar.Value = 0;
}

// Scrolls a bar so that a button beyond the visible extent comes into view.
void ScrollTo(typPriBar& bar, int32_t pos, int32_t visible) {
    if (bar.Visible && pos > visible) {
        bar.Value = pos > bar.Max ? bar.Max : pos - kScrollMargin;
    }
}

}  // namespace

typPriGroupLayout gfn_PriorityLayout(const std::vector<int32_t>& values, int32_t base, int32_t rows,
                                     int32_t selected) {
    typPriGroupLayout l;
    const auto n = static_cast<int32_t>(values.size());
    int32_t widest = 0;
    int32_t highest = base;
    for (int32_t i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto sameBefore = std::count(values.begin(), values.begin() + i, values[at]);
        typPriBtnPos p;
        p.Top = kOrigin + kRowPitch * (values[at] - base);
        p.Left = kOrigin + kColPitch * static_cast<int32_t>(sameBefore);
        l.Btn.push_back(p);
        widest = std::max(widest, static_cast<int32_t>(sameBefore) + 1);
        highest = std::max(highest, values[at]);
    }
    // Rows from the top, and in a row from the left: each lies in front of the one before.
    std::vector<int32_t> order(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return l.Btn[static_cast<std::size_t>(a)].Top < l.Btn[static_cast<std::size_t>(b)].Top;
    });
    for (int32_t rank = 0; rank < n; ++rank) {
        l.Btn[static_cast<std::size_t>(order[static_cast<std::size_t>(rank)])].ZOrder = rank;
    }
    const bool business = rows > kVisibleRows;
    if (widest > kVisibleCols) {
        l.PicWidth = kPage + kColPitch * (widest - kVisibleCols);
        l.PageHeight += kBarRoom;
        // The business bar steps by about a third of its columns, the others by halves.
        SetBar(l.HBar, l.PicWidth - kPage, business ? Nearest(widest / 3.0) : 2);
    }
    const int32_t limit = base + kVisibleRows - 1;
    if (business && highest > limit) {
        l.PicHeight = kPage + kRowPitch * (highest - limit);
        l.PageWidth += kBarRoom;
        SetBar(l.VBar, l.PicHeight - kPage, 2);
    }
    // Where both bars show, each reaches into the corner the other leaves.
    if (l.HBar.Visible && l.VBar.Visible) {
        l.HBar.Length += 55;
        l.VBar.Length += 55;
    }
    if (selected >= 0 && selected < n) {
        const typPriBtnPos& s = l.Btn[static_cast<std::size_t>(selected)];
        ScrollTo(l.HBar, s.Left, l.PageWidth);
        ScrollTo(l.VBar, s.Top, l.PageHeight - 255 - kPriBtnHeight);
    }
    return l;
}
