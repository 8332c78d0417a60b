#pragma once
// The full-width forms of ASCII (U+FF01 to U+FF5E) that a Japanese input method types, and
// their narrow letters: a number or time field takes "１２：３０" as "12:30", so a user who
// left the input method on types the digits all the same. Its own filter then refuses
// whatever is no part of a number there, the full-width letters as the narrow ones.
//
//     U+FF10 "０" -> '0'    U+FF1A "：" -> ':'    U+FF21 "Ａ" -> 'A'    'x', U+3042 "あ" stay
//
// Name fields keep what was typed: a full-width digit in a name is the user's choice.

// The narrow letter of a full-width form of ASCII; any other character as it is.
constexpr char32_t gfn_NarrowForm(char32_t ch) {
    constexpr char32_t kFirst = 0xFF01;
    constexpr char32_t kLast = 0xFF5E;
    constexpr char32_t kShift = kFirst - U'!';
    return ch >= kFirst && ch <= kLast ? ch - kShift : ch;
}
