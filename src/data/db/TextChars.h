#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Character-wise pieces of UTF-8 texts. Positions and lengths count characters, not bytes,
// so a name typed with multi-byte characters is cut only between characters.

// Number of characters of the text.
std::size_t gfn_CharCount(std::string_view text);

// The piece of at most len characters that starts at character position start (counted
// from 1). A piece that starts beyond the end is empty; one that runs over the end stops
// there.
std::string gfn_CharMid(std::string_view text, std::size_t start, std::size_t len);

// The text left-aligned in a field of exactly width characters: cut after width
// characters, or padded on the right with blanks.
std::string gfn_CharFit(std::string_view text, std::size_t width);
