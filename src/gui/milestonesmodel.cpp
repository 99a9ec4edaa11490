/*
 * Serves the milestone list to a tree view as a table read row by row from the MilestoneList it
 * was given, with colours chosen by each milestone's level and by whether its moment has passed on
 * the given clock, and fonts marking buddies, today's milestones and level 4. The list changes
 * elsewhere: callers wrap a change in BeginRebuild and EndRebuild, or call Rebuilt after one,
 * while StylesChanged and SetPalette re-announce fonts and colours. SetUpView dresses a view with
 * the grid-line delegate, whose hints are escaped, and widens the When column after each reset or
 * data change.
 */
#include "gui/milestonesmodel.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <exception>

#include "gui/desktopformats.h"
#include "platform/systemclock.h"
#include "util/datetime.h"

namespace ashtally {

namespace {

// Draws a line along the bottom of every cell, in the list's grid colour, so that rows read as
// a grid; the row is one pixel taller to make room for it.
class GridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The cell is painted first and the line drawn over it; save and restore keep the grid pen
        // from leaking into the next cell's painting.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        const auto* model = qobject_cast<const MilestonesModel*>(index.model());
        // A model that is not a MilestonesModel, such as a proxy in between, gets the palette's
        // mid colour instead of the list's grid colour.
        painter->setPen(model != nullptr ? model->Colours().Grid
                                         : option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Without the extra pixel the line would cover the bottom pixel row of the cell's text.
        size.rheight() += 1;
        return size;
    }

    // Milestone texts are the user's own templates: a "<" in one must not turn the hint into
    // markup that swallows its line breaks.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        // Help events other than tool tips, and calls without an event or view, keep the base
        // behaviour.
        if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        const QString hint = index.data(Qt::ToolTipRole).toString();
        if (hint.isEmpty()) {
            // An empty hint hides any tip still up from another cell instead of leaving it
            // showing.
            QToolTip::hideText();
        } else {
            // pre-wrap keeps the hint's line breaks and runs of spaces; the cell's rectangle makes
            // the tip go away once the pointer leaves that cell.
            QToolTip::showText(event->globalPos(),
                               QStringLiteral("<p style=\"white-space:pre-wrap\">") +
                                   hint.toHtmlEscaped() + QStringLiteral("</p>"),
                               view, view->visualRect(index));
        }
        // Handled here, so the base delegate shows no unescaped tip of its own.
        return true;
    }
};

// The day of a moment as the list shows it (the moment rounded to the millisecond).
bool DayOf(TDateTime moment, double& day) {
    // Any std::exception from DateOf makes the day unknown, so the caller simply does not treat
    // the moment as today.
    try {
        day = DateOf(moment);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A moment outside the calendar shows as an empty text rather than failing the paint.
QDateTime ToQDateTimeOrNull(TDateTime moment) {
    try {
        return ToQDateTime(moment);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

MilestonesModel::MilestonesModel(const MilestoneList& list, const Clock& clock,
                                 std::function<std::string()> userName, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_clock(clock), m_userName(std::move(userName)),
      m_colours(MilestoneColours::From(QGuiApplication::palette())) {
    // Both attributes are set on each font, so each of the three carries exactly one style.
    m_plain.setBold(false);
    m_plain.setItalic(false);
    m_bold.setBold(true);
    m_bold.setItalic(false);
    m_italic.setBold(false);
    m_italic.setItalic(true);
}

int MilestonesModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(m_list.Size());
}

int MilestonesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

Qt::ItemFlags MilestonesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QVariant MilestonesModel::data(const QModelIndex& index, int role) const {
    // A row outside the list gives an empty value instead of indexing past its end.
    if (!index.isValid() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= m_list.Size()) {
        return {};
    }
    const int row = index.row();
    const Milestone& milestone = m_list[static_cast<std::size_t>(row)];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case WhoColumn:
            return QString::fromStdString(milestone.Who);
        case WhenColumn:
            return WhenText(row);
        case EventColumn:
            return QString::fromStdString(milestone.ShortText);
        default:
            return {};
        }
    case Qt::BackgroundRole:
        return m_colours.Fill[LevelSlot(milestone.Level)];
    case Qt::ForegroundRole:
        // Only a moment strictly before now takes the passed colour; one equal to now still shows
        // as coming.
        return m_clock.Now() > milestone.When ? m_colours.Passed[LevelSlot(milestone.Level)]
                                              : m_colours.Text[LevelSlot(milestone.Level)];
    case Qt::FontRole:
        return StyleFont(row, index.column());
    case Qt::ToolTipRole:
        return HintText(row);
    default:
        return {};
    }
}

QVariant MilestonesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case WhoColumn:
        return tr("Who");
    case WhenColumn:
        return tr("When");
    case EventColumn:
        return tr("Event");
    default:
        return {};
    }
}

QFont MilestonesModel::StyleFont(int row, int column) const {
    const Milestone& milestone = m_list[static_cast<std::size_t>(row)];
    if (column == WhoColumn) {
        // Buddies' names are italic, and italic replaces the bold of the top level.
        if (milestone.Who != m_userName()) {
            return m_italic;
        }
    } else if (column == WhenColumn) {
        double day = 0;
        double today = 0;
        // Both moments must convert and fall on the same day number; a moment outside the calendar
        // is never bold as today.
        if (DayOf(milestone.When, day) && DayOf(m_clock.Now(), today) && day == today) {
            return m_bold;
        }
    }
    // Reached also by the user's own row in the Who column, which therefore keeps the bold of
    // level 4.
    return milestone.Level == 4 ? m_bold : m_plain;
}

QString MilestonesModel::WhenText(int row) const {
    const Milestone& milestone = m_list[static_cast<std::size_t>(row)];
    const QDateTime moment = ToQDateTimeOrNull(milestone.When);
    if (!moment.isValid()) {
        return {};
    }
    QString text = ShortDateText(moment.date());
    // The first row has nothing above it and shows the date alone.
    if (row > 0) {
        // Days since the row above, once that is at least one whole day back. Both moments
        // are taken to the millisecond, so that a gap meant as exactly one day counts as one.
        const double gapMs = std::round(
            (milestone.When - m_list[static_cast<std::size_t>(row) - 1].When) * kMsPerDay);
        // A row earlier than the one above gives a negative gap and no marker; so does a gap under
        // one day.
        if (gapMs >= kMsPerDay) {
            // For example, a gap of 2.5 days shows " +2" and one of 3.5 days shows " +4".
            const double days = std::nearbyint(gapMs / kMsPerDay); // halves to even
            text += QStringLiteral(" +") + QString::number(static_cast<long long>(days));
        }
    }
    return text;
}

QString MilestonesModel::HintText(int row) const {
    const Milestone& milestone = m_list[static_cast<std::size_t>(row)];
    QString when;
    const QDateTime moment = ToQDateTimeOrNull(milestone.When);
    if (moment.isValid()) {
        when = ShortDateText(moment.date());
        const QTime time = moment.time();
        // A moment at exactly midnight shows its date alone.
        if (time.hour() != 0 || time.minute() != 0 || time.second() != 0) {
            when += QLatin1Char(' ') + LongTimeText(time);
        }
    }
    // Laid out as "Who - date time - short text", a blank line, then the long text; a moment
    // outside the calendar leaves the middle part empty.
    return QString::fromStdString(milestone.Who) + QStringLiteral(" - ") + when +
           QStringLiteral(" - ") + QString::fromStdString(milestone.ShortText) +
           QStringLiteral("\n\n") + QString::fromStdString(milestone.LongText);
}

std::size_t MilestonesModel::LevelSlot(int level) {
    // Level 0, a negative level or one at or above kLevels all share slot 0, so indexing the
    // colour arrays never goes out of range.
    return level >= 1 && level < MilestoneColours::kLevels ? static_cast<std::size_t>(level) : 0;
}

void MilestonesModel::SetPalette(const QPalette& palette) {
    m_colours = MilestoneColours::From(palette);
    // On an empty list index(rowCount() - 1, ...) would be invalid, so nothing is announced.
    if (!m_list.Empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
    }
}

void MilestonesModel::BeginRebuild() {
    // Must be paired with EndRebuild around a change to the list, so views drop their rows before
    // it changes.
    beginResetModel();
}

void MilestonesModel::EndRebuild() {
    endResetModel();
}

void MilestonesModel::Rebuilt() {
    // For a change already made: views reread everything at once.
    beginResetModel();
    endResetModel();
}

void MilestonesModel::StylesChanged() {
    if (m_list.Empty()) {
        return;
    }
    // Foreground goes with fonts because the passed colour depends on the clock, just as the today
    // bold does.
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                     {Qt::FontRole, Qt::ForegroundRole});
}

void MilestonesModel::SetUpView(QTreeView* view) {
    view->setHeaderHidden(false);
    // Sorting stays off because the " +days" text in the When column depends on row order.
    view->setSortingEnabled(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setUniformRowHeights(true);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    // The view becomes the delegate's parent and so owns it.
    view->setItemDelegate(new GridLineDelegate(view));

    QHeaderView* header = view->header();
    header->setSectionsMovable(true);
    header->setSectionsClickable(false);
    header->setSortIndicatorShown(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // The view's model must be set before this call; otherwise the sections do not exist yet and
    // the connections below have no sender.
    if (header->count() > WhenColumn) {
        header->resizeSection(WhoColumn, 80);
        header->resizeSection(WhenColumn, 110);
    }
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, view,
                     [view] { FitWhenColumn(view); });
    QObject::connect(view->model(), &QAbstractItemModel::dataChanged, view,
                     [view] { FitWhenColumn(view); });
}

void MilestonesModel::FitWhenColumn(QTreeView* view) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    int needed = 0;
    // Walks only the rows in view, from the one at the top until a row starts below the viewport.
    for (QModelIndex row = view->indexAt(QPoint(0, 0));
         row.isValid() && view->visualRect(row).top() < view->viewport()->height();
         row = view->indexBelow(row)) {
        needed = std::max(
            needed,
            view->itemDelegate()->sizeHint(option, row.siblingAtColumn(WhenColumn)).width());
    }
    // The column only grows, so a width the user set larger is kept.
    if (needed > view->header()->sectionSize(WhenColumn)) {
        view->header()->resizeSection(WhenColumn, needed);
    }
}

} // namespace ashtally
