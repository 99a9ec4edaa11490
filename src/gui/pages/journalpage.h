#pragma once

#include <functional>
#include <optional>
#include <string>

#include "gui/pages/notebookpage.h"
#include "settings/journalfile.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;

namespace ashtally {

class JournalModel;
class MainContext;
class TriggerBars;

// The journal of one quitter: the entries newest first, filtered by kind, with edit, delete
// (after a question) and undo; and the figures: cravings beaten this week and in all, the
// strongest triggers, the slips since the quit and the attempts with the longest. The quitter
// selector lists the quitters, then the names of entries no quitter bears any more (renamed or
// removed), whose entries stay under the name they were logged with.
class JournalPage : public NotebookPage {
    Q_OBJECT

public:
    explicit JournalPage(MainContext& context, QWidget* parent = nullptr);

    // Fills the quitter selector again (keeping the chosen name) and the list and figures.
    void Enter() override;

    // The list and the figures for the chosen quitter and kind, as the journal is now.
    void Refresh();
    // Chooses whose journal is shown; false when the selector has no such name.
    bool ShowJournalOf(const std::string& who);
    std::string ChosenName() const;

    void ButtonJournalEditClick();
    void ButtonJournalDeleteClick();
    void ButtonJournalUndoClick();

    // Asks whether an entry may be deleted; a message box unless replaced (tests).
    std::function<bool(const QString& question)> Confirm;
    // Edits a copy of an entry; false when the user cancels. A dialog unless replaced (tests).
    std::function<bool(JournalEntry& entry)> EditEntry;

signals:
    // "Log a craving" on this page: a craving of the chosen quitter is to be logged.
    void cravingRequested(const QString& who);

private:
    void FillWho();
    void UpdateButtons();
    // The store's index of the entry on the current row, if one is chosen.
    std::optional<std::size_t> CurrentEntry() const;

    MainContext& m_context;
    JournalModel* m_model;

    QComboBox* cbJournalWho;
    QComboBox* cbJournalKind;
    QLabel* lblCravingsWeek;
    QLabel* lblCravingsAll;
    QLabel* lblSlips;
    QLabel* lblAttempt;
    QLabel* lblLongest;
    TriggerBars* Triggers;
    QTreeView* VSTJournal;
    QPushButton* ButtonJournalEdit;
    QPushButton* ButtonJournalDelete;
    QPushButton* ButtonJournalUndo;
    QPushButton* ButtonJournalCraving;
};

} // namespace ashtally
