#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/quittersfile.h"
#include "util/quitter.h"

class QFrame;
class QLabel;
class QStackedWidget;

namespace ashtally {

class AboutPage;
class Announcer;
class BuddiesPage;
class CravingPanel;
class EmailPage;
class HealthPage;
class JournalPage;
class LinksPage;
class MainContext;
class MilestoneOptionsPage;
class MilestonesPage;
class ProgramObjects;
class ProgramOptionsPage;
class ProgressPage;
class QuitReasonsPage;
class QuittersModel;
class ReportHold;
class SideBar;
class TodayPage;
class TrayController;

// The main window: a title strip, the side bar and the page area. It makes the pages, which
// each own their behaviour, and the notification-area icon and the milestone announcer; it
// holds the run-time state they share (the data folder, and in its MainContext the quitters
// list with the user's entry first and the milestone list); it reads the data files at start,
// writes them at close, and routes the side bar to the pages.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    // Page numbers of the page area.
    enum Page {
        PageToday = 0,
        PageMilestones = 1,
        PageEmail = 2,
        PageLinks = 3,
        PageBuddies = 4,
        PageMilSetup = 5,
        PageSetup = 6,
        PageAbout = 7,
        PageQuitReasons = 8,
        PageHealth = 9,
        PageJournal = 10,
        PageProgress = 11,
    };

    // Creates the window; FormCreate runs here.
    explicit TMainForm(ProgramObjects& program, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Restores the saved placement from "options.ini", section "Placement"; call before the
    // window is first shown. Without one the window opens at its designed size, centred.
    void RestorePlacement();

    // A data file that a save could not write, and why.
    struct SaveProblem {
        QString File; // its name in the data folder
        QString Error;
    };
    // Writes the quitters file, the option set and any journal change not yet written, as a
    // close does; each file is tried even when another fails. Returns one problem per file
    // that could not be written.
    std::vector<SaveProblem> SaveData();

    // What the user chose when a close could not save.
    enum class FailedSaveChoice { TryAgain, QuitWithoutSaving, KeepOpen };
    // Asks it, with the message saying what failed and what quitting would lose; a message box
    // unless replaced (tests).
    std::function<FailedSaveChoice(const QString& message)> AskAfterFailedSave;

    // The session ends (a log-out, SIGTERM, SIGHUP or SIGINT): the window closes from the event
    // loop, trying to save once and asking nothing, and the program ends whether or not the
    // save worked. A question open at that moment gets its answer first; the close then tries
    // once more instead of asking again.
    void EndSession();

    // A later start on the same data folder asked for the window: it comes to the front,
    // restored from the notification area if it was there.
    void BringToFront();

    // Starts without showing the window (the start at logon): in the notification area, where
    // the refresh rests and milestones are still watched, or minimised where the desktop has
    // none. The window comes up as after a minimise.
    void StartQuietly();
    // Whether the messages of start-up still wait for the window to be on the screen.
    bool HoldsStartMessages() const { return m_startMessages != nullptr; }

    // The data folder, found or made ("Ashtally" in the user's application-data folder);
    // empty when the desktop gives none, which means the current folder.
    static std::string FindDataFolder();

    // The run-time state.
    const std::string& DataFolder() const { return m_dataFolder; }
    MainContext& Context() const { return *m_context; }
    Quitter* User() const;
    QuittersModel& Quitters() const;
    ProgramObjects& Program() const { return m_program; }

    // Shows every option in its control, the window's caption as the icon's hint and the links
    // of the links text (start-up, and Set Defaults).
    void ApplyOptions();
    // Puts every option back to its default but the quit reasons.
    void buttonSetDefClick();
    // The offline help page, and showing it (F1).
    QString HelpFile() const;
    void OpenHelp();

    // Shows the item's page and caption and lets the page bring itself up to date.
    void SideBarChangeSelectedItem(int page, const QString& caption, const QString& marker);
    // Opens the craving panel for the quitter of that name; the main window stays as it is.
    void OpenCravingPanel(const QString& who);

signals:
    // The window has closed for good; saved tells whether the data files were written.
    void finished(bool saved);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Watches the window's first exposure, which releases the messages of start-up.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void AddShortcuts();
    void ConnectPages();
    void FormCreate();
    void FormShow();
    // FormShow, once per run: at the first show, or at a quiet start before any.
    void FormShowOnce();
    // Shows to the page the side bar leads to.
    void ShowPage(Page page);
    void FormClose();
    // Resumes what a close stopped, when the window stays open after all.
    void ResumeAfterClose();
    QString FailedSaveMessage(const std::vector<SaveProblem>& problems) const;

    std::string OptionsFile() const;
    std::string QuittersFile() const;

    ProgramObjects& m_program;
    // No message of start-up comes before the window is on the screen: they are held until
    // then, and shown as one.
    std::unique_ptr<ReportHold> m_startMessages;
    std::unique_ptr<MainContext> m_context;
    std::string m_dataFolder;
    std::vector<UnreadLine> m_unreadLines;
    // A data file that existed but could not be read at start is never overwritten.
    bool m_quittersUnreadable = false;
    bool m_optionsUnreadable = false;
    bool m_shown = false;
    bool m_sessionEnding = false;
    // The close went through: a close asked for later (a signal arriving late) has nothing to do.
    bool m_closed = false;

    QFrame* Panel;
    QLabel* lblTitle;
    SideBar* Side;
    QStackedWidget* Notebook;
    TodayPage* Today;
    MilestonesPage* Milestones;
    EmailPage* Email;
    LinksPage* Links;
    BuddiesPage* Buddies;
    MilestoneOptionsPage* MilSetup;
    ProgramOptionsPage* Setup;
    AboutPage* About;
    QuitReasonsPage* QuitReasons;
    HealthPage* Health;
    JournalPage* JournalBook;
    ProgressPage* Progress;
    TrayController* Tray;
    Announcer* Announce;
    // A window of its own, so that it comes up while the main window is hidden.
    std::unique_ptr<CravingPanel> Craving;
};

} // namespace ashtally
