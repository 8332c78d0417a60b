#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Texts in the Japanese system's ANSI code page, CP932 (Shift-JIS with its extensions),
// converted through iconv, and the width of names. A character the code page lacks becomes
// "?", one byte, as the platform's own conversion does.

// The UTF-8 text in CP932. Invalid UTF-8 sequences are converted byte by byte to "?".
std::string gfn_ToAnsi(std::string_view utf8);

// The UTF-8 text in CP932 with the Latin letters it lacks written as their base letters
// ("ü" as "u", "ß" as "ss", "Œ" as "OE"), so a name keeps every letter readable; any other
// character it lacks becomes "?".
std::string gfn_ToAnsiBaseLetters(std::string_view utf8);

// The width of a text in narrow letters, which is what limits a name (60): 1 for a narrow
// letter (ASCII, accented Latin letters, half-width katakana), 2 for a wide one (kanji, kana,
// full-width forms). A character CP932 has counts its CP932 bytes, so for Japanese names the
// width is their Shift-JIS byte count; one CP932 lacks counts as the single-byte code pages of
// the Latin languages count it, 1 ("ü", "é", "ß"), unless it is an East Asian wide or
// full-width character, which counts 2. A letter is what the user sees as one: a base and the
// marks that join it (a decomposed "é", "e" and U+0301, counts 1 as the composed one does; "か"
// and the combining voiced mark count 2).
std::size_t gfn_TextWidth(std::string_view utf8);
