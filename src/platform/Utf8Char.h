#pragma once
#include <cstddef>
#include <string_view>
#include <utility>

// The character at the start of a non-empty text and its length in bytes. A byte that does not
// start a whole, well-formed UTF-8 sequence (a stray continuation byte, a lead byte that no
// sequence has, a lead whose following bytes are not continuations, a sequence cut by the end,
// a sequence longer than its letter needs, one that encodes a surrogate or a letter beyond
// U+10FFFF) is read as itself, one byte long, so a name in another encoding (Latin-1 "é/", a
// Shift-JIS lead byte before "/") never swallows the byte after it:
//   "\xC3\xA9x"      -> {U+00E9, 2}
//   "\xE9/x"         -> {0xE9, 1}
//   "\xED\xA0\x80"   -> {0xED, 1}   (U+D800, which no text holds)
// So a result of length 1 above 0x7F is a byte that is no UTF-8.
inline std::pair<char32_t, std::size_t> gfn_Utf8Char(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t len = 1;
    char32_t ch = lead;
    if (lead >= 0xF0 && lead < 0xF5) {
        len = 4;
        ch = lead & 0x07U;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        len = 3;
        ch = lead & 0x0FU;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        len = 2;
        ch = lead & 0x1FU;
    }
    if (len > text.size()) {
        return {lead, 1};
    }
    for (std::size_t i = 1; i < len; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80U) {
            return {lead, 1};
        }
        ch = (ch << 6) | (next & 0x3FU);
    }
    const bool shortest = len < 3 || (len == 3 ? ch >= 0x800 : ch >= 0x10000);
    if (!shortest || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) {
        return {lead, 1};
    }
    return {ch, len};
}
