#pragma once

#include "gui/errormark.h"

namespace ashtally {

// The one line above the Today text while its template has an error: it says so and links to
// the Program Options page, where the template is edited and the error is told in full. The
// full message is the strip's hint.
class TodayErrorStrip : public ErrorMark {
    Q_OBJECT

public:
    explicit TodayErrorStrip(QWidget* parent = nullptr);

    // Shows the strip for the error's message; an empty message hides it.
    void ShowError(const QString& message);

signals:
    // The link was followed.
    void fixRequested();
};

} // namespace ashtally
