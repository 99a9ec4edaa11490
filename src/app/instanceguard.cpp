#include "app/instanceguard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace ashtally {

namespace {

// The one request and its answer.
constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";
// How long a later start waits for the running copy at each step, and how long the running
// copy gives a caller to say what it wants.
constexpr int kWaitMs = 3000;
// Two starts at the same moment take turns; a lock older than this belongs to nobody.
constexpr int kLockWaitMs = 10000;

QString CanonicalFolder(const QString& dataFolder) {
    const QString folder = dataFolder.isEmpty() ? QDir::currentPath() : dataFolder;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

// The socket's name can be guessed, so another user could listen on it first; only a copy run
// by this user may make this one stand down.
bool OwnedByThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

InstanceGuard::InstanceGuard(const QString& dataFolder, QObject* parent)
    : QObject(parent), m_name(ServerName(dataFolder)) {}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::ServerName(const QString& dataFolder) {
    const QByteArray digest =
        QCryptographicHash::hash(CanonicalFolder(dataFolder).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("ashtally-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(digest.toHex().left(16)));
}

InstanceGuard::Outcome InstanceGuard::Claim() {
    // Between asking and listening, another start must not do the same: a lock file beside the
    // socket makes them take turns. A lock whose owner died is taken over by QLockFile.
    QLockFile lock(QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock")));
    lock.setStaleLockTime(kLockWaitMs);
    const bool locked = lock.tryLock(kLockWaitMs);
    if (AskRunningCopy()) {
        return Outcome::AlreadyRunning;
    }
    Listen();
    if (locked) {
        lock.unlock();
    }
    return Outcome::First;
}

bool InstanceGuard::AskRunningCopy() const {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kWaitMs) || !OwnedByThisUser(socket)) {
        return false;
    }
    socket.write(kShowRequest);
    socket.waitForBytesWritten(kWaitMs);
    // The answer says the window is on its way; a copy that does not answer in time still holds
    // the folder, so this one ends all the same.
    socket.waitForReadyRead(kWaitMs);
    socket.disconnectFromServer();
    return true;
}

void InstanceGuard::Listen() {
    // Nobody answered: whatever socket file is there was left by a copy that ended without
    // cleaning up (a crash, SIGKILL).
    QLocalServer::removeServer(m_name);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        delete server;
        return;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &InstanceGuard::OnConnection);
}

void InstanceGuard::OnConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnRequest(socket); });
        // A caller that says nothing is not kept waiting on for ever.
        QTimer::singleShot(kWaitMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0) {
            OnRequest(socket);
        }
    }
}

void InstanceGuard::OnRequest(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > static_cast<qint64>(sizeof kShowRequest)) {
            socket->abort();
        }
        return;
    }
    const QByteArray request = socket->readLine(sizeof kShowRequest);
    if (request == kShowRequest) {
        emit activationRequested();
        socket->write(kShownAnswer);
    }
    socket->disconnectFromServer();
}

} // namespace ashtally
