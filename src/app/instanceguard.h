#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace ashtally {

// One copy of the program per data folder. Two copies on one folder would each write their own
// state at close, and the one closed last would silently undo the other's changes. The first
// start on a folder listens on a local socket named after the user and the folder; a later start
// on the same folder finds it there, asks that copy to come to the front and ends, writing
// nothing. A socket left behind by a copy that crashed answers nobody and is replaced.
class InstanceGuard : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        First,         // this copy holds the folder now
        AlreadyRunning // another copy holds it and has been asked to come forward
    };

    // dataFolder as the program uses it (empty for the current folder).
    explicit InstanceGuard(const QString& dataFolder, QObject* parent = nullptr);
    ~InstanceGuard() override;

    // Claims the folder for this copy, or asks the copy that holds it to come to the front.
    // Where no socket can be made at all, the program runs unguarded rather than not at all.
    Outcome Claim();

    // The socket's name: the user's id and a digest of the folder's canonical path, so that
    // every way of naming the same folder meets at the same socket.
    static QString ServerName(const QString& dataFolder);

signals:
    // A later start on the same folder asked for this copy's window.
    void activationRequested();

private:
    bool AskRunningCopy() const;
    void Listen();
    void OnConnection();
    void OnRequest(QLocalSocket* socket);

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace ashtally
