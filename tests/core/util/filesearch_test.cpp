/*
 * Tests wildcard matching, attribute filtering and folder searching. MatchesMask and
 * AttributesMatch are checked on fixed cases. FindFiles runs against a small tree that
 * FindFilesTest builds anew for each test, and it appends a FoundFile with a Name and Attributes
 * for each match to the list it is given. Names strips the root folder so the results compare as
 * relative paths.
 */
#include "util/filesearch.h"

#include <gtest/gtest.h>

#include "support/tempfolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace ashtally {
namespace {

namespace fs = std::filesystem;

TEST(MatchesMask, Wildcards) {
    struct Case {
        const char* Name;
        const char* Mask;
        bool Matches;
    };
    // Matching ignores case, a '?' takes one whole UTF-8 character rather than one byte, and "*.*"
    // also matches names without a dot. The last case has eight stars and a final c that never
    // appears, which makes a backtracking matcher try many splits of the a's; the match must still
    // finish and return false.
    const std::vector<Case> cases = {
        {"photo.jpg", "*.*", true},
        {"noext", "*.*", true},
        {"", "*", true},
        {"abc", "*", true},
        {"abc", "a*c", true},
        {"ac", "a*c", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abcd", "a?c", false},
        {"a.b.jpg", "*.jpg", true},
        {"a.jpg.txt", "*.jpg", false},
        {"PHOTO.JPG", "*.jpg", true},
        {"photo.jpg", "*.JPG", true},
        {"aXbXc", "*b*c", true},
        {"aXbXd", "*b*c", false},
        {"", "?", false},
        {"\u00e9.jpg", "?.jpg", true}, // one letter, two bytes
        {"\u00e9", "??", false},
        {"abc", "abc", true},
        {"abc", "ab", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Name << " ~ " << c.Mask);
        EXPECT_EQ(c.Matches, MatchesMask(c.Name, c.Mask));
    }
}

TEST(AttributesMatch, SpecialBitsMustBeAskedFor) {
    // Archive and read-only entries pass faOrdinaryFiles, but the hidden, system and directory
    // bits pass only when the filter names them.
    EXPECT_TRUE(AttributesMatch(faArchive, faOrdinaryFiles));
    EXPECT_TRUE(AttributesMatch(faArchive | faReadOnly, faOrdinaryFiles));
    EXPECT_FALSE(AttributesMatch(faArchive | faHidden, faOrdinaryFiles));
    EXPECT_FALSE(AttributesMatch(faSysFile, faOrdinaryFiles));
    EXPECT_FALSE(AttributesMatch(faDirectory, faOrdinaryFiles));
    EXPECT_TRUE(AttributesMatch(faDirectory, faDirectory));
    EXPECT_TRUE(AttributesMatch(faDirectory | faHidden, faAnyFile));
}

// A small picture folder:
//   a.png b.jpg notes.TXT readonly.jpg .hidden.png link-to-a -> a.png
//   dangling -> nowhere, fifo, link-to-sub1 -> sub1
//   sub1/ c.jpg deeper/d.jpg .dotdir/e.jpg deeper/.dotdir/f.jpg
//   sub2/ z.gif
//   .git/ g.jpg
class FindFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"sub1/deeper/.dotdir", "sub1/.dotdir", "sub2", ".git"}) {
            fs::create_directories(m_root + folder);
        }
        for (const char* file : {"a.png", "b.jpg", "notes.TXT", "readonly.jpg", ".hidden.png",
                                 "sub1/c.jpg", "sub1/deeper/d.jpg", "sub1/.dotdir/e.jpg",
                                 "sub1/deeper/.dotdir/f.jpg", "sub2/z.gif", ".git/g.jpg"}) {
            // Each file holds its own relative name as its content.
            std::ofstream(m_root + file) << file;
        }
        // Removing the write rights is what makes this entry report faReadOnly.
        fs::permissions(m_root + "readonly.jpg",
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::create_symlink(m_root + "a.png", m_root + "link-to-a");
        fs::create_symlink(m_root + "nowhere", m_root + "dangling");
        fs::create_directory_symlink(m_root + "sub1", m_root + "link-to-sub1");
        // An ASSERT inside SetUp ends the test before its body runs if the fifo cannot be made.
        ASSERT_EQ(0, ::mkfifo((m_root + "fifo").c_str(), 0644));
    }

    std::vector<std::string> Names(const FileList& list) const {
        std::vector<std::string> names;
        for (const auto& entry : list) {
            // Recursive results carry full paths, and stripping the root gives the relative names
            // used in the expectations. Bare names pass through unchanged.
            names.push_back(entry.Name.starts_with(m_root) ? entry.Name.substr(m_root.size())
                                                           : entry.Name);
        }
        return names;
    }

    testing::TempFolder m_folder;
    const std::string m_root = m_folder.Path() + "/";
};

TEST_F(FindFilesTest, FilesFirstThenSubfoldersDepthFirstSkippingDotFolders) {
    FileList found;
    FindFiles(m_root, "*.*", true, faOrdinaryFiles, found);
    // The expected order is the root's own matches by name, then each subfolder depth first. The
    // hidden file, the dangling link and the fifo fail the filter, while link-to-a counts as an
    // ordinary file. Dot folders are not entered, and link-to-sub1 is not followed, so sub1's
    // files appear only once.
    const std::vector<std::string> expected = {
        "a.png",        "b.jpg",      "link-to-a",         "notes.TXT",
        "readonly.jpg", "sub1/c.jpg", "sub1/deeper/d.jpg", "sub2/z.gif",
    };
    EXPECT_EQ(expected, Names(found));
    for (const auto& entry : found) {
        EXPECT_TRUE(entry.Name.starts_with(m_root)) << entry.Name; // full paths
    }
    EXPECT_EQ(faArchive, found[0].Attributes);
    // Index 4 is readonly.jpg in the sorted list above.
    EXPECT_EQ(faArchive | faReadOnly, found[4].Attributes);
}

TEST_F(FindFilesTest, FolderWithoutSeparatorAndAppendingToResults) {
    FileList found = {{"kept", 0}};
    // Dropping the trailing slash checks that the separator is added. The entry already in the
    // list stays first.
    FindFiles(m_root.substr(0, m_root.size() - 1), "*.jpg", true, faOrdinaryFiles, found);
    const std::vector<std::string> expected = {"kept", "b.jpg", "readonly.jpg", "sub1/c.jpg",
                                               "sub1/deeper/d.jpg"};
    EXPECT_EQ(expected, Names(found));
}

TEST_F(FindFilesTest, NotRecursiveGivesBareNamesOfTheFolderItself) {
    FileList found;
    FindFiles(m_root, "?.*", false, faOrdinaryFiles, found);
    EXPECT_EQ((std::vector<std::string>{"a.png", "b.jpg"}), Names(found));
    // Without recursion, the name carries no folder part.
    EXPECT_EQ("a.png", found[0].Name);
}

TEST_F(FindFilesTest, TheFilterAdmitsWhatItAsksFor) {
    FileList found;
    FindFiles(m_root, "*", false, faAnyFile, found);
    // With faAnyFile, every entry is listed in byte order, so dot names come first. Links report
    // what they point to: link-to-a as a file and link-to-sub1 as a folder. The dangling link and
    // the fifo come back as faSysFile.
    const std::vector<FoundFile> expected = {
        {".git", faDirectory | faHidden},
        {".hidden.png", faArchive | faHidden},
        {"a.png", faArchive},
        {"b.jpg", faArchive},
        {"dangling", faSysFile},
        {"fifo", faSysFile},
        {"link-to-a", faArchive},
        {"link-to-sub1", faDirectory},
        {"notes.TXT", faArchive},
        {"readonly.jpg", faArchive | faReadOnly},
        {"sub1", faDirectory},
        {"sub2", faDirectory},
    };
    EXPECT_EQ(expected, found);
}

TEST_F(FindFilesTest, AMissingFolderGivesNothing) {
    FileList found;
    FindFiles(m_root + "no such folder/", "*.*", true, faOrdinaryFiles, found);
    // A path that names a file rather than a folder also gives nothing, and neither call throws.
    FindFiles(m_root + "a.png", "*.*", true, faOrdinaryFiles, found);
    EXPECT_TRUE(found.empty());
}

} // namespace
} // namespace ashtally
