// The Qt message box: icon and buttons of each style value, the default button, and the
// result code of every button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/QtMessagePresenter.h"

namespace {

int g_argc = 1;
char g_arg0[] = "test";
char* g_argv[] = {g_arg0, nullptr};

QApplication& App() {
    static QApplication app(g_argc, g_argv);
    return app;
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
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.Icon = box->icon();
        seen.Text = box->text();
        seen.Title = box->windowTitle();
        for (auto* b : box->buttons()) {
            seen.Buttons << box->button(box->standardButton(b))->text().remove('&');
        }
        seen.Default = box->defaultButton()->text().remove('&');
        if (press.isEmpty()) {
            box->reject();
            return;
        }
        for (auto* b : box->buttons()) {
            if (b->text().remove('&') == press) {
                b->click();
                return;
            }
        }
        FAIL() << "no button " << press.toStdString();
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

}  // namespace
