/*
 * Tests the atomic file writer, the byte reader and the existence check, each in a fresh temporary
 * folder. A test writes through WriteFileAtomically or Put, then checks the content with
 * ReadFileBytes, the permission bits with ModeOf and the folder listing with Names. That way a
 * changed mode or a leftover temporary file shows up. Error cases expect an EFileError whose
 * message quotes the path and ends with the system's error text.
 */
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

namespace ashtally {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_folder + name; }

    void Put(const std::string& name, const std::string& bytes) const {
        // Writes directly, without the code under test, to set up existing files. The temporary
        // stream is flushed and closed at the end of the statement.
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
        // Masking with 07777 drops the file-type bits and keeps only the permission, setuid,
        // setgid and sticky bits, so a regular file with 0644 compares equal to 0644.
        return info.st_mode & 07777;
    }

    testing::TempFolder m_temp;
    // Must stay declared after m_temp, because members are initialised in declaration order and
    // this one reads m_temp.Path().
    const std::string m_folder = m_temp.Path() + "/";
};

TEST_F(FileIoTest, WritesANewFileWithTheUsersMask) {
    // A new file gets 0666 less the mask: 0666 & ~022 is 0644, and 0666 & ~077 is 0600. The old
    // mask is put back so later tests are not affected.
    const mode_t previous = ::umask(022);
    WriteFileAtomically(Path("options.ini"), "[Options]\r\nVersion=1\r\n");
    EXPECT_EQ(0644u, ModeOf(Path("options.ini")));
    ::umask(077);
    WriteFileAtomically(Path("private.ini"), "x");
    EXPECT_EQ(0600u, ModeOf(Path("private.ini")));
    ::umask(previous);

    EXPECT_EQ("[Options]\r\nVersion=1\r\n", ReadFileBytes(Path("options.ini")));
    EXPECT_EQ((std::set<std::string>{"options.ini", "private.ini"}), Names());
}

TEST_F(FileIoTest, ReplacesAFileKeepingItsMode) {
    // The old content is longer than the new, so any stale tail would show up in the read-back.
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
        // 31 is odd, so every run of 256 consecutive i gives each byte value once; for example, i
        // = 9 gives 279 % 256 = 23.
        bytes += static_cast<char>(i * 31 % 256); // NULs, CRs and high bytes included
    }
    WriteFileAtomically(Path("big"), bytes);
    EXPECT_EQ(bytes, ReadFileBytes(Path("big")));
    // An empty write must truncate the file to zero bytes, not leave the earlier 300000.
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
    // The failed rename left the folder and its content as they were, and no temporary file
    // remains beside it.
    EXPECT_EQ("inside", ReadFileBytes(Path("options.ini/keep")));
    EXPECT_EQ(std::set<std::string>{"options.ini"}, Names());
}

TEST_F(FileIoTest, AReadOnlyFolderStopsTheWrite) {
    // Root ignores permission bits, so a read-only folder would not stop the write.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    Put("options.ini", "old");
    // With only read and search rights, no new entry can be created in the folder, so the write
    // fails and the old file keeps its content.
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
    fs::create_symlink(Path("real.ini"), Path("options.ini"));
    // Writing through the link must not replace the link with a regular file. The content lands in
    // real.ini and no third name appears.
    WriteFileAtomically(Path("options.ini"), "new");
    EXPECT_TRUE(fs::is_symlink(Path("options.ini")));
    EXPECT_EQ("new", ReadFileBytes(Path("real.ini")));
    EXPECT_EQ((std::set<std::string>{"options.ini", "real.ini"}), Names());
}

TEST_F(FileIoTest, ReadingAndTestingMissingFiles) {
    try {
        ReadFileBytes(Path("buddies.csv"));
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ("Cannot open file \"" + Path("buddies.csv") + "\". No such file or directory",
                  std::string(e.what()));
    }
    // With the second argument true, a missing file reads as empty instead of throwing.
    EXPECT_EQ("", ReadFileBytes(Path("buddies.csv"), true));
    EXPECT_FALSE(FileExists(Path("buddies.csv")));

    Put("buddies.csv", "");
    EXPECT_TRUE(FileExists(Path("buddies.csv")));
    fs::create_directory(Path("folder"));
    // FileExists is false for a folder, and reading a folder throws even when missing files are
    // allowed.
    EXPECT_FALSE(FileExists(Path("folder")));
    EXPECT_THROW(ReadFileBytes(Path("folder")), EFileError);
    EXPECT_THROW(ReadFileBytes(Path("folder"), true), EFileError);
}

} // namespace
} // namespace ashtally
