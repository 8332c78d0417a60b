#pragma once
// The navigator window: draws g_Navigator (DgmNavigator.h) and scrolls the diagram on a press.
#include <QWidget>

#include "diagram/DgmNavigator.h"

class frmView : public QWidget, public IDgmNavigatorView {
  public:
    explicit frmView(QWidget* owner);
    ~frmView() override;
    void Changed() override;
    // The navigator's picture box, for tests.
    QWidget* Picture() const { return m_Pic; }
    // Called whenever the window unloads (close box, menu, button, main window).
    std::function<void()> OnUnload;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    QWidget* m_Pic;
};
