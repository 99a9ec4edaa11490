/*
 * Tests the journal's CSV form: WriteJournalFile and JournalText write each entry as one fully
 * quoted line ending in CRLF, and ReadJournalFile and ReadJournalText read such text back into
 * JournalFileContents. A line that does not read is collected in UnreadLines with its line number,
 * text and reason, and JournalText writes these lines back after the entries, so a round trip
 * loses nothing but blank lines. Fields beyond the known ones stay with their entry in Extra. A
 * byte order mark is dropped only where the text starts. A missing file reads as empty, while a
 * path that cannot be read as a file throws EFileError.
 */
#include "settings/journalfile.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "journalentries.h"
#include "support/tempfolder.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/numberedstrings.h"

namespace ashtally {
namespace {

using testing::At;
using testing::Attempt;
using testing::Craving;
using testing::Slip;
using testing::TempFolder;

// Every field of every kind, and every trigger, written as one fully quoted line and read
// back as it was.
TEST(JournalFileTest, WritesEveryFieldOnOneQuotedLineAndReadsItBack) {
    // Pairs an entry with the exact line it must be written as, so one table drives both the
    // written bytes and the read-back.
    struct Case {
        JournalEntry Entry;
        const char* Line;
    };
    // One case per trigger and per craving outcome. The trigger is written as a short lower-case
    // word that can differ from the enum name, such as meal for AfterMeal and smokers for
    // WithSmokers. A slip count of 4000000000 is beyond a signed 32-bit int and must survive, and
    // an attempt's line puts its end moment in the moment field before its start, end and count.
    const std::vector<Case> cases = {
        {Craving("Alex", At(2026, 12, 7, 8, 5, 9), 4, CravingTrigger::Stress, true, "deadline"),
         R"("craving","2026-12-07T08:05:09","Alex","4","stress","resisted","deadline")"},
        {Craving("Alex", At(2026, 12, 7), 1, CravingTrigger::AfterMeal, false, ""),
         R"("craving","2026-12-07T00:00:00","Alex","1","meal","smoked","")"},
        {Craving("Ann", At(2026, 1, 31, 23, 59, 59), 5, CravingTrigger::Coffee, true, "x"),
         R"("craving","2026-01-31T23:59:59","Ann","5","coffee","resisted","x")"},
        {Craving("Ann", At(2026, 2, 1), 2, CravingTrigger::Alcohol, true, ""),
         R"("craving","2026-02-01T00:00:00","Ann","2","alcohol","resisted","")"},
        {Craving("Ann", At(2026, 2, 1), 3, CravingTrigger::Boredom, true, ""),
         R"("craving","2026-02-01T00:00:00","Ann","3","boredom","resisted","")"},
        {Craving("Ann", At(2026, 2, 1), 3, CravingTrigger::WithSmokers, true, ""),
         R"("craving","2026-02-01T00:00:00","Ann","3","smokers","resisted","")"},
        {Craving("Ann", At(2026, 2, 1), 3, CravingTrigger::WakingUp, true, ""),
         R"("craving","2026-02-01T00:00:00","Ann","3","waking","resisted","")"},
        {Craving("Ann", At(2026, 2, 1), 3, CravingTrigger::Other, true, ""),
         R"("craving","2026-02-01T00:00:00","Ann","3","other","resisted","")"},
        {Slip("Bob", At(2025, 6, 30, 22, 0, 1), 3, "party"),
         R"("slip","2025-06-30T22:00:01","Bob","3","party")"},
        {Slip("Bob", At(2025, 6, 30), 4000000000u, ""),
         R"("slip","2025-06-30T00:00:00","Bob","4000000000","")"},
        {Attempt("Bob", At(2025, 1, 2, 12), At(2025, 6, 30, 22, 0, 1), 7),
         R"("attempt","2025-06-30T22:00:01","Bob","2025-01-02T12:00:00","2025-06-30T22:00:01","7")"},
    };
    std::vector<JournalEntry> entries;
    std::string expected;
    for (const Case& c : cases) {
        entries.push_back(c.Entry);
        expected += c.Line;
        // Every line, the last included, ends with CRLF, so the expected bytes carry one after
        // each case.
        expected += "\r\n";
    }
    const TempFolder folder;
    const std::string path = folder.File("journal.csv");
    // No unread lines are passed, so the file holds only the entries in the order given.
    WriteJournalFile(path, entries, {});
    EXPECT_EQ(ReadFileBytes(path), expected);

    const JournalFileContents read = ReadJournalFile(path, EnglishStrings());
    EXPECT_TRUE(read.UnreadLines.empty());
    ASSERT_EQ(read.Entries.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Streaming the case's line names the failing entry in the test output.
        EXPECT_EQ(read.Entries[i], cases[i].Entry) << cases[i].Line;
    }
}

// Names and notes are any text: each comes back byte for byte, and the entry stays on its line.
TEST(JournalFileTest, OddNotesComeBackExactly) {
    // Each note strains one part of the format: line breaks of every kind, quotes, commas, tabs,
    // backslashes, non-ASCII text, bytes that are not UTF-8, an embedded NUL and a leading byte
    // order mark. The explicit lengths keep every byte, the one after the NUL included.
    const std::vector<std::string> notes = {
        "",
        "two\r\nlines",
        "lone\rcarriage return and lone\nline feed\n",
        "\"quoted\", with, commas",
        "\"",
        ",",
        "tab\there",
        "back\\slash, and a written \\n that is no line break",
        "\\",
        "ends with a backslash\\",
        "Έκοψα το τσιγάρο 🚭 — 禁煙",
        std::string("not UTF-8: \xC3\x28 \xFF\xFE", 17),
        std::string("a\0b", 3),
        "\xEF\xBB\xBF starts with a byte order mark",
    };
    // The note is also used as the name, so both free-text fields of both kinds go through the
    // same checks.
    for (const std::string& note : notes) {
        const std::vector<JournalEntry> entries = {
            Craving(note, At(2026, 12, 7, 8), 2, CravingTrigger::Boredom, true, note),
            Slip(note, At(2026, 12, 7, 9), 1, note)};
        // The round trip is made on text alone; no file is written.
        const std::string text = JournalText(entries, {});
        const JournalFileContents read = ReadJournalText(text);
        EXPECT_TRUE(read.UnreadLines.empty()) << note;
        EXPECT_EQ(read.Entries, entries) << note;
        // Two entries, two lines.
        EXPECT_EQ(text.find('\n', text.find('\n') + 1), text.size() - 1) << note;
    }
}

// A line that cannot be read is kept as it stands, with the reason, and reading goes on; the
// kept lines are written back after the entries, unchanged. Blank lines are skipped.
TEST(JournalFileTest, LinesThatCannotBeReadAreKeptAndTold) {
    struct Case {
        const char* Line;
        const char* Reason;
    };
    // Each bad line with the exact reason expected. The reasons show that the field count is
    // checked against the kind and that a moment must be a real calendar date in the one
    // T-separated format. A strength runs from 1 to 5, and triggers match case-sensitively. The
    // outcome must be resisted or smoked, a count of -1 or a word is refused, and an attempt may
    // not end before it starts.
    const std::vector<Case> bad = {
        {R"("mood","2026-12-07T08:00:00","Alex","5")", "'mood' is not a kind of journal entry"},
        {R"("craving","2026-12-07T08:00:00","Alex","4","stress","resisted")",
         "it has 6 fields where 7 are needed"},
        {R"("slip")", "it has 1 field where 5 are needed"},
        {R"("slip","2026-12-07 08:00:00","Alex","1","")",
         "'2026-12-07 08:00:00' is not a valid moment (YYYY-MM-DDTHH:MM:SS)"},
        {R"("slip","2026-02-30T08:00:00","Alex","1","")",
         "'2026-02-30T08:00:00' is not a valid moment (YYYY-MM-DDTHH:MM:SS)"},
        {R"("craving","2026-12-07T08:00:00","Alex","6","stress","resisted","")",
         "'6' is not a strength from 1 to 5"},
        {R"("craving","2026-12-07T08:00:00","Alex","0","stress","resisted","")",
         "'0' is not a strength from 1 to 5"},
        {R"("craving","2026-12-07T08:00:00","Alex","4","Stress","resisted","")",
         "'Stress' is not a trigger"},
        {R"("craving","2026-12-07T08:00:00","Alex","4","stress","yes","")",
         "'yes' is neither \"resisted\" nor \"smoked\""},
        {R"("slip","2026-12-07T08:00:00","Alex","-1","")",
         "'-1' is not a valid number of cigarettes"},
        {R"("slip","2026-12-07T08:00:00","Alex","two","")",
         "'two' is not a valid number of cigarettes"},
        {R"("attempt","2026-12-07T08:00:00","Alex","2026-12-07T08:00:00","2026-12-06T08:00:00","0")",
         "the attempt ends (2026-12-06T08:00:00) before it starts (2026-12-07T08:00:00)"},
    };
    const std::string good = R"("slip","2026-12-07T09:00:00","Alex","2","")";
    // Two blank lines come first, one empty and one holding only spaces and a tab. They yield
    // neither an entry nor an unread line.
    std::string text = "\r\n  \t\r\n";
    for (const Case& c : bad) {
        text += c.Line;
        text += "\r\n";
    }
    text += good + "\r\n";

    const JournalFileContents read = ReadJournalText(text);
    ASSERT_EQ(read.Entries.size(), 1u);
    EXPECT_EQ(read.Entries[0].Cigarettes, 2u);
    ASSERT_EQ(read.UnreadLines.size(), bad.size());
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_EQ(read.UnreadLines[i].LineNumber, static_cast<int>(i) + 3);
        EXPECT_EQ(read.UnreadLines[i].Text, bad[i].Line);
        EXPECT_EQ(read.UnreadLines[i].Reason, bad[i].Reason) << bad[i].Line;
    }

    // Written back, the one entry comes first and the kept lines follow in their original order,
    // while the blank lines are gone.
    std::string written = good + "\r\n";
    for (const Case& c : bad) {
        written += c.Line;
        written += "\r\n";
    }
    EXPECT_EQ(JournalText(read.Entries, read.UnreadLines), written);
}

// A later program may add fields: they stay with their entry.
TEST(JournalFileTest, FieldsAfterTheKnownOnesAreKept) {
    // The line has two fields beyond the five a slip needs, the last of them empty.
    const std::string line = R"("slip","2026-12-07T09:00:00","Alex","2","note","later field","")"
                             "\r\n";
    const JournalFileContents read = ReadJournalText(line);
    ASSERT_EQ(read.Entries.size(), 1u);
    EXPECT_EQ(read.Entries[0].Note, "note");
    // The empty trailing field is kept as well, which is what lets writing the entry reproduce the
    // very same line.
    EXPECT_EQ(read.Entries[0].Extra, (std::vector<std::string>{"later field", ""}));
    EXPECT_EQ(JournalText(read.Entries, read.UnreadLines), line);
}

// A byte order mark at the start is not part of the first entry; a kept line that starts with
// one keeps it.
TEST(JournalFileTest, AByteOrderMarkIsDroppedAtTheStartOnly) {
    const std::string bom = "\xEF\xBB\xBF";
    // The mark before the first field must not become part of the kind word, which would leave the
    // line unreadable.
    const JournalFileContents read =
        ReadJournalText(bom + R"("slip","2026-12-07T09:00:00","Alex","2","")"
                              "\r\n");
    EXPECT_EQ(read.Entries.size(), 1u);

    const std::vector<UnreadLine> kept = {{1, bom + "garbage", "reason"}};
    // Even with no entries before it, the kept line comes back with its leading mark intact.
    const JournalFileContents again = ReadJournalText(JournalText({}, kept));
    ASSERT_EQ(again.UnreadLines.size(), 1u);
    EXPECT_EQ(again.UnreadLines[0].Text, bom + "garbage");
}

TEST(JournalFileTest, AMissingFileHoldsNothingAndAnUnreadableOneIsAnError) {
    const TempFolder folder;
    // A file that does not exist reads as empty contents and raises nothing.
    const JournalFileContents none = ReadJournalFile(folder.File("journal.csv"), EnglishStrings());
    EXPECT_TRUE(none.Entries.empty() && none.UnreadLines.empty());

    // A folder at the path makes the name exist but not readable as a file, which must throw
    // EFileError rather than read as empty.
    std::filesystem::create_directory(folder.File("journal.csv"));
    EXPECT_THROW(ReadJournalFile(folder.File("journal.csv"), EnglishStrings()), EFileError);
}

} // namespace
} // namespace ashtally
