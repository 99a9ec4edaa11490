#pragma once

#include <QString>
#include <QStringList>

#include <exception>

namespace ashtally {

// Where the program's windows send a message that no handler dealt with. The program installs
// its message box at start; tests install a recorder, so no dialog ever blocks a headless run.
// Without either, the message goes to the standard error stream.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void ShowError(const QString& message) = 0;

    // The reporter in use.
    static ErrorReporter& Current();
    // Installs a reporter (nullptr puts the standard error stream back). The caller keeps
    // ownership.
    static void Install(ErrorReporter* reporter);
};

// Collects the messages instead of showing them.
class RecordingReporter : public ErrorReporter {
public:
    void ShowError(const QString& message) override { Messages.append(message); }
    QStringList Messages;
};

// Shows the message through the current reporter.
void ReportError(const QString& message);

// Shows an exception's message through the current reporter.
void ReportException(const std::exception_ptr& error);

} // namespace ashtally
