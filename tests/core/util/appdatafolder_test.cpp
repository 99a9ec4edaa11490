/*
 * Checks how AppDataFolder picks a per-user or shared data folder from an environment lookup and a
 * subfolder name, and when it creates that folder on disk. The table test passes a FakeEnvironment
 * built from a map, so no real variable or file is involved. The on-disk tests use a temporary
 * folder as HOME or XDG_DATA_HOME. A found folder ends in exactly one separator, and an empty
 * string means no usable folder was found.
 */
#include "util/appdatafolder.h"

#include <gtest/gtest.h>

#include "support/fakeenvironment.h"
#include "support/tempfolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace ashtally {
namespace {

namespace fs = std::filesystem;

using testing::FakeEnvironment;

TEST(AppDataFolder, FollowsTheDesktopRules) {
    // Common switches the lookup to XDG_DATA_DIRS and its fallback. Subfolder is appended with a
    // single separator between the parts, whether or not either side already ends in one.
    struct Case {
        const char* Name;
        std::map<std::string, std::string> Environment;
        bool Common;
        std::string Subfolder;
        std::string Expected;
    };
    // Relative or empty values are passed over like unset ones, so "data" falls back to HOME. With
    // HOME missing, empty or relative, the per-user result is empty. The shared branch is never
    // empty: it takes the first absolute entry of the colon list, or /usr/local/share/ when there
    // is none.
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME first",
         {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}},
         false,
         "Ashtally",
         "/x/data/Ashtally/"},
        {"no doubled separator",
         {{"XDG_DATA_HOME", "/x/data/"}},
         false,
         "Ashtally",
         "/x/data/Ashtally/"},
        {"empty XDG_DATA_HOME",
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}},
         false,
         "Ashtally",
         "/home/u/.local/share/Ashtally/"},
        {"relative XDG_DATA_HOME",
         {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/u"}},
         false,
         "Ashtally",
         "/home/u/.local/share/Ashtally/"},
        {"HOME only", {{"HOME", "/home/u"}}, false, "Ashtally", "/home/u/.local/share/Ashtally/"},
        {"HOME is the root", {{"HOME", "/"}}, false, "Ashtally", "/.local/share/Ashtally/"},
        {"empty subfolder", {{"HOME", "/home/u/"}}, false, "", "/home/u/.local/share/"},
        {"subfolder with separator",
         {{"HOME", "/home/u"}},
         false,
         "Ashtally/",
         "/home/u/.local/share/Ashtally/"},
        {"nothing", {}, false, "Ashtally", ""},
        {"empty HOME", {{"HOME", ""}}, false, "Ashtally", ""},
        {"relative HOME", {{"HOME", "home/u"}}, false, "Ashtally", ""},
        {"common, first absolute entry",
         {{"XDG_DATA_DIRS", "share:/opt/share:/usr/share"}, {"HOME", "/home/u"}},
         true,
         "Ashtally",
         "/opt/share/Ashtally/"},
        {"common with separator", {{"XDG_DATA_DIRS", "/usr/share/"}}, true, "", "/usr/share/"},
        {"common unset", {{"HOME", "/home/u"}}, true, "Ashtally", "/usr/local/share/Ashtally/"},
        {"common without an absolute entry",
         {{"XDG_DATA_DIRS", ":rel:"}},
         true,
         "",
         "/usr/local/share/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The first argument is false, so these cases only compute paths and create nothing on
        // disk.
        EXPECT_EQ(c.Expected,
                  AppDataFolder(false, c.Common, c.Subfolder, FakeEnvironment(c.Environment)));
    }
}

class AppDataFolderOnDisk : public ::testing::Test {
protected:
    testing::TempFolder m_folder;
    // Declared after m_folder, so it is initialized from a folder that is already made; swapping
    // the two members would read an unconstructed one.
    const std::string m_home = m_folder.Path();
};

TEST_F(AppDataFolderOnDisk, CreatesTheFolderWithItsParentsOnlyWhenAsked) {
    const auto env = FakeEnvironment({{"HOME", m_home}});
    const std::string expected = m_home + "/.local/share/Ashtally/";

    EXPECT_EQ(expected, AppDataFolder(false, false, "Ashtally", env));
    // Without the flag, not even the first missing parent is made.
    EXPECT_FALSE(fs::exists(m_home + "/.local"));

    EXPECT_EQ(expected, AppDataFolder(true, false, "Ashtally", env));
    EXPECT_TRUE(fs::is_directory(expected));
    // An existing folder is fine.
    EXPECT_EQ(expected, AppDataFolder(true, false, "Ashtally", env));
}

TEST_F(AppDataFolderOnDisk, AFolderThatCannotBeMadeIsNotAnErrorHere) {
    // A plain file where a parent folder would have to go makes creation fail. The call below
    // still returns the path and throws nothing.
    std::ofstream(m_home + "/file") << "in the way";
    const auto env = FakeEnvironment({{"XDG_DATA_HOME", m_home + "/file/data"}});
    EXPECT_EQ(m_home + "/file/data/Ashtally/", AppDataFolder(true, false, "Ashtally", env));
    EXPECT_FALSE(fs::exists(m_home + "/file/data"));
}

TEST_F(AppDataFolderOnDisk, ReadsTheProcessEnvironmentByDefault) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, since the string getenv returned may be overwritten by it. The restore
    // below runs even when the check fails, because EXPECT_EQ does not stop the test.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", m_home.c_str(), 1);
    EXPECT_EQ(m_home + "/Ashtally/", AppDataFolder(false, false, "Ashtally"));
    if (previous) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

} // namespace
} // namespace ashtally
