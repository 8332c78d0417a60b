#pragma once
// The serial port and the six link timers of the link driver, on QSerialPort and QTimer.
// Received bytes raise the driver's receive event; a timer's expiry calls its Err_Timeout.
#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <array>
#include <string>

#include "comm/CommLink.h"
#include "comm/clsCommDrv.h"

class QtCommLink : public QObject, public ICommPort, public ICommTimers {
    Q_OBJECT

  public:
    explicit QtCommLink(clsCommDrv& drv = g_CommDrv, QObject* parent = nullptr);
    // Detaches the port and the timers from the driver, which outlives the link.
    ~QtCommLink() override;
    QtCommLink(const QtCommLink&) = delete;
    QtCommLink& operator=(const QtCommLink&) = delete;

    // The device to open in place of /dev/ttyS<port-1>: the [Comm] Device key of the
    // settings file, empty when it has none.
    void SetDeviceKey(const std::string& deviceKey) { m_DeviceKey = deviceKey; }
    // The device the port was opened on.
    const std::string& DevicePath() const { return m_DevicePath; }

    // Opens the device. 1.5 stop bits cannot be set on a Linux serial port: the user is
    // told and 2 stop bits are used, which every receiver expecting 1.5 accepts.
    void Open(const typPortSettings& settings) override;
    void Output(const uint8_t* bytes, size_t count) override;
    size_t InBufferCount() override;
    uint8_t Input() override;
    void StartTimer(int16_t timerNo, int32_t intervalMs) override;
    void StopTimer(int16_t timerNo) override;

    bool TimerActive(int16_t timerNo) const;

  private:
    clsCommDrv& m_Drv;
    QSerialPort m_Port;
    std::array<QTimer, kLinkTimerCount> m_Timers;
    std::string m_DeviceKey;
    std::string m_DevicePath;
    // Why the last open failed (the port and the cause); empty once an open succeeded.
    std::string m_OpenFault;
};
