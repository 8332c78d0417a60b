#pragma once
// The serial port and the six link timers of the link driver, on QSerialPort and QTimer.
// Received bytes raise the driver's receive event; a timer's expiry calls its Err_Timeout.
//
// A device that goes away (a USB adapter pulled, the far end of a pseudo-terminal closed)
// leaves QSerialPort failing each read or write as often as the event loop turns. The link
// therefore closes the port at its first failure, dropping whatever was still queued, and
// tells the driver (Evt_PortFault), which ends the running operation with one message that
// names the device and the cause. A write that fails is reported by Output's throw instead.
// The driver opens the port again at the start of the next operation (ReopenPort).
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
    std::string DeviceName() const override { return m_DevicePath; }
    // The device the program uses: the one the port holds open while it is there; empty
    // while the port is closed (its opening failed, or it failed and was closed) and once
    // its device has gone.
    std::string DeviceInUse() const;

    // Opens the device. 1.5 stop bits cannot be set on a Linux serial port: the user is
    // told (once per link) and 2 stop bits are used, which every receiver expecting 1.5
    // accepts. A pseudo-terminal is opened without parity, which it cannot hold, and shared
    // (sb_ShareTerminal).
    void Open(const typPortSettings& settings) override;
    void Output(const uint8_t* bytes, size_t count) override;
    size_t InBufferCount() override;
    uint8_t Input() override;
    void StartTimer(int16_t timerNo, int32_t intervalMs) override;
    void StopTimer(int16_t timerNo) override;

    bool TimerActive(int16_t timerNo) const;
    bool PortOpen() const { return m_Port.isOpen(); }

  private:
    void sb_PortError(QSerialPort::SerialPortError error);
    // Closes the failed port for the reason cause.
    void sb_Fail(std::string cause);
    // Writes what the device takes at once; the count written. A write that fails closes
    // the port and throws.
    size_t fn_WriteNow(const uint8_t* bytes, size_t count);
    // Queues bytes in the port behind what it holds and hands them on.
    void sb_Queue(const uint8_t* bytes, size_t count);
    // Why the port failed: its device is gone, or cause.
    std::string fn_FailText(const std::string& cause) const;
    void sb_ShareTerminal();

    clsCommDrv& m_Drv;
    // A child of the link, so that a test can watch the port's own signals.
    QSerialPort m_Port{this};
    std::array<QTimer, kLinkTimerCount> m_Timers;
    std::string m_DeviceKey;
    std::string m_DevicePath;
    // Why the port is not open (the port and the cause): the last open failed, or the port
    // failed and was closed; empty while it is open.
    std::string m_Fault;
    bool m_bInOutput = false;
    bool m_bClosing = false;
    // The user has been told that 1.5 stop bits are sent as 2; a reopening does not repeat it.
    bool m_bStopBitsTold = false;
};
