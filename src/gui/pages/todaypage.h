#pragma once

#include <QString>

#include <array>
#include <exception>

#include "gui/pages/notebookpage.h"

class QAction;
class QBoxLayout;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace ashtally {

class MainContext;
class PictureArea;
class TodayErrorStrip;
class WelcomePanel;

// Page 0: the statistics text of one quitter, refreshed once a second, a picture that follows
// how long the user has been quit, the quitter selector and two buttons.
class TodayPage : public NotebookPage {
    Q_OBJECT

public:
    explicit TodayPage(MainContext& context, QWidget* parent = nullptr);

    // Rebuilds an out-of-date milestone list, restarts the refresh a full second from now,
    // refreshes the text at once and chooses a new picture.
    void Enter() override;

    // One refresh of the Today text for the quitter chosen in the selector; only while the page
    // is shown. While the template has an error the text keeps its last good value, a strip
    // above it says so and links to the template, and the error is reported once; the refresh
    // goes on, so the text comes back as soon as the template is mended.
    void TimerTimer();
    // Picks a picture from the set for the user's months quit (never the selector's quitter).
    void ChooseTodayPicture();
    // Copies the user's clipboard text, built afresh.
    void ButtonCopyStatsClick();
    // Copies the Today text as shown (the pop-up menu of the text).
    void Copytexttoclipboard1Click();

    // Fills the selector with every quitter, in list order, and selects the first, the user.
    void FillBuddyBox();
    // Puts the selector back on its first entry, the user.
    void SelectUser();

    // The once-a-second refresh runs from start-up; it rests while the program is minimised
    // and while it saves at close.
    void StartRefresh();
    void StopRefresh();
    // Empties the picture area (at close).
    void ClearPicture();

    // The statistics text as last shown.
    QString StatsText() const;

    // Shows the welcome above the Today text (a first start), filled with the user's values.
    void OfferWelcome();

protected:
    // A wide page shows the text and the picture side by side.
    void resizeEvent(QResizeEvent* event) override;

signals:
    // "Show milestone window" was clicked.
    void milestoneWindowRequested();
    // "Craving" was clicked: a craving of the quitter chosen in the selector is to be logged.
    void cravingRequested(const QString& who);
    // The strip's link was followed: the Today template wants mending.
    void todayTemplateWanted();
    // The welcome wrote its values into the user's entry.
    void userChanged();

private:
    void TodayTextFailed(const std::exception_ptr& error);
    void WelcomeApplied();

    MainContext& m_context;
    // The Today text's error last reported; empty while the text works.
    QString m_reportedError;

    WelcomePanel* Welcome;
    TodayErrorStrip* ErrorStrip;
    QPlainTextEdit* lblStats;
    QAction* Copytexttoclipboard1;
    PictureArea* Pictures;
    QComboBox* cbBuddyBox;
    QPushButton* ButtonCopyStats;
    QPushButton* ButtonShowMilestoneWin;
    QPushButton* ButtonCraving;
    QTimer* Timer;
    QBoxLayout* m_content;
    // The text's size at the page's designed size.
    double m_textPointSize;

    // A set without pictures is reported the first time only.
    std::array<bool, 6> m_emptySetReported{};
};

} // namespace ashtally
