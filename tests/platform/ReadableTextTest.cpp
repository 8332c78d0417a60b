// A name's bytes as a user reads them: UTF-8 as it is, each byte that is no UTF-8 as \xHH, so
// that names which differ only in such bytes are told apart and the text stays UTF-8.
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/ReadableText.h"
#include "platform/Utf8Char.h"

namespace {

TEST(ReadableTextTest, BytesThatAreNoUtf8ShowAsHexAndTheRestAsItIs) {
    struct typCase {
        const char* Name;
        std::string Bytes;
        std::string Shown;
    };
    const typCase cases[] = {
        {"ASCII", "/srv/site.md2", "/srv/site.md2"},
        {"UTF-8",
         "/srv/Bahnhof S\xC3\xBC"
         "d/\xE6\x9D\xB1\xE9\xA4\xA8.md2",
         "/srv/Bahnhof S\xC3\xBC"
         "d/\xE6\x9D\xB1\xE9\xA4\xA8.md2"},
        {"a letter beyond the BMP", "\xF0\x9F\x94\x8A.md2", "\xF0\x9F\x94\x8A.md2"},
        {"Shift-JIS 東館", "/srv/\x93\x8C\x8A\xD9.md2", "/srv/\\x93\\x8C\\x8A\\xD9.md2"},
        {"Shift-JIS 西館", "/srv/\x90\xBC\x8A\xD9.md2", "/srv/\\x90\\xBC\\x8A\\xD9.md2"},
        {"Latin-1 before a separator", "caf\xE9/x", "caf\\xE9/x"},
        {"cut by the end", "a\xE6\x9D", "a\\xE6\\x9D"},
        {"overlong", "\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"empty", "", ""},
    };
    for (const typCase& c : cases) {
        const std::string shown = gfn_ReadableText(c.Bytes);
        EXPECT_EQ(shown, c.Shown) << c.Name;
        // Always UTF-8: a decoder reads it back without a replacement mark.
        EXPECT_EQ(QString::fromUtf8(shown).toStdString(), shown) << c.Name;
    }
}

// The longest well-formed sequences of each length are read whole, and the bytes of an ill-formed
// one each alone.
TEST(ReadableTextTest, EachWellFormedSequenceIsOneLetter) {
    const std::pair<std::string, std::pair<char32_t, std::size_t>> cases[] = {
        {"\x7F", {0x7F, 1}},
        {"\xC2\x80", {0x80, 2}},
        {"\xDF\xBF", {0x7FF, 2}},
        {"\xE0\xA0\x80", {0x800, 3}},
        {"\xED\x9F\xBF", {0xD7FF, 3}},
        {"\xEE\x80\x80", {0xE000, 3}},
        {"\xF0\x90\x80\x80", {0x10000, 4}},
        {"\xF4\x8F\xBF\xBF", {0x10FFFF, 4}},
        {"\xE0\x9F\xBF", {0xE0, 1}},
        {"\xED\xBF\xBF", {0xED, 1}},
        {"\xF0\x8F\xBF\xBF", {0xF0, 1}},
        {"\xC1\xBF", {0xC1, 1}},
    };
    for (const auto& [bytes, want] : cases) {
        const auto [ch, length] = gfn_Utf8Char(bytes);
        EXPECT_EQ(static_cast<uint32_t>(ch), static_cast<uint32_t>(want.first))
            << gfn_ReadableText(bytes);
        EXPECT_EQ(length, want.second) << gfn_ReadableText(bytes);
    }
}

}  // namespace
