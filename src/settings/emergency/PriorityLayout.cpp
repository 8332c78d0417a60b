#include "settings/emergency/PriorityLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kLayoutPage = 6000;
constexpr int32_t kOrigin = 120;
constexpr int32_t kRowPitch = kPriBtnHeight - 15;
constexpr int32_t kColPitch = kPriBtnWidth - 15;
constexpr int32_t kBarRoom = 255 + 55;
constexpr int32_t kVisibleCols = 4;
constexpr int32_t kPriorityVisibleRows = 16;
constexpr int32_t kScrollMargin = 2200;

// Halves round to even, as the bars' settings always did.
int32_t Nearest(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

// A bar over a picture of extent inner in a page of extent outer.
void sb_SetScb(typPriBar& bar, int32_t inner, int32_t outer, int32_t divisor) {
    bar.Visible = true;
    const int32_t range = inner - outer;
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

// One row further down for every value step from the reference value.
void sb_SetTop(typPriBtnPos& p, int32_t value, int32_t reference) {
    p.Top += kRowPitch * (value - reference);
}

// One column further right for every earlier button (in button order) of the same value.
void sb_SetLeft(typPriBtnPos& p, const std::vector<int32_t>& values, int32_t value, int32_t i) {
    p.Left +=
        kColPitch * static_cast<int32_t>(std::count(values.begin(), values.begin() + i, value));
}

// Rows from the top, and in a row from the left: each lies in front of the one before.
void sb_SetZOder(typPriGroupLayout& l) {
    const auto n = static_cast<int32_t>(l.Btn.size());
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
}

// Every button from its value on the band starting at base, then the drawing order.
void sb_CtrlSetPos(typPriGroupLayout& l, const std::vector<int32_t>& values, int32_t base) {
    for (int32_t i = 0; i < static_cast<int32_t>(values.size()); ++i) {
        typPriBtnPos p;
        sb_SetTop(p, values[static_cast<std::size_t>(i)], base);
        sb_SetLeft(p, values, values[static_cast<std::size_t>(i)], i);
        l.Btn.push_back(p);
    }
    sb_SetZOder(l);
}

// A picture wider than four buttons side by side, with its bar below.
void WidenPicture(typPriGroupLayout& l, int32_t widest, int32_t divisor) {
    if (widest > kVisibleCols) {
        l.PicWidth = kLayoutPage + kColPitch * (widest - kVisibleCols);
        l.PageHeight += kBarRoom;
        sb_SetScb(l.HBar, l.PicWidth, kLayoutPage, divisor);
    }
}

// The business bar steps by about a third of its columns, the others by halves.
void sb_SetPicGymWidth(typPriGroupLayout& l, int32_t widest) {
    WidenPicture(l, widest, Nearest(widest / 3.0));
}

// A business picture taller than sixteen value rows, with its bar at the right.
void sb_SetPicGymHeight(typPriGroupLayout& l, int32_t highest, int32_t base) {
    const int32_t limit = base + kPriorityVisibleRows - 1;
    if (highest > limit) {
        l.PicHeight = kLayoutPage + kRowPitch * (highest - limit);
        l.PageWidth += kBarRoom;
        sb_SetScb(l.VBar, l.PicHeight, kLayoutPage, 2);
    }
}

// The largest number of buttons on one value.
int32_t Widest(const std::vector<int32_t>& values) {
    int32_t widest = 0;
    for (const int32_t v : values) {
        widest =
            std::max(widest, static_cast<int32_t>(std::count(values.begin(), values.end(), v)));
    }
    return widest;
}

}  // namespace

typPriGroupLayout gfn_PriorityLayout(const std::vector<int32_t>& values, int32_t base, int32_t rows,
                                     int32_t selected) {
    typPriGroupLayout l;
    const auto n = static_cast<int32_t>(values.size());
    sb_CtrlSetPos(l, values, base);
    const int32_t widest = Widest(values);
    if (rows > kPriorityVisibleRows) {
        int32_t highest = base;
        for (const int32_t v : values) {
            highest = std::max(highest, v);
        }
        sb_SetPicGymWidth(l, widest);
        sb_SetPicGymHeight(l, highest, base);
    } else {
        WidenPicture(l, widest, 2);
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
