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

// Shows the message through the current reporter, or keeps it for the gathering or the hold in
// force.
void ReportError(const QString& message);

// While one lives, every message reported is held back instead of shown, and shown when it is
// released (or ends), all held messages as one. The main window holds the messages of start-up
// this way until it is on the screen: no error box may come before the window it belongs to.
class ReportHold {
public:
    ReportHold();
    ~ReportHold();
    ReportHold(const ReportHold&) = delete;
    ReportHold& operator=(const ReportHold&) = delete;

    // Shows what was held, as one message, and lets later messages through.
    void Release();
    bool Holding() const { return m_holding; }

private:
    bool m_holding = true;
};

// While one lives, the messages reported are kept instead of shown one by one; when it ends
// they go out as one message, so a file with a thousand bad lines costs the user one box, not a
// thousand. A gathering inside another passes its one message on to the outer one, so the
// problems of each file can be summed up on their own and still reach the user together.
class MessageGathering {
public:
    MessageGathering();
    ~MessageGathering();
    MessageGathering(const MessageGathering&) = delete;
    MessageGathering& operator=(const MessageGathering&) = delete;

    void Keep(const QString& message);

private:
    MessageGathering* m_outer;
    QStringList m_messages;
};

// How many messages one gathered message shows in full.
inline constexpr qsizetype kGatheredMessagesShown = 5;

// The messages as one text: the first few, each after a blank line, then how many more there
// were. A single message stays as it is.
QString GatheredMessage(const QStringList& messages);

// An exception's message.
QString ExceptionMessage(const std::exception_ptr& error);

// Shows an exception's message through the current reporter.
void ReportException(const std::exception_ptr& error);

} // namespace ashtally
