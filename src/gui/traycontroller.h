#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace ashtally {

class MainContext;

// The notification-area icon and the application's two states around it: shown, or minimised
// into the icon (off the task bar). A left click on the icon switches between them; a right
// click copies the user's clipboard text and says so in a balloon. Minimising the main window,
// however it is done, hides the program into the icon; where the desktop has no notification
// area the window stays an ordinary minimised window instead, so the user can always get it
// back. The icon's menu logs a craving without bringing the main window back.
class TrayController : public QObject {
    Q_OBJECT

public:
    TrayController(QWidget& window, MainContext& context);

    // Shows the application again after it was hidden into the notification area (or
    // minimised where there is none), and hides it there.
    void ShowApplication();
    void HideApplication();
    bool ApplicationHidden() const { return m_hidden; }

    // Every click on the icon; only the right button does something here.
    void TrayIconClick(bool rightButton);
    // The application went into the icon: the first time in a run a balloon tells the user
    // where it went; the Today refresh stops and the milestone check slows down.
    void ApplicationEventsMinimize();
    // The application came back: the Today refresh and the milestone check resume.
    void ApplicationEventsRestore();

    // The icon is in the notification area from start-up until the window closes.
    void ShowIcon();
    void HideIcon();
    // The icon's hint, the window's caption.
    void SetHint(const QString& hint);

    // A start at logon: the program starts in the notification area, the window not shown (as
    // after a minimise, but without the balloon), and the first left click on the icon shows
    // it. Where the desktop has no notification area it starts as a minimised window instead.
    void StartHidden();

    // Whether the desktop has a notification area; the desktop's answer unless replaced (tests).
    std::function<bool()> NotificationAreaAvailable;

signals:
    void applicationMinimised();
    void applicationRestored();
    // "Log a craving" in the icon's menu: a craving of the user's is to be logged.
    void cravingRequested();

protected:
    // Watches the main window's state: minimised or not.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WindowStateChanged();
    void ShowBalloon(const QString& text, int duration);

    QWidget& m_window;
    MainContext& m_context;
    QSystemTrayIcon* TrayIcon;
    QMenu* TrayMenu;
    QAction* TrayLogCraving;
    bool m_hidden = false;
    bool m_minimiseBalloonShown = false;
};

} // namespace ashtally
