#include "platform/qt/QtCommLink.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFileInfo>
#include <filesystem>

#include "comm/CommSettings.h"
#include "data/app/CodeWords.h"
#include "data/app/OwnFileProblem.h"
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

QSerialPort::StopBits fn_StopBits(enmStopBits bits) {
    switch (bits) {
        case enmStopBits::Two:
        case enmStopBits::OneAndHalf:
            return QSerialPort::TwoStop;
        case enmStopBits::One:
            break;
    }
    return QSerialPort::OneStop;
}

// A pseudo-terminal (the simulated unit's line, a socat pair) under whatever name the path
// gives it.
bool fn_IsPseudoTerminal(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path device = std::filesystem::canonical(path, ec);
    return !ec && device.parent_path() == "/dev/pts";
}

// Errors that mean the device no longer works. A time-out belongs to the waiting calls, which
// the link does not use; an operation refused or a port not open are the caller's, and the
// errors of an opening are reported by Open.
bool fn_LineFails(QSerialPort::SerialPortError error) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
        case QSerialPort::PermissionError:
        case QSerialPort::WriteError:
        case QSerialPort::ReadError:
        case QSerialPort::ResourceError:
        case QSerialPort::UnknownError:
            return true;
        default:
            return false;
    }
}

// Why the device at path did not open, when the port says it lacks the permission: the port
// says so also when another program has the device, by its lock file or by the device's
// exclusive use. The device itself tells them apart: it opens for this process, or it is
// busy, when the permission is there and another program holds it.
std::string fn_OpenRefusal(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    if (fd >= 0 || error == EBUSY) {
        return gfn_Words(enmWords::PortInUse);
    }
    return gfn_SystemReason(error);
}

// Why the port did not open: the system's reason where the port's error names one, else the
// port's own text (Qt's, in Qt's translation).
std::string fn_OpenFailure(const QSerialPort& port, const std::string& path) {
    switch (port.error()) {
        case QSerialPort::DeviceNotFoundError:
            return gfn_SystemReason(ENOENT);
        case QSerialPort::PermissionError:
            return fn_OpenRefusal(path);
        default:
            return port.errorString().toStdString();
    }
}

}  // namespace

QtCommLink::QtCommLink(clsCommDrv& drv, QObject* parent) : QObject(parent), m_Drv(drv) {
    connect(&m_Port, &QSerialPort::readyRead, this, [this] { gsb_EvtHdl(m_Drv, kCommEvReceive); });
    connect(&m_Port, &QSerialPort::errorOccurred, this, &QtCommLink::sb_PortError);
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
    if (settings.StopBits == enmStopBits::OneAndHalf && !m_bStopBitsTold) {
        m_bStopBitsTold = true;
        gfn_Presenter().Show(g_MsgTitle,
                             gfn_Words(enmWords::PortNoOneAndHalfStopBits, {m_DevicePath}),
                             kStyleExclamation + kStyleOkOnly);
    }
    m_Port.setPortName(QString::fromStdString(m_DevicePath));
    m_Port.setBaudRate(settings.Baud);
    m_Port.setDataBits(QSerialPort::Data8);
    // A pseudo-terminal has no line and so no parity: Linux keeps it at 8 bits without one.
    // Asking for parity fails the opening as soon as the terminal holds every other setting
    // already, as a run that ended without closing the port leaves it.
    const bool pty = fn_IsPseudoTerminal(m_DevicePath);
    m_Port.setParity(pty ? QSerialPort::NoParity : fn_Parity(settings.Parity));
    m_Port.setStopBits(fn_StopBits(settings.StopBits));
    m_Port.setFlowControl(QSerialPort::NoFlowControl);
    m_Fault.clear();
    if (!m_Port.open(QIODevice::ReadWrite)) {
        m_Fault = gfn_Words(enmWords::PortCannotOpen,
                            {m_DevicePath, fn_OpenFailure(m_Port, m_DevicePath)});
        throw RuntimeFault(kFaultPortOpen, m_Fault);
    }
    if (pty) {
        sb_ShareTerminal();
    }
}

// The opening marks the device for exclusive use. A serial port loses the mark with its last
// closing, but a pseudo-terminal lives as long as its other end holds it, mark and all: a run
// that ended without closing the port (killed, crashed) would leave every later opening
// refused as busy to all but the administrator. The port's lock file, which a process holds
// only while it lives, still keeps a second program off the device.
void QtCommLink::sb_ShareTerminal() {
    ::ioctl(static_cast<int>(m_Port.handle()), TIOCNXCL);
}

// The bytes go straight to the device while the port holds none queued: a write through the
// port's queue switches its write watch on and, once the queue is empty, off again, and each
// switch wakes the event loop for a turn of its own, three turns per control byte that hold
// up the reading of the unit's answer. What the device does not take at once (its buffer is
// full) is queued behind, and the port sends it as the device drains, as before.
void QtCommLink::Output(const uint8_t* bytes, size_t count) {
    if (!m_Port.isOpen()) {
        throw RuntimeFault(kFaultPortIo, m_Fault.empty()
                                             ? gfn_Words(enmWords::PortNotOpen, {m_DevicePath})
                                             : m_Fault);
    }
    const size_t sent = m_Port.bytesToWrite() == 0 ? fn_WriteNow(bytes, count) : 0;
    if (sent < count) {
        sb_Queue(bytes + sent, count - sent);
    }
}

size_t QtCommLink::fn_WriteNow(const uint8_t* bytes, size_t count) {
    const int fd = static_cast<int>(m_Port.handle());
    size_t sent = 0;
    while (sent < count) {
        const ssize_t n = ::write(fd, bytes + sent, count - sent);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            sb_Fail(fn_FailText(gfn_SystemReason(errno)));
            throw RuntimeFault(kFaultPortIo, m_Fault);
        }
        break;
    }
    return sent;
}

// The port writes the queue as the device drains. It is not flushed: the device is full, and
// the port takes a write the device refuses for now as a failure of the line.
void QtCommLink::sb_Queue(const uint8_t* bytes, size_t count) {
    const auto n = static_cast<qint64>(count);
    // A failure inside the write closes the port (sb_PortError); the throw below reports it.
    m_bInOutput = true;
    const bool queued = m_Port.write(reinterpret_cast<const char*>(bytes), n) == n;
    m_bInOutput = false;
    if (!queued && m_Port.isOpen()) {
        sb_Fail(gfn_Words(enmWords::PortCannotWrite,
                          {m_DevicePath, m_Port.errorString().toStdString()}));
    }
    if (!m_Port.isOpen()) {
        throw RuntimeFault(kFaultPortIo, m_Fault);
    }
}

void QtCommLink::sb_PortError(QSerialPort::SerialPortError error) {
    if (!fn_LineFails(error) || !m_Port.isOpen() || m_bClosing) {
        return;
    }
    sb_Fail(fn_FailText(m_Port.errorString().toStdString()));
    if (!m_bInOutput && m_Drv.Port() == this) {
        m_Drv.Evt_PortFault(m_Fault);
    }
}

void QtCommLink::sb_Fail(std::string cause) {
    m_Fault = std::move(cause);
    // Closing stops the port's watch on the device, which would otherwise retry the failed
    // read or write each time the event loop turns. The bytes still queued are dropped first:
    // closing leaves them queued for the port's next opening.
    m_bClosing = true;
    m_Port.clear();
    m_Port.close();
    m_Port.clearError();
    m_bClosing = false;
}

std::string QtCommLink::DeviceInUse() const {
    const bool there = QFileInfo::exists(QString::fromStdString(m_DevicePath));
    return m_Port.isOpen() && there ? m_DevicePath : std::string();
}

// A device that went away takes its path with it (a USB adapter, a pseudo-terminal), and the
// port's own text is then often that of an unrelated earlier call.
std::string QtCommLink::fn_FailText(const std::string& cause) const {
    if (!QFileInfo::exists(QString::fromStdString(m_DevicePath))) {
        return gfn_Words(enmWords::PortGone, {m_DevicePath});
    }
    return gfn_Words(enmWords::PortFailed, {m_DevicePath, cause});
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
