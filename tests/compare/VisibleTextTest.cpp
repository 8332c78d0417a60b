// The one rule by which every line of the comparison and the listing writes a text: each
// character that would move the output (a line break, a terminal's escape, a bidirectional
// override, a byte that is no UTF-8) written visibly, the backslash doubled, and every other
// letter as it is.
#include <gtest/gtest.h>

#include <string>

#include "data/compare/VisibleText.h"

TEST(VisibleTextTest, WritesWhatMovesTheOutputVisiblyAndKeepsEveryLetter) {
    const struct {
        std::string Text;
        std::string Written;
    } cases[] = {
        {"Hall", "Hall"},
        {"", ""},
        {"Line 1\nLine 2", "Line 1\\nLine 2"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"x\x1b[2Jy", "x\\x1b[2Jy"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"del\x7f", "del\\x7f"},
        {"C:\\zones\\n", "C:\\\\zones\\\\n"},
        {"csi \xC2\x9B"
         "31m",
         "csi \\u009b31m"},
        {"next line \xC2\x85", "next line \\u0085"},
        {"para\xE2\x80\xA9"
         "graph",
         "para\\u2029graph"},
        {"ab\xE2\x80\xAE"
         "cd\xE2\x81\xA9",
         "ab\\u202ecd\\u2069"},
        {"bad \x9B byte", "bad \\x9b byte"},
        {"cut \xE3\x81", "cut \\xe3\\x81"},
        {"overlong \xC0\xAF", "overlong \\xc0\\xaf"},
        {"surrogate \xED\xA0\x80", "surrogate \\xed\\xa0\\x80"},
        {"ホール１「東」", "ホール１「東」"},
        {"Entrée Süd, Straße", "Entrée Süd, Straße"},
        {"emoji \xF0\x9F\x94\x8A", "emoji \xF0\x9F\x94\x8A"},
        {"no-break\xC2\xA0space", "no-break\xC2\xA0space"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gfn_VisibleText(c.Text), c.Written) << c.Text;
        std::string out = "kept: ";
        gfn_AppendVisible(out, c.Text);
        EXPECT_EQ(out, "kept: " + c.Written);
    }
}

// Two texts never read alike: a written escape and the characters it writes differ.
TEST(VisibleTextTest, TwoTextsNeverReadAlike) {
    const std::string texts[] = {"a\nb",  "a\\nb",    "a\\\nb",  "a\\\\nb", "\x1b",
                                 "\\x1b", "\xC2\x9B", "\\u009b", "\x9B",    "\\x9b"};
    for (const std::string& x : texts) {
        for (const std::string& y : texts) {
            if (x != y) {
                EXPECT_NE(gfn_VisibleText(x), gfn_VisibleText(y)) << x << " / " << y;
            }
        }
    }
}
