#pragma once

#include "gui/pages/notebookpage.h"

class QLabel;
class QPlainTextEdit;

namespace ashtally {

class LinkLabel;

// Page 7: the program's name and version, credits, the licence and the disclaimer.
class AboutPage : public NotebookPage {
    Q_OBJECT

public:
    explicit AboutPage(QWidget* parent = nullptr);

    // The texts are set when the window is first shown.
    void SetTexts();

private:
    QLabel* lblProgram;
    QLabel* Label4;
    QLabel* lblProgrammer;
    LinkLabel* LinkProgrammer;
    QLabel* Label5;
    QLabel* lblTranslator;
    LinkLabel* LinkTranslator;
    QLabel* lblLicence;
    LinkLabel* LinkLicence;
    QPlainTextEdit* memDisclaimer;
};

} // namespace ashtally
