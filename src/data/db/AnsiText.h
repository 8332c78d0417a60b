#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Lengths of UTF-8 texts as the ANSI code page (CP932, Shift-JIS) counts them: most
// Japanese characters take two bytes there, ASCII one. A character the code page lacks
// counts its UTF-8 length, so a limit in bytes is never exceeded on either side.

// The longest leading piece of whole characters that fits into maxBytes ANSI bytes.
std::string gfn_AnsiCut(std::string_view text, std::size_t maxBytes);
