// The notification-area icon's toggle, driven through the same calls a window manager makes:
// the program hides or shows the window, and the window manager's report of the window's state
// arrives afterwards, sometimes late.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <gtest/gtest.h>

#include <vector>

#include "gui/traycontroller.h"
#include "guifixture.h"

namespace ashtally::testing {
namespace {

class TrayTest : public GuiFixture {
protected:
    // Started on a desktop with a notification area (or without one).
    void StartWithNotificationArea(bool available) {
        WriteQuitters(Now() - 12.5);
        Start();
        Tray().NotificationAreaAvailable = [available] { return available; };
        m_minimised = std::make_unique<QSignalSpy>(&Tray(), &TrayController::applicationMinimised);
        m_restored = std::make_unique<QSignalSpy>(&Tray(), &TrayController::applicationRestored);
    }

    // The window manager reports the window's state, as the X11 platform passes it on.
    void WindowManagerReports(Qt::WindowStates states) {
        const Qt::WindowStates old = m_form->windowState();
        m_form->overrideWindowState(states);
        QWindowStateChangeEvent event(old, true);
        QCoreApplication::sendEvent(m_form.get(), &event);
        QCoreApplication::processEvents();
    }

    void ExpectShown(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(Tray().ApplicationHidden());
        EXPECT_TRUE(m_form->isVisible());
        EXPECT_FALSE(m_form->isMinimized());
        EXPECT_TRUE(Get<QTimer>("Timer").isActive()) << "the Today refresh runs";
    }

    void ExpectHidden(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(Tray().ApplicationHidden());
        EXPECT_FALSE(Get<QTimer>("Timer").isActive()) << "the Today refresh rests";
    }

    // Past the time in which a report is taken for a late one.
    static void LetTheRequestSettle() { QTest::qWait(TrayController::kSettleMs + 50); }

    std::unique_ptr<QSignalSpy> m_minimised;
    std::unique_ptr<QSignalSpy> m_restored;
};

TEST_F(TrayTest, EveryLeftClickSwitchesAlsoWhenTheWindowManagersIconicReportComesLate) {
    StartWithNotificationArea(true);
    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Tray().ToggleApplication();
        ExpectHidden("after a click on the shown window");
        EXPECT_FALSE(m_form->isVisible()) << "into the notification area";
        WindowManagerReports(Qt::WindowMinimized); // about the window now hidden

        Tray().ToggleApplication();
        ExpectShown("after a click on the hidden window");
        // The report of a minimise animation that ended after the window was back.
        WindowManagerReports(Qt::WindowMinimized);
        ExpectShown("after the late iconic report");
    }
    EXPECT_EQ(m_minimised->count(), 8);
    EXPECT_EQ(m_restored->count(), 8);
}

TEST_F(TrayTest, MinimisingTheWindowHidesItInTheNotificationAreaAndAClickBringsItBack) {
    StartWithNotificationArea(true);
    LetTheRequestSettle();
    // The user minimises the window with its box: the window manager reports it.
    WindowManagerReports(Qt::WindowMinimized);
    ExpectHidden("minimised by the user");
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_EQ(m_minimised->count(), 1);

    Tray().ToggleApplication();
    ExpectShown("after a click");
    Tray().ToggleApplication();
    ExpectHidden("after another click");
    // A late report that the window is normal again changes nothing for a hidden window.
    WindowManagerReports(Qt::WindowNoState);
    ExpectHidden("after a late normal report");
    Tray().ShowApplication();
    ExpectShown("shown by the program (a milestone announced)");
    EXPECT_EQ(m_minimised->count(), 2);
    EXPECT_EQ(m_restored->count(), 2);
}

TEST_F(TrayTest, WithoutANotificationAreaTheWindowStaysAnOrdinaryMinimisedWindow) {
    StartWithNotificationArea(false);
    Tray().ToggleApplication();
    ExpectHidden("minimised by a click");
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_TRUE(m_form->isMinimized());
    // A late report of the normal state right after the program minimised: the program keeps
    // the state it asked for.
    WindowManagerReports(Qt::WindowNoState);
    EXPECT_TRUE(m_form->isMinimized());
    ExpectHidden("after the late normal report");

    // Restored from the task bar, later: that is the user's choice.
    LetTheRequestSettle();
    WindowManagerReports(Qt::WindowNoState);
    ExpectShown("restored from the task bar");
    EXPECT_EQ(m_minimised->count(), 1);
    EXPECT_EQ(m_restored->count(), 1);
}

TEST_F(TrayTest, TheHintShowsTheUsersShortFigure) {
    struct Case {
        double daysQuit;
        const char* hint;
    };
    const std::vector<Case> cases{
        {12.5, "Ashtally — 12 days quit"}, {1.2, "Ashtally — 1 day quit"},
        {0.3, "Ashtally — 7 hours quit"},  {1.0 / 24 + 0.001, "Ashtally — 1 hour quit"},
        {-3, "Ashtally — not quit yet"},
    };
    StartWithNotificationArea(true);
    for (const Case& c : cases) {
        m_form->User()->QuitDate = Now() - c.daysQuit;
        EXPECT_EQ(Tray().ToolTip(), QString::fromUtf8(c.hint)) << c.daysQuit;
    }
}

TEST(BalloonText, ALongTextEndsWithAnEllipsisAfterTheLastWholeWord) {
    struct Case {
        QString text;
        qsizetype limit;
        QString shortened;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\x89"); // two UTF-16 units
    const std::vector<Case> cases{
        {"Well done", 9, "Well done"},
        {"Well done today", 12, QString::fromUtf8("Well done…")},
        {"Well done  today", 13, QString::fromUtf8("Well done…")},
        // A word longer than half the room is cut in the middle rather than leave little.
        {"Congratulations", 8, QString::fromUtf8("Congrat…")},
        {"a Congratulations", 10, QString::fromUtf8("a Congrat…")},
        // Never half of a character.
        {"abc" + emoji + "def", 5, QString::fromUtf8("abc…")},
        {"abcd", 1, QString::fromUtf8("…")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString shortened = TrayController::ShortenedText(c.text, c.limit);
        EXPECT_EQ(shortened, c.shortened);
        EXPECT_LE(shortened.size(), c.limit);
    }
    const QString copied = QString(40, QLatin1Char('x')) + QStringLiteral(" words").repeated(60);
    const QString balloon = TrayController::ShortenedText(copied, 255);
    // Room for 254 characters and the ellipsis; the last whole word ends 4 characters before.
    EXPECT_EQ(balloon, copied.left(250) + QString::fromUtf8("…"));
}

} // namespace
} // namespace ashtally::testing
