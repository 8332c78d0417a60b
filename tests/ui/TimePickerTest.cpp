// The time picker's keys: a part typed whole, the arrows within the part's range, Tab between
// the parts, Backspace back to the hour, a pasted time, and what the picker reports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "QtTestApp.h"
#include "ui/common/TimePicker.h"

namespace {

// Negative, so it can equal neither a character code nor a Qt::Key; the key loop has to test for
// it before its check for codes below 0x100, which -1 would also pass.
constexpr int kPaste = -1;  // Ctrl+V

// One run of the picker: the stored text, the keys sent in order, and the state expected after the
// last key. Shown and Value are separate because a part emptied or half typed changes the display
// alone: "2:30" on show still has the value "0130".
struct typPickerCase {
    const char* Name;
    const char* Stored;
    std::vector<int> Keys;  // a character below 0x100, one an input method commits, a Qt::Key
    const char* Shown;
    const char* Value;
    int Part;
    const char* Heard;  // the last report: the time Change gave, "edited", or "" for none
};

// Each case gets a window and picker of its own, so only the clipboard is shared between cases. In
// the first one, Home goes to the hour, '0' and '9' fill it, and the picker moves on to the minute
// by itself, with "0930" reported.
TEST(TimePickerTest, KeysEditTheHourAndTheMinuteAsTyped) {
    QtTestAppEnvironment::App();
    using P = TimePicker;
    const typPickerCase cases[] = {
        {"an hour typed", "0130", {Qt::Key_Home, '0', '9'}, "09:30", "0930", P::kMinute, "0930"},
        {"a digit, the separator, a digit, Enter",
         "0130",
         {Qt::Key_Home, '2', ':', '5', Qt::Key_Return},
         "02:05",
         "0205",
         P::kMinute,
         "0205"},
        {"Tab on to the minute",
         "0130",
         {Qt::Key_Home, Qt::Key_Tab, '4', '5'},
         "01:45",
         "0145",
         P::kMinute,
         "0145"},
        {"Up in the minute",
         "0130",
         {Qt::Key_End, Qt::Key_Up},
         "01:31",
         "0131",
         P::kMinute,
         "0131"},
        {"Down stops at the hour's low end",
         "0130",
         {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down},
         "00:30",
         "0030",
         P::kHour,
         "0030"},
        {"Up stops at the hour's high end",
         "2359",
         {Qt::Key_Home, Qt::Key_Up},
         "23:59",
         "2359",
         P::kHour,
         ""},
        {"a letter is refused",
         "0130",
         {Qt::Key_Home, 'a', 'x', '2'},
         "2:30",
         "0130",
         P::kHour,
         "edited"},
        {"Up from an emptied hour starts at 00",
         "0130",
         {Qt::Key_Home, Qt::Key_Backspace, Qt::Key_Up},
         "00:30",
         "0030",
         P::kHour,
         "0030"},
        {"Backspace empties the minute, then goes back to the hour",
         "0130",
         {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace},
         ":",
         "0130",
         P::kHour,
         "edited"},
        {"full-width digits through an input method, a kana refused",
         "0130",
         {Qt::Key_Home, 0xFF12, 0x3042, 0xFF13, 0xFF14, 0xFF15},
         "23:45",
         "2345",
         P::kMinute,
         "2345"},
        {"a pasted time", "0130", {Qt::Key_Home, kPaste}, "12:34", "1234", P::kMinute, "1234"},
        {"a stored text that is no time", "2575", {}, "00:00", "2575", P::kHour, ""},
    };
    // Set once for all cases; only the case with kPaste reads it.
    QApplication::clipboard()->setText("12:34");
    for (const typPickerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget window;
        auto* picker = new TimePicker(&window);
        auto* after = new QLineEdit(&window);  // Tab from the minute leaves for it
        // Child widgets start at the window's origin, so without the move this box would lie over
        // the picker.
        after->move(0, 40);
        std::string heard;
        // Both reports write to the same string, so heard tells which came last: "edited" at the
        // end means that no Change followed it.
        picker->Change = [&heard](const std::string& hhmm) { heard = hhmm; };
        picker->Edited = [&heard] { heard = "edited"; };
        // The reports are connected before the text is stored, so the case without keys also
        // checks that SetStored itself reports nothing.
        picker->SetStored(c.Stored);
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window. ASSERT ends the whole test here, as the later
        // checks would fail for a reason that has nothing to do with the picker.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        picker->setFocus();
        for (int key : c.Keys) {
            // The value alone picks the way a key is sent: -1 pastes, codes below 0x100 are typed,
            // those up to Qt::Key_Escape (0x01000000) are committed as text, and the rest are
            // special keys. So 0xFF12 is committed, while Qt::Key_Home is pressed.
            if (key == kPaste) {
                QTest::keyClick(picker, Qt::Key_V, Qt::ControlModifier);
            } else if (key < 0x100) {
                QTest::keyClick(picker, static_cast<char>(key));
            } else if (key < Qt::Key_Escape) {
                // A character an input method commits.
                QInputMethodEvent commit;
                // One UTF-16 unit holds codes up to 0xFFFF only, so a case cannot use a character
                // beyond that.
                commit.setCommitString(QString(QChar(static_cast<char16_t>(key))));
                QApplication::sendEvent(picker, &commit);
            } else {
                QTest::keyClick(picker, static_cast<Qt::Key>(key));
            }
        }
        EXPECT_EQ(picker->Text(), c.Shown);
        EXPECT_EQ(picker->Value(), c.Value);
        EXPECT_EQ(picker->CurrentPart(), c.Part);
        EXPECT_EQ(heard, c.Heard);
        EXPECT_TRUE(picker->hasFocus()) << "no key here leaves the picker";
    }
}

}  // namespace
