// The Qt message box: icon and buttons of each style value, the default button, and the
// result code of every button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>

#include "platform/LineBreaks.h"
#include "platform/qt/AppFace.h"
#include "platform/qt/QtMessagePresenter.h"
#include "support/ModalAnswer.h"

namespace {

int g_argc = 1;
char g_arg0[] = "test";
char* g_argv[] = {g_arg0, nullptr};

QApplication* g_App = nullptr;

// The application object is made once and destroyed when the tests end, before the
// program's static objects go: the keyboard device of a key event is registered in one of
// them and must leave it while the registry still exists.
class AppEnvironment : public ::testing::Environment {
  public:
    void TearDown() override {
        delete g_App;
        g_App = nullptr;
    }
};
const auto* const g_AppEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

QApplication& App() {
    if (g_App == nullptr) {
        g_App = new QApplication(g_argc, g_argv);
        gsb_UseAppFace(*g_App);
    }
    return *g_App;
}

struct Seen {
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    QString Default;
    QString Text;
    QString Title;
};

// Shows a box and presses the button with the given text (or closes it with Escape when
// the text is empty); returns what the presenter returned.
int ShowAndPress(int style, const QString& press, Seen& seen) {
    App();
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        gsb_AnswerWindow(*shown, [&](QMessageBox& box) {
            seen.Icon = box.icon();
            seen.Text = box.text();
            seen.Title = box.windowTitle();
            for (auto* b : box.buttons()) {
                seen.Buttons << box.button(box.standardButton(b))->text().remove('&');
            }
            seen.Default = box.defaultButton()->text().remove('&');
            if (press.isEmpty()) {
                box.reject();
                return;
            }
            for (auto* b : box.buttons()) {
                if (b->text().remove('&') == press) {
                    b->click();
                    return;
                }
            }
            FAIL() << "no button " << press.toStdString();
        });
    });
    QtMessagePresenter presenter;
    return presenter.Show("Title", "one\rtwo", style);
}

TEST(QtMessagePresenterTest, ButtonSetsAndResults) {
    struct Case {
        int Style;
        const char* Press;
        int Result;
        QMessageBox::Icon Icon;
        const char* Default;
    };
    const Case cases[] = {
        {16 + 0, "OK", 1, QMessageBox::Critical, "OK"},
        {32 + 1, "Cancel", 2, QMessageBox::Question, "OK"},
        {48 + 2, "Abort", 3, QMessageBox::Warning, "Abort"},
        {48 + 2, "Retry", 4, QMessageBox::Warning, "Abort"},
        {48 + 2, "Ignore", 5, QMessageBox::Warning, "Abort"},
        {64 + 3, "Yes", 6, QMessageBox::Information, "Yes"},
        {32 + 4, "No", 7, QMessageBox::Question, "Yes"},
        {16 + 5, "Retry", 4, QMessageBox::Critical, "Retry"},
        // Closing the box counts as Cancel where there is one.
        {32 + 3, "", 2, QMessageBox::Question, "Yes"},
        // The second button as the default: a question whose Yes cannot be taken back.
        {32 + 4 + 256, "Yes", 6, QMessageBox::Question, "No"},
        {32 + 1 + 256, "OK", 1, QMessageBox::Question, "Cancel"},
    };
    for (const auto& c : cases) {
        Seen seen;
        EXPECT_EQ(ShowAndPress(c.Style, c.Press, seen), c.Result) << c.Style << " " << c.Press;
        EXPECT_EQ(seen.Icon, c.Icon) << c.Style;
        EXPECT_EQ(seen.Default, c.Default) << c.Style;
        EXPECT_EQ(seen.Title, "Title");
        EXPECT_EQ(seen.Text, "one\ntwo");
    }
}

enum class Dismiss { Escape, CloseBox, Reject };

// Shows a box, tries to end it without a button, and presses the button named when the box
// stayed; stayed tells whether it did.
int ShowAndDismiss(int style, Dismiss how, const QString& pressIfStayed, bool& stayed) {
    App();
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (how == Dismiss::Escape) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        } else if (how == Dismiss::CloseBox) {
            box->close();
        } else {
            box->reject();
        }
        stayed = box->isVisible();
        if (!stayed) {
            return;
        }
        for (auto* b : box->buttons()) {
            if (b->text().remove('&') == pressIfStayed) {
                b->click();
            }
        }
    });
    QtMessagePresenter presenter;
    return presenter.Show("Title", "text", style);
}

// A test that answers a box and fails before it pressed a button does not hang: the box is
// closed, the step that showed it returns at once, and the failure stands as the test's own.
TEST(QtMessagePresenterTest, AnAnswerThatFailsClosesItsBox) {
    App();
    ::testing::TestPartResultArray failures;
    bool answered = false;
    bool stayed = false;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        QTimer::singleShot(0, [&answered] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gsb_AnswerWindow(*box, [&answered](QMessageBox&) {
                    answered = true;
                    FAIL() << "the answer stopped before it pressed a button";
                });
            }
        });
        // A box left open all the same is closed after a while, so that this test fails
        // rather than hangs.
        QObject scope;
        QTimer::singleShot(5000, &scope, [&stayed] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                stayed = true;
                box->QDialog::done(QDialog::Rejected);
            }
        });
        QtMessagePresenter().Show("Title", "Keep the changes?", kStyleQuestion + kStyleYesNo);
    }
    EXPECT_TRUE(answered);
    EXPECT_FALSE(stayed) << "the box stayed open after the answer failed";
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                testing::HasSubstr("the answer stopped before it pressed a button"));
}

TEST(QtMessagePresenterTest, EscapeAndTheCloseBoxAnswerCancelOrOkOnly) {
    struct Case {
        int Style;
        bool Stays;
        int Result;  // of Escape or closing, or of the button pressed when the box stays
    };
    const Case cases[] = {
        {kStyleOkOnly, false, kResultOk},
        {kStyleOkCancel, false, kResultCancel},
        {kStyleAbortRetryIgnore, true, kResultIgnore},
        {kStyleYesNoCancel, false, kResultCancel},
        {kStyleYesNo, true, kResultNo},
        {kStyleRetryCancel, false, kResultCancel},
    };
    for (const auto& c : cases) {
        for (Dismiss how : {Dismiss::Escape, Dismiss::CloseBox, Dismiss::Reject}) {
            bool stayed = false;
            const QString press = c.Result == kResultIgnore ? "Ignore" : "No";
            EXPECT_EQ(ShowAndDismiss(c.Style, how, press, stayed), c.Result)
                << c.Style << " dismissed by " << static_cast<int>(how);
            EXPECT_EQ(stayed, c.Stays) << c.Style << " dismissed by " << static_cast<int>(how);
        }
    }
}

// A box of a copy without a window of its own stands in front of every window, the one raised
// just before it too (the running copy's main window); the boxes of the program's own windows
// stay an ordinary part of them. (Which window a window manager stacks on top is seen only on a
// real screen; here the box's request for it is.)
TEST(QtMessagePresenterTest, AForegroundBoxAsksToStandInFrontOfEveryWindow) {
    App();
    for (const int style :
         {kStyleCritical + kStyleOkOnly + kStyleForeground, kStyleCritical + kStyleOkOnly}) {
        SCOPED_TRACE(style);
        QWidget raised;
        raised.show();
        raised.raise();
        raised.activateWindow();
        QApplication::processEvents();
        bool onTop = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->button(QMessageBox::Ok)->click();
        });
        QtMessagePresenter presenter;
        EXPECT_EQ(presenter.Show("Teron", "This System is starting already.", style), kResultOk);
        EXPECT_EQ(onTop, (style & kStyleForeground) != 0);
    }
}

// Message texts break their lines with CR (the master text's "//"), composed ones with CR LF:
// each is one line break in the box.
TEST(QtMessagePresenterTest, EveryKindOfLineBreakIsOneBreakInTheBox) {
    App();
    const std::pair<const char*, const char*> cases[] = {
        {"closed.\rDo you want to continue?", "closed.\nDo you want to continue?"},
        {"cannot be opened.\r\nfile is not a database",
         "cannot be opened.\nfile is not a database"},
        {"one\ntwo", "one\ntwo"},
        {"one\r\rtwo\r\n\r\nthree", "one\n\ntwo\n\nthree"},
        {"end\r", "end\n"},
    };
    for (const auto& [text, expected] : cases) {
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QtMessagePresenter presenter;
        presenter.Show("Title", text, kStyleOkOnly);
        EXPECT_EQ(shown.toStdString(), expected);
    }
}

TEST(QtMessagePresenterTest, TextsAreShownAsPlainText) {
    App();
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessagePresenter presenter;
    EXPECT_EQ(presenter.Show("Title", "<b>Lobby</b>\rnext line", kStyleOkOnly), kResultOk);
    EXPECT_EQ(shown, "<b>Lobby</b>\nnext line");
    EXPECT_EQ(format, Qt::PlainText);
}

// A long path in a box, as the conversion question names its copy, breaks onto the next line
// only after a separator, never inside a folder name (at its blanks or hyphens, between two
// kanji), and reads as the path it is.
TEST(QtMessagePresenterTest, ALongPathBreaksOnlyAfterItsSeparators) {
    App();
    const std::string path =
        "/tmp/small-look/Projekte der Anlagen/Bahnhof Süd – Erweiterung 2024/Beschallungsanlage "
        "Hauptgebäude-Nordflügel/ältere Dateien/駅構内放送設備の設定ファイル/station(2).md2";
    const std::string lead = "A copy of it is converted to the current version and opened as:  ";
    QStringList lines;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // The label's text laid out in its width, as loosely as Qt ever wraps a label.
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            lines << label->text().mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        shown = label->text();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessagePresenter().Show("Convert project file", lead + gfn_PathInBox(path), kStyleOkOnly);
    ASSERT_GT(lines.size(), 2) << "the path is longer than the box is wide";
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString ends = QString::fromStdString(gfn_WithoutPathJoiners(lines[i].toStdString()));
        if (ends.contains('/')) {
            EXPECT_TRUE(ends.endsWith('/'))
                << "line " << i << " ends inside a name: \"" << ends.toStdString() << "\"";
            EXPECT_FALSE(ends.endsWith(" /"))
                << "line " << i << " ends with the path's leading separator alone";
        }
    }
    EXPECT_EQ(gfn_WithoutPathJoiners(shown.toStdString()), lead + path);
}

// A path whose names are not UTF-8 (a Latin-1 "é", a Shift-JIS lead byte, a byte no UTF-8
// sequence starts with) just before a separator still breaks after that separator, and reads
// as the bytes it is.
TEST(QtMessagePresenterTest, APathNotInUtf8StillBreaksAfterEachSeparator) {
    const std::string zeroWidthSpace = "\xE2\x80\x8B";
    for (const std::string path : {"/tmp/caf\xE9/site.md2", "/tmp/\x8E\x96\xE0/site.md2",
                                   "/tmp/a\xF8/b\xE0/\xC3/site.md2"}) {
        const std::string shown = gfn_PathInBox(path);
        std::ptrdiff_t breaks = 0;
        for (size_t at = shown.find('/'); at != std::string::npos; at = shown.find('/', at + 1)) {
            breaks += shown.compare(at + 1, zeroWidthSpace.size(), zeroWidthSpace) == 0 ? 1 : 0;
        }
        // Each separator but the leading one, which stays with the first name.
        EXPECT_EQ(breaks, std::count(path.begin(), path.end(), '/') - 1)
            << "a separator of \"" << path << "\" lost its break";
        EXPECT_EQ(gfn_WithoutPathJoiners(shown), path);
    }
}

// A name in Shift-JIS bytes shows as its bytes, \xHH each, where a decoder would show the marks
// two such names share.
TEST(QtMessagePresenterTest, BytesOfANameThatAreNoUtf8ShowAsHex) {
    App();
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessagePresenter().Show("Open", "The file /srv/\x93\x8C\x8A\xD9.md2 does not exist.",
                              kStyleOkOnly);
    EXPECT_EQ(shown.toStdString(), "The file /srv/\\x93\\x8C\\x8A\\xD9.md2 does not exist.");
}

}  // namespace
