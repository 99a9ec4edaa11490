#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "stats/progressseries.h"
#include "util/regional.h"

namespace ashtally {

// The chart's figures as a table, for a screen reader and for whoever would rather read: one row
// a point, up to now and then ahead (a moment ahead says so), with the date, the money saved,
// the cigarettes not smoked and the days of life regained.
class ProgressTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ColumnDate, ColumnMoney, ColumnCigarettes, ColumnLife, ColumnCount };

    explicit ProgressTableModel(const RegionalSettings& regional, QObject* parent = nullptr);

    // The points up to now, then those ahead (the first of them, now again, left out).
    void Show(const std::vector<ProgressPoint>& past, const std::vector<ProgressPoint>& future);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const RegionalSettings& m_regional;
    std::vector<ProgressPoint> m_points;
    std::size_t m_firstAhead = 0;
};

} // namespace ashtally
