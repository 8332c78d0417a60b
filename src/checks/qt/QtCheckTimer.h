#pragma once
// A check dialog's timer on the event loop.
#include <QTimer>

#include "checks/CheckFrame.h"

class QtCheckTimer : public ICheckTimer {
  public:
    QtCheckTimer();
    void Start(int32_t intervalMs, std::function<void()> tick) override;
    void Stop() override;

  private:
    QTimer m_Timer;
    std::function<void()> m_Tick;
};

// Installs QTimer timers and the application's mouse pointer for the check dialogs.
void gsb_InstallQtCheckEnv();
