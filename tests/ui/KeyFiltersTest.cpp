#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <string>
#include <vector>

#include "TypeKeys.h"
#include "UiDoubles.h"
#include "UiFixture.h"
#include "platform/qt/VbTextBox.h"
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

// A name box of a form: the name filter on a real box, with the message of letters the unit
// cannot show.
class NameLettersTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        const std::string file = Folder.File("Letters.mdb");
        gfn_WriteMasterFixture(file, {{0, 150, "Not shown: **//Left out.", 2, 0}});
        g_MasterDb.CloseDB();
        ASSERT_EQ(g_MasterDb.OpenDB(file), kTrue);
        Box.KeyPress = [this](int32_t& key) { gsb_CtrlKeyPress(Box, key); };
        Box.show();
        QApplication::setActiveWindow(&Box);
        Box.setFocus();
    }
    QApplication& App = gfn_TestApp();
    VbTextBox Box;
};

// Each entry (typed text, a paste, a composed text) tells once, naming each refused letter
// once in the order typed, and the box keeps the rest.
TEST_F(NameLettersTest, AnEntryNamesTheLettersTheUnitLacksOnceAndKeepsTheRest) {
    gsb_TypeKeys(QStringLiteral("K\u00FCche"));
    EXPECT_EQ(Box.text(), "Kche");
    EXPECT_EQ(Presenter.Texts(), std::vector<std::string>{"Not shown: \u00FC\rLeft out."});
    EXPECT_TRUE(Presenter.Boxes[0].BeepedBefore);
    Presenter.Boxes.clear();

    Box.clear();
    QApplication::clipboard()->setText(
        QStringLiteral("Entr\u00E9e Stra\u00DFe \u00E9t\u00E9 \u0152uvre"));
    QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box.text(), "Entre Strae t uvre");
    EXPECT_EQ(Presenter.Texts(),
              std::vector<std::string>{"Not shown: \u00E9 \u00DF \u0152\rLeft out."});
    Presenter.Boxes.clear();

    Box.clear();
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("\u00E4\u653E\U0001F600"));
    QApplication::sendEvent(&Box, &compose);
    EXPECT_EQ(Box.text(), QStringLiteral("\u653E"));
    EXPECT_EQ(Presenter.Texts(),
              std::vector<std::string>{"Not shown: \u00E4 \U0001F600\rLeft out."});
}

// Names of characters the code page has pass without a word: ASCII, kana, kanji, and the
// signs it holds (degree, plus-minus, section, the spacing diaeresis).
TEST_F(NameLettersTest, NamesOfCharactersTheUnitHasGiveNoMessage) {
    for (const char* name : {"Hall A-1 (?)", "\u30AB\u30E9\u30AA\u30B1", "\u653E\u9001\u5BA4",
                             "\uFF76\uFF97\uFF75\uFF79", "20\u00B0 \u00B1 \u00A7 \u00A8"}) {
        Box.clear();
        gsb_TypeKeys(QString::fromUtf8(name));
        EXPECT_EQ(Box.text().toStdString(), name);
    }
    EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Texts().front();
}

// A key the filter sees outside a box's entry (a form calling it itself) tells at once.
TEST_F(NameLettersTest, AKeyOutsideAnEntryTellsAtOnce) {
    FakeTextBox box;
    box.SetText("Caf");
    int32_t key = 0xE9;
    gsb_CtrlKeyPress(box, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Presenter.Texts(), std::vector<std::string>{"Not shown: \u00E9\rLeft out."});
}

// A full name refuses every key by its length first: the letter is not reported.
TEST_F(NameLettersTest, AFullNameRefusesALetterWithoutTheMessage) {
    Box.setText(QString(60, 'n'));
    gsb_TypeKeys(QStringLiteral("\u00FC"));
    EXPECT_EQ(Box.text(), QString(60, 'n'));
    EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Texts().front();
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
