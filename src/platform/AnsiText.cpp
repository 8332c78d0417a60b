#include "platform/AnsiText.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/LetterMarks.h"
#include "platform/RuntimeFault.h"
#include "platform/Utf8Char.h"

namespace {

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
            const size_t skip = gfn_Utf8Char(std::string_view(in, inLeft)).second;
            in += skip;
            inLeft -= skip;
            iconv(m_Cd, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(used);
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

namespace {

// East Asian wide and full-width characters (CJK, kana, hangul, full-width forms, the
// pictographs shown wide).
bool fn_IsWide(char32_t ch) {
    static constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F},  {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},  {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
        {0xF900, 0xFAFF},  {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6},  {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD},
        {0x30000, 0x3FFFD}};
    return std::any_of(std::begin(kWide), std::end(kWide),
                       [ch](const auto& r) { return ch >= r.first && ch <= r.second; });
}

// The base letters of the Latin-1 letters U+00C0 to U+00FF and of Latin Extended-A, U+0100
// to U+017F, one entry each ("" where the character is no letter or CP932 has it).
constexpr const char* kLatin1Base[] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};
constexpr const char* kLatinExtABase[] = {
    "A", "a", "A",  "a",  "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    "D", "d", "E",  "e",  "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    "G", "g", "G",  "g",  "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",
    "l", "L", "l",  "N",  "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    "S", "s", "T",  "t",  "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    "U", "u", "U",  "u",  "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s"};
static_assert(std::size(kLatin1Base) == 0x40 && std::size(kLatinExtABase) == 0x80);

// The base letter of a Latin letter; empty for any other character.
std::string_view fn_BaseLetter(char32_t ch) {
    if (ch >= 0xC0 && ch < 0x100) {
        return kLatin1Base[ch - 0xC0];
    }
    if (ch >= 0x100 && ch < 0x180) {
        return kLatinExtABase[ch - 0x100];
    }
    return {};
}

}  // namespace

std::string gfn_ToAnsiBaseLetters(std::string_view utf8) {
    std::string out;
    size_t done = 0;
    // The letters with a base letter are U+00C0 to U+017F, two bytes led by 0xC3 to 0xC5: the
    // text is searched for those lead bytes alone, and the runs between are converted whole.
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0xC3 || lead > 0xC5) {
            continue;
        }
        const auto [ch, len] = gfn_Utf8Char(utf8.substr(i, 2));
        const std::string_view base = len == 2 ? fn_BaseLetter(ch) : std::string_view();
        if (!base.empty() && gfn_ToAnsi(utf8.substr(i, len)) == "?") {
            out += gfn_ToAnsi(utf8.substr(done, i - done));
            out += base;
            done = i + len;
        }
        i += len - 1;
    }
    out += gfn_ToAnsi(utf8.substr(done));
    return out;
}

namespace {

// The width of one character standing as a letter of its own.
std::size_t fn_CharWidth(char32_t ch, std::string_view utf8) {
    if (ch < 0x80) {
        return 1;
    }
    if (const std::string ansi = gfn_ToAnsi(utf8); ansi != "?") {
        return ansi.size();
    }
    return fn_IsWide(ch) ? 2 : 1;
}

}  // namespace

std::size_t gfn_TextWidth(std::string_view utf8) {
    std::size_t width = 0;
    bool letterBefore = false;  // a letter stands before, which a mark joins
    bool joined = false;        // the character after a joiner belongs to the letter before
    for (size_t i = 0; i < utf8.size();) {
        const auto [ch, len] = gfn_Utf8Char(utf8.substr(i));
        if (letterBefore && (joined || gfn_JoinsLetterBefore(ch))) {
            joined = ch == 0x200D;
        } else {
            width += fn_CharWidth(ch, utf8.substr(i, len));
            letterBefore = true;
            joined = false;
        }
        i += len;
    }
    return width;
}
