#include "data/db/AnsiText.h"

#include <iconv.h>

namespace {

// One converter from UTF-8 to the ANSI code page for the duration of a call.
class AnsiConverter {
  public:
    AnsiConverter() : m_Cd(iconv_open("CP932", "UTF-8")) {}
    ~AnsiConverter() {
        if (m_Cd != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(m_Cd);
        }
    }
    AnsiConverter(const AnsiConverter&) = delete;
    AnsiConverter& operator=(const AnsiConverter&) = delete;

    // The ANSI bytes of one UTF-8 character; its own length when it has none.
    std::size_t CharBytes(std::string_view ch) {
        if (m_Cd == reinterpret_cast<iconv_t>(-1)) {
            return ch.size();
        }
        char out[8];
        char* in = const_cast<char*>(ch.data());
        std::size_t inLeft = ch.size();
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        iconv(m_Cd, nullptr, nullptr, nullptr, nullptr);  // start from the initial state
        if (iconv(m_Cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            return ch.size();
        }
        return sizeof out - outLeft;
    }

  private:
    iconv_t m_Cd;
};

// Length in bytes of the UTF-8 character that starts at text[i].
std::size_t CharLength(std::string_view text, std::size_t i) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0U) == 0x80U) {
        ++n;
    }
    return n;
}

// Byte offset in text after the whole characters that fit into maxBytes ANSI bytes.
std::size_t Fit(std::string_view text, std::size_t maxBytes) {
    AnsiConverter conv;
    std::size_t i = 0;
    std::size_t ansi = 0;
    while (i < text.size()) {
        const std::size_t len = CharLength(text, i);
        const std::size_t bytes = conv.CharBytes(text.substr(i, len));
        if (ansi + bytes > maxBytes) {
            break;
        }
        ansi += bytes;
        i += len;
    }
    return i;
}

}  // namespace

std::string gfn_AnsiCut(std::string_view text, std::size_t maxBytes) {
    return std::string(text.substr(0, Fit(text, maxBytes)));
}
