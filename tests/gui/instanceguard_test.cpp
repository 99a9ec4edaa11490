// One copy of the program per data folder: the guard's socket, its digest of the folder, and a
// socket left behind by a copy that crashed.
#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/instanceguard.h"

namespace ashtally::testing {
namespace {

using Outcome = InstanceGuard::Outcome;

// A copy of the program that holds a folder, answering from a thread of its own as a separate
// process would while this one waits for it.
class RunningCopy {
public:
    explicit RunningCopy(const QString& folder) : m_guard(new InstanceGuard(folder)) {
        m_claimed = m_guard->Claim();
        QObject::connect(
            m_guard, &InstanceGuard::activationRequested, m_guard,
            [this] { m_activations.fetchAndAddOrdered(1); }, Qt::DirectConnection);
        m_guard->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_guard, &QObject::deleteLater);
        m_thread.start();
    }
    ~RunningCopy() {
        m_thread.quit();
        m_thread.wait();
    }
    Outcome Claimed() const { return m_claimed; }
    int Activations() const { return m_activations.loadAcquire(); }

private:
    QThread m_thread;
    InstanceGuard* m_guard;
    Outcome m_claimed;
    QAtomicInt m_activations;
};

class InstanceGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("data/Ashtally")));
        ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("other/Ashtally")));
        m_folder = m_home.filePath(QStringLiteral("data/Ashtally/"));
    }

    QTemporaryDir m_home;
    QString m_folder;
};

TEST_F(InstanceGuardTest, ALaterStartOnTheSameFolderAsksTheRunningCopyForwardAndStandsDown) {
    RunningCopy first(m_folder);
    ASSERT_EQ(first.Claimed(), Outcome::First);

    // The same folder however it is written, through a link too.
    ASSERT_TRUE(QFile::link(m_home.filePath(QStringLiteral("data")),
                            m_home.filePath(QStringLiteral("link"))));
    const QStringList sameFolder{m_folder, m_home.filePath(QStringLiteral("data/Ashtally")),
                                 m_home.filePath(QStringLiteral("other/../data/Ashtally/")),
                                 m_home.filePath(QStringLiteral("link/Ashtally/"))};
    for (const QString& folder : sameFolder) {
        EXPECT_EQ(InstanceGuard::ServerName(folder), InstanceGuard::ServerName(m_folder));
        InstanceGuard later(folder);
        EXPECT_EQ(later.Claim(), Outcome::AlreadyRunning) << folder.toStdString();
    }
    EXPECT_EQ(first.Activations(), sameFolder.size());

    // Another folder is another copy's business.
    InstanceGuard other(m_home.filePath(QStringLiteral("other/Ashtally/")));
    EXPECT_NE(InstanceGuard::ServerName(m_home.filePath(QStringLiteral("other/Ashtally/"))),
              InstanceGuard::ServerName(m_folder));
    EXPECT_EQ(other.Claim(), Outcome::First);
}

TEST_F(InstanceGuardTest, ASocketLeftByACopyThatCrashedIsTakenOver) {
    // What a killed copy leaves: the socket's file, with nobody listening on it.
    const QString path = QDir(QDir::tempPath()).filePath(InstanceGuard::ServerName(m_folder));
    QFile::remove(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    ASSERT_LT(static_cast<std::size_t>(encoded.size()), sizeof address.sun_path);
    std::copy(encoded.begin(), encoded.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));

    RunningCopy next(m_folder);
    EXPECT_EQ(next.Claimed(), Outcome::First);
    InstanceGuard later(m_folder);
    EXPECT_EQ(later.Claim(), Outcome::AlreadyRunning);
    EXPECT_EQ(next.Activations(), 1);
}

} // namespace
} // namespace ashtally::testing
