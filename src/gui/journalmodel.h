#pragma once

#include <QAbstractTableModel>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "settings/journalfile.h"

namespace ashtally {

class JournalStore;

// The journal of one quitter as the Journal page lists it: newest first (entries of one moment
// the last logged first), of one kind or of all. Each row refers to its entry in the store; the
// texts are made as the view asks for them, so filling the list is a filter and a sort.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { WhenColumn = 0, KindColumn, DetailsColumn, NoteColumn, ColumnCount };

    explicit JournalModel(const JournalStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Lists the entries of the name, of the kind when one is given. The finished attempt that
    // lasted longest is shown in bold, unless the current one (currentDays) is longer.
    void Show(const std::string& who, std::optional<JournalKind> kind, double currentDays);
    // The entries again, after the journal changed.
    void Refill();

    // The store's index of the entry on the row.
    std::size_t EntryIndex(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
    // The row of the store's entry, or -1 when it is not listed.
    int RowOf(std::size_t entryIndex) const;

private:
    const JournalStore& m_store;
    std::string m_who;
    std::optional<JournalKind> m_kind;
    double m_currentDays = 0;
    std::vector<std::size_t> m_rows;
    std::optional<std::size_t> m_longest;
};

} // namespace ashtally
