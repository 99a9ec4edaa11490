/*
 * Checks reading and writing the quitters file: one line per quitter with six quoted fields (name,
 * e-mail, quit date, cigarettes per day, cigarettes per pack and cost per pack), ended by CRLF.
 * Writing uses the regional decimal separator, and reading also takes the other one. A line the
 * reader cannot use is kept with its line number, its text and a reason, and it is written back
 * unchanged after the quitters. The tests also cover the message that lists such lines, byte-order
 * marks, missing or blank files and a failed write.
 */
#include "settings/quittersfile.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/tempfolder.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/numberedstrings.h"
#include "util/regional.h"

namespace ashtally {
namespace {

using testing::TempFolder;

// Fills only the six stored fields and leaves MoneySaved at its default, since the file does not
// carry it.
Quitter MakeQuitter(std::string name, std::string email, TDateTime quitDate, std::uint32_t perDay,
                    std::uint32_t perPack, Money costPerPack) {
    Quitter q;
    q.Name = std::move(name);
    q.EMail = std::move(email);
    q.QuitDate = quitDate;
    q.CigPerDay = perDay;
    q.CigPerPack = perPack;
    q.CostPerPack = costPerPack;
    return q;
}

// The index goes into each failure so it names the quitter. MoneySaved must be 0 after every read,
// because reading never fills it.
void ExpectSameQuitters(const std::vector<Quitter>& actual, const std::vector<Quitter>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].Name, expected[i].Name) << i;
        EXPECT_EQ(actual[i].EMail, expected[i].EMail) << i;
        EXPECT_EQ(actual[i].QuitDate, expected[i].QuitDate) << i;
        EXPECT_EQ(actual[i].CigPerDay, expected[i].CigPerDay) << i;
        EXPECT_EQ(actual[i].CigPerPack, expected[i].CigPerPack) << i;
        EXPECT_EQ(actual[i].CostPerPack, expected[i].CostPerPack) << i;
        EXPECT_EQ(actual[i].MoneySaved, 0) << i;
    }
}

// Default regional settings with only the decimal separator changed, which decides how dates and
// prices are written.
RegionalSettings WithSeparator(const char* separator) {
    RegionalSettings regional;
    regional.DecimalSeparator = separator;
    return regional;
}

TEST(QuittersFileTest, WritesOneQuotedLinePerQuitterAndReadsThemBack) {
    // The cost per pack is held in ten-thousandths: 10000 writes as "1", 35000 as "3.5", 12345 as
    // "1.2345" and -5000 as "-0.5". The cases include a comma and quotes in a name, non-ASCII
    // text, a negative date and price, and 4000000000 cigarettes a day, which fits 32 unsigned
    // bits but not 31.
    const std::vector<Quitter> quitters = {
        MakeQuitter("User", "", 38353.5, 40, 20, 10000),
        MakeQuitter("Smith, \"Jo\"", "jo@example.com;x@example.org", 38353, 10, 25, 35000),
        MakeQuitter("Ζωή", "", 40000.123456789, 0, 20, 12345),
        MakeQuitter("Owed", "", -1.25, 4000000000u, 1, -5000),
    };
    struct Case {
        const char* Separator;
        const char* Expected;
    };
    // Every field is quoted and an inner quote is doubled. Only the decimal separator differs
    // between the cases, and the integers are the same in both.
    const std::vector<Case> cases = {
        {".", "\"User\",\"\",\"38353.5\",\"40\",\"20\",\"1\"\r\n"
              "\"Smith, \"\"Jo\"\"\",\"jo@example.com;x@example.org\",\"38353\",\"10\",\"25\","
              "\"3.5\"\r\n"
              "\"Ζωή\",\"\",\"40000.123456789\",\"0\",\"20\",\"1.2345\"\r\n"
              "\"Owed\",\"\",\"-1.25\",\"4000000000\",\"1\",\"-0.5\"\r\n"},
        {",", "\"User\",\"\",\"38353,5\",\"40\",\"20\",\"1\"\r\n"
              "\"Smith, \"\"Jo\"\"\",\"jo@example.com;x@example.org\",\"38353\",\"10\",\"25\","
              "\"3,5\"\r\n"
              "\"Ζωή\",\"\",\"40000,123456789\",\"0\",\"20\",\"1,2345\"\r\n"
              "\"Owed\",\"\",\"-1,25\",\"4000000000\",\"1\",\"-0,5\"\r\n"},
    };
    const TempFolder folder;
    const std::string path = folder.File("buddies.csv");
    for (const Case& c : cases) {
        WriteQuittersFile(path, quitters, {}, WithSeparator(c.Separator));
        EXPECT_EQ(ReadFileBytes(path), c.Expected) << c.Separator;

        const QuittersFileContents read = ReadQuittersFile(path, WithSeparator(c.Separator));
        EXPECT_TRUE(read.UnreadLines.empty()) << c.Separator;
        ExpectSameQuitters(read.Quitters, quitters);
    }
}

TEST(QuittersFileTest, ATimeOfDayReadsBackWithinAFractionOfAMillisecond) {
    const TempFolder folder;
    const std::string path = folder.File("buddies.csv");
    // A third of a day plus one millisecond is written with "." and read with settings that say
    // ",". The quitter still reads, and the printed digits keep the time well within a
    // millisecond.
    const TDateTime quitDate = 38353.0 + 1.0 / 3.0 + 1.0 / 86400000.0;
    WriteQuittersFile(path, {MakeQuitter("A", "", quitDate, 1, 1, 1)}, {}, WithSeparator("."));
    const QuittersFileContents read = ReadQuittersFile(path, WithSeparator(","));
    ASSERT_EQ(read.Quitters.size(), 1u);
    // The difference in days times 86400000 gives milliseconds.
    EXPECT_LT(std::fabs(read.Quitters[0].QuitDate - quitDate) * 86400000.0, 0.01);
}

TEST(QuittersFileTest, KeepsLinesItCannotReadAndWritesThemBackUnchanged) {
    const TempFolder folder;
    const std::string path =
        folder.Write("buddies.csv", "\"User\",\"\",\"38353.5\",\"40\",\"20\",\"1\"\r\n"
                                    "\r\n"
                                    "   \n"
                                    "\"Ann\",\"ann@x\",\"38353,25\",\"abc\",\"20\",\"1\"\r\n"
                                    "\"Bob\",\"\",\"38000.5\",\"10\",\"20\",\"2,5\"\r"
                                    "just a name\r\n"
                                    "\"Neg\",\"\",\"38000\",\"20\",\"-5\",\"1\"\r\n"
                                    "\"Far\",\"\",\"1e300\",\"1\",\"1\",\"1\"\r\n"
                                    "\"Rich\",\"\",\"38000\",\"1\",\"1\",\"1e20\"\r\n"
                                    "\"Five\",\"\",\"38000\",\"1\",\"1\"\r\n"
                                    "\"Huge\",\"\",\"38000\",\"4294967296\",\"1\",\"1\"\r\n"
                                    "\"Extra\",\"\",\"38000\",\"1\",\"1\",\"1\",\"more\"\r\n");
    const QuittersFileContents read = ReadQuittersFile(path, WithSeparator("."));
    ExpectSameQuitters(read.Quitters, {MakeQuitter("User", "", 38353.5, 40, 20, 10000),
                                       MakeQuitter("Bob", "", 38000.5, 10, 20, 25000),
                                       MakeQuitter("Extra", "", 38000, 1, 1, 10000)});

    struct Expected {
        int LineNumber;
        const char* Text;
        const char* Reason;
    };
    // Line numbers start at 1, and each text is the line without its line end.
    const std::vector<Expected> expected = {
        {4, "\"Ann\",\"ann@x\",\"38353,25\",\"abc\",\"20\",\"1\"",
         "'abc' is not a valid integer value"},
        {6, "just a name", "it has 1 field where 6 are needed"},
        {7, "\"Neg\",\"\",\"38000\",\"20\",\"-5\",\"1\"",
         "'-5' is not a valid number of cigarettes"},
        {8, "\"Far\",\"\",\"1e300\",\"1\",\"1\",\"1\"", "'1e300' is not a valid quit date"},
        {9, "\"Rich\",\"\",\"38000\",\"1\",\"1\",\"1e20\"", "'1e20' is not a valid price"},
        {10, "\"Five\",\"\",\"38000\",\"1\",\"1\"", "it has 5 fields where 6 are needed"},
        {11, "\"Huge\",\"\",\"38000\",\"4294967296\",\"1\",\"1\"",
         "'4294967296' is not a valid integer value"},
    };
    ASSERT_EQ(read.UnreadLines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.UnreadLines[i].LineNumber, expected[i].LineNumber);
        EXPECT_EQ(read.UnreadLines[i].Text, expected[i].Text);
        EXPECT_EQ(read.UnreadLines[i].Reason, expected[i].Reason);
    }

    // The quitters come first, in their order and with ".": Bob's price becomes "2.5" and Extra
    // loses "more". After them the unread lines follow unchanged, each ending in CRLF, and the
    // blank lines are gone.
    WriteQuittersFile(path, read.Quitters, read.UnreadLines, WithSeparator("."));
    EXPECT_EQ(ReadFileBytes(path), "\"User\",\"\",\"38353.5\",\"40\",\"20\",\"1\"\r\n"
                                   "\"Bob\",\"\",\"38000.5\",\"10\",\"20\",\"2.5\"\r\n"
                                   "\"Extra\",\"\",\"38000\",\"1\",\"1\",\"1\"\r\n"
                                   "\"Ann\",\"ann@x\",\"38353,25\",\"abc\",\"20\",\"1\"\r\n"
                                   "just a name\r\n"
                                   "\"Neg\",\"\",\"38000\",\"20\",\"-5\",\"1\"\r\n"
                                   "\"Far\",\"\",\"1e300\",\"1\",\"1\",\"1\"\r\n"
                                   "\"Rich\",\"\",\"38000\",\"1\",\"1\",\"1e20\"\r\n"
                                   "\"Five\",\"\",\"38000\",\"1\",\"1\"\r\n"
                                   "\"Huge\",\"\",\"38000\",\"4294967296\",\"1\",\"1\"\r\n");

    // A heading naming buddies.csv, then " line N: reason" for each kept line, joined by "\n" with
    // no newline at the end.
    EXPECT_EQ(UnreadLinesMessage(read.UnreadLines, EnglishStrings()),
              "Some lines of buddies.csv could not be read and will be kept as they are:\n"
              " line 4: 'abc' is not a valid integer value\n"
              " line 6: it has 1 field where 6 are needed\n"
              " line 7: '-5' is not a valid number of cigarettes\n"
              " line 8: '1e300' is not a valid quit date\n"
              " line 9: '1e20' is not a valid price\n"
              " line 10: it has 5 fields where 6 are needed\n"
              " line 11: '4294967296' is not a valid integer value");
}

TEST(QuittersFileTest, TheMessageListsTenLinesAndCountsTheRest) {
    // No unread lines gives an empty message.
    EXPECT_EQ(UnreadLinesMessage({}, EnglishStrings()), "");
    std::vector<UnreadLine> lines;
    for (int i = 1; i <= 13; ++i) {
        lines.push_back(UnreadLine{i, "x", "bad"});
    }
    const std::string message = UnreadLinesMessage(lines, EnglishStrings());
    EXPECT_NE(message.find(" line 10: bad\n and 3 more"), std::string::npos) << message;
    EXPECT_EQ(message.find("line 11"), std::string::npos);
}

// The message comes in the language of the strings; what is filled in is never read for
// markers again.
TEST(QuittersFileTest, TheMessageSpeaksTheLanguageOfTheStrings) {
    // Replaces the three message strings and falls back to English for every other id. The heading
    // has a literal "(100%)" beside its %1.
    class Greek : public StringSource {
    public:
        std::string Get(int id) const override {
            switch (id) {
            case sUnreadLines:
                return "Γραμμές του %1 (100%):";
            case sUnreadLine:
                return " γραμμή %1: %2";
            case sUnreadLinesMore:
                return " και %1 ακόμη";
            default:
                return EnglishString(id);
            }
        }
    };
    // Each reason holds %1, %2 and a lone %. The file name "a%2.csv" fills %1 in the heading and
    // its own %2 is left as it is. Of the twelve lines, ten are listed and the count line says 2.
    const std::vector<UnreadLine> lines(12, UnreadLine{2, "x", "'%1' %2 %"});
    std::string expected = "Γραμμές του a%2.csv (100%):";
    for (int i = 0; i < 10; ++i) {
        expected += "\n γραμμή 2: '%1' %2 %";
    }
    expected += "\n και 2 ακόμη";
    EXPECT_EQ(UnreadLinesMessage(lines, Greek(), "a%2.csv"), expected);
}

TEST(QuittersFileTest, LineBreaksInANameDoNotSplitItsLine) {
    const std::string text =
        QuittersText({MakeQuitter("Ann\r\nLee", "a@x\nb@y", 1, 1, 1, 1)}, {}, WithSeparator("."));
    // CR and LF each become a space, so "Ann\r\nLee" becomes "Ann  Lee" with two spaces and a
    // written quitter never spans two lines. A price of 1 is 0.0001 of a unit.
    EXPECT_EQ(text, "\"Ann  Lee\",\"a@x b@y\",\"1\",\"1\",\"1\",\"0.0001\"\r\n");
}

TEST(QuittersFileTest, AByteOrderMarkIsSkippedButALineThatBeginsLikeOneIsKept) {
    const RegionalSettings regional;
    // One byte-order mark at the start of the text is dropped before the first line is read.
    const QuittersFileContents marked =
        ReadQuittersText("\xEF\xBB\xBF\"User\",\"\",\"38353.5\",\"40\",\"20\",\"1\"\r\n", regional);
    ASSERT_EQ(marked.Quitters.size(), 1u);
    EXPECT_EQ(marked.Quitters[0].Name, "User");

    // Only the first mark is dropped. The second stays part of a line that is kept, and when the
    // writer's output is read again it gives the same text back.
    const QuittersFileContents twice = ReadQuittersText("\xEF\xBB\xBF\xEF\xBB\xBFjunk", regional);
    ASSERT_EQ(twice.UnreadLines.size(), 1u);
    EXPECT_EQ(twice.UnreadLines[0].Text, "\xEF\xBB\xBFjunk");
    const QuittersFileContents again =
        ReadQuittersText(QuittersText({}, twice.UnreadLines, regional), regional);
    ASSERT_EQ(again.UnreadLines.size(), 1u);
    EXPECT_EQ(again.UnreadLines[0].Text, "\xEF\xBB\xBFjunk");
}

TEST(QuittersFileTest, AMissingOrEmptyFileHasNoQuitters) {
    const TempFolder folder;
    // A file that does not exist reads as no quitters and no unread lines, with no error.
    const QuittersFileContents missing = ReadQuittersFile(folder.File("buddies.csv"), {});
    EXPECT_TRUE(missing.Quitters.empty());
    EXPECT_TRUE(missing.UnreadLines.empty());

    // Lines of only CRLF, spaces or tabs are neither quitters nor unread lines.
    const QuittersFileContents blank = ReadQuittersText("\r\n\r\n \t\r\n", {});
    EXPECT_TRUE(blank.Quitters.empty());
    EXPECT_TRUE(blank.UnreadLines.empty());
}

TEST(QuittersFileTest, AFailedWriteRaisesAFileError) {
    const TempFolder folder;
    // The folder "missing" does not exist, so the write fails and raises EFileError.
    EXPECT_THROW(WriteQuittersFile(folder.File("missing/buddies.csv"), {}, {}, {}), EFileError);
}

} // namespace
} // namespace ashtally
