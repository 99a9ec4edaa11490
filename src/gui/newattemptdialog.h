#pragma once

#include <QDialog>

#include <optional>

#include "util/datetime.h"
#include "util/quitter.h"

class QDateTimeEdit;

namespace ashtally {

// Asks for the quit moment of a new attempt ("I smoked again"), now unless changed, and tells
// that the attempt that ends is kept in the journal.
class NewAttemptDialog : public QDialog {
    Q_OBJECT

public:
    NewAttemptDialog(const Quitter& quitter, TDateTime now, QWidget* parent = nullptr);

    // The new quit moment, to the whole second.
    TDateTime QuitMoment() const;

    // Shows the dialog; the new quit moment, or none when the user cancels.
    static std::optional<TDateTime> Ask(const Quitter& quitter, TDateTime now, QWidget* parent);

private:
    QDateTimeEdit* edNewQuit;
};

} // namespace ashtally
