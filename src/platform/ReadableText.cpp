/*
 * Copies a text character by character, replacing only the bytes that gfn_Utf8Char could not
 * decode.
 */
#include "platform/ReadableText.h"

#include "platform/Utf8Char.h"

std::string gfn_ReadableText(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const auto [ch, length] = gfn_Utf8Char(bytes.substr(at));
        if (length == 1 && ch > 0x7F) {
            out += "\\x";
            // ch is a single byte here, so both halves index kHex within range: 0x93 gives '9' and
            // '3'.
            out += kHex[ch >> 4];
            out += kHex[ch & 0xF];
        } else {
            out.append(bytes.substr(at, length));
        }
        at += length;
    }
    return out;
}
