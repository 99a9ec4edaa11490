#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

namespace ashtally {

class MainContext;

// The notification-area icon and the application's two states around it: shown, or minimised
// into the icon (off the task bar). A left click on the icon switches between them; a right
// click copies the user's clipboard text and says so in a balloon. Minimising the main window,
// however it is done, hides the program into the icon; where the desktop has no notification
// area the window stays an ordinary minimised window instead, so the user can always get it
// back. The icon's menu logs a craving without bringing the main window back.
//
// The state the program asked for is the one that counts. A window manager reports a window's
// state some time after the program changed it, and one that animates its minimising may report
// "iconic" only after the program has already shown the window again: a report that disagrees
// with what the program asked for a moment before is late, and the program puts the window back
// the way it wants it instead of taking the report for a new minimise.
class TrayController : public QObject {
    Q_OBJECT

public:
    TrayController(QWidget& window, MainContext& context);

    // Shows the application again after it was hidden into the notification area (or
    // minimised where there is none), and hides it there.
    void ShowApplication();
    void HideApplication();
    bool ApplicationHidden() const { return m_hidden; }
    // A left click on the icon: hides a shown application, shows a hidden one.
    void ToggleApplication();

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
    // The caption the icon's hint starts with, the window's caption.
    void SetHint(const QString& hint);
    // The hint: the caption and the user's short figure, "Ashtally — 12 days quit". Worked out
    // afresh now and then (once a minute, and when the program is hidden or shown), not every
    // second.
    QString ToolTip() const;
    void RefreshToolTip();

    // A text cut to at most limit characters: where it is longer, it ends with "…" after the
    // last whole word that fits (or mid-word, when a word is longer than half the room).
    static QString ShortenedText(const QString& text, qsizetype limit);

    // Whether the desktop has a notification area: the desktop's answer unless replaced (tests).
    std::function<bool()> NotificationAreaAvailable;

    // How long after the program asked for a state a report of the opposite is taken as late.
    static constexpr int kSettleMs = 400;

    // A start at logon: the program starts in the notification area, the window not shown (as
    // after a minimise, but without the balloon), and the first left click on the icon shows
    // it. Where the desktop has no notification area it starts as a minimised window instead.
    void StartHidden();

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
    // Puts the window into the state the program asked for.
    void Reassert();
    // Whether the icon can take the window: a notification area exists and the icon is in it.
    bool IconTakesWindow() const;
    bool Settling() const;
    void ShowBalloon(const QString& text, int duration);

    QWidget& m_window;
    MainContext& m_context;
    QSystemTrayIcon* TrayIcon;
    QTimer* TipTimer;
    QString m_caption;
    QMenu* TrayMenu;
    QAction* TrayLogCraving;
    // The state the program asked for last, and since when.
    bool m_hidden = false;
    QElapsedTimer m_asked;
    bool m_minimiseBalloonShown = false;
};

} // namespace ashtally
