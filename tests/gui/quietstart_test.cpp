// The start at logon: the autostart entry starts the program quietly, in the notification area
// or minimised; a start from the menu shows the window.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include "app/startoptions.h"
#include "gui/maincontext.h"
#include "gui/pages/programoptionspage.h"
#include "gui/traycontroller.h"
#include "guifixture.h"

namespace ashtally::testing {
namespace {

using ::testing::HasSubstr;

TEST(StartOptions, OnlyTheQuietOptionCountsAndAnythingElseIsPassedOver) {
    struct Case {
        QStringList Arguments;
        bool Quietly;
    };
    const std::vector<Case> cases{
        {{"ashtally"}, false},
        {{"ashtally", "--minimized"}, true},
        {{"/usr/bin/ashtally", "-style", "fusion", "--minimized", "-reverse"}, true},
        {{"ashtally", "--no-such-option", "file.txt"}, false},
        {{"ashtally", "--minimized=yes", "-minimized", "--MINIMIZED"}, false},
        // The program's own name is no option.
        {{"--minimized"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadStartOptions(c.Arguments).Quietly, c.Quietly)
            << c.Arguments.join(' ').toStdString();
    }
}

class QuietStartTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
    }

    TMainForm& StartQuietly(bool notificationArea) {
        Create();
        Tray().NotificationAreaAvailable = [notificationArea] { return notificationArea; };
        m_form->StartQuietly();
        QCoreApplication::processEvents();
        return *m_form;
    }

    QTimer& PopupTimer() const { return Get<QTimer>("PopupTimer"); }
    QString Entry() const {
        return m_home.path() + QStringLiteral("/config/autostart/Ashtally.desktop");
    }
};

TEST_F(QuietStartTest, InTheNotificationAreaTheWindowWaitsForTheIcon) {
    WriteQuitters(Now() - 10);
    StartQuietly(true);
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_TRUE(Tray().ApplicationHidden());
    // As after a minimise: the refresh rests, the milestones are made and watched, slowly.
    EXPECT_FALSE(Get<QTimer>("Timer").isActive());
    EXPECT_TRUE(PopupTimer().isActive());
    EXPECT_EQ(PopupTimer().interval(), 30000);
    EXPECT_FALSE(m_form->Context().Mile.MilestonesDirty);

    // The icon brings the window up, as after a minimise.
    Tray().ShowApplication();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_FALSE(m_form->isMinimized());
    EXPECT_FALSE(Tray().ApplicationHidden());
    EXPECT_TRUE(Get<QTimer>("Timer").isActive());
    EXPECT_EQ(PopupTimer().interval(), 1500);
    EXPECT_TRUE(m_errors.Messages.isEmpty()) << m_errors.Messages.join('\n').toStdString();
}

TEST_F(QuietStartTest, WithoutANotificationAreaTheWindowStartsMinimised) {
    WriteQuitters(Now() - 10);
    StartQuietly(false);
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_TRUE(m_form->isMinimized());
    EXPECT_FALSE(Get<QTimer>("Timer").isActive());
    EXPECT_EQ(PopupTimer().interval(), 30000);
}

// The messages of a quiet start wait until the user opens the window.
TEST_F(QuietStartTest, MessagesOfAQuietStartWaitForTheWindow) {
    WriteDataFile("options.ini", "[Options]\r\nedCigsNum=abc\r\n");
    StartQuietly(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_errors.Messages.isEmpty());
    Tray().ShowApplication();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form->HoldsStartMessages(); }, 5000));
    EXPECT_EQ(m_errors.Messages, QStringList{"P5 edCigsNum (options.ini, line 2: \"abc\")"});
}

// An entry of an older version, without the option, is still "Run on startup"; checking the box
// again writes the entry with the option.
TEST_F(QuietStartTest, AnOlderAutostartEntryIsRecognisedAndRewrittenWithTheOption) {
    Start();
    Setup().ProgramPath = "/opt/ashtally/bin/ashtally";
    QDir().mkpath(m_home.path() + QStringLiteral("/config/autostart"));
    QFile old(Entry());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(
        "[Desktop Entry]\nType=Application\nName=Ashtally\nExec=/opt/ashtally/bin/ashtally\n");
    old.close();

    auto& box = Get<QCheckBox>("cbRunStartup");
    Select(kProgramOptions);
    EXPECT_TRUE(box.isChecked());
    // The box going from unchecked to checked counts as a change: the entry is written anew.
    const auto entryText = [this] {
        QFile entry(Entry());
        return entry.open(QIODevice::ReadOnly) ? entry.readAll().toStdString() : std::string();
    };
    EXPECT_THAT(entryText(), HasSubstr("\nExec=/opt/ashtally/bin/ashtally --minimized\n"));
    box.click();
    EXPECT_FALSE(QFile::exists(Entry()));
    box.click();
    EXPECT_THAT(entryText(), HasSubstr("\nExec=/opt/ashtally/bin/ashtally --minimized\n"));
    EXPECT_TRUE(m_errors.Messages.isEmpty()) << m_errors.Messages.join('\n').toStdString();
}

} // namespace
} // namespace ashtally::testing
