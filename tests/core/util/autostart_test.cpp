/*
 * Checks the autostart entry: where its path comes from XDG_CONFIG_HOME or HOME, the desktop entry
 * WriteAutostartEntry produces, and how the program path is quoted in its Exec line. It also
 * covers how ReadAutostartProgram reads entries made by hand, and how AutostartStartsProgram and
 * DeleteAutostartEntry behave and fail. The fixture points XDG_CONFIG_HOME at a fresh temporary
 * folder, so the entry lives at autostart/Ashtally.desktop under it and each test begins with no
 * entry. Writing and reading are checked together: what is written must read back as the same
 * path.
 */
#include "util/autostart.h"
#include "util/errors.h"
#include "util/fileio.h"

#include <gtest/gtest.h>

#include "support/fakeenvironment.h"
#include "support/tempfolder.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ashtally {
namespace {

namespace fs = std::filesystem;

using testing::FakeEnvironment;

TEST(AutostartEntryPath, FollowsTheDesktopRules) {
    struct Case {
        const char* Name;
        std::map<std::string, std::string> Environment;
        std::string Expected;
    };
    // A variable counts only when it is non-empty and absolute; otherwise HOME/.config is used.
    // When HOME fails the same test, the path is empty.
    const std::vector<Case> cases = {
        {"XDG_CONFIG_HOME first",
         {{"XDG_CONFIG_HOME", "/x/config"}, {"HOME", "/home/u"}},
         "/x/config/autostart/Ashtally.desktop"},
        {"no doubled separator",
         {{"XDG_CONFIG_HOME", "/x/config/"}},
         "/x/config/autostart/Ashtally.desktop"},
        {"relative XDG_CONFIG_HOME ignored",
         {{"XDG_CONFIG_HOME", "config"}, {"HOME", "/home/u"}},
         "/home/u/.config/autostart/Ashtally.desktop"},
        {"empty XDG_CONFIG_HOME ignored",
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}},
         "/home/u/.config/autostart/Ashtally.desktop"},
        {"nothing usable", {{"XDG_CONFIG_HOME", "x"}, {"HOME", "home"}}, ""},
        {"nothing set", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Expected, AutostartEntryPath(FakeEnvironment(c.Environment))) << c.Name;
    }
}

// A configuration folder of its own for each test, named by XDG_CONFIG_HOME.
class AutostartTest : public ::testing::Test {
protected:
    testing::TempFolder m_folder;
    const std::string m_config = m_folder.Path();
    // HOME is set to a path no test creates, so only XDG_CONFIG_HOME can lead into the temporary
    // folder.
    const EnvironmentLookup m_env =
        FakeEnvironment({{"XDG_CONFIG_HOME", m_config}, {"HOME", "/nonexistent"}});

    // Built by hand from the expected layout, so the tests check the path the code uses instead of
    // reusing it.
    std::string EntryPath() const { return m_config + "/autostart/Ashtally.desktop"; }

    // Writes raw bytes without WriteAutostartEntry, giving the read side entries of any shape. It
    // makes the autostart folder first so the file has a place to go.
    void PutEntry(const std::string& bytes) const {
        fs::create_directories(m_config + "/autostart");
        WriteFileAtomically(EntryPath(), bytes);
    }
};

TEST_F(AutostartTest, WritesACompleteEntryInANewFolder) {
    // The folder is missing at the start, so the write below must create it as well as the file.
    ASSERT_FALSE(fs::exists(m_config + "/autostart"));
    WriteAutostartEntry("/usr/bin/ashtally", m_env);
    EXPECT_EQ("[Desktop Entry]\n"
              "Type=Application\n"
              "Version=1.5\n"
              "Name=Ashtally\n"
              "Comment=A companion for people who have stopped smoking\n"
              "Exec=/usr/bin/ashtally --minimized\n"
              "Icon=org.ashtally.Ashtally\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n",
              ReadFileBytes(EntryPath()));
    // The read returns only the program, without the --minimized argument written after it.
    EXPECT_EQ("/usr/bin/ashtally", ReadAutostartProgram(m_env));

    // Writing again replaces the entry.
    WriteAutostartEntry("/opt/ashtally/ashtally", m_env);
    EXPECT_EQ("/opt/ashtally/ashtally", ReadAutostartProgram(m_env));
}

TEST_F(AutostartTest, AnyPathSurvivesTheExecQuoting) {
    struct Case {
        std::string Path;
        std::string ExecLine; // empty: only the round trip is checked
    };
    // A space, $, backslash or double quote makes the path quoted. Inside the quotes each $,
    // backslash and quote gets a backslash, and every backslash is then doubled again for the
    // file, so a$b is written a\\$b. A % is doubled in either form, and non-ASCII letters pass
    // unquoted.
    const std::vector<Case> cases = {
        {"/usr/bin/ashtally", "Exec=/usr/bin/ashtally"},
        {"/opt/My Programs/ashtally", "Exec=\"/opt/My Programs/ashtally\""},
        // "$" and "\" are escaped for the quoting, and the backslash once more for the file.
        {"/opt/a$b/ashtally", R"(Exec="/opt/a\\$b/ashtally")"},
        {"/opt/a\\b/ashtally", R"(Exec="/opt/a\\\\b/ashtally")"},
        {"/opt/say \"hi\"/ashtally", R"(Exec="/opt/say \\"hi\\"/ashtally")"},
        {"/opt/50%/ashtally", "Exec=/opt/50%%/ashtally"},
        {"/opt/50% off/ashtally", "Exec=\"/opt/50%% off/ashtally\""},
        {"/opt/`x` 'y' (z) #1 ~ & | ; * ? < >/ashtally", ""},
        {"/opt/tab\there/new\nline/cr\rhere/ashtally", ""},
        {"/home/Γιώργος/Προγράμματα/ashtally", "Exec=/home/Γιώργος/Προγράμματα/ashtally"},
        {"/opt/trailing \\", ""},
    };
    // Each write replaces the previous entry, so every case is checked alone. The search is framed
    // by newlines, so the whole Exec line must match.
    for (const Case& c : cases) {
        WriteAutostartEntry(c.Path, m_env);
        EXPECT_EQ(c.Path, ReadAutostartProgram(m_env)) << c.Path;
        EXPECT_TRUE(AutostartStartsProgram(c.Path, m_env)) << c.Path;
        if (!c.ExecLine.empty()) {
            EXPECT_NE(std::string::npos,
                      ReadFileBytes(EntryPath()).find("\n" + c.ExecLine + " --minimized\n"))
                << c.Path;
        }
    }
}

TEST_F(AutostartTest, ReadsEntriesWrittenByOthers) {
    struct Case {
        const char* Name;
        std::string Entry;
        std::optional<std::string> Expected;
    };
    // The reader drops CR and spaces around the key and value, skips comment lines and keeps only
    // the first word of Exec. It undoes the quoting, so a single backslash before $ and the \s
    // escape both read back. Hidden=true or X-GNOME-Autostart-enabled=false switch the entry off.
    // Exec counts only under a [Desktop Entry] header, which must be present, and an Exec that is
    // missing, empty or left with an open quote gives nullopt.
    const std::vector<Case> cases = {
        {"CR LF lines, spaces around =, comments",
         "# made by hand\r\n[Desktop Entry]\r\nName=Ashtally\r\nExec = /opt/ashtally \r\n",
         "/opt/ashtally"},
        {"arguments after the program", "[Desktop Entry]\nExec=/opt/ashtally --quiet %u\n",
         "/opt/ashtally"},
        {"quoted program with arguments", "[Desktop Entry]\nExec=\"/opt/my ashtally\" --quiet\n",
         "/opt/my ashtally"},
        {"a single backslash before $ in quotes", "[Desktop Entry]\nExec=\"/opt/a\\$b\"\n",
         "/opt/a$b"},
        {"\\s escape", "[Desktop Entry]\nExec=\"/opt/a\\sb\"\n", "/opt/a b"},
        {"switched on explicitly",
         "[Desktop Entry]\nExec=/opt/ashtally\nHidden=false\nX-GNOME-Autostart-enabled=true\n",
         "/opt/ashtally"},
        {"hidden", "[Desktop Entry]\nExec=/opt/ashtally\nHidden=true\n", std::nullopt},
        {"disabled", "[Desktop Entry]\nExec=/opt/ashtally\nX-GNOME-Autostart-enabled=false\n",
         std::nullopt},
        {"no Exec", "[Desktop Entry]\nName=Ashtally\n", std::nullopt},
        {"empty Exec", "[Desktop Entry]\nExec=\n", std::nullopt},
        {"Exec in another group only",
         "[Desktop Entry]\nName=Ashtally\n[Desktop Action Quit]\nExec=/opt/ashtally\n",
         std::nullopt},
        {"a quote left open", "[Desktop Entry]\nExec=\"/opt/ashtally\n", std::nullopt},
        {"not a desktop entry", "Exec=/opt/ashtally\n", std::nullopt},
        {"empty file", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // PutEntry overwrites the file, so no case sees the one before it.
        PutEntry(c.Entry);
        EXPECT_EQ(c.Expected, ReadAutostartProgram(m_env)) << c.Name;
    }
}

// An entry of an older version starts the program without the option: it is still the
// program's own entry, and writing it again adds the option.
TEST_F(AutostartTest, AnEntryWithoutTheQuietOptionIsStillTheProgramsAndGetsItWhenWritten) {
    PutEntry("[Desktop Entry]\nType=Application\nName=Ashtally\nExec=/usr/bin/ashtally\n");
    // Only the program is compared, so the missing --minimized does not matter.
    EXPECT_TRUE(AutostartStartsProgram("/usr/bin/ashtally", m_env));
    WriteAutostartEntry("/usr/bin/ashtally", m_env);
    EXPECT_NE(std::string::npos,
              ReadFileBytes(EntryPath()).find("\nExec=/usr/bin/ashtally --minimized\n"));
    EXPECT_TRUE(AutostartStartsProgram("/usr/bin/ashtally", m_env));
}

TEST_F(AutostartTest, ComparesIgnoringAsciiLetterCase) {
    WriteAutostartEntry("/Opt/Ashtally/ashtally", m_env);
    // ASCII letters on both sides are folded, so these two paths match. The whole path must match,
    // so ashtally2 does not.
    EXPECT_TRUE(AutostartStartsProgram("/opt/ASHTALLY/Ashtally", m_env));
    EXPECT_FALSE(AutostartStartsProgram("/opt/ashtally/ashtally2", m_env));
    // The program moved: the entry still names the old place.
    EXPECT_FALSE(AutostartStartsProgram("/home/u/ashtally/ashtally", m_env));

    // Only ASCII letters are folded.
    WriteAutostartEntry("/opt/é/ashtally", m_env);
    // é and É differ only outside ASCII, so they stay different.
    EXPECT_FALSE(AutostartStartsProgram("/opt/É/ashtally", m_env));

    PutEntry("[Desktop Entry]\nExec=/opt/ashtally\nHidden=true\n");
    // A switched-off entry starts nothing, even when its Exec names the program.
    EXPECT_FALSE(AutostartStartsProgram("/opt/ashtally", m_env));
}

TEST_F(AutostartTest, AMissingEntryStartsNothing) {
    EXPECT_EQ(std::nullopt, ReadAutostartProgram(m_env));
    EXPECT_FALSE(AutostartStartsProgram("/opt/ashtally", m_env));
    // With no folder to look in, the check answers false instead of throwing.
    EXPECT_FALSE(AutostartStartsProgram("/opt/ashtally", FakeEnvironment({})));
}

TEST_F(AutostartTest, DeletesTheEntryAndReportsAMissingOne) {
    WriteAutostartEntry("/opt/ashtally", m_env);
    DeleteAutostartEntry(m_env);
    EXPECT_FALSE(fs::exists(EntryPath()));
    EXPECT_EQ(std::nullopt, ReadAutostartProgram(m_env));

    try {
        DeleteAutostartEntry(m_env);
        FAIL() << "deleting a missing entry must fail";
    } catch (const EFileError& error) {
        // The message quotes the full entry path.
        EXPECT_EQ("The autostart entry \"" + EntryPath() + "\" does not exist.", error.what());
    }
}

TEST_F(AutostartTest, FailuresNameTheEntry) {
    // No folder to keep the entry in.
    EXPECT_THROW(WriteAutostartEntry("/opt/ashtally", FakeEnvironment({})), EFileError);
    // A relative HOME names no usable folder either, so deletion throws as the write above does
    // with an empty environment.
    EXPECT_THROW(DeleteAutostartEntry(FakeEnvironment({{"HOME", "relative"}})), EFileError);

    // The autostart folder cannot be made: a file stands in its place.
    WriteFileAtomically(m_config + "/autostart", "not a folder");
    try {
        WriteAutostartEntry("/opt/ashtally", m_env);
        FAIL() << "writing must fail";
    } catch (const EFileError& error) {
        // rfind from position 0 is a starts-with test: the message must open with this text and
        // the entry path, with the reason after it.
        EXPECT_EQ(0u, std::string(error.what())
                          .rfind("Cannot write the autostart entry \"" + EntryPath() + "\". ", 0))
            << error.what();
    }
    // Deleting fails as well when a file stands where the autostart folder should be.
    EXPECT_THROW(DeleteAutostartEntry(m_env), EFileError);
    // Removes the blocking file so the next case starts from an empty configuration folder.
    fs::remove(m_config + "/autostart");

    // The entry's name is taken by a folder: neither replaced nor deleted.
    fs::create_directories(EntryPath());
    try {
        WriteAutostartEntry("/opt/ashtally", m_env);
        FAIL() << "writing must fail";
    } catch (const EFileError& error) {
        const std::string message = error.what();
        EXPECT_EQ(0u,
                  message.rfind("Cannot write the autostart entry \"" + EntryPath() + "\". ", 0))
            << message;
        // The entry is named once, followed by the reason alone.
        EXPECT_EQ(message.find(EntryPath()), message.rfind(EntryPath())) << message;
    }
    try {
        DeleteAutostartEntry(m_env);
        FAIL() << "deleting must fail";
    } catch (const EFileError& error) {
        EXPECT_EQ(0u, std::string(error.what())
                          .rfind("Cannot delete the autostart entry \"" + EntryPath() + "\". ", 0))
            << error.what();
    }
    // Both failed calls left the folder in place.
    EXPECT_TRUE(fs::is_directory(EntryPath()));
}

} // namespace
} // namespace ashtally
