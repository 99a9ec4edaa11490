#pragma once

#include "gui/pages/notebookpage.h"

class QLabel;
class QPlainTextEdit;

namespace ashtally {

// Page 8: the user's own reasons for quitting, free text.
class QuitReasonsPage : public NotebookPage {
    Q_OBJECT

public:
    explicit QuitReasonsPage(QWidget* parent = nullptr);

    // The text as it stands, and putting one back (Set Defaults keeps the user's reasons).
    QString Reasons() const;
    void SetReasons(const QString& reasons);

private:
    QLabel* Label13;
    QPlainTextEdit* memQuitReasons;
};

} // namespace ashtally
