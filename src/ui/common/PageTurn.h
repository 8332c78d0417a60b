#pragma once
// The pages of a dialog behind its tab bar, turned from the keys as well as by the mouse, the
// same in every dialog with pages:
//
//   Ctrl+Tab, Ctrl+PgDown          the next page; after the last, the first
//   Ctrl+Shift+Tab, Ctrl+PgUp      the page before; before the first, the last
//   a click on a tab, a turn by    the keys go to the page's first box (KeysStart.h), so that
//   these keys, a page the form    a name typed next goes into the page and a space never
//   shows while the dialog is up   presses OK; on a page without a box, to its first control
//   Left, Right on the tab bar     the tab bar's own: the keys stay on it
//
// A tab that is disabled or hidden is passed by; a tab the form refuses (it puts the shown one
// back) leaves the keys where the form put them. The form names, for each tab, the page that
// it shows or the control on it where the keys start; the turn puts them in the first box of
// that. The form's own handler of the tab change (which shows the page) runs first: make the
// turn after connecting it. While the dialog is hidden (its load) the form places the keys.
//
// Example: File > New opens with the keys in the project name. Ctrl+Tab shows the unit page
// and puts them in its unit name; "Main hall" typed then is the unit's name, space and all.
#include <QObject>
#include <functional>

class QTabBar;
class QWidget;

class clsPageTurn : public QObject {
  public:
    // page(tab) gives the page of a tab (0-based), or the control on it where the keys start.
    clsPageTurn(QWidget& dialog, QTabBar& tabs, std::function<QWidget*(int tab)> page);

    // Shows the page step tabs on (1 the next, -1 the one before), going round.
    void Turn(int step);

  protected:
    // Notes the keys the tab bar takes itself.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // After a tab change: the keys to the shown page, unless the tab bar's own keys turned it.
    void KeysToPage();

    QWidget& m_Dialog;
    QTabBar& m_Tabs;
    std::function<QWidget*(int)> m_Page;
    int m_Shown;               // the tab whose page the keys were last given to
    bool m_TabBarKey = false;  // a key pressed on the tab bar is being handled
};
