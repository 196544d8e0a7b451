// SPDX-License-Identifier: MIT
#include "qt/SingleProgram.h"

#include "qt/DesktopKey.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

namespace {

// How long a second start waits for the first one to answer.
constexpr int kAnswerMs = 2000;
constexpr char kAnswer[] = "shown\n";

// A session is the user's display: a second display of the same user (a remote desktop
// beside the local one) is a desktop of its own.
QString SessionName() {
    const QString name =
        QStringLiteral("cure-trainer") + DesktopKey(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(name);
}

} // namespace

SingleProgram::SingleProgram(std::function<void()> bringToFront)
    : name_(SessionName()), lock_(name_ + QStringLiteral(".lock")),
      bringToFront_(std::move(bringToFront)) {
    // A lock is stale only when the program that took it is gone, however long it ran.
    lock_.setStaleLockTime(0);
}

SingleProgram::Start SingleProgram::Claim() {
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError) {
            return AskTheFirst() ? Start::Another : Start::Unanswered;
        }
        // A runtime folder that takes no lock holds none either: no other program can be
        // told of, and a player is better served by the program than by its refusal.
        return Start::First;
    }
    const QString socket = name_ + QStringLiteral(".socket");
    // Left by a program that ended without removing it: the lock says it is gone.
    QLocalServer::removeServer(socket);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socket);
    QObject::connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server_.nextPendingConnection()) {
            bringToFront_();
            caller->write(kAnswer);
            caller->disconnectFromServer();
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        }
    });
    return Start::First;
}

bool SingleProgram::AskTheFirst() {
    // The first program may still be starting, its lock taken but its socket not yet there.
    const QDeadlineTimer deadline(kAnswerMs);
    QLocalSocket socket;
    while (!deadline.hasExpired()) {
        socket.connectToServer(name_ + QStringLiteral(".socket"));
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
        QThread::msleep(50);
    }
    QByteArray answer;
    while (
        socket.state() == QLocalSocket::ConnectedState && !answer.contains('\n') &&
        socket.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
        answer += socket.readAll();
    }
    answer += socket.readAll();
    return answer == kAnswer;
}
