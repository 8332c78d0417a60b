#include "platform/qt/QtCommLink.h"

#include "comm/CommSettings.h"
#include "data/records/DspCtrlInf.h"
#include "platform/MessagePresenter.h"
#include "platform/RuntimeFault.h"

namespace {

QSerialPort::Parity fn_Parity(char parity) {
    switch (parity) {
        case 'N':
            return QSerialPort::NoParity;
        case 'O':
            return QSerialPort::OddParity;
        default:
            return QSerialPort::EvenParity;
    }
}

QSerialPort::StopBits fn_StopBits(enmStopBits bits, const std::string& device) {
    switch (bits) {
        case enmStopBits::Two:
            return QSerialPort::TwoStop;
        case enmStopBits::OneAndHalf:
            gfn_Presenter().Show(g_MsgTitle,
                                 "The serial port " + device +
                                     " cannot use 1.5 stop bits. 2 stop bits are used instead.",
                                 kStyleExclamation + kStyleOkOnly);
            return QSerialPort::TwoStop;
        case enmStopBits::One:
            break;
    }
    return QSerialPort::OneStop;
}

}  // namespace

QtCommLink::QtCommLink(clsCommDrv& drv, QObject* parent) : QObject(parent), m_Drv(drv) {
    connect(&m_Port, &QSerialPort::readyRead, this, [this] { gsb_EvtHdl(m_Drv, kCommEvReceive); });
    for (int16_t n = 0; n < kLinkTimerCount; ++n) {
        QTimer& t = m_Timers[static_cast<size_t>(n)];
        t.setSingleShot(true);
        t.setTimerType(Qt::PreciseTimer);
        connect(&t, &QTimer::timeout, this, [this, n] { m_Drv.Err_Timeout(n); });
    }
}

QtCommLink::~QtCommLink() {
    m_Drv.Detach(this, this);
}

void QtCommLink::Open(const typPortSettings& settings) {
    m_DevicePath = gfn_SerialDevicePath(settings.Port, m_DeviceKey);
    if (m_Port.isOpen()) {
        m_Port.close();
    }
    m_Port.setPortName(QString::fromStdString(m_DevicePath));
    m_Port.setBaudRate(settings.Baud);
    m_Port.setDataBits(QSerialPort::Data8);
    m_Port.setParity(fn_Parity(settings.Parity));
    m_Port.setStopBits(fn_StopBits(settings.StopBits, m_DevicePath));
    m_Port.setFlowControl(QSerialPort::NoFlowControl);
    m_OpenFault.clear();
    if (!m_Port.open(QIODevice::ReadWrite)) {
        m_OpenFault = "The serial port " + m_DevicePath +
                      " cannot be opened: " + m_Port.errorString().toStdString();
        throw RuntimeFault(kFaultPortOpen, m_OpenFault);
    }
}

void QtCommLink::Output(const uint8_t* bytes, size_t count) {
    if (!m_Port.isOpen()) {
        throw RuntimeFault(kFaultPortIo,
                           m_OpenFault.empty() ? "The serial port is not open" : m_OpenFault);
    }
    const auto n = static_cast<qint64>(count);
    if (m_Port.write(reinterpret_cast<const char*>(bytes), n) != n) {
        throw RuntimeFault(kFaultPortIo,
                           "The serial port " + m_DevicePath +
                               " cannot be written: " + m_Port.errorString().toStdString());
    }
    m_Port.flush();  // hands the bytes to the device now, without waiting for the event loop
}

size_t QtCommLink::InBufferCount() {
    return static_cast<size_t>(m_Port.bytesAvailable());
}

uint8_t QtCommLink::Input() {
    char c = 0;
    if (!m_Port.getChar(&c)) {
        throw RuntimeFault(kFaultPortIo, "No byte waiting");
    }
    return static_cast<uint8_t>(c);
}

void QtCommLink::StartTimer(int16_t timerNo, int32_t intervalMs) {
    m_Timers.at(static_cast<size_t>(timerNo)).start(intervalMs);
}

void QtCommLink::StopTimer(int16_t timerNo) {
    m_Timers.at(static_cast<size_t>(timerNo)).stop();
}

bool QtCommLink::TimerActive(int16_t timerNo) const {
    return m_Timers.at(static_cast<size_t>(timerNo)).isActive();
}
