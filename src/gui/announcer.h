#pragma once

#include <QObject>

class QTimer;
class QWidget;

namespace ashtally {

class MainContext;
class TMileForm;

// Announces the user's milestone of the day in the milestone window. A timer looks every
// 1.5 seconds (every UpdateTimer milliseconds while the program is minimised) whether the
// user's latest due milestone falls today and has not been announced yet (the last one
// announced is remembered across rebuilds of the list and across runs); if so, the program
// comes back and the window shows it. "Show milestone window" shows it at any time, or a word
// of encouragement on a day without one.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The milestone window is made hidden here, a window of its own owned by the main window.
    Announcer(QWidget& window, MainContext& context);

    // One look of the timer: announces today's milestone if it is due.
    void CheckMilestonePopup();
    // Brings the program back and shows today's milestone, or the encouragement, with a new
    // picture from the assorted set.
    void ShowMilestoneWindow();
    // The Today page's "Show milestone window".
    void ButtonShowMilestoneWinClick();

    // The check runs from start-up until the window closes, at the pace of the moment.
    void Start();
    void Stop();
    // While the program is minimised the check looks only every UpdateTimer milliseconds
    // (never, for 0); it looks every 1.5 seconds again once the program is back.
    void ApplicationMinimised();
    void ApplicationRestored();

    void HideWindow();

signals:
    // The program must come back to the screen before the window shows.
    void applicationWanted();

private:
    MainContext& m_context;
    QTimer* PopupTimer;
    TMileForm* MileForm;
};

} // namespace ashtally
