/*
 * Finds character borders in UTF-8 by its continuation bytes (10xxxxxx), without checking that the
 * text is valid.
 */
#include "data/db/TextChars.h"

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Byte offset of character position pos (from 0); the text's size when it is shorter.
std::size_t ByteOffset(std::string_view text, std::size_t pos) {
    // For the bytes 61 C3 A9 62 and pos 2, i goes 0, 1, 3: the second step takes C3 and its
    // continuation byte A9.
    std::size_t i = 0;
    for (std::size_t n = 0; n < pos && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && IsContinuationByte(text[i])) {
            ++i;
        }
    }
    return i;
}

}  // namespace

std::size_t gfn_CharCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        n += IsContinuationByte(c) ? 0 : 1;
    }
    return n;
}

std::string gfn_CharMid(std::string_view text, std::size_t start, std::size_t len) {
    // Position 0 counts as 1, as start - 1 would otherwise wrap around.
    if (start == 0) {
        start = 1;
    }
    const std::size_t from = ByteOffset(text, start - 1);
    const std::size_t to = from + ByteOffset(text.substr(from), len);
    return std::string(text.substr(from, to - from));
}

std::string gfn_CharFit(std::string_view text, std::size_t width) {
    std::string fitted = gfn_CharMid(text, 1, width);
    // The piece never counts more than width characters, so the subtraction cannot wrap.
    fitted.append(width - gfn_CharCount(fitted), ' ');
    return fitted;
}
