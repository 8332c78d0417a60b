#include "checks/qt/QtCheckTimer.h"

#include "platform/qt/MousePointer.h"

QtCheckTimer::QtCheckTimer() {
    QObject::connect(&m_Timer, &QTimer::timeout, [this] {
        if (m_Tick) {
            // The tick may stop the timer or close the dialog that owns it.
            auto tick = m_Tick;
            tick();
        }
    });
}

void QtCheckTimer::Start(int32_t intervalMs, std::function<void()> tick) {
    m_Tick = std::move(tick);
    m_Timer.start(intervalMs);
}

void QtCheckTimer::Stop() {
    m_Timer.stop();
}

void gsb_InstallQtCheckEnv() {
    gfn_CheckEnv().Timers = [] { return std::make_unique<QtCheckTimer>(); };
    gfn_CheckEnv().Hourglass = [](bool on) { gsb_SetHourglass(on); };
}
