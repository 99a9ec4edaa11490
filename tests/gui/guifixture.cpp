/*
 * Gives each test a temporary home: the program's data under a data folder reached through
 * XDG_DATA_HOME, and picture sets under program/images. The main window and its ProgramObjects are
 * built over the still-standing clock and English strings, and every error report goes to a
 * recorder. A test runs SetUp, then Create or Start (Start is Create plus showing and waiting),
 * then the helpers. The helpers find widgets by object name, select side-bar items, and read,
 * write or block the data folder. TearDown destroys the window before the program objects, gives
 * the data folder back its owner permissions, then uninstalls the reporter.
 */
#include "guifixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "gui/announcer.h"
#include "gui/pages/buddiespage.h"
#include "gui/pages/emailpage.h"
#include "gui/pages/programoptionspage.h"
#include "gui/pages/todaypage.h"
#include "gui/sidebar.h"
#include "gui/traycontroller.h"

#include <unistd.h>

namespace ashtally::testing {

void GuiFixture::SetUp() {
    ASSERT_TRUE(m_home.isValid());
    // The program's data folder follows XDG_DATA_HOME, so its files land in home/data/Ashtally,
    // the path DataFolder returns, and no test touches the real user's data.
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
    QDir(m_home.path()).mkpath(QStringLiteral("program/images"));
    // Six sets, each holding one 48×32 picture named after its set, for example bronze/bronze.png.
    for (const char* set : {"assorted", "bronze", "green", "gold", "silver", "freedom"}) {
        AddPicture(set, std::string(set) + ".png");
    }
    ErrorReporter::Install(&m_errors);
}

void GuiFixture::TearDown() {
    // The window goes first, while the program objects it was built from still exist; m_program is
    // reset only after it.
    m_form.reset();
    // A folder a test left read-only would keep its files from being cleaned up.
    QFile::setPermissions(QString::fromStdString(DataFolder()).chopped(1),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_program.reset();
    ErrorReporter::Install(nullptr);
}

TMainForm& GuiFixture::Create() {
    m_form.reset();
    const std::string program = m_home.path().toStdString() + "/program/";
    m_program = std::make_unique<ProgramObjects>(m_clock, EnglishStrings(), RegionalSettings{},
                                                 program, program + "images/");
    m_form = std::make_unique<TMainForm>(*m_program);
    // Each failed-save question is recorded, then answered with the oldest queued answer, which is
    // taken off the queue. With the queue empty the answer is KeepOpen, so a close that cannot
    // save leaves the window open.
    m_form->AskAfterFailedSave = [this](const QString& message) {
        m_saveQuestions.append(message);
        if (m_saveAnswers.empty()) {
            return TMainForm::FailedSaveChoice::KeepOpen;
        }
        const TMainForm::FailedSaveChoice answer = m_saveAnswers.front();
        m_saveAnswers.erase(m_saveAnswers.begin());
        return answer;
    };
    m_form->RestorePlacement();
    return *m_form;
}

TMainForm& GuiFixture::Start() {
    Create();
    m_form->show();
    // Once drawn, the window lets out what start-up had to say.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_form->HoldsStartMessages(); }, 5000))
        << "the window never came on the screen";
    QCoreApplication::processEvents();
    return *m_form;
}

bool GuiFixture::Close() {
    // The result is the window's own answer to the close, which may be refused. Events are
    // processed afterwards so the effects of the close have run before the caller checks them.
    const bool closed = m_form->close();
    QCoreApplication::processEvents();
    return closed;
}

SideBar& GuiFixture::Side() const {
    return Get<SideBar>("SideBar");
}

TodayPage& GuiFixture::Today() const {
    return Get<TodayPage>("TabToday");
}

BuddiesPage& GuiFixture::Buddies() const {
    return Get<BuddiesPage>("TabBuddies");
}

EmailPage& GuiFixture::Email() const {
    return Get<EmailPage>("TabEmail");
}

ProgramOptionsPage& GuiFixture::Setup() const {
    return Get<ProgramOptionsPage>("TabSetup");
}

TrayController& GuiFixture::Tray() const {
    return Get<TrayController>("TrayController");
}

Announcer& GuiFixture::Announce() const {
    return Get<Announcer>("Announcer");
}

QString GuiFixture::Title() const {
    // The milestone window has a title strip of the same names; the main window's own is the
    // one among its direct children.
    const auto* strip =
        m_form->findChild<QFrame*>(QStringLiteral("Panel"), Qt::FindDirectChildrenOnly);
    // Limited to direct children because the milestone window, also a child of the main window,
    // holds a Panel with an lblTitle of its own; a recursive search could return that one instead.
    return strip->findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
}

void GuiFixture::Select(int group, int index) {
    Side().SelectItem(group, index);
    // Processing events lets the page switch and its refresh take effect before the test looks at
    // the page.
    QCoreApplication::processEvents();
}

void GuiFixture::WriteQuitters(TDateTime userQuit) const {
    // Three quitters: the first line is the user, whose third field is the given moment written by
    // std::to_string; Ann and Bob carry fixed values.
    WriteDataFile("buddies.csv", "\"Alex\",\"\",\"" + std::to_string(userQuit) +
                                     "\",\"20\",\"20\",\"5\"\r\n"
                                     "\"Ann\",\"ann@example.org\",\"45000\",\"10\",\"20\",\"6\"\r\n"
                                     "\"Bob\",\"\",\"45100\",\"30\",\"25\",\"8\"\r\n");
}

void GuiFixture::AddPicture(const std::string& set, const std::string& name) const {
    const QString folder =
        m_home.path() + QStringLiteral("/program/images/") + QString::fromStdString(set);
    QDir().mkpath(folder);
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // A failed save stops the test at once, but, being in a void helper, it only returns from
    // here.
    ASSERT_TRUE(picture.save(folder + QLatin1Char('/') + QString::fromStdString(name)));
}

void GuiFixture::RemovePictures() const {
    // Removes every set folder and its pictures, including the six SetUp created, so a following
    // Start finds no images.
    QDir(m_home.path() + QStringLiteral("/program/images")).removeRecursively();
}

std::string GuiFixture::DataFolder() const {
    // Always ends in a slash, so callers append file names directly and chop the slash to name the
    // folder.
    return m_home.path().toStdString() + "/data/Ashtally/";
}

std::string GuiFixture::ReadDataFile(const std::string& name) const {
    QFile file(QString::fromStdString(DataFolder() + name));
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened, missing or not, reads as an empty string, just like an
        // empty file.
        return {};
    }
    return file.readAll().toStdString();
}

void GuiFixture::BlockDataFolder() const {
    const QString folder = QString::fromStdString(DataFolder()).chopped(1);
    // Without write permission for its owner, no new file can be created in the folder. Root
    // ignores permissions, so under root the folder is moved to a name ending in .aside and an
    // empty file is created at its path, and writes into it then fail.
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        return;
    }
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".aside")));
    QFile standIn(folder);
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
}

void GuiFixture::UnblockDataFolder() const {
    const QString folder = QString::fromStdString(DataFolder()).chopped(1);
    if (::geteuid() != 0) {
        ASSERT_TRUE(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return;
    }
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral(".aside"), folder));
}

void GuiFixture::WriteDataFile(const std::string& name, const std::string& bytes) const {
    // Creates the data folder first, since before any Start it may not exist yet. Truncate
    // replaces the whole file with the given bytes.
    QDir().mkpath(QString::fromStdString(DataFolder()));
    QFile file(QString::fromStdString(DataFolder() + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

} // namespace ashtally::testing
