#pragma once

#include <functional>
#include <optional>

#include "util/datetime.h"
#include "util/quitter.h"

#include "gui/pages/notebookpage.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QTreeView;

namespace ashtally {

class CountEdit;
class CurrencyEdit;
class MainContext;

// Page 4: the quitters list, the editor of the focused quitter, "Add quit buddy" and "Remove
// from list". Under "Me" the editor stands alone, loaded with the user's entry.
class BuddiesPage : public NotebookPage {
    Q_OBJECT

public:
    explicit BuddiesPage(MainContext& context, QWidget* parent = nullptr);

    // "Me" shows the editor alone, loaded with the user's entry; every other side-bar item
    // brings the list and its two buttons back.
    void ShowMe(bool me);
    // From the first show of the window on, focusing a row loads it into the editor; the
    // user's entry is loaded now.
    void StartFocusTracking();

    // Loads the quitter of the row into the editor, while focus tracking is on.
    void VSTBuddiesFocusChanged(int row);
    // Loads the focused quitter into the editor again, after it was changed elsewhere.
    void ReloadFocused();
    // Writes the changed control's field into the focused quitter, when the change is the
    // user's own typing in the control; the other fields stay as they were.
    void BuddyDataChange(QWidget* changed);
    // Adds a buddy named "Friend" at the end of the list and focuses it.
    void ButtonAddClick();
    // Removes the focused buddy after Confirm agrees; never the user's own entry.
    void ButtonRemoveClick();
    // "I smoked again": keeps the focused quitter's attempt up to now in the journal and moves
    // the quit moment to the one AskNewQuitMoment gives; the milestones follow.
    void ButtonNewAttemptClick();

    // Asks whether a buddy may be removed; a message box unless replaced (tests).
    std::function<bool(const QString& question)> Confirm;
    // Asks for the quit moment of a new attempt (now unless changed), none to cancel; a dialog
    // unless replaced (tests).
    std::function<std::optional<TDateTime>(const Quitter& quitter, TDateTime now)> AskNewQuitMoment;

signals:
    // A quitter was added or removed; the Today selector is filled again.
    void quittersChanged();

private:
    void SetListVisible(bool visible);
    void ShowUser();
    void FocusRow(int row);
    void ConnectEditor();

    MainContext& m_context;
    // Changes typed into the editor reach the focused quitter only while this is set; it is off
    // while the program fills the editor.
    bool EditsEnabled = true;
    // Focusing a row loads it into the editor only while this is set: not before the window is
    // first shown, nor while a row is being removed.
    bool FocusTracking = false;

    QLabel* LabelName;
    QLineEdit* edName;
    QLabel* LabelQuitDate;
    QDateEdit* edDate;
    QTimeEdit* edTime;
    QLabel* LabeCigPerDay;
    CountEdit* edCigPerDay;
    QLabel* LabelCigPerPack;
    CountEdit* edCigPerPack;
    QLabel* LabelCostPerPack;
    CurrencyEdit* edPricePerPack;
    QLabel* LabelEmail;
    QLineEdit* edEmail;
    QTreeView* VSTBuddies;
    QPushButton* ButtonNewAttempt;
    QPushButton* ButtonAdd;
    QPushButton* ButtonRemove;
};

} // namespace ashtally
