/*
 * Keeps the entries in a vector and records each undoable change as a Step: its position and, for
 * a replacement or a removal, the old entry. Undo pops the newest Step and applies the reverse of
 * it.
 */
#include "settings/journal.h"

#include <iterator>

#include "util/errors.h"

namespace ashtally {

Journal::Journal(JournalFileContents contents)
    : m_entries(std::move(contents.Entries)), m_unreadLines(std::move(contents.UnreadLines)) {}

void Journal::CheckIndex(std::size_t index) const {
    if (index >= m_entries.size()) {
        throw EListError(static_cast<long long>(index));
    }
}

void Journal::Remember(Step step) {
    // The list holds at most kUndoSteps steps: the 101st change drops the oldest, which can then
    // no longer be undone.
    if (m_undo.size() == kUndoSteps) {
        m_undo.erase(m_undo.begin());
    }
    m_undo.push_back(std::move(step));
}

std::size_t Journal::Add(std::vector<JournalEntry> entries, bool undoable) {
    const std::size_t first = m_entries.size();
    const std::size_t count = entries.size();
    m_entries.insert(m_entries.end(), std::make_move_iterator(entries.begin()),
                     std::make_move_iterator(entries.end()));
    // An empty addition records no step, so Undo never spends itself on a change that did nothing.
    if (undoable && count > 0) {
        Remember({.What = Step::Action::Added, .Index = first, .Count = count, .Before = {}});
    }
    return first;
}

void Journal::Replace(std::size_t index, JournalEntry entry) {
    CheckIndex(index);
    Remember(
        {.What = Step::Action::Replaced, .Index = index, .Count = 0, .Before = m_entries[index]});
    m_entries[index] = std::move(entry);
}

void Journal::Remove(std::size_t index) {
    CheckIndex(index);
    const auto at = m_entries.begin() + static_cast<std::ptrdiff_t>(index);
    // The entry is moved into the step before it is erased, so the step holds the only copy.
    Remember({.What = Step::Action::Removed, .Index = index, .Count = 0, .Before = std::move(*at)});
    m_entries.erase(at);
}

bool Journal::Undo() {
    if (m_undo.empty()) {
        return false;
    }
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    const auto at = m_entries.begin() + static_cast<std::ptrdiff_t>(step.Index);
    switch (step.What) {
    case Step::Action::Added:
        // Erases the Count entries that start at Index, the block that Add appended.
        m_entries.erase(at, at + static_cast<std::ptrdiff_t>(step.Count));
        break;
    case Step::Action::Replaced:
        *at = std::move(step.Before);
        break;
    case Step::Action::Removed:
        m_entries.insert(at, std::move(step.Before));
        break;
    }
    return true;
}

std::string Journal::Text() const {
    return JournalText(m_entries, m_unreadLines);
}

} // namespace ashtally
