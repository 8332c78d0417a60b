#include "platform/qt/KeysStart.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>

bool gfn_SpacePresses(const QWidget& control) {
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (button == nullptr) {
        return false;
    }
    const auto* option = qobject_cast<const QRadioButton*>(button);
    return option == nullptr || !option->isChecked();
}

bool gfn_IsBox(const QWidget& control) {
    return !gfn_SpacePresses(control) && qobject_cast<const QTabBar*>(&control) == nullptr;
}

namespace {

// The first control of within (itself or inside it) in the Tab order of its window that is
// shown, enabled and takes the keys by Tab; only a box when boxes is true.
QWidget* fn_FirstStop(const QWidget& within, bool boxes) {
    const QWidget* window = within.window();
    // The chain is a ring through every control of the window, in Tab order.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        const bool inside = &within == window || w == &within || within.isAncestorOf(w);
        if (inside && w->isVisibleTo(window) && w->isEnabledTo(window) &&
            (w->focusPolicy() & Qt::TabFocus) != 0 && (!boxes || gfn_IsBox(*w))) {
            return w;
        }
    }
    return nullptr;
}

}  // namespace

QWidget* gfn_FirstBox(const QWidget& within) {
    return fn_FirstStop(within, true);
}

QWidget* gfn_FirstControl(const QWidget& within) {
    QWidget* box = fn_FirstStop(within, true);
    return box != nullptr ? box : fn_FirstStop(within, false);
}

void gsb_StartKeysIn(QWidget& start) {
    start.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    start.setFocus(Qt::OtherFocusReason);
}
