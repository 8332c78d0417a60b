// Fitting key names and LED captions to the labels of the key-label sheet: line breaks by
// "//" and by width in ANSI bytes, the line limit, the padding to three lines, and the box
// rules that follow from the label font's line height.
#include <gtest/gtest.h>

#include "print/labels/LabelText.h"

namespace {

// "あ" is one double-byte character in the ANSI code page.
const std::string kWide = "\xE3\x81\x82";

// With kWide, n counts characters, not bytes: twelve of them are 36 bytes of UTF-8 here but 24
// bytes of label width.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

}  // namespace

// Width is counted in ANSI bytes, and a double-byte character may run one byte past it: with W 11,
// five characters take 10 bytes and a sixth still joins the line, ending at 12. A single slash
// weighs two, so "abcd/efgh" fills a width of 10 with nine characters.
TEST(LabelTextTest, FittingFollowsWidthLinesAndSlashes) {
    struct Case {
        const char* Name;
        std::string Text;
        int16_t W, L;
        std::string Fitted;
        int16_t Lines;
    } cases[] = {
        {"wraps after W bytes", "ABCDEFGHIJKL", 10, 3, "ABCDEFGHIJ\r\nKL", 2},
        {"cut after L lines, Lines counts the lines kept", std::string(30, 'x'), 10, 2,
         std::string(10, 'x') + "\r\n" + std::string(10, 'x'), 2},
        {"cut on the third line", std::string(40, 'y'), 10, 3,
         std::string(10, 'y') + "\r\n" + std::string(10, 'y') + "\r\n" + std::string(10, 'y'), 3},
        {"double-byte: 5 then 6 a line", Repeat(kWide, 12), 10, 3,
         Repeat(kWide, 5) + "\r\n" + Repeat(kWide, 6) + "\r\n" + kWide, 3},
        {"double-byte with W 11: 6 a line", Repeat(kWide, 12), 11, 3,
         Repeat(kWide, 6) + "\r\n" + Repeat(kWide, 6), 2},
        {"forced break", "ab//cd", 10, 3, "ab\r\ncd", 2},
        {"leading forced break", "//ab", 10, 3, "\r\nab", 2},
        {"trailing single slash stays", "abc/", 10, 3, "abc/", 1},
        {"single slash counts two", "abcd/efghij", 10, 3, "abcd/efgh\r\nij", 2},
        {"L 1 keeps what stands before //", "ab//cd", 10, 1, "ab", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        typLabelText label;
        // No case expects 9, so a matching count shows that the call itself wrote Lines.
        label.Lines = 9;
        EXPECT_EQ(fn_CnvNmData(c.Text, label, c.W, c.L), c.Fitted);
        EXPECT_EQ(label.Lines, c.Lines);
    }
}

// The heights sit on both sides of each step. Three lines still go at 223 (669 in all) but not at
// 224 (672); two still go at 335 (670) but not at 336 (672). Height 0 must give the one-line
// result.
TEST(LabelTextTest, MetricsFromTheLineHeight) {
    struct Case {
        int16_t H, M, L;
    } cases[] = {{150, 3, 3}, {223, 3, 3}, {224, 1, 2}, {335, 1, 2},
                 {336, 1, 1}, {900, 1, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.H);
        const typLabelMetrics m = gfn_LabelMetrics(c.H, 10);
        EXPECT_EQ(m.M, c.M);
        EXPECT_EQ(m.L, c.L);
        EXPECT_EQ(m.W, 10);
    }
}

// The heights 200, 300 and 400 fall into the three ranges of the metrics test, which is why
// "Hall//Stage" keeps both lines at 300 but loses the second at 400. Padding applies to the single
// line only: at 200 the two-line text stays at two.
TEST(LabelTextTest, PreparationPadsAndChoosesTheBox) {
    const typLabelMetrics three = gfn_LabelMetrics(200, 10);
    const typLabelMetrics one = gfn_LabelMetrics(300, 10);
    struct Case {
        const char* Name;
        typLabelMetrics Metrics;
        std::string Text;
        std::string Prepared;
        int16_t Lines, Box;
    } cases[] = {
        {"short name, three-line boxes: middle line", three, "Hall", " \r\nHall\r\n ", 3, 1},
        {"short name, one-line boxes", one, "Hall", "Hall", 1, 1},
        {"single slashes within W stay", one, "a/b/c", "a/b/c", 1, 1},
        {"two lines go to the even box", three, "Hall//Stage", "Hall\r\nStage", 2, 0},
        {"long name wraps", one, "Main entrance", "Main entra\r\nnce", 2, 0},
        {"forced break cut by L 1", gfn_LabelMetrics(400, 10), "Hall//Stage", "Hall", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const typLabelText label = gfn_PrepareLabel(c.Text, c.Metrics);
        EXPECT_EQ(label.Text, c.Prepared);
        EXPECT_EQ(label.Lines, c.Lines);
        // The box follows from the prepared line count, padding included: 1 and 3 lines give box
        // 1, 2 lines give box 0.
        EXPECT_EQ(gfn_LabelBox(label), c.Box);
    }
}
