// The journal in the windows: logging a craving from the Today page and from the notification
// area's menu, the Journal page, and starting a new attempt from the quitters page.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeView>

#include <gmock/gmock.h>

#include "gui/cravingpanel.h"
#include "gui/journalentrydialog.h"
#include "gui/journalstore.h"
#include "gui/maincontext.h"
#include "gui/pages/buddiespage.h"
#include "gui/pages/journalpage.h"
#include "gui/pages/todaypage.h"
#include "gui/quittersmodel.h"
#include "gui/sidebar.h"
#include "guifixture.h"
#include "settings/journalfile.h"
#include "stats/journalfigures.h"

namespace ashtally::testing {
namespace {

using ::testing::HasSubstr;

// Alex quit on Friday 20 November 2026 at noon; now is Friday 11 December, 10:30.
constexpr TDateTime kAlexQuit = 46346.5;

class JournalTest : public GuiFixture {
protected:
    // The craving panel: a window of its own, not a child of the main window.
    CravingPanel& Panel() const {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* panel = qobject_cast<CravingPanel*>(window)) {
                return *panel;
            }
        }
        throw std::logic_error("no craving panel");
    }
    template <class T>
    T& InPanel(const char* name) const {
        T* found = Panel().findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            throw std::logic_error(std::string("the craving panel has no ") + name);
        }
        return *found;
    }

    JournalPage& Page() const { return Get<JournalPage>("TabJournal"); }
    // The side bar's "Journal", wherever it stands in its group.
    void SelectJournal() { Select(Side().FindItem(QStringLiteral("Journal"))); }
    QTreeView& List() const { return Get<QTreeView>("VSTJournal"); }
    const std::vector<JournalEntry>& Entries() const { return m_form->Context().Journal.Entries(); }
    // The journal as the file on disk holds it now.
    JournalFileContents OnDisk() const { return ReadJournalText(ReadDataFile("journal.csv")); }

    // The list's column for every row, top to bottom.
    QStringList Column(int column) const {
        QStringList texts;
        const QAbstractItemModel& model = *List().model();
        for (int row = 0; row < model.rowCount(); ++row) {
            texts << model.index(row, column).data().toString();
        }
        return texts;
    }

    void WriteAlexAndFriends() const {
        WriteDataFile("buddies.csv",
                      "\"Alex\",\"\",\"46346.5\",\"20\",\"20\",\"5\"\r\n"
                      "\"Ann\",\"ann@example.org\",\"45000\",\"10\",\"20\",\"6\"\r\n");
    }

    // A week of Alex's, one entry of Ann's, one of Zed (a buddy since removed) and a line that
    // cannot be read.
    void WriteJournal() const {
        WriteDataFile(
            "journal.csv",
            "\"attempt\",\"2026-03-01T08:00:00\",\"Alex\",\"2026-01-10T08:00:00\","
            "\"2026-03-01T08:00:00\",\"3\"\r\n"
            "\"slip\",\"2026-10-02T19:00:00\",\"Zed\",\"1\",\"old entry\"\r\n"
            "\"craving\",\"2026-12-06T11:00:00\",\"Alex\",\"3\",\"stress\",\"resisted\",\"\"\r\n"
            "\"craving\",\"2026-12-07T07:40:00\",\"Alex\",\"4\",\"waking\",\"resisted\",\"\"\r\n"
            "\"craving\",\"2026-12-09T18:30:00\",\"Alex\",\"4\",\"smokers\",\"smoked\","
            "\"Bar.\\nLeft late.\"\r\n"
            "\"slip\",\"2026-12-09T18:30:00\",\"Alex\",\"2\",\"\"\r\n"
            "\"mood\",\"2026-12-10T12:00:00\",\"Alex\",\"happy\"\r\n"
            "\"craving\",\"2026-12-10T09:00:00\",\"Ann\",\"2\",\"coffee\",\"resisted\",\"\"\r\n"
            "\"craving\",\"2026-12-10T20:00:00\",\"Alex\",\"5\",\"stress\",\"resisted\",\"\"\r\n");
    }
};

// Two clicks from the Today page: "Craving", then "I resisted". The entry is in the file at
// once, before any close, so a kill right after logging keeps it.
TEST_F(JournalTest, ACravingLoggedFromTheTodayPageIsInTheFileAtOnce) {
    WriteAlexAndFriends();
    Start();
    Get<QPlainTextEdit>("memStats").setPlainText("<CravingsResisted> of <Cravings>");
    Get<QPushButton>("ButtonCraving").click();
    ASSERT_TRUE(Panel().isVisible());
    EXPECT_EQ(InPanel<QLabel>("lblCravingWho").text(), "A craving of Alex");

    InPanel<QPushButton>("btnStrength5").click();
    auto& trigger = InPanel<QComboBox>("cbTrigger");
    trigger.setCurrentIndex(trigger.findData(static_cast<int>(CravingTrigger::Coffee)));
    InPanel<QPlainTextEdit>("memCravingNote").setPlainText("Two lines,\n\"quoted\" — Ζωή");
    InPanel<QPushButton>("btnResisted").click();
    EXPECT_FALSE(Panel().isVisible());

    const JournalFileContents disk = OnDisk();
    ASSERT_EQ(disk.Entries.size(), 1u);
    const JournalEntry& entry = disk.Entries[0];
    EXPECT_EQ(entry.Kind, JournalKind::Craving);
    EXPECT_EQ(entry.Who, "Alex");
    EXPECT_EQ(entry.Moment, Now());
    EXPECT_EQ(entry.Strength, 5);
    EXPECT_EQ(entry.Trigger, CravingTrigger::Coffee);
    EXPECT_TRUE(entry.Resisted);
    EXPECT_EQ(entry.Note, "Two lines,\n\"quoted\" — Ζωή");
    EXPECT_TRUE(m_errors.Messages.isEmpty()) << m_errors.Messages.join("\n").toStdString();

    // The Today text knows the new figures at its next refresh.
    Today().TimerTimer();
    EXPECT_EQ(Get<QPlainTextEdit>("lblStats").toPlainText(), "1 of 1");

    // The next craving is for the quitter chosen in the selector, with the last strength kept.
    Get<QComboBox>("cbBuddyBox").setCurrentIndex(1);
    Get<QPushButton>("ButtonCraving").click();
    EXPECT_EQ(InPanel<QLabel>("lblCravingWho").text(), "A craving of Ann");
    EXPECT_TRUE(InPanel<QPlainTextEdit>("memCravingNote").toPlainText().isEmpty());
    EXPECT_EQ(Panel().Strength(), 5);
}

// "I smoked" logs the craving as not resisted and a slip of the cigarettes given.
TEST_F(JournalTest, ISmokedAlsoLogsASlip) {
    WriteAlexAndFriends();
    Start();
    Get<QPushButton>("ButtonCraving").click();
    InPanel<QSpinBox>("edSlipCigs").setValue(3);
    InPanel<QPushButton>("btnSmoked").click();

    const JournalFileContents disk = OnDisk();
    ASSERT_EQ(disk.Entries.size(), 2u);
    EXPECT_EQ(disk.Entries[0].Kind, JournalKind::Craving);
    EXPECT_FALSE(disk.Entries[0].Resisted);
    EXPECT_EQ(disk.Entries[1].Kind, JournalKind::Slip);
    EXPECT_EQ(disk.Entries[1].Who, "Alex");
    EXPECT_EQ(disk.Entries[1].Cigarettes, 3u);
    EXPECT_EQ(disk.Entries[1].Moment, Now());

    // The slip counts at once: one cigarette by default next time.
    Get<QPushButton>("ButtonCraving").click();
    EXPECT_EQ(InPanel<QSpinBox>("edSlipCigs").value(), 1);
}

// The icon's menu opens the panel for the user while the main window stays hidden, and
// closing the panel never ends the program.
TEST_F(JournalTest, ACravingLoggedFromTheIconsMenuNeedsNoMainWindow) {
    WriteAlexAndFriends();
    Start();
    m_form->hide();
    Get<QAction>("TrayLogCraving").trigger();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_FALSE(Panel().testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(InPanel<QLabel>("lblCravingWho").text(), "A craving of Alex");

    InPanel<QPushButton>("btnResisted").click();
    EXPECT_FALSE(m_form->isVisible());
    ASSERT_EQ(OnDisk().Entries.size(), 1u);

    Get<QAction>("TrayLogCraving").trigger();
    InPanel<QPushButton>("btnCravingCancel").click();
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_EQ(OnDisk().Entries.size(), 1u);
}

TEST_F(JournalTest, ThePageListsAQuittersEntriesNewestFirstWithTheFigures) {
    WriteAlexAndFriends();
    WriteJournal();
    Start();
    // The line that cannot be read is told once, at start.
    ASSERT_EQ(m_errors.Messages.size(), 1);
    EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr("journal.csv"));
    EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr("line 7: 'mood'"));

    SelectJournal();
    EXPECT_EQ(Title(), "Journal");
    EXPECT_EQ(Get<QStackedWidget>("Notebook").currentIndex(), TMainForm::PageJournal);
    auto& who = Get<QComboBox>("cbJournalWho");
    // The quitters, then the names no quitter bears any more.
    EXPECT_EQ(who.count(), 3);
    EXPECT_EQ(who.itemText(2), "Zed");
    EXPECT_EQ(Page().ChosenName(), "Alex");

    // Newest first; of one moment, the last logged first.
    EXPECT_EQ(Column(1),
              (QStringList{"Craving", "Slip", "Craving", "Craving", "Craving", "Attempt"}));
    EXPECT_EQ(Column(2)[0], "Stress, strength 5, resisted");
    EXPECT_EQ(Column(2)[1], "2 cigarettes");
    EXPECT_EQ(Column(3)[2], "Bar. Left late.");
    EXPECT_THAT(Column(2)[5].toStdString(), HasSubstr(": 50 days, 3 cigarettes in slips"));
    // The longest attempt stands out while it is longer than the current one (20 days).
    EXPECT_TRUE(List().model()->index(5, 0).data(Qt::FontRole).value<QFont>().bold());

    // 11 December 2026 is a Friday; the week began on Monday the 7th.
    EXPECT_EQ(Get<QLabel>("lblCravingsWeek").text(), "Cravings beaten this week: 2 of 3");
    EXPECT_EQ(Get<QLabel>("lblCravingsAll").text(), "Cravings beaten in all: 3 of 4");
    EXPECT_EQ(Get<QLabel>("lblSlips").text(), "Slips since the quit: 1, 2 cigarettes");
    EXPECT_EQ(Get<QLabel>("lblAttempt").text(), "This attempt: 20 days (1 before it)");
    EXPECT_THAT(Get<QLabel>("lblLongest").text().toStdString(),
                HasSubstr("Longest: 50 days, from"));

    auto& kind = Get<QComboBox>("cbJournalKind");
    kind.setCurrentIndex(kind.findData(static_cast<int>(JournalKind::Slip)));
    EXPECT_EQ(Column(1), QStringList{"Slip"});

    // A removed buddy's entries stay under the name they were logged with.
    kind.setCurrentIndex(0);
    ASSERT_TRUE(Page().ShowJournalOf("Zed"));
    EXPECT_EQ(Column(3), QStringList{"old entry"});
    EXPECT_EQ(Get<QLabel>("lblSlips").text(), "Slips: 1, 1 cigarette");
}

// Edit and delete (after a question) change the file at once; Undo takes each back, and the
// line that could not be read stays in the file all along.
TEST_F(JournalTest, EditDeleteAndUndoOnThePage) {
    WriteAlexAndFriends();
    WriteJournal();
    Start();
    SelectJournal();
    auto& undo = Get<QPushButton>("ButtonJournalUndo");
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_FALSE(Get<QPushButton>("ButtonJournalDelete").isEnabled());

    // The newest entry: Alex's craving of 10 December, 20:00.
    List().setCurrentIndex(List().model()->index(0, 0));
    Page().EditEntry = [](JournalEntry& entry) {
        entry.Strength = 1;
        entry.Note = "edited";
        return true;
    };
    Get<QPushButton>("ButtonJournalEdit").click();
    EXPECT_EQ(Column(2)[0], "Stress, strength 1, resisted");
    EXPECT_EQ(OnDisk().Entries.back().Note, "edited");
    EXPECT_TRUE(undo.isEnabled());

    QString asked;
    bool answer = false;
    Page().Confirm = [&](const QString& question) {
        asked = question;
        return answer;
    };
    List().setCurrentIndex(List().model()->index(1, 0)); // the slip of 9 December
    Get<QPushButton>("ButtonJournalDelete").click();
    EXPECT_THAT(asked.toStdString(), HasSubstr("Delete this entry of Alex's journal?"));
    EXPECT_THAT(asked.toStdString(), HasSubstr("Slip: 2 cigarettes"));
    EXPECT_EQ(OnDisk().Entries.size(), 8u); // "No" changes nothing

    answer = true;
    Get<QPushButton>("ButtonJournalDelete").click();
    EXPECT_EQ(OnDisk().Entries.size(), 7u);
    EXPECT_EQ(Column(1)[1], "Craving");
    EXPECT_EQ(Get<QLabel>("lblSlips").text(), "Slips since the quit: 0, 0 cigarettes");

    undo.click();
    EXPECT_EQ(OnDisk().Entries.size(), 8u);
    EXPECT_EQ(Column(1)[1], "Slip");
    undo.click();
    EXPECT_EQ(OnDisk().Entries.back().Note, "");
    EXPECT_EQ(OnDisk().Entries.back().Strength, 5);
    EXPECT_FALSE(undo.isEnabled());
    ASSERT_EQ(OnDisk().UnreadLines.size(), 1u);
    EXPECT_EQ(OnDisk().UnreadLines[0].Text, "\"mood\",\"2026-12-10T12:00:00\",\"Alex\",\"happy\"");
    EXPECT_EQ(m_errors.Messages.size(), 1); // the start-up message only
}

// "I smoked again": the attempt up to now goes into the journal with its slips, the quit
// moment becomes the one given, and the milestones follow. Cancelling changes nothing.
TEST_F(JournalTest, StartingANewAttemptKeepsTheOneThatEnds) {
    WriteAlexAndFriends();
    WriteJournal();
    Start();
    Get<QPlainTextEdit>("memStats").setPlainText("<Attempts> <TRUNC(LongestDays)> <SlipCigs>");
    Select(kMe);
    BuddiesPage& buddies = Buddies();
    std::optional<TDateTime> given;
    buddies.AskNewQuitMoment = [&](const Quitter& quitter, TDateTime now) {
        EXPECT_EQ(quitter.Name, "Alex");
        EXPECT_EQ(now, Now());
        return given;
    };
    auto& button = Get<QPushButton>("ButtonNewAttempt");
    EXPECT_TRUE(button.isVisible());
    button.click();
    EXPECT_EQ(m_form->User()->QuitDate, kAlexQuit);
    EXPECT_EQ(OnDisk().Entries.size(), 8u);

    given = Now() - 0.5; // the user smoked their last one last night
    MilestoneState& mile = m_form->Context().Mile;
    mile.MilestonesDirty = false;
    button.click();
    EXPECT_EQ(m_form->User()->QuitDate, Now() - 0.5);
    EXPECT_TRUE(mile.MilestonesDirty);
    const JournalFileContents disk = OnDisk();
    ASSERT_EQ(disk.Entries.size(), 9u);
    const JournalEntry& attempt = disk.Entries.back();
    EXPECT_EQ(attempt.Kind, JournalKind::Attempt);
    EXPECT_EQ(attempt.Who, "Alex");
    EXPECT_EQ(attempt.Start, kAlexQuit);
    EXPECT_EQ(attempt.End, Now());
    EXPECT_EQ(attempt.Cigarettes, 2u);
    // The quit date shown in the editor and the list follow.
    EXPECT_EQ(m_form->Quitters().data(m_form->Quitters().index(0, 1)).toString(),
              QuittersModel::QuitDateText(Now() - 0.5));

    // Two attempts before this one, the longest 50 days, no slips since the new quit; the
    // milestones are rebuilt for the new quit moment.
    Select(kToday);
    EXPECT_EQ(Get<QPlainTextEdit>("lblStats").toPlainText(), "2 50 0");
    EXPECT_FALSE(mile.MilestonesDirty);

    SelectJournal();
    EXPECT_EQ(Get<QLabel>("lblAttempt").text(), "This attempt: less than a day (2 before it)");
    EXPECT_EQ(Column(1)[0], "Attempt");
    // Undo takes back journal edits, not the record of a finished attempt.
    EXPECT_FALSE(Get<QPushButton>("ButtonJournalUndo").isEnabled());

    // A buddy under "My Buddies" starts again the same way.
    Select(kMyBuddies);
    Get<QTreeView>("VSTBuddies").setCurrentIndex(m_form->Quitters().index(1, 0));
    buddies.AskNewQuitMoment = [&](const Quitter& quitter, TDateTime now) {
        EXPECT_EQ(quitter.Name, "Ann");
        return std::optional<TDateTime>(now);
    };
    button.click();
    EXPECT_EQ(m_form->Quitters().At(1).QuitDate, Now());
    EXPECT_EQ(OnDisk().Entries.back().Who, "Ann");
    EXPECT_EQ(OnDisk().Entries.back().Start, 45000);
}

// A journal that is there but cannot be read is told at start and never written over; what is
// logged then lasts until the program closes, and the user is told so once.
TEST_F(JournalTest, AJournalThatCannotBeReadIsNeverWrittenOver) {
    WriteAlexAndFriends();
    QDir().mkpath(QString::fromStdString(DataFolder() + "journal.csv"));
    Start();
    ASSERT_EQ(m_errors.Messages.size(), 1);
    EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr("journal.csv"));

    for (int i = 0; i < 2; ++i) {
        Get<QPushButton>("ButtonCraving").click();
        InPanel<QPushButton>("btnResisted").click();
    }
    EXPECT_EQ(Entries().size(), 2u);
    ASSERT_EQ(m_errors.Messages.size(), 2);
    EXPECT_THAT(m_errors.Messages[1].toStdString(), HasSubstr("kept only until Ashtally closes"));
    EXPECT_TRUE(Close());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(DataFolder() + "journal.csv")).isDir());
}

// The edit dialog gives back what it shows, and a note left alone keeps its own line breaks
// and bytes, which the text box would otherwise replace by its own.
TEST(JournalEntryDialogTest, GivesBackWhatItShowsAndLeavesTheRestAlone) {
    JournalEntry craving;
    craving.Kind = JournalKind::Craving;
    craving.Moment = EncodeDateTime({2026, 12, 9, 18, 30, 0, 0});
    craving.Who = "Alex";
    craving.Strength = 4;
    craving.Trigger = CravingTrigger::WithSmokers;
    craving.Resisted = false;
    craving.Note = "Bar.\r\nLeft late. \xFF";
    craving.Extra = {"kept"};
    {
        const JournalEntryDialog dialog(craving);
        EXPECT_EQ(dialog.Entry(), craving);
    }
    JournalEntryDialog dialog(craving);
    dialog.findChild<QSpinBox*>("edStrength")->setValue(2);
    dialog.findChild<QRadioButton*>("rbResisted")->setChecked(true);
    dialog.findChild<QPlainTextEdit*>("memNote")->setPlainText("Left early.\nWell done.");
    JournalEntry expected = craving;
    expected.Strength = 2;
    expected.Resisted = true;
    expected.Note = "Left early.\nWell done.";
    EXPECT_EQ(dialog.Entry(), expected);

    // An attempt never ends before it starts; its moment is when it ended.
    JournalEntry attempt;
    attempt.Kind = JournalKind::Attempt;
    attempt.Who = "Alex";
    attempt.Start = EncodeDateTime({2026, 1, 10, 8, 0, 0, 0});
    attempt.End = attempt.Moment = EncodeDateTime({2026, 3, 1, 8, 0, 0, 0});
    JournalEntryDialog attemptDialog(attempt);
    attemptDialog.findChild<QDateTimeEdit*>("edEnd")->setDateTime(
        QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    attemptDialog.findChild<QDateTimeEdit*>("edStart")->setDateTime(
        QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
    const JournalEntry edited = attemptDialog.Entry();
    EXPECT_EQ(edited.Start, EncodeDateTime({2026, 2, 1, 9, 0, 0, 0}));
    EXPECT_GE(edited.End, edited.Start);
    EXPECT_EQ(edited.Moment, edited.End);
}

} // namespace
} // namespace ashtally::testing
