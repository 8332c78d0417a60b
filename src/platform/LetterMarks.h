#pragma once
// The marks that join the letter before them into one letter as the user sees it: combining
// accents and diacritics (a decomposed "é" is "e" and U+0301), the combining voiced marks of
// kana, variation selectors, the skin tones of a pictograph, and the joiners (U+200D joins the
// character after it on as well, U+200C keeps two letters apart without a letter of its own).
// A name's width counts such a letter once (AnsiText.h), and a path in a box keeps it whole
// (LineBreaks.h).
#include <algorithm>
#include <iterator>
#include <utility>

inline bool gfn_JoinsLetterBefore(char32_t ch) {
    static constexpr std::pair<char32_t, char32_t> kMarks[] = {
        {0x0300, 0x036F},  {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
        {0x05C4, 0x05C5},  {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
        {0x06D6, 0x06DC},  {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0903},
        {0x093A, 0x094F},  {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
        {0x0E47, 0x0E4E},  {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF},
        {0x302A, 0x302F},  {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF},
        {0xE0100, 0xE01EF}};
    return std::any_of(std::begin(kMarks), std::end(kMarks),
                       [ch](const auto& r) { return ch >= r.first && ch <= r.second; });
}
