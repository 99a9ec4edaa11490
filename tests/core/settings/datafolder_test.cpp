/*
 * Tests LoadDataFolder, which reads "buddies.csv", "options.ini" and "journal.csv" from one folder
 * into a DataFolderContents and into the TOptions passed to it. It also tests
 * RemoveInterruptedSaves. Each test writes files into a TempFolder and loads them with a fixed
 * moment and a string source that brackets every text. It then checks the quitters, the unread
 * lines, the warnings in order, each file's Unreadable flag and Error, and the option values. The
 * brackets in an expected text show that the text was looked up through the string source and not
 * written in directly.
 */
#include "settings/datafolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "settings/options.h"
#include "support/tempfolder.h"
#include "util/fileio.h"
#include "util/numberedstrings.h"
#include "util/regional.h"

namespace ashtally {
namespace {

using testing::TempFolder;

// Texts that show they came through the string source.
class MarkedStrings : public StringSource {
public:
    // Wraps the English text of each id in brackets, so the default quitter's name comes out as
    // "[User]" and each message shows that it passed through here.
    std::string Get(int id) const override { return "[" + std::string(EnglishString(id)) + "]"; }
};

// Every load gets this one moment, so a first start's default quit date can be compared with what
// NewQuitterRecord makes from the same moment.
const TDateTime kNow = EncodeDateTime({2024, 7, 20, 14, 45, 10, 0});

class DataFolderTest : public ::testing::Test {
protected:
    // Loads into the fixture's own options, which is why tests read option values from options
    // after calling it.
    DataFolderContents Load() {
        // The folder's own path with a "/" at its end.
        return LoadDataFolder(folder.File(""), options, strings, regional, kNow);
    }

    TempFolder folder;
    MarkedStrings strings;
    // A test may set its DecimalSeparator before Load; the load then reads quitter amounts and
    // real option values with it.
    RegionalSettings regional;
    TOptions options{strings, "/opt/ashtally"};
};

TEST_F(DataFolderTest, AFirstStartHasTheUserAndTheDefaults) {
    const DataFolderContents data = Load();
    ASSERT_EQ(data.Quitters.size(), 1u);
    EXPECT_EQ(data.Quitters[0].Name, "[User]");
    EXPECT_EQ(data.Quitters[0].QuitDate, NewQuitterRecord("", kNow).QuitDate);
    EXPECT_TRUE(data.UnreadLines.empty());
    EXPECT_TRUE(data.Warnings.empty());
    EXPECT_FALSE(data.QuittersFile.Unreadable || data.OptionsFile.Unreadable);
    // With no options file, the option keeps its default of 500.
    EXPECT_EQ(options.GetInt(oedCigsNum), 500);
    EXPECT_TRUE(data.FirstStart);
    EXPECT_EQ(data.State.LastAnnounced, AnnouncedMilestone{});
}

// Only a folder without any "buddies.csv" is new to the program: one that holds the file, even
// empty or unreadable, has been used before. The state is read from the options file.
TEST_F(DataFolderTest, AFirstStartIsAFolderWithoutAQuittersFile) {
    // Each case prepares its own fresh TempFolder and TOptions, so no file or option value carries
    // over from one case to the next.
    struct Case {
        const char* What;
        void (*Prepare)(TempFolder&);
        bool FirstStart;
    };
    const std::vector<Case> cases{
        {"only an options file", [](TempFolder& f) { f.Write("options.ini", "[Options]\r\n"); },
         true},
        {"an empty quitters file", [](TempFolder& f) { f.Write("buddies.csv", ""); }, false},
        {"a quitters file", [](TempFolder& f) { f.Write("buddies.csv", "\"Ann\"\r\n"); }, false},
        {"an unreadable quitters file",
         [](TempFolder& f) { std::filesystem::create_directory(f.File("buddies.csv")); }, false},
        {"a link that leads nowhere",
         [](TempFolder& f) {
             // A link to a missing file still counts as the file being there, so the folder is not
             // taken for a new one.
             std::filesystem::create_symlink(f.File("moved.csv"), f.File("buddies.csv"));
         },
         false},
    };
    for (const Case& c : cases) {
        TempFolder here;
        c.Prepare(here);
        TOptions loaded(strings, "/");
        EXPECT_EQ(LoadDataFolder(here.File(""), loaded, strings, regional, kNow).FirstStart,
                  c.FirstStart)
            << c.What;
    }

    // The [State] section fills State.LastAnnounced (who, when and the text), while [Options] in
    // the same file still sets the options.
    folder.Write("options.ini", "[Options]\r\nedCigsNum=7\r\n[State]\r\nLastAnnouncedWho=Ann\r\n"
                                "LastAnnouncedWhen=45500.375\r\nLastAnnouncedText=100 days\r\n");
    EXPECT_EQ(Load().State.LastAnnounced, (AnnouncedMilestone{"Ann", 45500.375, "100 days"}));
    EXPECT_EQ(options.GetInt(oedCigsNum), 7);
}

// The program tells the option values that do not read as it loads them, then the unread lines
// of the quitters file and of the journal; the lines are kept for writing back, and the
// options' own handler hears nothing of it.
TEST_F(DataFolderTest, WarnsInTheOrderOfTheProgramAndKeepsWhatItCannotRead) {
    // The second line holds only a name, so it is the one unread line. The third writes its
    // numbers with commas and reads only because the separator is set to "," below.
    folder.Write("buddies.csv", "\"Ann\",\"a@b\",\"45061.5\",\"20\",\"20\",\"5\"\r\n"
                                "\"only a name\"\r\n"
                                "\"Bob\",\"b@c\",\"45292,5\",\"10\",\"25\",\"7,5\"\r\n");
    // "many" does not read as a number, and neither do the hundred nines. "2,5" reads as 2.5 with
    // the comma separator.
    folder.Write("options.ini", "[Options]\r\nedCigsNum=many\r\nedInterest=2,5\r\n"
                                "edDaysNum=" +
                                    std::string(100, '9') + "\r\n");
    folder.Write("journal.csv", "\"slip\",\"2024-07-20T10:00:00\",\"Ann\",\"1\",\"\"\r\n"
                                "\"slip\",\"yesterday\",\"Ann\",\"1\",\"\"\r\n");
    regional.DecimalSeparator = ",";
    std::vector<std::string> ownHandler;
    // During Load, option messages go into data.Warnings rather than to this handler, which stays
    // empty until the load is over.
    options.SetMessageHandler([&](const std::string& m) { ownHandler.push_back(m); });

    const DataFolderContents data = Load();
    ASSERT_EQ(data.Quitters.size(), 2u);
    EXPECT_EQ(data.Quitters[0].Name, "Ann");
    EXPECT_EQ(data.Quitters[1].CostPerPack, 75000);
    ASSERT_EQ(data.UnreadLines.size(), 1u);
    EXPECT_EQ(data.UnreadLines[0].Text, "\"only a name\"");
    ASSERT_EQ(data.Journal.Entries.size(), 1u);
    ASSERT_EQ(data.Journal.UnreadLines.size(), 1u);
    EXPECT_EQ(data.Journal.UnreadLines[0].LineNumber, 2);
    // One message for the options file, naming each line and value (a long one in part).
    EXPECT_EQ(data.Warnings,
              (std::vector<std::string>{
                  "[P5 edCigsNum ([options.ini, line 2]: \"many\")]\n"
                  "[P5 edDaysNum ([options.ini, line 4]: \"" +
                      std::string(40, '9') + "\u2026\")]",
                  UnreadLinesMessage(data.UnreadLines, strings),
                  UnreadLinesMessage(data.Journal.UnreadLines, strings, "journal.csv")}));
    EXPECT_NE(data.Warnings[2].find("journal.csv"), std::string::npos);
    // The quitters file's message starts with the bracketed "Some lines of" text, so it too came
    // through the string source.
    EXPECT_EQ(data.Warnings[1].substr(0, 14), "[Some lines of");
    EXPECT_EQ(options.GetReal(oedInterest), 2.5);
    EXPECT_EQ(options.DecimalSeparator(), ",");

    // After the load the options' own handler is in use again: a value that does not read reaches
    // it as "P5" and the option's name.
    options.StoreOption(*options.FindOption("edLifeNum"), std::string("x"));
    EXPECT_EQ(ownHandler, std::vector<std::string>{"P5 edLifeNum"});
}

// A file that is no regular file, or beyond the bounds of a data file, is refused as one that
// cannot be read: marked, never written over, the defaults in its place, and told why, at once
// (a pipe never holds up the start).
TEST_F(DataFolderTest, FilesThatAreNoRegularFilesOrTooLargeAreRefused) {
    struct Case {
        const char* File;
        std::function<void(const TempFolder&)> Make;
        std::string Why;
    };
    const std::vector<Case> cases{
        {"buddies.csv",
         [](const TempFolder& f) { ASSERT_EQ(0, ::mkfifo(f.File("buddies.csv").c_str(), 0600)); },
         "it is not a regular file but a device, a pipe or a socket."},
        {"buddies.csv",
         [](const TempFolder& f) {
             // /dev/zero reached through a link is refused as a device, so the check looks at what
             // a link leads to, not at the link.
             std::filesystem::create_symlink("/dev/zero", f.File("buddies.csv"));
         },
         "it is not a regular file but a device, a pipe or a socket."},
        {"buddies.csv",
         [](const TempFolder& f) {
             // A link leading nowhere is refused here with a message naming its target, though in
             // the first-start test it still counts as an existing file.
             std::filesystem::create_symlink(f.File("moved.csv"), f.File("buddies.csv"));
         },
         "it is a link to \"" + folder.File("moved.csv") + "\", which does not exist."},
        {"buddies.csv",
         [](const TempFolder& f) {
             f.Write("buddies.csv", "\"" + std::string(kMaxQuitterLineBytes, 'A') +
                                        "\",\"\",\"45061.5\",\"20\",\"20\",\"5\"\r\n");
         },
         "its line 1 is longer than 64 KiB."},
        {"buddies.csv",
         [](const TempFolder& f) {
             std::string many;
             // Lines are added until the text is just past kMaxDataFileBytes, so the file is over
             // the 16 MiB bound by at most one line.
             while (many.size() <= kMaxDataFileBytes) {
                 many += "\"Ann\",\"\",\"45061.5\",\"20\",\"20\",\"5\"\r\n";
             }
             f.Write("buddies.csv", many);
         },
         "it is larger than 16 MiB."},
        {"options.ini",
         [](const TempFolder& f) {
             f.Write("options.ini",
                     "[Options]\r\nmemStats=" + std::string(kMaxDataLineBytes + 1, 'x') + "\r\n");
         },
         "its line 2 is longer than 1024 KiB."},
        {"journal.csv",
         [](const TempFolder& f) { ASSERT_EQ(0, ::mkfifo(f.File("journal.csv").c_str(), 0600)); },
         "it is not a regular file but a device, a pipe or a socket."},
        {"journal.csv",
         [](const TempFolder& f) {
             f.Write("journal.csv", "\"slip\",\"2026-12-01T10:00:00\",\"Ann\",\"1\",\"" +
                                        std::string(kMaxDataLineBytes, 'x') + "\"\r\n");
         },
         "its line 1 is longer than 1024 KiB."},
    };
    for (const Case& c : cases) {
        // The folder of the cases, as the links name it.
        std::filesystem::remove_all(folder.File(""));
        std::filesystem::create_directory(folder.File(""));
        // Only the file of the case is made. In every case buddies.csv is either refused or
        // missing, so the default user stands in both ways.
        c.Make(folder);
        TOptions loaded(strings, "/");
        const DataFolderContents data =
            LoadDataFolder(folder.File(""), loaded, strings, regional, kNow);
        const std::string file = c.File;
        EXPECT_EQ(data.QuittersFile.Unreadable, file == "buddies.csv") << c.Why;
        EXPECT_EQ(data.OptionsFile.Unreadable, file == "options.ini") << c.Why;
        EXPECT_EQ(data.JournalFile.Unreadable, file == "journal.csv") << c.Why;
        // Picks the state of the file the case refused, whose Error must name both its path and
        // the reason.
        const DataFileState& refused = file == "buddies.csv"   ? data.QuittersFile
                                       : file == "options.ini" ? data.OptionsFile
                                                               : data.JournalFile;
        EXPECT_EQ(refused.Error,
                  "[Cannot read file \"" + folder.File(c.File) + "\": " + c.Why + "]");
        ASSERT_EQ(data.Warnings.size(), 1u) << c.Why;
        EXPECT_EQ(data.Quitters[0].Name, "[User]");
    }
}

// A file that is there but cannot be read is marked, so that it is never written over, and
// reading goes on with the defaults in its place.
TEST_F(DataFolderTest, AFileThatCannotBeReadIsLeftAloneWithAWarning) {
    struct Case {
        const char* Unreadable;
        bool QuittersUnreadable;
        bool OptionsUnreadable;
        bool JournalUnreadable;
    };
    for (const Case c :
         {Case{"buddies.csv", true, false, false}, Case{"options.ini", false, true, false},
          Case{"journal.csv", false, false, true}}) {
        TempFolder here;
        here.Write("buddies.csv", "\"Ann\",\"a@b\",\"45061.5\",\"20\",\"20\",\"5\"\r\n");
        here.Write("options.ini", "[Options]\r\nedCigsNum=7\r\n");
        here.Write("journal.csv", "\"slip\",\"2024-07-20T10:00:00\",\"Ann\",\"1\",\"\"\r\n");
        // The name is replaced by a folder, so the file is there but cannot be read as a file.
        std::filesystem::remove(here.File(c.Unreadable));
        std::filesystem::create_directory(here.File(c.Unreadable));
        TOptions loaded(strings, "/");

        const DataFolderContents data =
            LoadDataFolder(here.File(""), loaded, strings, regional, kNow);
        EXPECT_EQ(data.QuittersFile.Unreadable, c.QuittersUnreadable) << c.Unreadable;
        EXPECT_EQ(data.OptionsFile.Unreadable, c.OptionsUnreadable) << c.Unreadable;
        EXPECT_EQ(data.JournalFile.Unreadable, c.JournalUnreadable) << c.Unreadable;
        const DataFileState& broken = c.QuittersUnreadable  ? data.QuittersFile
                                      : c.OptionsUnreadable ? data.OptionsFile
                                                            : data.JournalFile;
        EXPECT_NE(broken.Error.find(here.File(c.Unreadable)), std::string::npos) << broken.Error;
        ASSERT_EQ(data.Warnings.size(), 1u) << c.Unreadable;
        // The one warning is the file's error, then a blank line, then the text saying the file is
        // left as it is.
        EXPECT_EQ(data.Warnings[0], broken.Error + "\n\n" + strings.Get(sFileLeftAsItIs));
        EXPECT_EQ(data.Quitters[0].Name, c.QuittersUnreadable ? "[User]" : "Ann");
        // Unreadable options leave the default of 500; a readable file gives 7.
        EXPECT_EQ(loaded.GetInt(oedCigsNum), c.OptionsUnreadable ? 500 : 7);
        EXPECT_EQ(data.Journal.Entries.size(), c.JournalUnreadable ? 0u : 1u);
    }
}

// A start removes what interrupted saves of each data file left, the journal's too, and keeps
// the files themselves.
TEST_F(DataFolderTest, AStartRemovesTheLeftOversOfEveryDataFile) {
    // Each leftover is named with a dot, the data file's name and a suffix; the load must delete
    // it and keep the data file beside it.
    for (const char* name : {"buddies.csv", "options.ini", "journal.csv"}) {
        folder.Write(name, "kept");
        folder.Write("." + std::string(name) + ".a1B2c3", "left over");
    }
    // The result holds three items, one for each leftover removed.
    EXPECT_EQ(RemoveInterruptedSaves(folder.File("")).size(), 3u);
    for (const char* name : {"buddies.csv", "options.ini", "journal.csv"}) {
        EXPECT_TRUE(FileExists(folder.File(name))) << name;
        EXPECT_FALSE(FileExists(folder.File("." + std::string(name) + ".a1B2c3"))) << name;
    }
}

} // namespace
} // namespace ashtally
