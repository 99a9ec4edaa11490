#pragma once

#include <QFrame>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace ashtally {

class CountEdit;
class CurrencyEdit;
class MainContext;
struct Quitter;

// The welcome of a first start, above the Today text: the user's name, when they quit (typed
// in the desktop's date format with the year in full, or picked from the calendar, or "Now"),
// how much they smoked and what a pack cost, and a button that puts all of it into the user's
// own entry. Filled with the entry's values, so the defaults of a new entry are the fields'
// defaults. It goes once applied and is never shown but on a first start.
class WelcomePanel : public QFrame {
    Q_OBJECT

public:
    explicit WelcomePanel(MainContext& context, QWidget* parent = nullptr);

    // Shows the welcome, its fields holding the quitter's values.
    void Offer(const Quitter& user);

    // Puts the fields into the user's entry (the list shows it, the milestone list is marked
    // out of date), hides the welcome and says so.
    void Apply();
    // Sets the quit date and time to the current moment.
    void QuitNow();

signals:
    void applied();

private:
    MainContext& m_context;

    QLabel* lblWelcome;
    QLabel* lblWelcomeText;
    QLineEdit* edWelcomeName;
    QDateEdit* edWelcomeDate;
    QTimeEdit* edWelcomeTime;
    QPushButton* btnWelcomeNow;
    CountEdit* edWelcomeCigPerDay;
    CountEdit* edWelcomeCigPerPack;
    CurrencyEdit* edWelcomePrice;
    QPushButton* btnWelcomeApply;
};

} // namespace ashtally
