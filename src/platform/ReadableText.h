#pragma once
// A text the program holds as bytes, as a user can read it. Texts are UTF-8, but a file name is
// whatever bytes the system gave (a name in Shift-JIS from an older archive); each byte that is
// no UTF-8 (platform/Utf8Char.h) is written as \xHH, so that the name stays readable and two
// names that differ only in such bytes are shown apart, where a decoder would show both as the
// same row of replacement marks:
//   "/srv/\x93\x8C\x8A\xD9.md2"   (東館.md2 in Shift-JIS)  -> "/srv/\\x93\\x8C\\x8A\\xD9.md2"
//   "/srv/Bahnhof Süd.md2"                                -> the same bytes
// The result is always UTF-8. The file is opened by its bytes, never by this text.
#include <string>
#include <string_view>

std::string gfn_ReadableText(std::string_view bytes);
