#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/journalfile.h"

namespace ashtally {

// The journal as the program holds it while it runs: the entries in the order they were
// logged, the lines of the file that could not be read (written back after the entries), and
// the latest changes, which can be taken back one at a time, the last first.
class Journal {
public:
    // How many changes can be taken back.
    static constexpr std::size_t kUndoSteps = 100;

    Journal() = default;
    explicit Journal(JournalFileContents contents);

    const std::vector<JournalEntry>& Entries() const { return m_entries; }
    const std::vector<UnreadLine>& UnreadLines() const { return m_unreadLines; }

    // Appends the entries, as one change; returns the index of the first. A change that is not
    // undoable (the record of a finished attempt, which goes with a new quit moment) is left
    // out of the changes Undo takes back; appending moves no other entry, so the others stay
    // undoable.
    std::size_t Add(std::vector<JournalEntry> entries, bool undoable = true);
    // Puts the entry in place of the one at the index; EListError for an index out of range.
    void Replace(std::size_t index, JournalEntry entry);
    // Removes the entry at the index; EListError for an index out of range.
    void Remove(std::size_t index);

    bool CanUndo() const { return !m_undo.empty(); }
    // Takes back the latest change not yet taken back; false when there is none.
    bool Undo();

    // The file's bytes: the entries, then the unread lines.
    std::string Text() const;

private:
    struct Step {
        enum class Action { Added, Replaced, Removed };
        Action What = Action::Added;
        std::size_t Index = 0;
        std::size_t Count = 0; // entries added
        JournalEntry Before;   // the entry replaced or removed
    };

    void Remember(Step step);
    void CheckIndex(std::size_t index) const;

    std::vector<JournalEntry> m_entries;
    std::vector<UnreadLine> m_unreadLines;
    std::vector<Step> m_undo;
};

} // namespace ashtally
