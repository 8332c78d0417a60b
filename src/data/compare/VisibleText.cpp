#include "data/compare/VisibleText.h"

#include <cstdint>

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The code point of the UTF-8 sequence at p (left bytes there) and its length; 0 when the bytes
// there are no well-formed sequence (an overlong form, a surrogate, a cut one).
size_t fn_VisSequence(const unsigned char* p, size_t left, uint32_t& cp) {
    const unsigned char c = p[0];
    size_t len = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
        len = 2;
        cp = c & 0x1fu;
    } else if (c >= 0xe0 && c <= 0xef) {
        len = 3;
        cp = c & 0x0fu;
        low = c == 0xe0 ? 0xa0 : 0x80;
        high = c == 0xed ? 0x9f : 0xbf;
    } else if (c >= 0xf0 && c <= 0xf4) {
        len = 4;
        cp = c & 0x07u;
        low = c == 0xf0 ? 0x90 : 0x80;
        high = c == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (left < len || p[1] < low || p[1] > high) {
        return 0;
    }
    for (size_t k = 1; k < len; ++k) {
        if (k > 1 && (p[k] & 0xc0u) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (p[k] & 0x3fu);
    }
    return len;
}

// The code points beyond ASCII that move the output: the C1 controls, the line and paragraph
// separators and the bidirectional embeddings, overrides and isolates.
bool fn_VisMoves(uint32_t cp) {
    return cp <= 0x9f || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202a && cp <= 0x202e) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

void fn_VisByte(std::string& out, unsigned char c) {
    switch (c) {
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default: {
            const char hex[] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
            out.append(hex, sizeof hex);
        }
    }
}

void fn_VisCodePoint(std::string& out, uint32_t cp) {
    const char hex[] = {
        '\\',          'u', kHex[(cp >> 12) & 0xf], kHex[(cp >> 8) & 0xf], kHex[(cp >> 4) & 0xf],
        kHex[cp & 0xf]};
    out.append(hex, sizeof hex);
}

}  // namespace

void gfn_AppendVisible(std::string& out, std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t run = 0;  // the start of the bytes seen and not yet copied
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            ++i;
            continue;
        }
        uint32_t cp = 0;
        const size_t len = c >= 0x80 ? fn_VisSequence(p + i, n - i, cp) : 0;
        if (len != 0 && !fn_VisMoves(cp)) {
            i += len;
            continue;
        }
        out.append(text.data() + run, i - run);
        if (len != 0) {
            fn_VisCodePoint(out, cp);
            i += len;
        } else {
            fn_VisByte(out, c);
            ++i;
        }
        run = i;
    }
    out.append(text.data() + run, n - run);
}

std::string gfn_VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    gfn_AppendVisible(out, text);
    return out;
}
