#pragma once

#include "gui/errordisplay.h"

namespace ashtally {

// The program's error display: a modal error box with the message and an OK button.
class MessageBoxReporter : public ErrorReporter {
public:
    void ShowError(const QString& message) override;

    // The session is ending: nobody may be there to answer a box, so every dialog open now is
    // closed as Escape would, and from now on messages go to the standard error stream.
    void EndSession();
};

} // namespace ashtally
