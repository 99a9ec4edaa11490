#pragma once

#include "gui/errordisplay.h"

namespace ashtally {

// The program's error display: a modal error box with the message and an OK button.
class MessageBoxReporter : public ErrorReporter {
public:
    void ShowError(const QString& message) override;
};

} // namespace ashtally
