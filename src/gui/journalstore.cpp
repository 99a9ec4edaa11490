/*
 * Holds the Journal and the JournalIndex derived from it. Every edit goes through Changed, which
 * rebuilds the index, marks the journal unsaved, emits changed and then writes the file. Load
 * replaces everything without writing. Save never writes over a journal that could not be read and
 * tells the user so only once. SaveIfUnsaved lets a write error propagate to its caller at close.
 */
#include "gui/journalstore.h"

#include <exception>

#include "gui/errordisplay.h"
#include "util/fileio.h"

namespace ashtally {

JournalStore::JournalStore(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("JournalStore"));
}

void JournalStore::Load(std::string path, JournalFileContents contents, bool unreadable) {
    m_path = std::move(path);
    m_journal = Journal(std::move(contents));
    m_unreadable = unreadable;
    m_unsaved = false;
    // Rebuilt so the index matches the loaded entries before listeners hear of the change.
    m_index = JournalIndex(m_journal.Entries());
    emit changed();
}

void JournalStore::Log(std::vector<JournalEntry> entries) {
    m_journal.Add(std::move(entries));
    Changed();
}

void JournalStore::RecordAttempt(JournalEntry attempt) {
    m_journal.Add({std::move(attempt)}, /*undoable=*/false);
    Changed();
}

void JournalStore::Replace(std::size_t index, JournalEntry entry) {
    m_journal.Replace(index, std::move(entry));
    Changed();
}

void JournalStore::Remove(std::size_t index) {
    m_journal.Remove(index);
    Changed();
}

void JournalStore::Undo() {
    // Undo returns false when there is nothing to undo; then there is no signal and no write.
    if (m_journal.Undo()) {
        Changed();
    }
}

void JournalStore::Changed() {
    // Rebuilt before the signal, so listeners read current figures.
    m_index = JournalIndex(m_journal.Entries());
    m_unsaved = true;
    emit changed();
    // The change stands whether or not the file takes it; a failed write is told, not thrown,
    // so that whatever made the change can finish.
    try {
        Save();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

void JournalStore::Save() {
    if (m_unreadable) {
        if (!m_unreadableTold) {
            m_unreadableTold = true;
            ReportError(tr("The journal file %1 could not be read when Ashtally started, so "
                           "Ashtally leaves it as it is. What you log now is kept only until "
                           "Ashtally closes.")
                            .arg(QString::fromStdString(m_path)));
        }
        return;
    }
    WriteFileAtomically(m_path, m_journal.Text());
    // Reached only if the write did not throw; a failed write leaves the journal unsaved, so
    // SaveIfUnsaved tries again at close.
    m_unsaved = false;
}

void JournalStore::SaveIfUnsaved() {
    if (m_unsaved && !m_unreadable) {
        Save();
    }
}

} // namespace ashtally
