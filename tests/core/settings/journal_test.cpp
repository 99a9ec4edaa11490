/*
 * Checks the undo history of Journal. Changes are undone latest first, and an entry added as not
 * undoable stays through every undo and takes no undo step. The history holds at most kUndoSteps
 * changes, and an index past the end raises EListError without touching the entries. The journal
 * is built from file contents, and Text must still write the kept unread line after every undo.
 */
#include "settings/journal.h"

#include <gtest/gtest.h>

#include "journalentries.h"
#include "util/errors.h"

namespace ashtally {
namespace {

using testing::At;
using testing::Attempt;
using testing::Craving;
using testing::Slip;

// Changes are taken back the last first: an edit, a deletion and a logging, each as it was.
TEST(JournalTest, UndoTakesBackTheLatestChangesInTurn) {
    const JournalEntry first = Slip("Alex", At(2026, 12, 1), 1, "first");
    const JournalEntry second = Slip("Alex", At(2026, 12, 2), 2, "second");
    const JournalEntry third = Slip("Alex", At(2026, 12, 3), 3, "third");
    // Starting from loaded contents leaves nothing to undo, so CanUndo is false until the first
    // change.
    Journal journal(JournalFileContents{{first, second, third}, {{9, "kept", "why"}}});
    EXPECT_FALSE(journal.CanUndo());

    const JournalEntry craving =
        Craving("Alex", At(2026, 12, 4), 5, CravingTrigger::Coffee, false, "");
    const JournalEntry slip = Slip("Alex", At(2026, 12, 4), 1, "");
    // Add returns 3, the number of entries held before the call, which is where the first of the
    // added entries is placed.
    EXPECT_EQ(journal.Add({craving, slip}), 3u);
    journal.Remove(1);
    JournalEntry edited = first;
    edited.Note = "edited";
    journal.Replace(0, edited);
    // The record of an attempt is not one of the changes Undo takes back.
    const JournalEntry attempt = Attempt("Alex", At(2026, 11, 1), At(2026, 12, 5), 4);
    // Passing false keeps this Add out of the history, so the three undos below pass over the
    // attempt and the fourth finds nothing.
    journal.Add({attempt}, /*undoable=*/false);
    EXPECT_EQ(journal.Entries(),
              (std::vector<JournalEntry>{edited, third, craving, slip, attempt}));

    ASSERT_TRUE(journal.Undo());
    EXPECT_EQ(journal.Entries(), (std::vector<JournalEntry>{first, third, craving, slip, attempt}));
    ASSERT_TRUE(journal.Undo());
    EXPECT_EQ(journal.Entries(),
              (std::vector<JournalEntry>{first, second, third, craving, slip, attempt}));
    // One Add of two entries is one step, so this single undo removes both the craving and the
    // slip.
    ASSERT_TRUE(journal.Undo());
    EXPECT_EQ(journal.Entries(), (std::vector<JournalEntry>{first, second, third, attempt}));
    EXPECT_FALSE(journal.Undo());
    EXPECT_EQ(journal.Text(), JournalText(journal.Entries(), {{9, "kept", "why"}}));
}

TEST(JournalTest, KeepsABoundedHistoryAndRefusesIndexesOutOfRange) {
    Journal journal;
    // Five more changes than the history holds, so only the last kUndoSteps are undone and the
    // five oldest slips remain.
    for (std::size_t i = 0; i < Journal::kUndoSteps + 5; ++i) {
        journal.Add({Slip("Alex", At(2026, 12, 1), 1, std::to_string(i))});
    }
    std::size_t undone = 0;
    while (journal.Undo()) {
        ++undone;
    }
    EXPECT_EQ(undone, Journal::kUndoSteps);
    EXPECT_EQ(journal.Entries().size(), 5u);

    EXPECT_THROW(journal.Remove(5), EListError);
    EXPECT_THROW(journal.Replace(7, JournalEntry{}), EListError);
    EXPECT_EQ(journal.Entries().size(), 5u);
}

} // namespace
} // namespace ashtally
