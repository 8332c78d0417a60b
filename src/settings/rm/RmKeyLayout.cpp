/*
 * Holds the fixed positions of keys, name boxes and lamps for two device layouts, plus the
 * matching picture's width and file name. The tables are built at compile time by MakeRm and
 * MakeFm, and the functions at the end choose between them. Device 1 gets the FM set and every
 * other number the RM set.
 */
#include "settings/rm/RmKeyLayout.h"

namespace {

// A negative boxLeft means the key has no name box: the flag becomes false and the left edge is
// stored as 0, not -1.
constexpr typRmKeyPlace KeyPlace(int32_t l, int32_t t, int32_t w, int32_t h, enmRmKeyColour c,
                                 int32_t boxLeft, int32_t boxTop) {
    return {true, l, t, w, h, c, boxLeft >= 0, boxLeft < 0 ? 0 : boxLeft, boxTop};
}

constexpr typRmKeyPlace kHidden{};

// Rows of a column of small keys: the tops of the buttons; name boxes 7 and 8 sit 10 lower.
constexpr std::array<int32_t, 10> kColumnTops = {200,  530,  860,  1190, 1520,
                                                 1850, 2180, 2510, 2840, 3170};
// For s = 7 this gives 2510 + 10 = 2520, while s = 9 gives plain 3170.
constexpr int32_t BoxTop(int16_t s) {
    return kColumnTops[static_cast<std::size_t>(s)] + (s == 7 || s == 8 ? 10 : 0);
}

constexpr std::array<typRmKeyPlace, 15> MakeRm() {
    std::array<typRmKeyPlace, 15> a{};
    a[0] = KeyPlace(1680, 1200, 975, 375, kRmKeyRed, 240, 1200);
    a[1] = KeyPlace(2160, 1800, 615, 255, kRmKeyBlue, 240, 1800);
    a[2] = KeyPlace(2160, 2160, 615, 255, kRmKeyBlue, 240, 2160);
    a[3] = KeyPlace(2160, 2490, 615, 255, kRmKeyBlue, 240, 2520);
    a[4] = KeyPlace(4680, 3720, 615, 300, kRmKeyCyan, -1, 0);
    // Entries 5 to 14 form the column, so s = 0 fills a[5] with its top at 200.
    for (int16_t s = 0; s < 10; ++s) {
        a[static_cast<std::size_t>(5 + s)] = KeyPlace(
            5280, kColumnTops[static_cast<std::size_t>(s)], 735, 255, kRmKeyBlue, 3480, BoxTop(s));
    }
    return a;
}

constexpr std::array<typRmKeyPlace, 15> MakeFm() {
    std::array<typRmKeyPlace, 15> a{};
    a[0] = KeyPlace(2840, 280, 520, 375, kRmKeyRed, -1, 0);
    a[1] = KeyPlace(3360, 2280, 615, 255, kRmKeyBlue, 2180, 2280);
    a[2] = KeyPlace(3360, 2760, 615, 255, kRmKeyBlue, 2180, 2760);
    a[3] = KeyPlace(3360, 3240, 615, 255, kRmKeyBlue, 2180, 3240);
    a[4] = KeyPlace(240, 1920, 255, 660, kRmKeyInactiveTitle, 2180, 3600);
    for (std::size_t b = 5; b < 15; ++b) {
        a[b] = kHidden;
    }
    return a;
}

constexpr std::array<typRmKeyPlace, 15> kRmMain = MakeRm();
constexpr std::array<typRmKeyPlace, 15> kFmMain = MakeFm();
constexpr std::array<typRmLedPlace, 3> kRmLeds = {{{true, 240, 180}, {true, 240, 510}, {}}};
constexpr std::array<typRmLedPlace, 3> kFmLeds = {
    {{true, 2180, 1260}, {true, 2180, 1590}, {true, 2180, 1920}}};

}  // namespace

const std::array<typRmKeyPlace, 15>& gfn_RmMainLayout(int32_t device) {
    return device == 1 ? kFmMain : kRmMain;
}

const std::array<typRmLedPlace, 3>& gfn_RmLedLayout(int32_t device) {
    return device == 1 ? kFmLeds : kRmLeds;
}

// Shares the column tops with the main layout, so s must lie between 0 and 9; it is not checked
// here.
typRmKeyPlace gfn_RmExpPlace(int16_t s) {
    return KeyPlace(2050, kColumnTops[static_cast<std::size_t>(s)], 600, 255, kRmKeyBlue, 240,
                    BoxTop(s));
}

int32_t gfn_RmPictureWidth(int32_t device) {
    return device == 1 ? 4335 : 6375;
}

const char* gfn_RmPictureFile(int32_t device) {
    return device == 1 ? "TeronRM650AF.bmp" : "TeronRM650A.bmp";
}
