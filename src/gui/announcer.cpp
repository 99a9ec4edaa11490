/*
 * Watches on a timer for the user's milestone of the day and shows it in the milestone window. The
 * constructor connects the timer's timeout to CheckMilestonePopup. It also builds the window
 * hidden, as a separate top-level window owned by the main window. CheckMilestonePopup asks
 * ShouldAnnounce about the latest due milestone; ShowMilestoneWindow first signals that the
 * program is wanted, then fills the window. Start, Stop and the minimise and restore handlers only
 * change the timer's pace.
 */
#include "gui/announcer.h"

#include <QTimer>
#include <QWidget>

#include "gui/guard.h"
#include "gui/maincontext.h"
#include "gui/mileform.h"
#include "gui/programobjects.h"
#include "settings/options.h"
#include "stats/announcement.h"
#include "util/numberedstrings.h"
#include "util/randomlistitem.h"

namespace ashtally {

namespace {

// Milliseconds between looks while the program is on screen, and the pace ApplicationRestored goes
// back to.
constexpr int kPopupInterval = 1500;

} // namespace

Announcer::Announcer(QWidget& window, MainContext& context) : QObject(&window), m_context(context) {
    setObjectName(QStringLiteral("Announcer"));
    PopupTimer = new QTimer(this);
    PopupTimer->setObjectName(QStringLiteral("PopupTimer"));
    PopupTimer->setInterval(kPopupInterval);
    connect(PopupTimer, &QTimer::timeout, this, Guarded(this, &Announcer::CheckMilestonePopup));

    // Parented to the main window so it goes with it, yet the Qt::Window flag makes it a window of
    // its own.
    MileForm = new TMileForm(&window);
    MileForm->setWindowFlag(Qt::Window);
    MileForm->hide();
}

void Announcer::CheckMilestonePopup() {
    // Without a user there is nothing to check; the timer keeps running and looks again next time.
    if (m_context.User == nullptr) {
        return;
    }
    // Taken once, so LatestDue and ShouldAnnounce judge against the same moment.
    const TDateTime now = m_context.Now();
    if (ShouldAnnounce(m_context.Mile.List.LatestDue(m_context.User->Name, now),
                       m_context.Mile.LastAnnounced, now)) {
        ShowMilestoneWindow();
    }
}

void Announcer::ShowMilestoneWindow() {
    // Emitted before the window is filled and shown, so the program is back on screen first.
    emit applicationWanted();
    const TDateTime now = m_context.Now();
    // The button can call this without a user; due is then null and the no-milestone branch runs.
    const Milestone* due = m_context.User != nullptr
                               ? m_context.Mile.List.LatestDue(m_context.User->Name, now)
                               : nullptr;
    QString title = TMileForm::CongratulationsText();
    QString caption;
    QString message;
    if (due != nullptr && IsTodaysMilestone(*due, now)) {
        message = QString::fromStdString(due->LongText);
        caption = QString::fromStdString(due->ShortText);
        // Recorded so the next CheckMilestonePopup hands this milestone to ShouldAnnounce as the
        // last one announced.
        m_context.Mile.LastAnnounced = Announced(*due);
    } else {
        message = QString::fromStdString(m_context.Program.Strings.Get(sNoMilestone));
        // Nothing is celebrated for someone who has not quit yet, but they are cheered on.
        if (m_context.User != nullptr && now < m_context.User->QuitDate) {
            title = TMileForm::KeepGoingText();
        }
        // Without a milestone, the caption repeats the title: congratulations, or the keep-going
        // text.
        caption = title;
    }
    MileForm->SetTitleText(title);
    // A new picture at every announcement; a set without pictures is reported, and the
    // announcement is then not repeated for the same milestone.
    const std::string picture =
        RandomListItem(m_context.Program.Pictures(PictureSet::Assorted), m_context.Program.Random);
    MileForm->Announce(caption, message, QString::fromStdString(picture));
}

void Announcer::ButtonShowMilestoneWinClick() {
    ShowMilestoneWindow();
}

void Announcer::Start() {
    PopupTimer->start();
}

void Announcer::Stop() {
    PopupTimer->stop();
}

void Announcer::ApplicationMinimised() {
    // The minimised pace comes from the oUpdateTimer option.
    const int interval = m_context.Program.Options->GetInt(oUpdateTimer);
    // A timer of 0 would fire without pause; the check then rests until the program is back.
    if (interval > 0) {
        PopupTimer->start(interval);
    } else {
        PopupTimer->stop();
    }
}

void Announcer::ApplicationRestored() {
    // Starting with an explicit interval replaces the minimised pace, and restarts a timer that
    // was stopped for an interval of 0.
    PopupTimer->start(kPopupInterval);
}

void Announcer::HideWindow() {
    MileForm->hide();
}

} // namespace ashtally
