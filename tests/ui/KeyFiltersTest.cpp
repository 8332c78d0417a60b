#include <gtest/gtest.h>

#include <string>

#include "UiDoubles.h"
#include "ui/common/KeyFilters.h"

namespace {

int32_t fn_Name(const std::string& text, int32_t key, int32_t selStart = 0, int32_t selLength = 0) {
    FakeTextBox box;
    box.SetText(text);
    box.SetSelStart(selStart);
    box.SetSelLength(selLength);
    gsb_CtrlKeyPress(box, key);
    return key;
}

const std::string kKanji = "\u653E";  // two bytes in the ANSI code page

std::string fn_Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

TEST(NameFilterTest, KeepsNamesWithinSixtyAnsiBytes) {
    const std::string full = fn_Repeat(kKanji, 30);  // 60 bytes
    EXPECT_EQ(fn_Name(std::string(59, 'a'), 'b'), 'b');
    EXPECT_EQ(fn_Name(std::string(60, 'a'), 'b'), 0);
    EXPECT_EQ(fn_Name(std::string(60, 'a'), 8), 8);  // Backspace always passes
    EXPECT_EQ(fn_Name("abc", 13), 0);                // Enter never reaches a name
    EXPECT_EQ(fn_Name(full, 'x'), 0);
    EXPECT_EQ(fn_Name(full, 'x', 4, 2), 'x');  // 56 bytes remain beside two selected
    EXPECT_EQ(fn_Name(std::string(59, 'a'), 0x653E), 0x653E);  // ends at 61 bytes
    EXPECT_EQ(fn_Name(std::string(58, 'a') + kKanji, 'z'), 0);
}

TEST(DigitCodeFilterTest, AdmitsDigitsBetweenTheLimitsUpToTheLength) {
    auto key = [](const std::string& text, int32_t k, int32_t selLength = 0) {
        FakeTextBox box;
        box.SetText(text);
        box.SetSelStart(0);
        box.SetSelLength(selLength);
        gsb_CtrlKeyPressNumEX(box, k, 4, 1, 5);
        return k;
    };
    for (char c = '1'; c <= '5'; ++c) {
        EXPECT_EQ(key("", c), c);
    }
    for (char c : std::string("06789aZ ")) {
        EXPECT_EQ(key("", c), 0) << c;
    }
    EXPECT_EQ(key("1234", '1'), 0);
    EXPECT_EQ(key("1234", '1', 1), '1');
    EXPECT_EQ(key("1234", 8), 8);
    EXPECT_EQ(key("1", 13), 0);
}

TEST(SelectAllTest, SelectsTheWholeTextInCharacters) {
    FakeTextBox box;
    box.SetText("Zone-" + kKanji);
    box.SetSelStart(3);
    gsb_SetSel(box);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 6);
    box.SetText("");
    gsb_SetSel(box);
    EXPECT_EQ(box.SelLength(), 0);
}

TEST(OptionIndexTest, FirstSetElementOrZero) {
    EXPECT_EQ(gfn_GetOptIndex(FakeOptions({false, false, true, true}), 4), 2);
    EXPECT_EQ(gfn_GetOptIndex(FakeOptions({true, false}), 2), 0);
    EXPECT_EQ(gfn_GetOptIndex(FakeOptions({false, false}), 2), 0);
    EXPECT_EQ(gfn_GetOptIndex(FakeOptions({false, false, true}), 2), 0);  // beyond Count
}

}  // namespace
