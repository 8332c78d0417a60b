#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Texts in the system's ANSI code page, CP932 (Shift-JIS with its extensions), converted
// through iconv. Names are limited by their length in this code page: a single-byte character
// (ASCII, half-width kana) counts 1, a double-byte one (kanji, full-width kana) counts 2. A
// character the code page lacks becomes "?", one byte, as the platform's own conversion does.

// The UTF-8 text in CP932. Invalid UTF-8 sequences are converted byte by byte to "?".
std::string gfn_ToAnsi(std::string_view utf8);

// The number of bytes of the text in CP932.
std::size_t gfn_AnsiByteLen(std::string_view utf8);
