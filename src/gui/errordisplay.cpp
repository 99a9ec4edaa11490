/*
 * Routes each reported message to the innermost live MessageGathering, else to the one ReportHold
 * in force, else to the installed reporter or standard error. Gatherings form a stack through
 * g_gathering and each one's m_outer, so they must end in the reverse order of their creation.
 * Ending a gathering restores its outer one first and then reports its joined text, so the text
 * lands in that outer gathering or the hold. Only the first ReportHold alive holds anything, and
 * releasing it clears the global before reporting, so the held text goes out instead of being held
 * again.
 */
#include "gui/errordisplay.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace ashtally {

namespace {

class StandardErrorReporter : public ErrorReporter {
public:
    void ShowError(const QString& message) override {
        // Converted to the system's local 8-bit encoding before printing, not written as UTF-8.
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
};

// While null, Current falls back to the standard error reporter.
ErrorReporter* g_installed = nullptr;

// The translation context of the gathered message's own words.
struct GatheringText {
    Q_DECLARE_TR_FUNCTIONS(ashtally::MessageGathering)
};

// The innermost gathering in force.
MessageGathering* g_gathering = nullptr;

// The hold in force, and what it holds.
ReportHold* g_hold = nullptr;
QStringList g_held;

} // namespace

ErrorReporter& ErrorReporter::Current() {
    // A function-local static, built on first use, so Current works before anything is installed.
    static StandardErrorReporter standardError;
    return g_installed != nullptr ? *g_installed : standardError;
}

void ErrorReporter::Install(ErrorReporter* reporter) {
    g_installed = reporter;
}

void ReportError(const QString& message) {
    // The gathering is checked before the hold. Inside a hold, a gathering collects first and
    // passes its one message to the hold when it ends.
    if (g_gathering != nullptr) {
        g_gathering->Keep(message);
        return;
    }
    if (g_hold != nullptr) {
        g_held.append(message);
        return;
    }
    ErrorReporter::Current().ShowError(message);
}

ReportHold::ReportHold() {
    if (g_hold == nullptr) {
        g_hold = this;
    } else {
        m_holding = false; // the hold already in force keeps the messages
    }
}

ReportHold::~ReportHold() {
    Release();
}

void ReportHold::Release() {
    if (!m_holding) {
        return;
    }
    // Cleared before reporting. Otherwise ReportError would append the gathered text back to
    // g_held, and a second Release or the destructor would repeat it.
    m_holding = false;
    g_hold = nullptr;
    if (!g_held.isEmpty()) {
        // std::exchange empties g_held, so a later hold starts with nothing.
        const QString message = GatheredMessage(std::exchange(g_held, {}));
        ReportError(message);
    }
}

// Pushes this object as the innermost gathering and remembers the one it hides.
MessageGathering::MessageGathering() : m_outer(std::exchange(g_gathering, this)) {}

MessageGathering::~MessageGathering() {
    // Restored before reporting, so the joined text goes to the outer gathering instead of back
    // into this one.
    g_gathering = m_outer;
    if (!m_messages.isEmpty()) {
        ReportError(GatheredMessage(m_messages));
    }
}

void MessageGathering::Keep(const QString& message) {
    m_messages.append(message);
}

QString GatheredMessage(const QStringList& messages) {
    // At most five are shown. For example, 8 messages give five texts joined by blank lines, then
    // "… and 3 more."
    QString text = messages.mid(0, kGatheredMessagesShown).join(QStringLiteral("\n\n"));
    const auto more = messages.size() - kGatheredMessagesShown;
    if (more > 0) {
        text += QStringLiteral("\n\n") +
                GatheringText::tr("… and %n more.", "", static_cast<int>(more));
    }
    return text;
}

QString ExceptionMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        // An exception not derived from std::exception has no text of its own, so a generic one is
        // given.
        return QCoreApplication::translate("ashtally::Application", "Unknown error");
    }
}

void ReportException(const std::exception_ptr& error) {
    ReportError(ExceptionMessage(error));
}

} // namespace ashtally
