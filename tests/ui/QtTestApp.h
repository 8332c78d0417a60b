#pragma once
#include <gtest/gtest.h>

#include <QApplication>

// The application object the widget tests need, made once for the test program. It is
// deleted when the test program's run ends, before the program's exit handlers run: input
// devices that events made on the way are its children, and deleting them after Qt's own
// statics are gone crashes, while never deleting it leaves the font library's memory behind.
inline QApplication& gfn_TestApp() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* created = new QApplication(argc, argv);
        struct DeleteAtEnd : ::testing::Environment {
            explicit DeleteAtEnd(QApplication* a) : App(a) {}
            void TearDown() override { delete App; }
            QApplication* App;
        };
        ::testing::AddGlobalTestEnvironment(new DeleteAtEnd(created));
        return created;
    }();
    return *app;
}
