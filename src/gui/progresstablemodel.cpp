/*
 * Shows the past and then the future progress points as rows of a flat table with four columns:
 * the date, the money saved, the cigarettes not smoked and the days of life regained. Show
 * replaces every row inside a model reset, and the rows ahead are set in italics, their dates
 * marked as ahead.
 */
#include "gui/progresstablemodel.h"

#include <QDateTime>
#include <QFont>
#include <QLocale>

#include <cmath>

#include "gui/desktopformats.h"
#include "platform/systemclock.h"
#include "util/moneyformat.h"

namespace ashtally {

ProgressTableModel::ProgressTableModel(const RegionalSettings& regional, QObject* parent)
    : QAbstractTableModel(parent), m_regional(regional) {}

void ProgressTableModel::Show(const std::vector<ProgressPoint>& past,
                              const std::vector<ProgressPoint>& future) {
    beginResetModel();
    m_points = past;
    // The index of the first row ahead; every row from it onward is a future point.
    m_firstAhead = m_points.size();
    // When both lists have points, the first future point is left out: it marks where the dotted
    // lines begin, the moment of the chart's now line. For example, 3 past and 4 future points
    // give 6 rows, of which rows 3 to 5 are ahead.
    const auto ahead = !past.empty() && !future.empty() ? future.begin() + 1 : future.begin();
    m_points.insert(m_points.end(), ahead, future.end());
    endResetModel();
}

int ProgressTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_points.size());
}

int ProgressTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProgressTableModel::data(const QModelIndex& index, int role) const {
    // Rows out of range get no data.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const ProgressPoint& point = m_points[row];
    const bool ahead = row >= m_firstAhead;
    // The italic font applies to every column of a row ahead.
    if (role == Qt::FontRole && ahead) {
        QFont italic;
        italic.setItalic(true);
        return italic;
    }
    // Every column except the date is right-aligned, so the numbers line up.
    if (role == Qt::TextAlignmentRole && index.column() != ColumnDate) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Screen readers are given the same text as the display.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    switch (index.column()) {
    case ColumnDate: {
        const QString date = ShortDateText(ToQDateTime(point.Moment).date());
        return ahead ? tr("%1 (ahead)").arg(date) : date;
    }
    case ColumnMoney:
        return QString::fromStdString(FormatMoney(point.MoneySaved, m_regional));
    case ColumnCigarettes:
        return QLocale().toString(std::llround(point.Cigarettes));
    case ColumnLife:
        return QLocale().toString(point.LifeMinutes / 1440, 'f', 1);
    default:
        return {};
    }
}

QVariant ProgressTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case ColumnDate:
        return tr("Date");
    case ColumnMoney:
        return tr("Money saved");
    case ColumnCigarettes:
        return tr("Cigarettes not smoked");
    case ColumnLife:
        return tr("Life regained (days)");
    default:
        return {};
    }
}

} // namespace ashtally
