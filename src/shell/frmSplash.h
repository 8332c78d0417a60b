#pragma once
// The splash window: product name, version, rights notice and company name from caption
// table "Splash". It closes after one second, or at once on a click or Enter, and refuses
// every other request to close; its closing loads the main window.
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

class frmSplash : public QWidget {
    Q_OBJECT

  public:
    // onUnload runs when the splash has accepted its close (it loads the main window).
    explicit frmSplash(std::function<void()> onUnload);

    // Shows the splash modeless, starts its timer and repaints it (the end of start-up).
    void ShowStarted();

    QLabel* Label(int index) const { return m_Labels[static_cast<size_t>(index)]; }
    QTimer& Timer() { return m_Timer; }

    // A close request (click, Enter or the timer tick).
    void sb_CtrlUnload();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void Form_Unload(bool& cancel);

    QFrame* m_Frame;
    QLabel* m_Logo;
    std::array<QLabel*, 8> m_Labels{};
    QTimer m_Timer;
    std::function<void()> m_OnUnload;
    bool m_Unloaded = false;
};
