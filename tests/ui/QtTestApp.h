#pragma once
#include <QApplication>

// The application object the widget tests need, made once for the test program. It is never
// destroyed: the input devices that simulated key and mouse events create would otherwise be
// torn down after the platform plugin at exit.
inline QApplication& gfn_TestApp() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
