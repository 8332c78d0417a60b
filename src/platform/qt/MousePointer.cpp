/*
 * Mirrors the hourglass state in a flag so that Qt's cursor stack holds at most one entry from
 * here.
 */
#include "platform/qt/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool g_Hourglass = false;
}

void gsb_SetHourglass(bool on) {
    // Qt stacks override cursors, so a second push would need a second restore.
    if (on == g_Hourglass) {
        return;
    }
    g_Hourglass = on;
    if (on) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

bool gfn_HourglassOn() {
    return g_Hourglass;
}
