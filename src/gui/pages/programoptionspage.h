#pragma once

#include <string>

#include "gui/pages/notebookpage.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace ashtally {

class ErrorMark;
class MainContext;

// Page 6: start with the desktop session, the Today text, the links and the clipboard text with
// its live preview.
class ProgramOptionsPage : public NotebookPage {
    Q_OBJECT

public:
    explicit ProgramOptionsPage(MainContext& context, QWidget* parent = nullptr);

    // Builds the clipboard preview afresh and reads the start-with-logon setting.
    void Enter() override;

    // Builds the user's clipboard text into the preview; a template error becomes the preview.
    void memClipChange();
    // Checks "Run on startup" when the autostart entry starts this very program.
    void CheckRunOnStartup();
    // Writes or deletes the autostart entry as the box says; a failure is reported.
    void cbRunStartupClick();

    // The Today text template as it stands in its box.
    std::string TodayTemplate() const;
    // The links text as it stands in its box.
    std::string LinksText() const;
    // The user's clipboard text, built afresh (memClipChange) as the preview then shows it.
    QString ClipboardText();

    // The full path of the running program, as the autostart entry holds it.
    std::string ProgramPath;

signals:
    // The links text was changed.
    void linksTextChanged();

private:
    MainContext& m_context;

    QCheckBox* cbRunStartup;
    QLabel* Label11;
    QPlainTextEdit* memStats;
    ErrorMark* memStatsError;
    QLabel* Label2;
    QPlainTextEdit* memLinks;
    QLabel* Label12;
    QPlainTextEdit* memClip;
    ErrorMark* memClipError;
    QLabel* lblPrevClip;
};

} // namespace ashtally
