#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/AnsiText.h"
#include "platform/OleColor.h"
#include "platform/RuntimeFault.h"
#include "platform/Twips.h"
#include "platform/WholeNumber.h"

namespace {

int fn_FaultNo(double value, bool asLong) {
    try {
        asLong ? gfn_CLng(value) : gfn_CInt(value);
    } catch (const RuntimeFault& e) {
        return e.Number();
    }
    return 0;
}

TEST(WholeNumberTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double Value;
        int Expected;
    };
    for (const Case& c : {Case{35 * 0.5, 18}, Case{16.5, 16}, Case{2.5, 2}, Case{-2.5, -2},
                          Case{-3.5, -4}, Case{0.49, 0}, Case{1.51, 2}, Case{-0.5, 0}}) {
        EXPECT_EQ(gfn_CInt(c.Value), c.Expected) << c.Value;
        EXPECT_EQ(gfn_CLng(c.Value), c.Expected) << c.Value;
    }
}

TEST(WholeNumberTest, ValuesOutsideTheTypeAreOverflow) {
    EXPECT_EQ(gfn_CInt(32767.4), 32767);
    EXPECT_EQ(gfn_CInt(-32768.5), -32768);
    EXPECT_EQ(fn_FaultNo(32767.5, false), kFaultOverflow);
    EXPECT_EQ(fn_FaultNo(-32768.6, false), kFaultOverflow);
    EXPECT_EQ(fn_FaultNo(40000, false), kFaultOverflow);
    EXPECT_EQ(gfn_CLng(40000), 40000);
    EXPECT_EQ(fn_FaultNo(2147483647.5, true), kFaultOverflow);
    EXPECT_EQ(fn_FaultNo(std::nan(""), true), kFaultOverflow);
}

TEST(TwipsTest, FifteenTwipsMakeOnePixel) {
    EXPECT_EQ(gfn_TwipsToPixels(255), 17);
    EXPECT_EQ(gfn_TwipsToPixels(350), 23);  // 23.33
    EXPECT_EQ(gfn_TwipsToPixels(22.5), 2);  // 1.5 goes to the even 2
    EXPECT_EQ(gfn_TwipsToPixels(37.5), 2);  // 2.5 goes to the even 2
    EXPECT_EQ(gfn_PixelsToTwips(17), 255);
}

TEST(OleColorTest, FixedColoursAreBlueGreenRed) {
    EXPECT_EQ(gfn_RGB(0, 0, 255), 0xFF0000U);
    EXPECT_EQ(gfn_RGB(255, 255, 128), 0x80FFFFU);
    EXPECT_EQ(gfn_RGB(192, 192, 255), 0xFFC0C0U);
    EXPECT_EQ(gfn_ColorRed(0x80FFFFU), 255);
    EXPECT_EQ(gfn_ColorBlue(0x80FFFFU), 128);
    EXPECT_FALSE(gfn_IsSysColor(0xFF0000U));
    EXPECT_TRUE(gfn_IsSysColor(kSysHighlight));
}

TEST(OleColorTest, SystemColoursMapToTheirRoles) {
    EXPECT_EQ(gfn_SysColorRole(0x80000005), enmColorRole::Window);
    EXPECT_EQ(gfn_SysColorRole(0x80000008), enmColorRole::WindowText);
    EXPECT_EQ(gfn_SysColorRole(0x80000009), enmColorRole::CaptionText);
    EXPECT_EQ(gfn_SysColorRole(0x8000000D), enmColorRole::Highlight);
    EXPECT_EQ(gfn_SysColorRole(0x8000000F), enmColorRole::ButtonFace);
    EXPECT_EQ(gfn_SysColorRole(0x80000001), enmColorRole::None);
    EXPECT_EQ(gfn_SysColorRole(0x000005), enmColorRole::None);
}

// A name's width: its CP932 bytes for what CP932 has, so Japanese names count as their
// Shift-JIS bytes; 1 for a Latin letter CP932 lacks, 2 for a wide character it lacks.
TEST(AnsiTextTest, WidthCountsNarrowLettersOneAndWideOnesTwo) {
    struct Case {
        std::string Text;
        size_t Width;
    };
    for (const Case& c : {
             Case{"", 0}, Case{"Zone-12", 7},
             Case{"\uFF83\uFF9E\uFF70\uFF80", 4},  // half-width kana
             Case{"\u30BE\u30FC\u30F3", 6},        // full-width kana
             Case{"\u653E\u9001A", 5},             // two kanji and a letter
             Case{"\u2460", 2},                    // circled one, a CP932 extension
             Case{"20\u00B0", 4},                  // the degree sign is double-byte in CP932
             Case{"K\u00FCche", 5},                // letters CP932 lacks: narrow
             Case{"Stra\u00DFe \u0152uvre \u00E9t\u00E9", 16},
             Case{"\U00020BB7\u9AD9", 4},  // wide characters outside CP932 and inside
             Case{"\u2661", 1},            // a sign CP932 lacks, not wide
             Case{"a\U0001F600b", 4},      // a wide pictograph
             Case{"\xFFz", 2},             // a stray byte counts one
             // A letter as the user sees it: a base and the marks that join it.
             Case{"Cafe\u0301", 4}, Case{"e\u0301te\u0301", 3},
             Case{"A\u0308\u0304", 1},               // two accents on one letter
             Case{"\u304B\u3099", 2},                // kana and the combining voiced mark
             Case{"\u0301x", 2},                     // a mark with no letter before is one
             Case{"\U0001F468\u200D\U0001F469", 2},  // pictographs joined into one
         }) {
        EXPECT_EQ(gfn_TextWidth(c.Text), c.Width) << c.Text;
    }
}

// The Japanese export writes a Latin letter CP932 lacks as its base letter, never "?".
TEST(AnsiTextTest, BaseLettersStandForTheLatinLettersCp932Lacks) {
    EXPECT_EQ(
        gfn_ToAnsiBaseLetters("K\u00FCche \u00C9tage Stra\u00DFe \u0152uvre \u0141\u00F3d\u017A"),
        "Kuche Etage Strasse OEuvre Lodz");
    // What CP932 has stays as it converts: kanji, the degree sign, the multiplication sign.
    EXPECT_EQ(gfn_ToAnsiBaseLetters("\u653E20\u00B0\u00D7"), gfn_ToAnsi("\u653E20\u00B0\u00D7"));
    EXPECT_EQ(gfn_ToAnsiBaseLetters("\u2661\u00FC"), "?u");
}

TEST(AnsiTextTest, ConversionKeepsWhatItCanAndMarksWhatItCannot) {
    EXPECT_EQ(gfn_ToAnsi("A\u3042"), std::string("A\x82\xA0"));
    EXPECT_EQ(gfn_ToAnsi("x\U0001F600y"), "x?y");
    // A stray continuation byte is one unknown character; what follows it still converts.
    EXPECT_EQ(gfn_ToAnsi("\x80z"), "?z");
    EXPECT_EQ(gfn_ToAnsi("\xE3\x81"), "??");
}

// ASCII runs of every length next to double-byte, unknown and broken characters: the bytes
// are those of the code page, whatever lies on either side of a run.
TEST(AnsiTextTest, TextsOfEveryMakeConvertToTheirCodePageBytes) {
    std::string allAscii;
    for (int c = 0; c < 128; ++c) {
        allAscii += static_cast<char>(c);
    }
    struct Case {
        const char* What;
        std::string Text;
        std::string Bytes;
    };
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"all ASCII with NUL", allAscii, allAscii},
        {"Japanese", "\u653E\u9001\u30BE\u30FC\u30F3", "\x95\xFA\x91\x97\x83\x5D\x81\x5B\x83\x93"},
        {"mixed", "Zone-1 \u653E\u9001 ok\uFF71,\r\n", "Zone-1 \x95\xFA\x91\x97 ok\xB1,\r\n"},
        {"backslash and tilde", "C:\\x~y", "C:\\x~y"},
        {"outside the code page", "\u00E9t\u00E9 \U0001F600!\u20AC", "?t? ?!?"},
        {"a cut sequence before ASCII",
         "\xE3\x81"
         "A",
         "??A"},
        {"a lead byte before ASCII",
         "x\xE3"
         "A\x81"
         "B",
         "x?A?B"},
        {"an overlong slash", "\xC0\xAF/", "?\?/"},
        {"a cut four-byte character at the end", "abcdefghi\xF0\x9F\x98", "abcdefghi???"},
        {"a run of eight after a kanji",
         "\u653E"
         "12345678\u653E",
         "\x95\xFA"
         "12345678\x95\xFA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gfn_ToAnsi(c.Text), c.Bytes) << c.What;
    }
    // Every ASCII run length from 0 to 40 between the characters of the cases.
    std::string text;
    std::string bytes;
    for (size_t n = 0; n <= 40; ++n) {
        const Case& c = cases[n % cases.size()];
        text += std::string(n, 'a') + c.Text;
        bytes += std::string(n, 'a') + c.Bytes;
    }
    EXPECT_EQ(gfn_ToAnsi(text), bytes);
}

// A long text (an exported history log) converts to the same bytes as its characters one by
// one, wherever a double-byte or an unknown character falls.
TEST(AnsiTextTest, ALongTextConvertsAsItsCharactersDo) {
    std::string text = "x";
    std::string bytes = "x";
    for (int i = 0; i < 3000; ++i) {
        text += "A\u3042\uFF71\U0001F600\u2460";
        bytes += "A\x82\xA0\xB1?\x87\x40";
    }
    text += "\xE3\x81";
    bytes += "??";
    EXPECT_EQ(gfn_ToAnsi(text), bytes);
}

}  // namespace
