#pragma once

#include <QWidget>

#include <string>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace ashtally {

class MainContext;

// The small window that logs a craving in two clicks: open it (the Today page's "Craving", the
// notification-area icon's menu, the Journal page), then "I resisted" or "I smoked". Strength
// and trigger keep what was chosen last; the note is optional; "I smoked" also logs a slip of
// the cigarettes given (one unless changed). A window of its own, not of the main window, so
// that it comes up while the program waits in the notification area; closing it never ends
// the program.
class CravingPanel : public QWidget {
    Q_OBJECT

public:
    explicit CravingPanel(MainContext& context);

    // Shows the panel for the quitter of that name, the note empty and one cigarette.
    void Open(const std::string& who);

    // "I resisted" and "I smoked": the entries go into the journal (written at once) and the
    // panel closes.
    void btnResistedClick();
    void btnSmokedClick();

    int Strength() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Log(bool resisted);

    MainContext& m_context;
    std::string m_who;

    QLabel* lblCravingWho;
    QButtonGroup* StrengthButtons;
    QComboBox* cbTrigger;
    QPlainTextEdit* memCravingNote;
    QSpinBox* edSlipCigs;
    QPushButton* btnResisted;
    QPushButton* btnSmoked;
};

} // namespace ashtally
