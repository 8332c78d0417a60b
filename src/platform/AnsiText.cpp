#include "platform/AnsiText.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/RuntimeFault.h"

namespace {

// One converter for the run: the program runs on one thread.
// The length of the run of ASCII bytes (below 0x80) at the start of text: eight bytes at a
// time while none of them has its top bit set, then byte by byte.
size_t fn_AsciiRunLen(const char* text, size_t left) {
    constexpr uint64_t kTopBits = 0x8080808080808080ULL;
    size_t n = 0;
    for (; n + 8 <= left; n += 8) {
        uint64_t word = 0;
        std::memcpy(&word, text + n, 8);
        if ((word & kTopBits) != 0) {
            break;
        }
    }
    while (n < left && static_cast<unsigned char>(text[n]) < 0x80) {
        ++n;
    }
    return n;
}

// The length of the run of bytes from 0x80 up at the start of text.
size_t fn_OtherRunLen(const char* text, size_t left) {
    size_t n = 0;
    while (n < left && static_cast<unsigned char>(text[n]) >= 0x80) {
        ++n;
    }
    return n;
}

// One converter for the run: the program runs on one thread.
class AnsiConverter {
  public:
    AnsiConverter() : m_Cd(iconv_open("CP932", "UTF-8")) {
        if (m_Cd == reinterpret_cast<iconv_t>(-1)) {
            throw RuntimeFault(kFaultInternal, "The CP932 conversion is not available");
        }
        // ASCII is the same byte in CP932, so its runs are copied instead of converted; the
        // converter is asked once whether it agrees, and is used for everything if not.
        std::string ascii(128, '\0');
        for (size_t c = 0; c < ascii.size(); ++c) {
            ascii[c] = static_cast<char>(c);
        }
        std::string out;
        ConvertRun(ascii, out);
        m_CopyAscii = out == ascii;
    }
    ~AnsiConverter() { iconv_close(m_Cd); }
    AnsiConverter(const AnsiConverter&) = delete;
    AnsiConverter& operator=(const AnsiConverter&) = delete;

    std::string Convert(std::string_view utf8) {
        std::string out;
        if (!m_CopyAscii) {
            ConvertRun(utf8, out);
            return out;
        }
        // An ASCII byte is never part of a longer UTF-8 sequence, so a text cut before and
        // after every ASCII run converts to the same bytes as the whole text: each converted
        // part ends at a character's end or at a broken sequence that becomes "?" either way.
        out.reserve(utf8.size());
        const char* text = utf8.data();
        size_t left = utf8.size();
        while (left > 0) {
            const size_t ascii = fn_AsciiRunLen(text, left);
            out.append(text, ascii);
            text += ascii;
            left -= ascii;
            const size_t other = fn_OtherRunLen(text, left);
            if (other > 0) {
                ConvertRun(std::string_view(text, other), out);
                text += other;
                left -= other;
            }
        }
        return out;
    }

  private:
    // Appends utf8 in CP932 to out, a character the code page lacks and every byte of a
    // broken sequence as "?".
    void ConvertRun(std::string_view utf8, std::string& out) {
        // A CP932 text is never longer than its UTF-8 form (a character it lacks becomes one
        // "?"), so room of that size takes it in a single pass; it grows only if a converter
        // should ever need more.
        size_t used = out.size();
        out.resize(used + std::max<size_t>(utf8.size(), 16));
        iconv(m_Cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(utf8.data());
        size_t inLeft = utf8.size();
        while (inLeft > 0) {
            char* dst = out.data() + used;
            size_t dstLeft = out.size() - used;
            const size_t rc = iconv(m_Cd, &in, &inLeft, &dst, &dstLeft);
            const int err = errno;
            used = static_cast<size_t>(dst - out.data());
            if (rc != static_cast<size_t>(-1)) {
                continue;
            }
            if (err == E2BIG || used == out.size()) {
                out.resize(out.size() * 2);
            }
            if (err == E2BIG) {
                continue;
            }
            // EILSEQ (a character CP932 lacks, or bad UTF-8) or EINVAL (a cut sequence):
            // one "?" for the whole character, then go on after it.
            out[used++] = '?';
            const size_t skip = fn_Utf8SeqLen(in, inLeft);
            in += skip;
            inLeft -= skip;
            iconv(m_Cd, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(used);
    }

    // The length of the well-formed UTF-8 character at text, or 1 for a stray byte.
    static size_t fn_Utf8SeqLen(const char* text, size_t left) {
        const auto lead = static_cast<unsigned char>(text[0]);
        size_t len = 1;
        if (lead >= 0xF0 && lead < 0xF5) {
            len = 4;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            len = 3;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            len = 2;
        }
        if (len > left) {
            return 1;
        }
        for (size_t i = 1; i < len; ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
                return 1;
            }
        }
        return len;
    }

    iconv_t m_Cd;
    bool m_CopyAscii = false;
};

AnsiConverter& fn_Converter() {
    static AnsiConverter converter;
    return converter;
}

}  // namespace

std::string gfn_ToAnsi(std::string_view utf8) {
    return fn_Converter().Convert(utf8);
}

std::size_t gfn_AnsiByteLen(std::string_view utf8) {
    return gfn_ToAnsi(utf8).size();
}
