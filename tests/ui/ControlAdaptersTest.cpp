#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "QtTestApp.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbDialog.h"
#include "platform/qt/VbOptionArray.h"
#include "platform/qt/VbTextBox.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"
#include "ui/common/KeyFilters.h"

namespace {

class TextBoxTest : public ::testing::Test {
  protected:
    TextBoxTest() {
        Box.show();
        Box.KeyPress = [this](int32_t& key) {
            Keys.push_back(key);
            if (key == 'x') {
                key = 0;
            } else if (key == 'a') {
                key = 'A';
            }
        };
        QApplication::setActiveWindow(&Box);
        Box.setFocus();
    }
    QApplication& App = gfn_TestApp();
    VbTextBox Box;
    std::vector<int32_t> Keys;
};

TEST_F(TextBoxTest, KeyPressCancelsOrReplacesTypedPastedAndComposedText) {
    QTest::keyClicks(&Box, "bxa");
    EXPECT_EQ(Box.text(), "bA");
    QApplication::clipboard()->setText("axc");
    QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box.text(), "bAAc");
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("x\u3042a"));
    QApplication::sendEvent(&Box, &compose);
    EXPECT_EQ(Box.text(), QStringLiteral("bAAc\u3042A"));
    EXPECT_EQ(Keys, (std::vector<int32_t>{'b', 'x', 'a', 'a', 'x', 'c', 'x', 0x3042, 'a'}));
}

TEST_F(TextBoxTest, ChangeFollowsCodeAndSelectionCountsCharacters) {
    int changes = 0;
    Box.Change = [&] { ++changes; };
    Box.SetText("Zone-1");
    EXPECT_EQ(changes, 1);
    Box.SetSelStart(2);
    Box.SetSelLength(3);
    EXPECT_EQ(Box.SelStart(), 2);
    EXPECT_EQ(Box.SelLength(), 3);
    EXPECT_EQ(Box.selectedText(), "ne-");
    Box.SetSelStart(1);
    EXPECT_EQ(Box.SelLength(), 0);
    Box.SetTop(350);
    EXPECT_EQ(Box.Top(), 350);
}

TEST_F(TextBoxTest, KeyDownCodeZeroSwallowsTheKey) {
    Box.KeyDown = [](int16_t& code, int16_t) {
        if (code == 'Q') {
            code = 0;
        }
    };
    QTest::keyClicks(&Box, "pq");
    EXPECT_EQ(Box.text(), "p");
}

// A name pasted from a list or a table: each tab and line break parts the words with one blank,
// never glues them; other control characters are dropped.
TEST_F(TextBoxTest, APasteIntoANameTakesEachTabAndLineBreakAsOneBlank) {
    Box.KeyPress = [this](int32_t& key) { gsb_CtrlKeyPress(Box, key); };
    const std::pair<const char*, const char*> cases[] = {
        {"Lobby\tEast\r\nWing", "Lobby East Wing"},
        {"Lobby\nEast\rWing", "Lobby East Wing"},
        {"Hall\r\n\r\nB", "Hall  B"},
        {"Hall\u2028B", "Hall B"},
        {"Gate\x01\x1b 3", "Gate 3"},
    };
    for (const auto& [pasted, kept] : cases) {
        SCOPED_TRACE(pasted);
        Box.clear();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Box.text().toStdString(), kept);
    }
}

// A name's letters as the user sees them: a decomposed "é" (e and the combining accent) is
// one letter of the 60, as the composed one is, and an accent typed onto the last letter of a
// full name joins it.
TEST_F(TextBoxTest, ANameCountsALetterAndItsAccentAsOne) {
    Box.KeyPress = [this](int32_t& key) { gsb_CtrlKeyPress(Box, key); };
    const QString decomposed = QStringLiteral("e\u0301");
    Box.setText(QString(56, 'n') + decomposed + decomposed);  // 58 letters
    QTest::keyClicks(&Box, "xyz");
    EXPECT_EQ(Box.text(), QString(56, 'n') + decomposed + decomposed + "xy");
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("\u0301\u0308q"));
    QApplication::sendEvent(&Box, &compose);
    EXPECT_EQ(Box.text(),
              QString(56, 'n') + decomposed + decomposed + QStringLiteral("xy\u0301\u0308"));
}

// The name filter on a real box: pasted and composed text keeps only what fits.
TEST_F(TextBoxTest, NameFilterLimitsPasteAndInputMethodTextToWholeCharacters) {
    Box.KeyPress = [this](int32_t& key) { gsb_CtrlKeyPress(Box, key); };
    Box.setText(QString(57, 'n'));
    QApplication::clipboard()->setText("abcdef");
    QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box.text(), QString(57, 'n') + "abc");
    Box.setText(QString(58, 'n'));
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("\u653E\u9001\u653E"));
    QApplication::sendEvent(&Box, &compose);
    // 58 bytes: the first kanji is taken (60 bytes), the rest refused.
    EXPECT_EQ(Box.text(), QString(58, 'n') + QStringLiteral("\u653E"));
    QTest::keyClick(&Box, Qt::Key_Return);
    QTest::keyClick(&Box, Qt::Key_Backspace);
    EXPECT_EQ(Box.text(), QString(58, 'n'));
}

TEST(OptionAndComboTest, CodeRaisesClickAndComboStartsWithoutAChoice) {
    gfn_TestApp();
    QRadioButton a("a"), b("b");
    VbOptionArray options({&a, &b});
    std::vector<int16_t> clicks;
    options.Click = [&](int16_t i) { clicks.push_back(i); };
    options.SetValue(1);
    EXPECT_TRUE(options.Value(1));
    EXPECT_EQ(clicks, (std::vector<int16_t>{1}));
    EXPECT_EQ(gfn_GetOptIndex(options, options.Count()), 1);

    VbComboBox combo;
    int comboClicks = 0;
    combo.Click = [&] { ++comboClicks; };
    combo.addItem("one");
    combo.addItem("two");
    EXPECT_EQ(combo.ListIndex(), -1);
    combo.SetListIndex(1);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(comboClicks, 1);
    combo.SetLocked(true);
    combo.show();
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(combo.ListIndex(), 1);
    combo.clear();
    combo.addItem("three");
    EXPECT_EQ(combo.ListIndex(), -1);
}

// An option group is one stop of the Tab order, on the chosen option: Tab from the box
// before lands on "Hours" while it is chosen, Space there keeps it, the next Tab leaves the
// group, and Shift+Tab comes back to it. Without a choice the first option is the stop.
TEST(OptionAndComboTest, TabLandsOnTheChosenOptionOfAGroup) {
    gfn_TestApp();
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* minutes = new QRadioButton("Minutes", &form);
    auto* hours = new QRadioButton("Hours", &form);
    auto* after = new QLineEdit(&form);
    int top = 0;
    for (QWidget* w : std::vector<QWidget*>{before, minutes, hours, after}) {
        w->setGeometry(0, top, 120, 24);  // the arrows move by where the options stand
        top += 30;
    }
    VbOptionArray options({minutes, hours});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto tabFrom = [](QWidget* w, Qt::Key key) {
        w->setFocus();
        QTest::keyClick(w, key);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tabFrom(before, Qt::Key_Tab), minutes) << "none chosen: the first";
    hours->setChecked(true);
    EXPECT_EQ(tabFrom(before, Qt::Key_Tab), hours);
    QTest::keyClick(hours, Qt::Key_Space);
    EXPECT_TRUE(hours->isChecked());
    EXPECT_EQ(tabFrom(hours, Qt::Key_Tab), after);
    EXPECT_EQ(tabFrom(after, Qt::Key_Backtab), hours);
    QTest::keyClick(hours, Qt::Key_Up);  // the arrows move the choice within the group
    EXPECT_TRUE(minutes->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), minutes);
    EXPECT_EQ(tabFrom(before, Qt::Key_Tab), minutes);
    options.SetValue(1);
    EXPECT_EQ(tabFrom(after, Qt::Key_Backtab), hours);
}

// A list of device paths cuts a path too wide for it in its middle: its folder gives way
// first and its file name, which tells two devices of a folder apart, stays whole while it
// fits; a file name too wide alone keeps its start and more of its end. The mark stays whole
// behind, and the text fits the box.
TEST(OptionAndComboTest, TheClosedListCutsAPathInItsMiddle) {
    gfn_TestApp();
    VbComboBox combo;
    combo.resize(200, 22);
    combo.KeepEnd(" (in use)");
    combo.CutPathsInMiddle();
    struct typPathCase {
        QString Path;
        QString ShownEnd;
    };
    const typPathCase cases[] = {
        {"/dev/serial/by-id/more/folders/than/fit/here/ttyUSB1", "/ttyUSB1 (in use)"},
        {"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
         "BI-if00-port0 (in use)"},
    };
    for (const typPathCase& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        combo.addItem(c.Path + " (in use)");
        combo.SetListIndex(combo.count() - 1);
        const typFitText fit = combo.ClosedText();
        EXPECT_TRUE(fit.Cut);
        EXPECT_TRUE(fit.Text.contains(QChar(0x2026))) << fit.Text.toStdString();
        EXPECT_TRUE(fit.Text.endsWith(c.ShownEnd)) << fit.Text.toStdString();
        EXPECT_LE(gfn_FitAdvance(fit.Font, fit.Text), combo.ClosedRoom());
        EXPECT_EQ(combo.toolTip(), c.Path + " (in use)");
    }
    // The folder's start stays in front of a file name that fits.
    combo.SetListIndex(0);
    EXPECT_TRUE(combo.ClosedText().Text.startsWith("/dev/"))
        << combo.ClosedText().Text.toStdString();
}

// The closed list shows a choice too wide for it as every fixed room shows a text: condensed,
// then its start and "…" with the whole text as tooltip; an end the list names stays whole
// behind the cut. A choice that fits shows as it is, and a tooltip the form set stays.
TEST(OptionAndComboTest, TheClosedListFitsAWideChoiceAndKeepsANamedEnd) {
    gfn_TestApp();
    VbComboBox combo;
    combo.resize(120, 22);
    const QString wide = QString(40, 'W') + " (in use)";
    combo.addItem("Lobby");
    combo.addItem(wide);
    combo.SetListIndex(0);
    EXPECT_EQ(combo.ClosedText().Text, "Lobby");
    EXPECT_EQ(combo.toolTip(), "");

    combo.SetListIndex(1);
    const typFitText cut = combo.ClosedText();
    EXPECT_TRUE(cut.Cut);
    EXPECT_TRUE(cut.Text.startsWith("WWW") && cut.Text.endsWith(QChar(0x2026)))
        << cut.Text.toStdString();
    EXPECT_LE(gfn_FitAdvance(cut.Font, cut.Text), combo.ClosedRoom());
    EXPECT_EQ(combo.toolTip(), wide);

    combo.KeepEnd(" (in use)");
    const typFitText kept = combo.ClosedText();
    EXPECT_TRUE(kept.Text.startsWith("WWW") &&
                kept.Text.endsWith(QString(QChar(0x2026)) + " (in use)"))
        << kept.Text.toStdString();
    EXPECT_LE(gfn_FitAdvance(kept.Font, kept.Text), combo.ClosedRoom());

    combo.SetListIndex(0);
    EXPECT_EQ(combo.toolTip(), "");
    combo.setToolTip("The unit's port");
    combo.SetListIndex(1);
    EXPECT_EQ(combo.toolTip(), "The unit's port");
}

TEST(MousePointerTest, TheHourglassIsNeverStacked) {
    gfn_TestApp();
    gsb_SetHourglass(true);
    gsb_SetHourglass(true);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    gsb_SetHourglass(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A dialog with unsaved changes, an OK and a Cancel button.
class EditDialog : public VbDialog {
  public:
    EditDialog() {
        Ok = new QPushButton("OK", this);
        Cancel = new QPushButton("Cancel", this);
        SetDefaultButton(Ok);
        SetCancelButton(Cancel);
        QObject::connect(Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    }
    bool HasUnsavedChanges() const override { return Dirty; }
    bool SaveChanges() override {
        ++Saves;
        Dirty = false;
        return true;
    }
    void Form_QueryUnload(int16_t& cancel, int16_t mode) override {
        Modes.push_back(mode);
        VbDialog::Form_QueryUnload(cancel, mode);
    }
    QPushButton* Ok;
    QPushButton* Cancel;
    bool Dirty = true;
    int Saves = 0;
    std::vector<int16_t> Modes;
};

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gfn_TestApp();
        gsb_SetLanguage(kLangEng);
        gfn_WriteMasterFixture(Folder.File("Teron.mdb"), {{0, 99, "Save the changes?", 1, 3},
                                                          {0, 102, "Failure **//(**) **", 0, 0}});
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    }
    void TearDown() override { g_MasterDb.CloseDB(); }
    TempFolder Folder;
    RecordingPresenter Presenter;
};

TEST_F(DialogTest, EscClicksCancelAndTheQuestionDecidesTheClose) {
    EditDialog dialog;
    dialog.show();
    Presenter.Answers = {kResultCancel, kResultNo};
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Save the changes?");
    EXPECT_EQ(Presenter.Boxes[1].Text, "Save the changes?");
    EXPECT_EQ(dialog.Saves, 0);
    EXPECT_EQ(dialog.Modes, (std::vector<int16_t>{1, 1}));
}

TEST_F(DialogTest, CloseBoxAsksWithModeZeroAndYesSaves) {
    EditDialog dialog;
    dialog.show();
    Presenter.Answers = {kResultYes};
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Save the changes?");
    EXPECT_EQ(dialog.Saves, 1);
    EXPECT_EQ(dialog.Modes, (std::vector<int16_t>{0}));
}

TEST_F(DialogTest, ShowModalRunsTheEventLoopUntilTheDialogUnloads) {
    EditDialog dialog;
    dialog.Dirty = false;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (++ticks == 3) {
            EXPECT_TRUE(dialog.Unload());
        }
    });
    tick.start(1);
    dialog.ShowModal();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Modes, (std::vector<int16_t>{1}));
}

TEST_F(DialogTest, TheDefaultButtonStepsAsideWhileABoxHasTheFocus) {
    EditDialog dialog;
    EXPECT_TRUE(dialog.Ok->isDefault());
    dialog.TakeDefault();
    EXPECT_FALSE(dialog.Ok->isDefault());
    dialog.RestoreDefault();
    EXPECT_TRUE(dialog.Ok->isDefault());
    dialog.MoveTwips(1500, 750, 6000, 4500);
    EXPECT_EQ(dialog.geometry(), QRect(100, 50, 400, 300));
}

}  // namespace
