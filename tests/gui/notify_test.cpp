// Milestones reaching the user: the announcement window, the E-mail page and its mail
// hand-off, the notification-area icon and the start-with-logon setting.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include "gui/announcer.h"
#include "gui/maincontext.h"
#include "gui/mileform.h"
#include "gui/pages/emailpage.h"
#include "gui/pages/programoptionspage.h"
#include "gui/traycontroller.h"
#include "guifixture.h"

namespace ashtally::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The fixture's clock stands at 2026-12-11 10:30. Only the days rule is on, every 100 days, so
// each test knows exactly which milestones exist.
class NotifyTest : public GuiFixture {
protected:
    // Points the configuration home into the fixture's temporary home, so the autostart test's
    // desktop entry lands under m_home's config folder, the path that test checks.
    void SetUp() override {
        GuiFixture::SetUp();
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
    }

    // A quitters line quitting `days` days before today at the given time of day.
    std::string Line(const std::string& name, double days, double timeOfDay,
                     const std::string& email = "") const {
        // Today's date less whole days plus a fraction of a day. With days 100 and timeOfDay 8/24,
        // the quit falls at 08:00 a hundred days back, so day 100 comes at 08:00 today, before the
        // clock's 10:30. A negative count puts the quit in the future.
        const TDateTime quit = DateOf(m_clock.Now()) - days + timeOfDay;
        // Fields are name, e-mail and quit date (written by std::to_string), then three numbers
        // that are the same for every line, with CRLF line ends. The tests rely on the first
        // line's name being taken as the user's.
        return "\"" + name + "\",\"" + email + "\",\"" + std::to_string(quit) +
               "\",\"20\",\"20\",\"5\"\r\n";
    }

    void StartWithDaysRuleOnly(const std::string& quitters) {
        // Only the listed switches are turned off; keys left out keep their defaults.
        WriteDataFile("options.ini", "[Options]\r\ncbDo72=False\r\ncbDoCigs=False\r\n"
                                     "cbMoney=False\r\ncbLife=False\r\ncbMonths=False\r\n"
                                     "cbYear=False\r\n");
        WriteDataFile("buddies.csv", quitters);
        // Start must come after both files are written, since the program reads them when it
        // starts.
        Start();
    }

    // Get finds the child by its object name.
    TMileForm& Mile() const { return Get<TMileForm>("MileForm"); }
    QTimer& PopupTimer() const { return Get<QTimer>("PopupTimer"); }
};

TEST_F(NotifyTest, TodaysMilestoneIsAnnouncedOnceAcrossRebuildsAndRestarts) {
    StartWithDaysRuleOnly(Line("Alex", 100, 8.0 / 24)); // day 100 came at 08:00 today
    EXPECT_FALSE(Mile().isVisible());
    // The check is called directly rather than waiting for the popup timer, so the result does not
    // depend on timing.
    Announce().CheckMilestonePopup();
    ASSERT_TRUE(Mile().isVisible());
    EXPECT_EQ(Mile().windowTitle(), "100 days quit");
    EXPECT_EQ(Mile().findChild<QLabel*>("lblMess")->text(),
              "Great going Alex! You've been quit 100 days!");

    // Hiding the window and checking again shows the same milestone is not announced twice.
    Mile().hide();
    Announce().CheckMilestonePopup();
    EXPECT_FALSE(Mile().isVisible());

    // An edit makes the list anew: the milestone in it is the one announced already.
    m_form->Context().Mile.MilestonesDirty = true;
    // Leaving the page and coming back rebuilds the list while it is marked dirty; the cleared
    // flag proves the rebuild ran.
    Select(0, 4);
    Select(0, 0);
    EXPECT_FALSE(m_form->Context().Mile.MilestonesDirty);
    Announce().CheckMilestonePopup();
    EXPECT_FALSE(Mile().isVisible());

    // Nor does it come back after a restart the same day: the program remembers it.
    ASSERT_TRUE(Close());
    // Closing saves which milestone was announced in a State section of options.ini, and the
    // restart reads it back.
    EXPECT_THAT(ReadDataFile("options.ini"), HasSubstr("\r\n[State]\r\nLastAnnouncedWho=Alex\r\n"));
    Start();
    Announce().CheckMilestonePopup();
    EXPECT_FALSE(Mile().isVisible());

    // On demand it is shown whenever asked.
    Get<QPushButton>("ButtonShowMilestoneWin").click();
    ASSERT_TRUE(Mile().isVisible());
    EXPECT_EQ(Mile().windowTitle(), "100 days quit");
}

// A milestone that comes later the same day is a new one: each of the first 72 hours is.
TEST_F(NotifyTest, ALaterMilestoneTheSameDayIsAnnouncedToo) {
    // Days and health are off here, and the 72-hour rule keeps its default, so only hourly
    // milestones exist.
    WriteDataFile("options.ini", "[Options]\r\ncbDoCigs=False\r\ncbMoney=False\r\n"
                                 "cbLife=False\r\ncbDays=False\r\ncbMonths=False\r\n"
                                 "cbYear=False\r\ncbHealth=False\r\n");
    // The quit is two days ago at 04:00: 48 hours brings it to 04:00 today, and six more make hour
    // 54 at 10:00, before 10:30.
    WriteDataFile("buddies.csv", Line("Alex", 2, 4.0 / 24)); // hour 54 came at 10:00
    Start();
    Announce().CheckMilestonePopup();
    ASSERT_TRUE(Mile().isVisible());
    EXPECT_EQ(Mile().windowTitle(), "54 hours nicotine free");
    Mile().hide();
    Announce().CheckMilestonePopup();
    EXPECT_FALSE(Mile().isVisible());

    // The clock moves to 11:30. Hour 55 came at 11:00, which is a different milestone from the one
    // announced, so it is shown.
    m_clock.Set(Now() + 1.0 / 24);
    Announce().CheckMilestonePopup();
    ASSERT_TRUE(Mile().isVisible());
    EXPECT_EQ(Mile().windowTitle(), "55 hours nicotine free");
}

TEST_F(NotifyTest, ThePopupTimerAnnouncesByItself) {
    // Day 100 comes at 10:00 today.
    StartWithDaysRuleOnly(Line("Alex", 100, 10.0 / 24));
    EXPECT_TRUE(PopupTimer().isActive());
    EXPECT_EQ(PopupTimer().interval(), 1500);
    // This polls while processing events for up to 10 s, so the timer's own tick has to show the
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(Mile().isVisible(), 10000);
    EXPECT_EQ(Mile().windowTitle(), "100 days quit");
}

TEST_F(NotifyTest, YesterdaysMilestoneIsNotAnnouncedAndTheButtonEncourages) {
    // The quit is 101 days ago at 08:00, so day 100 fell at 08:00 yesterday. It is not today's, so
    // nothing is announced.
    StartWithDaysRuleOnly(Line("Alex", 101, 8.0 / 24)); // day 100 came yesterday
    Announce().CheckMilestonePopup();
    EXPECT_FALSE(Mile().isVisible());

    Get<QPushButton>("ButtonShowMilestoneWin").click();
    ASSERT_TRUE(Mile().isVisible());
    EXPECT_EQ(Mile().windowTitle(), "Congratulations!");
    EXPECT_EQ(Mile().TitleText(), "Congratulations!");
    EXPECT_EQ(Mile().findChild<QLabel*>("lblMess")->text(),
              "No milestone right now, but here is something just to keep you going...");
}

// Someone who has not quit yet is cheered on, not congratulated; a milestone brings the
// congratulation back.
TEST_F(NotifyTest, BeforeTheQuitTheButtonEncouragesWithoutCongratulating) {
    // A negative count puts the quit 30 days ahead, at noon.
    StartWithDaysRuleOnly(Line("Alex", -30, 0.5));
    Get<QPushButton>("ButtonShowMilestoneWin").click();
    ASSERT_TRUE(Mile().isVisible());
    EXPECT_EQ(Mile().windowTitle(), "Keep going!");
    EXPECT_EQ(Mile().TitleText(), "Keep going!");
    EXPECT_EQ(Mile().findChild<QLabel*>("lblMess")->text(),
              "No milestone right now, but here is something just to keep you going...");

    // The quit date is moved 100 days back on the user record. Marking the list dirty and
    // selecting the milestones page rebuilds it, so the button then finds day 100 of today. The
    // window title names the milestone while the title text congratulates.
    m_form->User()->QuitDate = DateOf(Now()) - 100 + 8.0 / 24;
    m_form->Context().Mile.MilestonesDirty = true;
    Select(kMilestones);
    Get<QPushButton>("ButtonShowMilestoneWin").click();
    EXPECT_EQ(Mile().windowTitle(), "100 days quit");
    EXPECT_EQ(Mile().TitleText(), "Congratulations!");
}

TEST_F(NotifyTest, ABuddyWithExactlyTheUsersNameCountsAndOneInAnotherCaseDoesNot) {
    // The second line matches the user's name only up to letter case, and its milestone of today
    // is not announced. Name matching is therefore exact.
    StartWithDaysRuleOnly(Line("Alex", 30, 0.5) + Line("alex", 100, 8.0 / 24));
    Announce().CheckMilestonePopup();
    EXPECT_FALSE(Mile().isVisible());
    // The window is destroyed so that Start can build a fresh one from the new files.
    m_form.reset();

    StartWithDaysRuleOnly(Line("Alex", 30, 0.5) + Line("Alex", 100, 8.0 / 24));
    Announce().CheckMilestonePopup();
    EXPECT_TRUE(Mile().isVisible());
}

TEST_F(NotifyTest, TheEmailPageListsReachedMilestonesAndHandsOneToTheMailProgram) {
    // Ann's day 100 was three days ago; Bob has not reached day 100.
    StartWithDaysRuleOnly(Line("Alex", 30, 0.5) +
                          Line("Ann", 103, 0.25, "a@x.org; b@x.org,,c@x.org") +
                          Line("Bob", 50, 0.5));
    // Bob's 50 days and Alex's 30 reach no day-100 milestone. Ann's day 100 is the only one
    // listed.
    Select(0, 2);
    QListWidget* box = &Get<QListWidget>("EmailBox");
    ASSERT_EQ(box->count(), 1);
    EXPECT_EQ(box->item(0)->text(), "Ann - 100 days quit");

    // Nothing selected: nothing happens.
    Email().ButtonPrepareEmailsClick();

    // A stand-in mail program on PATH records its arguments.
    const QString bin = m_home.path() + QStringLiteral("/bin");
    QDir().mkpath(bin);
    QFile script(bin + QStringLiteral("/xdg-email"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes each of its arguments on its own line into a file named arguments beside
    // itself.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname "
                 "\"$0\")/arguments\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Putting the folder first makes this xdg-email the one found.
    qputenv("PATH", bin.toUtf8() + ':' + path);

    box->setCurrentRow(0);
    Get<QPushButton>("ButtonPrepareEmails").click();
    // The mail program is started without waiting for it, so the test polls for the file.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bin + QStringLiteral("/arguments")), 5000);
    // The shell creates the file when it opens the redirect, before the loop writes, so the test
    // waits a little longer for the writing to finish.
    QTest::qWait(200);
    qputenv("PATH", path);

    QFile recorded(bin + QStringLiteral("/arguments"));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QString arguments = QString::fromUtf8(recorded.readAll());
    EXPECT_THAT(arguments.toStdString(), HasSubstr("--subject\n100 days quit\n"));
    EXPECT_THAT(arguments.toStdString(),
                HasSubstr("--body\nGreat going Ann! You've been quit 100 days!\n\n\n"
                          "My name is Alex"));
    EXPECT_THAT(arguments.toStdString(), HasSubstr("--attach\n"));
    EXPECT_THAT(arguments.toStdString(), HasSubstr("/images/assorted/assorted.png\n"));
    EXPECT_THAT(arguments.toStdString(), HasSubstr("a@x.org\n b@x.org\nc@x.org\n"));
    EXPECT_TRUE(m_errors.Messages.isEmpty());
}

TEST_F(NotifyTest, WithoutAMailProgramTheUserIsTold) {
    StartWithDaysRuleOnly(Line("Alex", 30, 0.5) + Line("Ann", 103, 0.25, "a@x.org"));
    Select(0, 2);
    const QByteArray path = qgetenv("PATH");
    // The path points at a folder that does not exist, so xdg-email cannot be found and starting
    // it fails.
    qputenv("PATH", (m_home.path() + QStringLiteral("/nothing-here")).toUtf8());
    Get<QListWidget>("EmailBox").setCurrentRow(0);
    Get<QPushButton>("ButtonPrepareEmails").click();
    // The failure arrives without waiting for the click to finish, so the test polls for exactly
    // one message.
    QTRY_COMPARE_WITH_TIMEOUT(m_errors.Messages.size(), 1, 5000);
    qputenv("PATH", path);
    EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr("xdg-email"));
}

TEST_F(NotifyTest, MinimisingSlowsTheMilestoneCheckAndStopsTheRefreshUntilRestored) {
    WriteDataFile("options.ini", "[Options]\r\nUpdateTimer=60000\r\n");
    Start();
    // The refresh timer runs while the window is shown.
    ASSERT_TRUE(Get<QTimer>("Timer").isActive());
    EXPECT_EQ(PopupTimer().interval(), 1500);

    // Hiding stops the refresh timer and sets the popup check to the UpdateTimer interval, 60000
    // ms, instead of 1500.
    Tray().HideApplication();
    EXPECT_TRUE(Tray().ApplicationHidden());
    EXPECT_FALSE(Get<QTimer>("Timer").isActive());
    EXPECT_TRUE(PopupTimer().isActive());
    EXPECT_EQ(PopupTimer().interval(), 60000);
    // Without a notification area the window stays a normal minimised window.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // Lets the hide take effect before the window's visibility is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_form->isVisible());
    }

    Tray().ShowApplication();
    EXPECT_FALSE(Tray().ApplicationHidden());
    EXPECT_TRUE(Get<QTimer>("Timer").isActive());
    EXPECT_EQ(PopupTimer().interval(), 1500);
}

TEST_F(NotifyTest, AnUpdateTimerOfZeroRestsTheCheckWhileMinimised) {
    // With UpdateTimer at 0, the popup timer is stopped altogether while hidden and restarts on
    // showing.
    WriteDataFile("options.ini", "[Options]\r\nUpdateTimer=0\r\n");
    Start();
    Tray().HideApplication();
    EXPECT_FALSE(PopupTimer().isActive());
    Tray().ShowApplication();
    EXPECT_TRUE(PopupTimer().isActive());
}

TEST_F(NotifyTest, ARightClickOnTheIconCopiesTheUsersClipboardText) {
    // With no options file the defaults apply. Alex quit 30 days back at noon; at 10:30 that is
    // 29.9375 days, which TRUNC makes 29.
    WriteDataFile("buddies.csv", Line("Alex", 30, 0.5) + Line("Ann", 103, 0.25));
    Start();
    // Ann is chosen in the box, yet the clipboard text is worked out for Alex, the user.
    Get<QComboBox>("cbBuddyBox").setCurrentIndex(1);
    Get<QPlainTextEdit>("memClip").setPlainText("<name> <TRUNC(DiffInDays)>");
    // Only the click passed true copies the text; the one passed false leaves the clipboard
    // without it.
    Tray().TrayIconClick(false);
    EXPECT_NE(QGuiApplication::clipboard()->text(), "Alex 29");
    Tray().TrayIconClick(true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Alex 29");
}

TEST_F(NotifyTest, RunOnStartupWritesReadsAndDeletesTheAutostartEntry) {
    Start();
    // The path holds spaces, which the autostart entry has to carry.
    Setup().ProgramPath = "/opt/Ash Tally/bin/ashtally";
    const QString entry = m_home.path() + QStringLiteral("/config/autostart/Ashtally.desktop");
    QCheckBox* box = &Get<QCheckBox>("cbRunStartup");

    Select(1, 2);
    EXPECT_FALSE(box->isChecked());
    // Checking the box writes the entry at once.
    box->click();
    ASSERT_TRUE(QFile::exists(entry));
    Select(0, 0);
    // Re-entering the page reads the box's state from whether the entry exists.
    Select(1, 2);
    EXPECT_TRUE(box->isChecked());

    // Another program removed the entry: entering the page unchecks the box, whose handler
    // then cannot delete what is gone, and says so.
    QFile::remove(entry);
    Select(0, 0);
    Select(1, 2);
    EXPECT_FALSE(box->isChecked());
    // Exactly one message is expected, naming the entry that could not be deleted.
    ASSERT_EQ(m_errors.Messages.size(), 1);
    EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr("Ashtally.desktop"));
}

} // namespace
} // namespace ashtally::testing
