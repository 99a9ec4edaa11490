#pragma once

#include <QObject>

#include <cstddef>
#include <string>
#include <vector>

#include "settings/journal.h"
#include "stats/journalfigures.h"

namespace ashtally {

// The journal while the program runs. Unlike the quitters and the options, it is written at
// once after each change (atomically, as the other files), so that a crash or a kill never
// costs an entry; the one-instance rule makes that safe. A write that fails is reported, the
// change is kept, and the file is written again with the next change and at close. A journal
// that could not be read at start is never written over: changes then last until the program
// closes, and the user is told so.
class JournalStore : public QObject {
    Q_OBJECT

public:
    explicit JournalStore(QObject* parent = nullptr);

    // Takes the journal read at start from the file at path.
    void Load(std::string path, JournalFileContents contents, bool unreadable);

    const std::vector<JournalEntry>& Entries() const { return m_journal.Entries(); }
    // The figures by quitter, for the formula variables; it stays where it is while the
    // journal changes.
    const JournalIndex& Index() const { return m_index; }

    // Logs the entries (a craving, or a craving and the slip that followed it) as one change.
    void Log(std::vector<JournalEntry> entries);
    // Keeps a finished attempt; it goes with a new quit moment, so Undo leaves it alone.
    void RecordAttempt(JournalEntry attempt);
    void Replace(std::size_t index, JournalEntry entry);
    void Remove(std::size_t index);
    bool CanUndo() const { return m_journal.CanUndo(); }
    void Undo();

    // Writes the file if a change has not reached it yet (at close); raises where it cannot.
    void SaveIfUnsaved();

signals:
    // The entries changed; the index is up to date.
    void changed();

private:
    void Changed();
    void Save();

    Journal m_journal;
    JournalIndex m_index;
    std::string m_path;
    bool m_unreadable = false;
    bool m_unsaved = false;
    bool m_unreadableTold = false;
};

} // namespace ashtally
