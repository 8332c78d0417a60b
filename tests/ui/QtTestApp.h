#pragma once
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/AppFace.h"

// The application object the widget tests need, with the program's face and frames so that
// the tests measure what users see, made once for the test program and
// destroyed when the last test has run, while the platform plugin is still there: the input
// devices that simulated key and mouse events create must go before it.
class QtTestAppEnvironment : public ::testing::Environment {
  public:
    static QApplication& App() {
        static int argc = 1;
        static char name[] = "test_ui";
        static char* argv[] = {name, nullptr};
        if (s_App == nullptr) {
            s_App = new QApplication(argc, argv);
            gsb_UseAppFace(*s_App);
        }
        return *s_App;
    }
    void TearDown() override {
        delete s_App;
        s_App = nullptr;
    }

  private:
    static inline QApplication* s_App = nullptr;
};

inline ::testing::Environment* const g_QtTestAppEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestAppEnvironment);

inline QApplication& gfn_TestApp() {
    return QtTestAppEnvironment::App();
}

// Deletes the windows a test let go of with deleteLater (a communication dialog that
// unloaded): no event loop returns between tests to delete them, and the next test would find
// them among the top-level windows.
inline void gsb_DeleteReleasedWindows() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
