#pragma once
#include <QApplication>

#include "platform/qt/AppFace.h"

// The application object the widget benchmarks need, on the offscreen platform unless
// another one is chosen.
inline QApplication& gfn_BenchApp() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication* app = [] {
        auto* made = new QApplication(argc, argv);
        gsb_UseAppFace(*made);
        return made;
    }();
    return *app;
}
