/*
 * A table model over a JournalStore. m_rows holds the store indices of one quitter's entries,
 * filtered by kind and sorted, and data() builds each cell's text from the entry at that index.
 * Show sets the quitter, kind and current length, then calls Refill. Refill must run again after
 * the store changes, since a removal or insertion shifts the indices the rows hold. m_longest
 * marks the longest finished attempt of the quitter, chosen before the kind filter applies.
 */
#include "gui/journalmodel.h"

#include <QFont>

#include <algorithm>

#include "gui/journalstore.h"
#include "gui/journaltexts.h"

namespace ashtally {

JournalModel::JournalModel(const JournalStore& store, QObject* parent)
    : QAbstractTableModel(parent), m_store(store) {}

int JournalModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    // rowCount() here is the top-level count.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::size_t entryIndex = EntryIndex(index.row());
    // Guards against the store having shrunk before the next Refill.
    if (entryIndex >= m_store.Entries().size()) {
        return {};
    }
    const JournalEntry& entry = m_store.Entries()[entryIndex];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case WhenColumn:
            return JournalTexts::MomentText(entry.Moment);
        case KindColumn:
            return JournalTexts::KindText(entry.Kind);
        case DetailsColumn:
            return JournalTexts::Details(entry);
        case NoteColumn:
            return JournalTexts::NoteLine(entry.Note);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        // The tooltip gives the full note with its line breaks, which NoteLine flattens for the
        // cell.
        if (index.column() == NoteColumn && !entry.Note.empty()) {
            return QString::fromStdString(entry.Note);
        }
        if (index.column() == DetailsColumn) {
            return JournalTexts::Details(entry);
        }
        return {};
    case Qt::FontRole:
        // An empty optional never equals an index, so no row is bold then.
        if (m_longest == entryIndex) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case WhenColumn:
        return tr("When");
    case KindColumn:
        return tr("Entry");
    case DetailsColumn:
        return tr("Details");
    case NoteColumn:
        return tr("Note");
    default:
        return {};
    }
}

void JournalModel::Show(const std::string& who, std::optional<JournalKind> kind,
                        double currentDays) {
    m_who = who;
    m_kind = kind;
    m_currentDays = currentDays;
    Refill();
}

void JournalModel::Refill() {
    beginResetModel();
    const std::vector<JournalEntry>& entries = m_store.Entries();
    m_rows.clear();
    m_longest.reset();
    // Starts at the current attempt's length, so a finished attempt is bold only if it is strictly
    // longer. With 10 current days, attempts of 8 and 12 days bold the 12; with 15 current days,
    // neither is bold.
    double longestDays = m_currentDays;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry& entry = entries[i];
        if (entry.Who != m_who) {
            continue;
        }
        // Checked before the kind filter, so the same attempt is marked whether all kinds or only
        // attempts are listed.
        if (entry.Kind == JournalKind::Attempt && entry.End - entry.Start > longestDays) {
            longestDays = entry.End - entry.Start;
            m_longest = i;
        }
        if (!m_kind || entry.Kind == *m_kind) {
            m_rows.push_back(i);
        }
    }
    // Newest first; of one moment, the last logged first.
    std::sort(m_rows.begin(), m_rows.end(), [&entries](std::size_t a, std::size_t b) {
        return entries[a].Moment > entries[b].Moment ||
               (entries[a].Moment == entries[b].Moment && a > b);
    });
    endResetModel();
}

int JournalModel::RowOf(std::size_t entryIndex) const {
    // A linear search over the listed rows.
    const auto found = std::find(m_rows.begin(), m_rows.end(), entryIndex);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

} // namespace ashtally
