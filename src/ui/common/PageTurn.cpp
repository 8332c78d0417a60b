/*
 * Turns a dialog's tab pages by shortcut and moves the keys into the page shown. Turn only picks
 * the tab; the focus follows from the bar's currentChanged signal, so clicks, shortcuts and
 * changes by the form share one path through KeysToPage.
 */
#include "ui/common/PageTurn.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QWidget>

#include "platform/qt/KeysStart.h"

clsPageTurn::clsPageTurn(QWidget& dialog, QTabBar& tabs, std::function<QWidget*(int tab)> page)
    : QObject(&dialog),
      m_Dialog(dialog),
      m_Tabs(tabs),
      m_Page(std::move(page)),
      m_Shown(tabs.currentIndex()) {
    // Ctrl+Shift+Tab comes as Backtab with Shift held.
    const struct {
        QKeyCombination Keys;
        int Step;
    } keys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                {Qt::CTRL | Qt::Key_PageDown, 1},
                {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
                {Qt::CTRL | Qt::Key_PageUp, -1}};
    for (const auto& k : keys) {
        auto* shortcut = new QShortcut(QKeySequence(k.Keys), &dialog);
        const int step = k.Step;
        connect(shortcut, &QShortcut::activated, this, [this, step] { Turn(step); });
    }
    connect(&tabs, &QTabBar::currentChanged, this, [this] { KeysToPage(); });
    tabs.installEventFilter(this);
}

bool clsPageTurn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_Tabs) {
        if (event->type() == QEvent::KeyPress) {
            // The filter runs before the bar handles the key, so the flag is already up when that
            // key changes the tab.
            m_TabBarKey = true;
        } else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusOut) {
            m_TabBarKey = false;
        }
    }
    return false;
}

void clsPageTurn::Turn(int step) {
    const int count = m_Tabs.count();
    // isVisibleTo asks about the bar within the dialog, whether or not the dialog itself is on
    // screen.
    if (count < 2 || !m_Tabs.isVisibleTo(&m_Dialog)) {
        return;
    }
    int tab = m_Tabs.currentIndex();
    // Tries each other tab once; if none is usable, the current one stays.
    for (int tried = 1; tried < count; ++tried) {
        // Adding count keeps the index from going negative: tab 0, step -1 of 3 gives (-1 + 3) % 3
        // = 2.
        tab = ((tab + step) % count + count) % count;
        if (m_Tabs.isTabEnabled(tab) && m_Tabs.isTabVisible(tab)) {
            m_Tabs.setCurrentIndex(tab);
            return;
        }
    }
}

void clsPageTurn::KeysToPage() {
    const bool byTabBar = m_TabBarKey && QApplication::focusWidget() == &m_Tabs;
    m_TabBarKey = false;
    // A form that refuses a tab puts the shown one back while the change is still reported:
    // no page was turned, and the keys stay where the form put them (on what it asks for).
    const int shown = m_Tabs.currentIndex();
    const bool turned = shown != m_Shown;
    // Stored before the returns below, so a change made while the dialog is hidden is not later
    // taken for a turn.
    m_Shown = shown;
    if (!turned || !m_Dialog.isVisible() || byTabBar) {
        return;
    }
    QWidget* page = m_Page(shown);
    QWidget* start = page != nullptr ? gfn_FirstControl(*page) : nullptr;
    if (start != nullptr) {
        gsb_StartKeysIn(*start);
    }
}
