#pragma once
// Keys as a keyboard layout of any language delivers them: one key press per character, with
// the character as the key's text, each to the widget that has the focus when it comes (a key
// may move the focus, as the first key on a name list opens its editor). QTest::keyClicks
// knows ASCII letters only.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void gsb_TypeKeys(const QString& text) {
    for (const char32_t ch : text.toUcs4()) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            return;
        }
        const QString key = QString::fromUcs4(&ch, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(focus, &release);
        QApplication::processEvents();
    }
}
