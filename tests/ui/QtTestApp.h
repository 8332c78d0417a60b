#pragma once
#include <QApplication>

// The application object the widget tests need, made once for the test program.
inline QApplication& gfn_TestApp() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}
