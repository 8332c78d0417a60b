#include "shell/ProjectHandOver.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <filesystem>

#include "platform/OwnFile.h"

namespace {

// The running copy answers at once, even under a modal dialog; a copy that has just taken the
// lock may not listen yet, so the second start tries again for a while.
constexpr int kConnectMs = 3000;
constexpr int kAnswerMs = 10000;
constexpr int kRetryMs = 100;
// A path longer than any the system takes is no file name: the line ends there.
constexpr qint64 kLongestLine = 8192;
const QByteArray kTaken = "ok\n";

bool fn_Connect(QLocalSocket& socket, const std::string& path) {
    const QDeadlineTimer deadline(kConnectMs);
    for (;;) {
        if (gfn_OwnFileHolds(path) == enmOwnFileHolds::Socket) {
            socket.connectToServer(QString::fromStdString(path));
            if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
                return true;
            }
            socket.abort();
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(kRetryMs);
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

bool ProjectHandOver::Listen(const std::string& folder) {
    const std::string path = SocketPath(folder);
    const enmOwnFileHolds holds = gfn_OwnFileHolds(path);
    if (holds == enmOwnFileHolds::Socket) {
        // Left by a copy that was killed: the lock says none runs.
        QLocalServer::removeServer(QString::fromStdString(path));
    } else if (holds != enmOwnFileHolds::Nothing) {
        return false;
    }
    return m_Server.listen(QString::fromStdString(path));
}

void ProjectHandOver::sb_Accept() {
    while (QLocalSocket* socket = m_Server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLongestLine) {
                    socket->abort();
                }
                return;
            }
            const QByteArray file = QByteArray::fromPercentEncoding(socket->readLine().chopped(1));
            socket->write(kTaken);
            socket->disconnectFromServer();
            // Handed on from the event loop, once this signal of the socket has returned: the
            // file's open asks the user first, and while that box waits the second start ends
            // and its socket is deleted under the socket's own signal.
            QMetaObject::invokeMethod(
                this,
                [this, file] {
                    if (file.isEmpty()) {
                        Q_EMIT FrontAsked();
                    } else {
                        Q_EMIT FileHanded(file);
                    }
                },
                Qt::QueuedConnection);
        });
    }
}

bool ProjectHandOver::Send(const std::string& folder, const std::string& file) {
    QLocalSocket socket;
    if (!fn_Connect(socket, SocketPath(folder))) {
        return false;
    }
    // Percent-encoded, so that no byte of a name (a line break) can end the line early.
    socket.write(QByteArray::fromStdString(file).toPercentEncoding() + '\n');
    if (!socket.waitForBytesWritten(kAnswerMs)) {
        return false;
    }
    QByteArray answer;
    const QDeadlineTimer deadline(kAnswerMs);
    while (answer.size() < kTaken.size() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
        answer += socket.readAll();
    }
    return answer == kTaken;
}
