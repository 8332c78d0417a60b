#pragma once
// The navigator window: draws g_Navigator (DgmNavigator.h) and scrolls the diagram on a press.
// The window takes the size of the miniature but never more than the screen holds: a larger
// miniature (a project of many SF units) scrolls inside it, and follows the red frame, so
// that every unit can be reached and the window stays on the screen.
#include <QScrollArea>
#include <QWidget>

#include "diagram/DgmNavigator.h"

class frmView : public QWidget, public IDgmNavigatorView {
  public:
    explicit frmView(QWidget* owner);
    ~frmView() override;
    void Changed() override;
    // What a label of the miniature shows: its name whole, condensed, or cut to its start and
    // "…" where the label's room ends (the whole name is then its tooltip).
    static QString ShownText(const DgmCtl& label);
    // The navigator's picture box, for tests.
    QWidget* Picture() const { return m_Pic; }
    QScrollArea* PictureArea() const { return m_Area; }
    // Called whenever the window unloads (close box, menu, button, main window).
    std::function<void()> OnUnload;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    // The screen's room for the window's inside, its title bar and border left out.
    QRect Room() const;
    void KeepOnScreen();

    QScrollArea* m_Area;
    QWidget* m_Pic;
};
