#include "platform/LineBreaks.h"

#include <string_view>

#include "platform/LetterMarks.h"
#include "platform/Utf8Char.h"

std::string gfn_ShownLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {

constexpr char kWordJoiner[] = "\xE2\x81\xA0";      // U+2060
constexpr char kZeroWidthSpace[] = "\xE2\x80\x8B";  // U+200B
constexpr char kNoBreakSpace[] = "\xC2\xA0";        // U+00A0

}  // namespace

std::string gfn_PathInBox(const std::string& path) {
    std::string out;
    out.reserve(path.size() * 2);
    bool afterLetter = false;
    for (size_t at = 0; at < path.size();) {
        const auto [cp, length] = gfn_Utf8Char(std::string_view(path).substr(at));
        if (cp == '/') {
            out += '/';
            // The leading separator stays with the first name: a line that ended in a lone
            // "/" would read as the root folder.
            if (at == 0) {
                out += kWordJoiner;
            } else if (at + 1 < path.size()) {
                out += kZeroWidthSpace;
            }
            afterLetter = false;
        } else {
            if (afterLetter && !gfn_JoinsLetterBefore(cp)) {
                out += kWordJoiner;
            }
            // A line breaks after any blank, joined or not: a no-break space stands for it,
            // with a word joiner after it that tells it from one of the name's own.
            if (cp == ' ') {
                out += kNoBreakSpace;
                out += kWordJoiner;
                afterLetter = false;
            } else {
                out.append(path, at, length);
                afterLetter = true;
            }
        }
        at += length;
    }
    return out;
}

std::string gfn_WithoutPathJoiners(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, kNoBreakSpace) == 0 && text.compare(at + 2, 3, kWordJoiner) == 0) {
            out += ' ';
            at += 2;
        } else if (text.compare(at, 3, kWordJoiner) == 0 ||
                   text.compare(at, 3, kZeroWidthSpace) == 0) {
            at += 3;
        } else {
            out += text[at++];
        }
    }
    return out;
}
