/*
 * Checks MailComposer by giving it executable shell scripts, written into a temporary folder, that
 * record the arguments they receive one per line in a file named "arguments" beside them and then
 * end as each test chooses: an exit code, a kill by signal or a long sleep. Compose starts the
 * composer and runs a local event loop until the callback hands back an Outcome or 30 seconds
 * pass, and RecordedArguments reads the file back. The cases cover the exact argument list, the
 * messages for a missing command and for each failing ending, and a command still running after
 * the composer's patience counting as success.
 */
#include "platform/mailcomposer.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ashtally {
namespace {

// What the Compose callback reported: whether the hand-off worked and, when it did not, the text
// to show.
struct Outcome {
    bool Ok = false;
    QString Message;
};

// Stand-in mail commands in a folder of their own: each records its arguments, one a line,
// into "arguments" beside it, then does what the test asks.
class MailComposerTest : public ::testing::Test {
protected:
    // Every script path and the "arguments" file live in this folder, so nothing can run without
    // it.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString StandIn(const char* name, const char* ending) const {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // The loop writes each argument with printf '%s\n', so an argument holding spaces, quotes
        // or semicolons stays one line; the file path comes from dirname of $0, so the file lands
        // next to whichever script ran.
        script.write(QByteArray("#!/bin/sh\n"
                                "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname "
                                "\"$0\")/arguments\"\n") +
                     ending + "\n");
        script.close();
        // Owner read, write and execute only; without the execute bit the composer could not start
        // the script at all.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Gives an empty list when the script never ran, since the file is then missing; a run with no
    // arguments leaves an empty file, whose single empty piece the pop_back removes.
    std::vector<std::string> RecordedArguments() const {
        QFile file(m_folder.filePath(QStringLiteral("arguments")));
        std::vector<std::string> arguments;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                arguments.push_back(line.toStdString());
            }
            arguments.pop_back(); // after the last line break
        }
        return arguments;
    }

    // Composes and waits in the event loop (as the window would) for the outcome.
    static std::optional<Outcome> Compose(MailComposer& composer, const MailMessage& message) {
        std::optional<Outcome> outcome;
        QEventLoop loop;
        // The callback fills the optional and quits the loop.
        composer.Compose(message, [&](bool ok, const QString& text) {
            outcome = Outcome{ok, text};
            loop.quit();
        });
        // A callback made during Compose would call quit before exec starts, which does not stop
        // the later exec, so the wait would last until the timer below.
        EXPECT_FALSE(outcome) << "the outcome must not arrive inside Compose";
        // Caps the wait at 30 seconds; on timeout the optional stays empty and the ASSERT_TRUE in
        // each test fails instead of hanging.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        return outcome;
    }

    QTemporaryDir m_folder;
};

TEST_F(MailComposerTest, HandsTheArgumentsOverExactly) {
    MailComposer composer(StandIn("mail", "exit 0"));
    // Example: the recipients "a@x; b@x,,c@x" come out as three arguments, "a@x", " b@x" and
    // "c@x", split at both separators with the empty piece dropped and the leading space kept.
    const auto outcome = Compose(composer, {.Subject = "1 year — Ευχαριστώ; \"well done\"",
                                            .To = "a@x; b@x,,c@x",
                                            .Attachments = "/tmp/pic 1.jpg"});
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->Ok) << outcome->Message.toStdString();
    // Success carries no message.
    EXPECT_TRUE(outcome->Message.isEmpty());
    // The order checked is --utf8, then subject, then attachment, each option and its value as
    // separate arguments, and the recipients last.
    const std::vector<std::string> expected = {"--utf8",
                                               "--subject",
                                               "1 year — Ευχαριστώ; \"well done\"",
                                               "--attach",
                                               "/tmp/pic 1.jpg",
                                               "a@x",
                                               " b@x",
                                               "c@x"};
    EXPECT_EQ(expected, RecordedArguments());
}

TEST_F(MailComposerTest, TellsWhenTheCommandIsMissing) {
    // An absolute path to a file that does not exist in the folder.
    MailComposer composer(m_folder.filePath(QStringLiteral("no-such-mail-command")));
    const auto outcome = Compose(composer, {.To = "a@x"});
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->Ok);
    EXPECT_TRUE(outcome->Message.contains(QStringLiteral("no-such-mail-command")))
        << outcome->Message.toStdString();
    // The message names both the command tried and the xdg-utils package.
    EXPECT_TRUE(outcome->Message.contains(QStringLiteral("xdg-utils")))
        << outcome->Message.toStdString();

    // The same for a name looked up on PATH.
    MailComposer byName(QStringLiteral("ashtally-no-such-mail-command"));
    const auto named = Compose(byName, {.To = "a@x"});
    ASSERT_TRUE(named);
    EXPECT_FALSE(named->Ok);
}

TEST_F(MailComposerTest, TellsWhenTheCommandFails) {
    struct Case {
        const char* Ending;
        const char* InMessage;
    };
    // Each ending is paired with a phrase its message must contain: exit code 1 is reported by
    // number, codes 3 and 2 get their own wording, and kill -9 $$ ends the shell by a signal
    // rather than an exit code.
    const std::vector<Case> cases = {
        {"exit 1", "exit code 1"},
        {"exit 3", "No mail program is set up"},
        {"exit 2", "file to attach was not found"},
        {"kill -9 $$", "stopped unexpectedly"},
    };
    for (const Case& c : cases) {
        // Every case rewrites the same "mail" script and builds a fresh composer for it.
        MailComposer composer(StandIn("mail", c.Ending));
        const auto outcome = Compose(composer, {.To = "a@x"});
        ASSERT_TRUE(outcome) << c.Ending;
        EXPECT_FALSE(outcome->Ok) << c.Ending;
        EXPECT_TRUE(outcome->Message.contains(QString::fromUtf8(c.InMessage)))
            << c.Ending << ": " << outcome->Message.toStdString();
    }
}

// Some mail programs keep the command waiting while their message window is open: that is a
// hand-off, not a hang, and the command is left to run.
TEST_F(MailComposerTest, ACommandStillRunningCountsAsHandedOff) {
    // exec replaces the shell with sleep, so the process keeps running for 30 seconds after
    // recording its arguments.
    MailComposer composer(StandIn("mail", "exec sleep 30"));
    // Sets how long the composer waits for the command to end; here the outcome must arrive while
    // sleep is still running.
    composer.SetPatience(300);
    const auto outcome = Compose(composer, {.To = "a@x"});
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->Ok);
    // A message with only a recipient gives no --subject or --attach, just --utf8 and the address.
    EXPECT_EQ((std::vector<std::string>{"--utf8", "a@x"}), RecordedArguments());
}

} // namespace
} // namespace ashtally
