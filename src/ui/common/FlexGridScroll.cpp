// The grid's scroll bars and its horizontal scrolling (FlexGridModel.h). The rows scroll
// below the header row and the columns to the right of column 0; a bar shows only where
// ScrollBars allows it and its direction does not fit, and a shown bar narrows the other
// direction's room, so that one bar can bring the other with it.
#include <algorithm>

#include "ui/common/FlexGridModel.h"

int32_t FlexGridModel::MaxFirst(const std::vector<int32_t>& sizes, int32_t room) {
    int32_t first = static_cast<int32_t>(sizes.size()) - 1;
    int32_t used = sizes[static_cast<size_t>(first)];
    while (first > 1 && used + sizes[static_cast<size_t>(first - 1)] <= room) {
        --first;
        used += sizes[static_cast<size_t>(first)];
    }
    return first;
}

int32_t FlexGridModel::FirstShowing(const std::vector<int32_t>& sizes, int32_t first,
                                    int32_t wanted, int32_t room) {
    if (wanted < first) {
        return wanted;
    }
    int32_t used = 0;
    for (int32_t i = first; i <= wanted; ++i) {
        used += sizes[static_cast<size_t>(i)];
    }
    while (used > room && first < wanted) {
        used -= sizes[static_cast<size_t>(first)];
        ++first;
    }
    return first;
}

int32_t FlexGridModel::RowRoom(bool hbar) const {
    return m_Height - 2 * kBorderTwips - RowHeight(0) - (hbar ? kScrollBarTwips : 0);
}

int32_t FlexGridModel::ColRoom(bool vbar) const {
    return m_Width - 2 * kBorderTwips - ColWidth(0) - (vbar ? kScrollBarTwips : 0);
}

bool FlexGridModel::RowsOverflow(bool hbar) const {
    return m_DataRowsHeight > RowRoom(hbar);
}

bool FlexGridModel::ColsOverflow(bool vbar) const {
    int64_t used = 0;
    for (int32_t c = 1; c < m_Cols; ++c) {
        used += m_ColWidths[static_cast<size_t>(c)];
    }
    return used > ColRoom(vbar);
}

std::pair<bool, bool> FlexGridModel::Bars() const {
    const bool hAllowed = (m_ScrollBars & 1) != 0;
    const bool vAllowed = (m_ScrollBars & 2) != 0;
    bool h = hAllowed && ColsOverflow(false);
    const bool v = vAllowed && RowsOverflow(h);
    if (!h && v) {
        h = hAllowed && ColsOverflow(true);
        return {h, v || (vAllowed && RowsOverflow(h))};
    }
    return {h, v};
}

int32_t FlexGridModel::MaxLeftCol() const {
    if (m_Cols <= 1 || !ShowsHScrollBar()) {
        return 1;
    }
    return MaxFirst(m_ColWidths, ColRoom(ShowsVScrollBar()));
}

void FlexGridModel::ClampLeftCol() {
    m_LeftCol = std::clamp(m_LeftCol, 1, MaxLeftCol());
}
