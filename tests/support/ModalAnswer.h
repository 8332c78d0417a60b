#pragma once
// Answers a modal window that a test's step opened (a message box, a dialog) from inside the
// event loop that runs it, as a user answers it: act looks at the window and presses what
// closes it. An assertion that fails inside act ends act before it pressed that button; the
// window would stay modal, the step that opened it would never return and the test would hang
// until ctest's timeout. So the failures of act are caught while it runs: when there is one and
// the window is still open, it is closed from code (QDialog::done, which no override of the
// program's forms or boxes can refuse), and the failures are then reported as the test's own.
// The step returns, and the test fails at once with act's failure.
//
//     QTimer::singleShot(0, [] {
//         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
//         gsb_AnswerWindow(*box, [](QMessageBox& b) {
//             ASSERT_EQ(b.text(), "Saved.");  // fails: the box is closed, the failure stands
//             b.button(QMessageBox::Ok)->click();
//         });
//     });
//     presenter.Show("Title", "Not saved.", kStyleOkOnly);  // returns either way
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <utility>

template <class Window, class Act>
void gsb_AnswerWindow(Window& window, Act&& act) {
    const QPointer<QWidget> open(&window);
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        std::forward<Act>(act)(window);
    }
    bool failed = false;
    for (int i = 0; i < failures.size(); ++i) {
        failed = failed || failures.GetTestPartResult(i).failed();
    }
    if (failed && open != nullptr && open->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(open.data())) {
            dialog->QDialog::done(QDialog::Rejected);
        } else {
            open->close();
        }
    }
    for (int i = 0; i < failures.size(); ++i) {
        const ::testing::TestPartResult& part = failures.GetTestPartResult(i);
        if (part.failed()) {
            ADD_FAILURE_AT(part.file_name() != nullptr ? part.file_name() : "(unknown)",
                           part.line_number())
                << part.message();
        }
    }
}
