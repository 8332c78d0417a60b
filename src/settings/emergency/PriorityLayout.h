#pragma once
// Where the priority dialog draws its source buttons, in twips, and how big its group pages,
// pictures and scroll bars are. A button's height on its page shows its source's value: the
// smaller the value (the higher the priority), the higher the button. Sources of one value
// stand side by side in button order:
//
//     business values 64 64 70 (base 64)   Top  120  120 2280
//                                          Left 120 1520  120
//
// A page shows 16 value rows and 4 buttons side by side in 6000 x 6000. A group with more
// sources on one value gets a wider picture and a horizontal bar; the business group, with
// 32 value rows, also a taller one and a vertical bar. Each bar adds 310 to its page. The
// emergency microphones widen their page like the other groups.
#include <cstdint>
#include <vector>

struct typPriBtnPos {
    int32_t Top = 120;
    int32_t Left = 120;
    int32_t ZOrder = 0;  // drawing rank: a higher one lies in front
};

struct typPriBar {
    bool Visible = false;
    int32_t Length = 5945;  // width of a horizontal bar, height of a vertical one
    int32_t Max = 0;
    int32_t LargeChange = 0;
    int32_t SmallChange = 0;
    int32_t Value = 0;
};

struct typPriGroupLayout {
    std::vector<typPriBtnPos> Btn;
    int32_t PageWidth = 6000;
    int32_t PageHeight = 6000;
    int32_t PicWidth = 6000;
    int32_t PicHeight = 6000;
    typPriBar HBar;
    typPriBar VBar;  // the business group only
};

inline constexpr int32_t kPriBtnWidth = 1415;
inline constexpr int32_t kPriBtnHeight = 375;

// The layout of a group whose sources have values (in button order) on a band starting at
// base; rows is the number of value rows the group has (32 for the business group, which
// then grows downwards past 16). selected is the button the user just moved (-1 none): a
// bar scrolls it into view.
typPriGroupLayout gfn_PriorityLayout(const std::vector<int32_t>& values, int32_t base, int32_t rows,
                                     int32_t selected = -1);
