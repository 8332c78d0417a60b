#pragma once
// A message shown in the program's own box (QtMessagePresenter) while a test types, and closed
// at once as a user would close it; then the window system gives window its activation back,
// as it does on a desktop (there is no window manager offscreen).
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/qt/QtMessagePresenter.h"

inline void gsb_ShowRealBoxAndClose(QWidget& window, int& shown) {
    QTimer::singleShot(0, [&shown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++shown;
            box->close();
        }
    });
    QtMessagePresenter().Show("Name", "The name is full.", 0);
    QApplication::setActiveWindow(&window);
}
