#include "platform/AnsiText.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "platform/RuntimeFault.h"

namespace {

// One converter for the run: the program runs on one thread.
class AnsiConverter {
  public:
    AnsiConverter() : m_Cd(iconv_open("CP932", "UTF-8")) {
        if (m_Cd == reinterpret_cast<iconv_t>(-1)) {
            throw RuntimeFault(kFaultInternal, "The CP932 conversion is not available");
        }
    }
    ~AnsiConverter() { iconv_close(m_Cd); }
    AnsiConverter(const AnsiConverter&) = delete;
    AnsiConverter& operator=(const AnsiConverter&) = delete;

    std::string Convert(std::string_view utf8) {
        // A CP932 text is never longer than its UTF-8 form (a character it lacks becomes one
        // "?"), so one buffer of that size takes it in a single pass; it grows only if a
        // converter should ever need more.
        std::string out(std::max<size_t>(utf8.size(), 16), '\0');
        size_t used = 0;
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
        return out;
    }

  private:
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
