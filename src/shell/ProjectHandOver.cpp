#include "shell/ProjectHandOver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QString>
#include <QThread>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

constexpr int kRetryMs = 100;
// A path longer than any the system takes is no file name: the line ends there.
constexpr qint64 kLongestLine = 8192;
const QByteArray kHere = "ok\n";
const QByteArray kGo = "go\n";

// Waits for a socket under path and connects to it; what stood there when it could not.
typHandOver fn_Connect(QLocalSocket& socket, const std::string& path, int connectMs) {
    const QDeadlineTimer deadline(connectMs);
    for (;;) {
        const enmOwnFileHolds holds = gfn_OwnFileHolds(path);
        if (holds == enmOwnFileHolds::Socket) {
            socket.connectToServer(QString::fromStdString(path));
            if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
                return {enmHandOver::Taken, holds};
            }
            socket.abort();
        } else if (holds != enmOwnFileHolds::Nothing) {
            // The running copy never takes such a name over: no wait can mend it.
            return {enmHandOver::NotASocket, holds};
        }
        if (deadline.hasExpired()) {
            return {enmHandOver::NoAnswer, holds};
        }
        QThread::msleep(kRetryMs);
    }
}

// Reads from socket until it holds want, for at most ms.
bool fn_Answered(QLocalSocket& socket, const QByteArray& want, int ms) {
    QByteArray answer;
    const QDeadlineTimer deadline(ms);
    while (answer.size() < want.size() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
        answer += socket.readAll();
    }
    return answer == want;
}

// Why no socket can be made in folder, as the system words it; 0 when one can. Asked before
// Qt's listen, which keeps no error number: its failure path removes the socket's name again,
// and errno is then that removal's (mostly "no such file").
int fn_NoSocketIn(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        return errno;
    }
    if (!S_ISDIR(st.st_mode)) {
        return ENOTDIR;
    }
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 ? errno : 0;
}

// The error number for what Qt's listen met, when the folder looked fit for a socket.
int fn_ListenError(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::SocketAccessError:
            return EACCES;
        case QAbstractSocket::AddressInUseError:
            return EADDRINUSE;
        case QAbstractSocket::HostNotFoundError:
            return ENOENT;
        default:
            return EIO;
    }
}

}  // namespace

ProjectHandOver::ProjectHandOver(QObject* parent) : QObject(parent) {
    m_Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_Server, &QLocalServer::newConnection, this, &ProjectHandOver::sb_Accept);
}

std::string ProjectHandOver::SocketPath(const std::string& folder) {
    return (std::filesystem::path(folder) / "Teron.sock").string();
}

bool ProjectHandOver::FitsSocketName(const std::string& path) {
    // Qt's local server keeps two bytes of the system's name free: the ending zero and one for
    // a name in the abstract namespace.
    return path.size() + 2 <= sizeof(sockaddr_un::sun_path);
}

bool ProjectHandOver::Listen(const std::string& folder) {
    m_Fault = typListenFault{};
    const std::string path = SocketPath(folder);
    const enmOwnFileHolds holds = gfn_OwnFileHolds(path);
    if (holds == enmOwnFileHolds::Socket) {
        // Left by a copy that was killed: the lock says none runs.
        QLocalServer::removeServer(QString::fromStdString(path));
    } else if (holds != enmOwnFileHolds::Nothing) {
        m_Fault.Holds = holds;
        return false;
    }
    if (!FitsSocketName(path)) {
        m_Fault.Error = ENAMETOOLONG;
        return false;
    }
    if (const int error = fn_NoSocketIn(folder); error != 0) {
        m_Fault.Error = error;
        return false;
    }
    if (!m_Server.listen(QString::fromStdString(path))) {
        m_Fault.Error = fn_ListenError(m_Server.serverError());
        return false;
    }
    return true;
}

void ProjectHandOver::sb_Accept() {
    while (QLocalSocket* socket = m_Server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The file of the first line, kept until the second start says "go".
        auto file = std::make_shared<std::optional<QByteArray>>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, file] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine();
                if (!file->has_value()) {
                    *file = QByteArray::fromPercentEncoding(line.chopped(1));
                    // Written to a sender that has given up, this goes nowhere, and no "go"
                    // follows.
                    socket->write(kHere);
                    continue;
                }
                if (line != kGo) {
                    socket->abort();
                    return;
                }
                const QByteArray handed = **file;
                socket->disconnectFromServer();
                // Handed on from the event loop, once this signal of the socket has returned:
                // the file's open asks the user first, and while that box waits the socket
                // is deleted under the socket's own signal.
                QMetaObject::invokeMethod(
                    this,
                    [this, handed] {
                        if (handed.isEmpty()) {
                            Q_EMIT FrontAsked();
                        } else {
                            Q_EMIT FileHanded(handed);
                        }
                    },
                    Qt::QueuedConnection);
                return;
            }
            if (socket->bytesAvailable() > kLongestLine) {
                socket->abort();
            }
        });
    }
}

typHandOver ProjectHandOver::Send(const std::string& folder, const std::string& file, int connectMs,
                                  int answerMs) {
    const std::string path = SocketPath(folder);
    if (!FitsSocketName(path)) {
        return {enmHandOver::NameTooLong, gfn_OwnFileHolds(path)};
    }
    QLocalSocket socket;
    const typHandOver connected = fn_Connect(socket, path, connectMs);
    if (connected.Result != enmHandOver::Taken) {
        return connected;
    }
    // Percent-encoded, so that no byte of a name (a line break) can end the line early.
    socket.write(QByteArray::fromStdString(file).toPercentEncoding() + '\n');
    if (!socket.waitForBytesWritten(answerMs) || !fn_Answered(socket, kHere, answerMs)) {
        // Closed without "go": the running copy drops the line whenever it comes to read it.
        socket.abort();
        return {enmHandOver::NoAnswer, connected.Holds};
    }
    socket.write(kGo);
    if (!socket.waitForBytesWritten(answerMs)) {
        socket.abort();
        return {enmHandOver::NoAnswer, connected.Holds};
    }
    socket.disconnectFromServer();
    return connected;
}
