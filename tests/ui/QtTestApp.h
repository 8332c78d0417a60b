#pragma once
#include <QApplication>

// The application object the widget tests need, made once for the test program. It is never
// destroyed: input devices that events made on the way are its children, and deleting them
// during the program's exit handlers, after Qt's own statics are gone, crashes.
inline QApplication& gfn_TestApp() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
