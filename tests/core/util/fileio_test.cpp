#include "util/errors.h"
#include "util/fileio.h"

#include <gtest/gtest.h>

#include "support/tempfolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ashtally {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_folder + name; }

    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    // Every name in the folder: a failed write must leave no temporary file behind.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(0, ::stat(path.c_str(), &info));
        return info.st_mode & 07777;
    }

    testing::TempFolder m_temp;
    const std::string m_folder = m_temp.Path() + "/";
};

// A new data file is the user's alone, whatever the file-creation mask: it holds names and
// e-mail addresses. A file meant for others (the autostart entry) gets what the mask allows.
TEST_F(FileIoTest, ANewFileIsTheUsersAloneUnlessItIsMeantForOthers) {
    const mode_t previous = ::umask(022);
    WriteFileAtomically(Path("options.ini"), "[Options]\r\nVersion=1\r\n");
    EXPECT_EQ(0600u, ModeOf(Path("options.ini")));
    ::umask(0);
    WriteFileAtomically(Path("buddies.csv"), "x");
    EXPECT_EQ(0600u, ModeOf(Path("buddies.csv")));
    WriteFileAtomically(Path("shared"), "x", NewFileAccess::AsMaskAllows);
    EXPECT_EQ(0644u, ModeOf(Path("shared")));
    ::umask(077);
    WriteFileAtomically(Path("private"), "x", NewFileAccess::AsMaskAllows);
    EXPECT_EQ(0600u, ModeOf(Path("private")));
    ::umask(previous);

    EXPECT_EQ("[Options]\r\nVersion=1\r\n", ReadFileBytes(Path("options.ini")));
    EXPECT_EQ((std::set<std::string>{"buddies.csv", "options.ini", "private", "shared"}), Names());
}

TEST_F(FileIoTest, ReplacesAFileKeepingItsMode) {
    Put("buddies.csv", "old content that is longer than the new one");
    ::chmod(Path("buddies.csv").c_str(), 0640);
    WriteFileAtomically(Path("buddies.csv"), "new");
    EXPECT_EQ("new", ReadFileBytes(Path("buddies.csv")));
    EXPECT_EQ(0640u, ModeOf(Path("buddies.csv")));
    EXPECT_EQ(std::set<std::string>{"buddies.csv"}, Names());
}

TEST_F(FileIoTest, BytesRoundTripUnchanged) {
    std::string bytes;
    for (int i = 0; i < 300000; ++i) {
        bytes += static_cast<char>(i * 31 % 256); // NULs, CRs and high bytes included
    }
    WriteFileAtomically(Path("big"), bytes);
    EXPECT_EQ(bytes, ReadFileBytes(Path("big")));
    WriteFileAtomically(Path("big"), "");
    EXPECT_EQ("", ReadFileBytes(Path("big")));
}

TEST_F(FileIoTest, AFailedWriteLeavesTheOldFileWholeAndNamesTheFile) {
    // A folder that does not exist.
    const std::string missing = Path("no such folder/options.ini");
    try {
        WriteFileAtomically(missing, "x");
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ("Cannot create file \"" + missing + "\". No such file or directory",
                  std::string(e.what()));
    }

    // A target that is a folder: the rename fails after everything was written.
    fs::create_directory(Path("options.ini"));
    Put("options.ini/keep", "inside");
    try {
        WriteFileAtomically(Path("options.ini"), "x");
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ("Cannot create file \"" + Path("options.ini") + "\". Is a directory",
                  std::string(e.what()));
    }
    EXPECT_EQ("inside", ReadFileBytes(Path("options.ini/keep")));
    EXPECT_EQ(std::set<std::string>{"options.ini"}, Names());
}

TEST_F(FileIoTest, AReadOnlyFolderStopsTheWrite) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    Put("options.ini", "old");
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    try {
        WriteFileAtomically(Path("options.ini"), "new");
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ("Cannot create file \"" + Path("options.ini") + "\". Permission denied",
                  std::string(e.what()));
    }
    EXPECT_EQ("old", ReadFileBytes(Path("options.ini")));
}

TEST_F(FileIoTest, ALinkStaysALinkAndItsTargetGetsTheContent) {
    Put("real.ini", "old");
    ::chmod(Path("real.ini").c_str(), 0640);
    fs::create_symlink(Path("real.ini"), Path("options.ini"));
    WriteFileAtomically(Path("options.ini"), "new");
    EXPECT_TRUE(fs::is_symlink(Path("options.ini")));
    EXPECT_EQ("new", ReadFileBytes(Path("real.ini")));
    EXPECT_EQ(0640u, ModeOf(Path("real.ini")));
    // A link whose file is not there yet, written as it stands (relative to its folder).
    fs::create_symlink("later.csv", Path("buddies.csv"));
    WriteFileAtomically(Path("buddies.csv"), "first");
    EXPECT_TRUE(fs::is_symlink(Path("buddies.csv")));
    EXPECT_EQ("first", ReadFileBytes(Path("later.csv")));
    EXPECT_EQ((std::set<std::string>{"buddies.csv", "later.csv", "options.ini", "real.ini"}),
              Names());
}

// What is not a regular file is refused at once, with a message that says what it is; none of
// these is ever taken for a missing (and so empty) file, and none holds the reader up.
TEST_F(FileIoTest, OnlyRegularFilesAreReadAndNothingBlocks) {
    fs::create_directory(Path("folder"));
    ASSERT_EQ(0, ::mkfifo(Path("pipe").c_str(), 0600));
    fs::create_symlink("/dev/zero", Path("zeros"));
    fs::create_symlink(Path("nowhere.csv"), Path("dangling"));
    struct Case {
        std::string Name;
        std::string Message;
    };
    const std::vector<Case> cases{
        {"folder", "Cannot read file \"" + Path("folder") + "\": it is a folder, not a file."},
        {"pipe", "Cannot read file \"" + Path("pipe") +
                     "\": it is not a regular file but a device, a pipe or a socket."},
        {"zeros", "Cannot read file \"" + Path("zeros") +
                      "\": it is not a regular file but a device, a pipe or a socket."},
        {"dangling", "Cannot read file \"" + Path("dangling") + "\": it is a link to \"" +
                         Path("nowhere.csv") + "\", which does not exist."},
    };
    for (const Case& c : cases) {
        for (const bool missingIsEmpty : {false, true}) {
            try {
                ReadFileBytes(Path(c.Name), missingIsEmpty);
                ADD_FAILURE() << c.Name << " was read";
            } catch (const EFileError& e) {
                EXPECT_EQ(std::string(e.what()), c.Message);
            }
        }
    }
}

// Files and lines beyond the bounds are refused whole, naming the bound and the line.
TEST_F(FileIoTest, FilesAndLinesBeyondTheBoundsAreRefused) {
    const ReadLimits limits{.MaxBytes = 2 * 1024 * 1024, .MaxLineBytes = 1024};
    const std::string longLine(1025, 'x');
    struct Case {
        std::string Bytes;
        std::string Refusal; // empty: read
    };
    const std::vector<Case> cases{
        {std::string(2 * 1024 * 1024, '\n'), ""},
        {std::string(2 * 1024 * 1024 + 1, '\n'), "it is larger than 2 MiB."},
        {std::string(1024, 'x') + "\r\n" + std::string(1024, 'y'), ""},
        {longLine, "its line 1 is longer than 1 KiB."},
        {"a\r\nb\rc\n\n" + longLine + "\r\n", "its line 5 is longer than 1 KiB."},
    };
    for (const Case& c : cases) {
        Put("buddies.csv", c.Bytes);
        try {
            EXPECT_EQ(ReadFileBytes(Path("buddies.csv"), limits), c.Bytes);
            EXPECT_EQ(c.Refusal, "");
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot read file \"" + Path("buddies.csv") + "\": " + c.Refusal);
        }
    }
    // The default bound of a file; lines are free unless bounded.
    Put("big", std::string(kMaxDataFileBytes + 1, 'x'));
    EXPECT_THROW(ReadFileBytes(Path("big")), EFileError);
}

// What interrupted writes left beside the data files goes; nothing else does.
TEST_F(FileIoTest, TheLeftOversOfInterruptedWritesAreRemoved) {
    fs::create_directory(Path("elsewhere"));
    fs::create_symlink(Path("elsewhere/real.csv"), Path("buddies.csv"));
    for (const char* name : {".options.ini.a1B2c3", ".options.ini.ZZZZZZ", ".options.ini.abc",
                             ".options.ini.abcdefg", ".options.ini.ab-cde", "options.ini.a1B2c3",
                             ".journal.csv.a1B2c3", "elsewhere/.real.csv.Qw3Er5"}) {
        Put(name, "left over");
    }
    fs::create_directory(Path(".options.ini.folder"));
    const std::vector<std::string> removed =
        RemoveInterruptedWrites(m_folder, {"options.ini", "buddies.csv"});
    EXPECT_EQ(std::set<std::string>(removed.begin(), removed.end()),
              (std::set<std::string>{Path(".options.ini.a1B2c3"), Path(".options.ini.ZZZZZZ"),
                                     Path("elsewhere/.real.csv.Qw3Er5")}));
    EXPECT_EQ(Names(), (std::set<std::string>{".journal.csv.a1B2c3", ".options.ini.ab-cde",
                                              ".options.ini.abc", ".options.ini.abcdefg",
                                              ".options.ini.folder", "buddies.csv", "elsewhere",
                                              "options.ini.a1B2c3"}));
}

TEST_F(FileIoTest, ReadingAndTestingMissingFiles) {
    try {
        ReadFileBytes(Path("buddies.csv"));
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ("Cannot open file \"" + Path("buddies.csv") + "\". No such file or directory",
                  std::string(e.what()));
    }
    EXPECT_EQ("", ReadFileBytes(Path("buddies.csv"), true));
    EXPECT_FALSE(FileExists(Path("buddies.csv")));

    Put("buddies.csv", "");
    EXPECT_TRUE(FileExists(Path("buddies.csv")));
    fs::create_directory(Path("folder"));
    EXPECT_FALSE(FileExists(Path("folder")));
    EXPECT_THROW(ReadFileBytes(Path("folder")), EFileError);
    EXPECT_THROW(ReadFileBytes(Path("folder"), true), EFileError);
}

} // namespace
} // namespace ashtally
