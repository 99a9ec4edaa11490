#include "settings/inifile.h"

#include <gtest/gtest.h>

#include "support/tempfolder.h"
#include "util/errors.h"
#include "util/fileio.h"

namespace ashtally {
namespace {

using testing::TempFolder;

// Every line is kept as it was read, whatever it is, and written back with CR LF.
TEST(IniFileTest, ReadsLinesIntoSectionsAndKeepsThemAll) {
    struct Case {
        const char* Name;
        const char* Text;
        const char* Expected;             // the object's text as Save() writes it
        std::vector<std::string> Section; // the lines of section A reading gives
    };
    const std::vector<Case> cases = {
        {"every kind of line break",
         "[A]\r\na=1\rb=2\nc=3\r\n",
         "[A]\r\na=1\r\nb=2\r\nc=3\r\n",
         {"a=1", "b=2", "c=3"}},
        {"LF CR is two breaks", "[A]\na=1\n\rb=2", "[A]\r\na=1\r\n\r\nb=2\r\n", {"a=1", "b=2"}},
        {"empty lines and comments kept, but not read",
         "[A]\r\n\r\n;note\r\na=1\r\n;x=2\r\n",
         "[A]\r\n\r\n;note\r\na=1\r\n;x=2\r\n",
         {"a=1"}},
        {"a comment only at the first character",
         "[A]\r\n ;kept\r\n",
         "[A]\r\n ;kept\r\n",
         {" ;kept"}},
        {"lines before the first section kept",
         "x=1\r\n;c\r\ny\r\n[A]\r\na=1",
         "x=1\r\n;c\r\ny\r\n[A]\r\na=1\r\n",
         {"a=1"}},
        {"blanks around a name do not count", "[  A \t]\r\na=1", "[  A \t]\r\na=1\r\n", {"a=1"}},
        {"other lines kept as they stand",
         "[A]\r\n  a = 1 \r\nno equals\r\n=v\r\n[b\r\nc]\r\n",
         "[A]\r\n  a = 1 \r\nno equals\r\n=v\r\n[b\r\nc]\r\n",
         {"  a = 1 ", "no equals", "=v", "[b", "c]"}},
        {"an empty name", "[]\r\na=1\r\n", "[]\r\na=1\r\n", {}},
        {"a name seen twice keeps both sections",
         "[A]\r\na=1\r\n[B]\r\n[a]\r\na=2\r\n",
         "[A]\r\na=1\r\n[B]\r\n[a]\r\na=2\r\n",
         {"a=1"}},
        {"a byte order mark stays in front",
         "\xEF\xBB\xBF[A]\r\na=1\r\n",
         "\xEF\xBB\xBF[A]\r\na=1\r\n",
         {"a=1"}},
        {"UTF-8 and bytes that are none kept",
         "[A]\r\nκλειδί=τιμή\xFF\r\n",
         "[A]\r\nκλειδί=τιμή\xFF\r\n",
         {"κλειδί=τιμή\xFF"}},
        {"nothing", "", "", {}},
    };
    for (const Case& c : cases) {
        const IniFile ini = IniFile::FromText(c.Text);
        EXPECT_EQ(ini.Text(), c.Expected) << c.Name;
        EXPECT_EQ(ini.ReadSection("A"), c.Section) << c.Name;
    }
    // The lines read carry their numbers in the file.
    const IniFile ini = IniFile::FromText("; one\r\n[A]\r\n\r\na=1\nb=2\r\n");
    const std::vector<IniFile::NumberedLine> lines = ini.SectionLines("A");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Number, 4);
    EXPECT_EQ(lines[1].Number, 5);
}

TEST(IniFileTest, SectionsAndKeysIgnoreAsciiCase) {
    const IniFile ini = IniFile::FromText("[Options]\r\ncbDo72=True\r\nCBDO72=False\r\n"
                                          "[Ω]\r\nω=1\r\n[Options]\r\nedDo72=x\r\n");
    EXPECT_EQ(ini.ReadSection("OPTIONS"),
              (std::vector<std::string>{"cbDo72=True", "CBDO72=False"}));
    EXPECT_EQ(ini.ReadString("options", "CBDO72"), "True");
    EXPECT_EQ(ini.ReadString("Options", "edDo72"), std::nullopt) << "only the first section";
    EXPECT_TRUE(ini.SectionExists("ω") == false) << "only ASCII letters ignore their case";
    EXPECT_TRUE(ini.SectionExists("Ω"));
    EXPECT_TRUE(ini.ReadSection("Missing").empty());
    EXPECT_EQ(ini.ReadString("Missing", "a"), std::nullopt);
}

TEST(IniFileTest, WriteReplacesTheFirstLineOfTheKeyOrAppends) {
    struct Case {
        const char* Name;
        const char* Section;
        const char* Key;
        const char* Expected;
    };
    const char* original =
        "[Placement]\r\nLeft=10\r\n[Options]\r\nA=1\r\nnokey\r\n;b=0\r\nb=2\r\nB=3\r\n\r\n";
    const std::vector<Case> cases = {
        {"first line of the key replaced in the writer's spelling, later ones dropped", "options",
         "b", "[Placement]\r\nLeft=10\r\n[Options]\r\nA=1\r\nnokey\r\n;b=0\r\nb=v\r\n\r\n"},
        {"new key after the last line of its section that is not empty", "Options", "c",
         "[Placement]\r\nLeft=10\r\n[Options]\r\nA=1\r\nnokey\r\n;b=0\r\nb=2\r\nB=3\r\nc=v\r\n"
         "\r\n"},
        {"a line without \"=\" has no key", "Options", "nokey",
         "[Placement]\r\nLeft=10\r\n[Options]\r\nA=1\r\nnokey\r\n;b=0\r\nb=2\r\nB=3\r\nnokey="
         "v\r\n\r\n"},
        {"a comment has no key", "Options", ";b",
         "[Placement]\r\nLeft=10\r\n[Options]\r\nA=1\r\nnokey\r\n;b=0\r\nb=2\r\nB=3\r\n;b=v"
         "\r\n\r\n"},
        {"new section after the others", "New", "k",
         "[Placement]\r\nLeft=10\r\n[Options]\r\nA=1\r\nnokey\r\n;b=0\r\nb=2\r\nB=3\r\n\r\n"
         "[New]\r\nk=v\r\n\r\n"},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::FromText(original);
        EXPECT_FALSE(ini.Modified());
        ini.WriteString(c.Section, c.Key, "v");
        EXPECT_TRUE(ini.Modified()) << c.Name;
        EXPECT_EQ(ini.Text(), c.Expected) << c.Name;
    }
    // A new section goes after an empty line, as the program writes one.
    IniFile ini = IniFile::FromText("[A]\r\na=1");
    ini.WriteString("B", "b", "2");
    EXPECT_EQ(ini.Text(), "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n\r\n");
}

TEST(IniFileTest, SavesTheWholeFileOnlyAfterAWrite) {
    const TempFolder folder;
    const std::string original = ";hand-written\n[Placement]\nLeft=10\n\n[Options]\nA=1\n";
    const std::string path = folder.Write("options.ini", original);

    IniFile untouched(path);
    untouched.Save();
    EXPECT_EQ(ReadFileBytes(path), original) << "nothing written, nothing saved";

    IniFile ini(path);
    ini.WriteString("Options", "A", "2");
    ini.Save();
    EXPECT_EQ(ReadFileBytes(path),
              ";hand-written\r\n[Placement]\r\nLeft=10\r\n\r\n[Options]\r\nA=2\r\n");
    EXPECT_FALSE(ini.Modified());
}

TEST(IniFileTest, AMissingFileIsEmptyAndIsCreatedOnlyWhenWritten) {
    const TempFolder folder;
    const std::string path = folder.File("options.ini");

    IniFile empty(path);
    EXPECT_TRUE(empty.Sections().empty());
    empty.Save();
    EXPECT_FALSE(FileExists(path));

    empty.WriteString("Options", "Version", "1");
    empty.Save();
    EXPECT_EQ(ReadFileBytes(path), "[Options]\r\nVersion=1\r\n\r\n");
}

TEST(IniFileTest, FailingToSaveRaisesAFileErrorAndStaysModified) {
    const TempFolder folder;
    IniFile ini(folder.File("no-such-folder/options.ini"));
    ini.WriteString("Options", "A", "1");
    EXPECT_THROW(ini.Save(), EFileError);
    EXPECT_TRUE(ini.Modified());

    IniFile inMemory = IniFile::FromText("[A]\r\n");
    inMemory.WriteString("A", "k", "v");
    EXPECT_THROW(inMemory.Save(), EFileError);
}

TEST(IniFileTest, AFolderInPlaceOfTheFileCannotBeRead) {
    const TempFolder folder;
    EXPECT_THROW(IniFile ini(folder.File("")), EFileError);
}

} // namespace
} // namespace ashtally
