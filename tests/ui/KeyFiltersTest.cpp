#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <string>
#include <vector>

#include "RealBox.h"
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

const std::string kKanji = "\u653E";  // a wide letter: counts two

std::string fn_Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

TEST(NameFilterTest, KeepsNamesWithinSixtyNarrowLetters) {
    const std::string full = fn_Repeat(kKanji, 30);  // 60 wide
    EXPECT_EQ(fn_Name(std::string(59, 'a'), 'b'), 'b');
    EXPECT_EQ(fn_Name(std::string(60, 'a'), 'b'), 0);
    EXPECT_EQ(fn_Name(std::string(60, 'a'), 8), 8);  // Backspace always passes
    EXPECT_EQ(fn_Name("abc", 13), 0);                // Enter never reaches a name
    EXPECT_EQ(fn_Name(full, 'x'), 0);
    EXPECT_EQ(fn_Name(full, 'x', 4, 2), 'x');                  // 56 remain beside two selected
    EXPECT_EQ(fn_Name(std::string(59, 'a'), 0x653E), 0x653E);  // ends at 61
    EXPECT_EQ(fn_Name(std::string(58, 'a') + kKanji, 'z'), 0);
    // Letters CP932 lacks count one each, as their own code page counts them.
    EXPECT_EQ(fn_Name(fn_Repeat("\u00FC", 59), 0xDF), 0xDF);
    EXPECT_EQ(fn_Name(fn_Repeat("\u00FC", 60), 'a'), 0);
    EXPECT_EQ(fn_Name(fn_Repeat("\U00020BB7", 30), 'a'), 0);  // wide outside CP932
}

// Every letter passes, whatever its script; control characters never enter a name.
TEST(NameFilterTest, TakesEveryLetterAndNoControlCharacter) {
    for (int32_t letter : {0xFC, 0xE9, 0xDF, 0x152, 0x9AD9, 0x20BB7, 0x2661, 0x1F600, 0xFF76}) {
        EXPECT_EQ(fn_Name("Name", letter), letter) << letter;
    }
    for (int32_t control : {1, 9, 10, 27, 0x7F, 0x85, 0x9F, 0x2028, 0x2029}) {
        EXPECT_EQ(fn_Name("Name", control), 0) << control;
    }
}

// A name box of a form, wired as the forms wire theirs: the filter on KeyPress, the whole
// name selected on GotFocus, the caret put back to the start on LostFocus.
class NameBoxTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Box.KeyPress = [this](int32_t& key) { gsb_CtrlKeyPress(Box, key); };
        Box.GotFocus = [this] {
            ++Got;
            gsb_SetSel(Box);
        };
        Box.LostFocus = [this] {
            ++Lost;
            Box.SetSelStart(0);
        };
        Window.resize(300, 80);
        Box.setParent(&Window);
        Window.show();
        QApplication::setActiveWindow(&Window);
        Box.setFocus();
        QApplication::processEvents();
        Got = 0;
    }
    // The text entered key by key, pasted and composed, each into an empty box.
    std::vector<QString> EachWay(const QString& text) {
        std::vector<QString> got;
        Box.clear();
        gsb_TypeKeys(text);
        got.push_back(Box.text());
        Box.clear();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
        got.push_back(Box.text());
        Box.clear();
        QInputMethodEvent compose;
        compose.setCommitString(text);
        QApplication::sendEvent(&Box, &compose);
        got.push_back(Box.text());
        return got;
    }
    QApplication& App = gfn_TestApp();
    QWidget Window;
    VbTextBox Box;
    int Got = 0;
    int Lost = 0;
};

TEST_F(NameBoxTest, EveryLetterEntersWhicheverWayItComes) {
    for (const char* name :
         {"B\u00FCro S\u00FCd", "Entr\u00E9e \u00E9t\u00E9", "Stra\u00DFe", "\u9AD9\u6A4B\u2661A",
          "\U00020BB7\u91CE\u5BB6", "\u0152uvre \u00C9tage", "\uFF76\uFF97\uFF75\uFF79 20\u00B0"}) {
        const QString text = QString::fromUtf8(name);
        EXPECT_EQ(EachWay(text), std::vector<QString>(3, text)) << name;
    }
    // A pasted or composed text has each of its tabs and line breaks as one blank, and loses
    // nothing else; keys type no tab or line break into a name (Tab and Enter are keys of the
    // form).
    EXPECT_EQ(EachWay(QStringLiteral("K\u00FCche\t1\r\n\u2028Nord")),
              (std::vector<QString>{QStringLiteral("K\u00FCche1Nord"),
                                    QStringLiteral("K\u00FCche 1  Nord"),
                                    QStringLiteral("K\u00FCche 1  Nord")}));
    EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Texts().front();
}

// A paste into a nearly full box keeps what fits, counting widths.
TEST_F(NameBoxTest, APasteKeepsWhatFitsByWidth) {
    Box.setText(QString(57, 'n'));
    Box.setCursorPosition(57);
    QApplication::clipboard()->setText(QStringLiteral("\u00FC\u00E9\u00DF\u00E0"));
    QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box.text(), QString(57, 'n') + QStringLiteral("\u00FC\u00E9\u00DF"));
    // A wide letter at 59 ends the name at 61.
    Box.setText(QString(59, 'n'));
    Box.setCursorPosition(59);
    QApplication::clipboard()->setText(QStringLiteral("\u9AD9\u6A4B"));
    QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box.text(), QString(59, 'n') + QStringLiteral("\u9AD9"));
}

// A box the program shows while the user types (here at the limit, in the real message box)
// takes the focus for a moment: the name box is not left, its text, caret and selection stay,
// and the next key goes on where the user was.
TEST_F(NameBoxTest, AMessageShownWhileTypingCostsNothingOfWhatWasTyped) {
    int shown = 0;
    Box.KeyPress = [&](int32_t& key) {
        gsb_CtrlKeyPress(Box, key);
        if (key == 0) {
            gsb_ShowRealBoxAndClose(Window, shown);
        }
    };
    const QString name = QStringLiteral("B\u00FCro S\u00FCd ") + QString(51, 'x');  // 60
    gsb_TypeKeys(name + "y");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Box.text(), name);
    EXPECT_EQ(Box.cursorPosition(), name.size());
    EXPECT_FALSE(Box.hasSelectedText());
    EXPECT_EQ(QApplication::focusWidget(), &Box);
    EXPECT_EQ(Got, 0);
    EXPECT_EQ(Lost, 0);
    QTest::keyClick(&Box, Qt::Key_Backspace);
    gsb_TypeKeys(QStringLiteral("\u00E9"));
    EXPECT_EQ(Box.text(), name.chopped(1) + QStringLiteral("\u00E9"));
    // Another window the user turns to leaves the box as before.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    EXPECT_EQ(Lost, 1);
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
