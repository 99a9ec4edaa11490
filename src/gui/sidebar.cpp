#include "gui/sidebar.h"

#include <QAbstractButton>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ashtally {

namespace {

// An item: padding, the icon, a gap and the caption under it, padding.
constexpr int kIconSize = 32;
constexpr int kSmallestIcon = 18;
constexpr int kPad = 3;
constexpr int kGap = 2;
// How much wider than a caption needs the spacing may grow on a tall window, in items'
// heights: past this the items stop spreading and the rest of the group stays empty.
constexpr int kMostSpreadPercent = 160;

QIcon SideBarIcon(const QString& name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

int CaptionWidth(const QWidget& view) {
    return std::max(40, view.width() - 2 * kPad - 6);
}

} // namespace

// Draws an item as its icon with the caption centred below it, wrapped to the bar's width, on
// the highlight when selected; the item with the keyboard focus carries a dotted frame.
class SideBarDelegate : public QStyledItemDelegate {
public:
    SideBarDelegate(const SideBar& bar, int group, QObject* parent)
        : QStyledItemDelegate(parent), m_bar(bar), m_group(group) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), m_bar.ItemHeight(m_group)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        const QRect cell = option.rect.adjusted(3, 1, -3, -1);
        if (selected || hovered) {
            QColor fill = option.palette.color(QPalette::Highlight);
            if (!selected) {
                fill.setAlpha(60);
            }
            painter->setPen(Qt::NoPen);
            painter->setBrush(fill);
            painter->drawRoundedRect(cell, 6, 6);
        }

        const QString caption = index.data(Qt::DisplayRole).toString();
        const int iconSize = m_bar.IconSize(m_group);
        const QRect textBounds =
            option.fontMetrics.boundingRect(QRect(0, 0, CaptionWidth(*option.widget), 1000),
                                            Qt::AlignHCenter | Qt::TextWordWrap, caption);
        // The icon and its caption as one block, in the middle of the item's height.
        const int block = iconSize + kGap + textBounds.height();
        const int top = option.rect.top() + std::max(kPad, (option.rect.height() - block) / 2);
        const QRect iconRect(option.rect.center().x() - iconSize / 2, top, iconSize, iconSize);
        qvariant_cast<QIcon>(index.data(Qt::DecorationRole)).paint(painter, iconRect);

        const QRect text(option.rect.left() + kPad, iconRect.bottom() + 1 + kGap,
                         option.rect.width() - 2 * kPad, textBounds.height());
        const QColor ink =
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::WindowText);
        painter->setPen(ink);
        painter->setFont(option.font);
        painter->drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QPen focus(ink);
            focus.setStyle(Qt::DotLine);
            painter->setPen(focus);
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(cell.adjusted(1, 1, -1, -1), 5, 5);
        }
        painter->restore();
    }

private:
    const SideBar& m_bar;
    int m_group;
};

// The list of one group's items. It lays its items out again whenever its height changes, so
// that they stay evenly spread, and takes the keys that move between the groups.
class SideBarList : public QListWidget {
public:
    SideBarList(SideBar& bar, int group) : QListWidget(&bar), m_bar(bar), m_group(group) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QListWidget::resizeEvent(event);
        doItemsLayout();
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (event->modifiers() == Qt::NoModifier) {
                m_bar.FocusOtherGroup(m_group, event->key() == Qt::Key_Right ? 1 : -1);
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The item with the focus mark, reached without selecting it, is chosen.
            if (currentRow() >= 0) {
                m_bar.SelectItem(m_group, currentRow());
                return;
            }
            break;
        default:
            break;
        }
        QListWidget::keyPressEvent(event);
    }

private:
    SideBar& m_bar;
    int m_group;
};

SideBar::SideBar(QWidget* parent) : QToolBox(parent) {
    setObjectName(QStringLiteral("SideBar"));
    setAccessibleName(tr("Pages"));

    AddGroup(tr("Information"), "GroupInformation",
             {
                 {tr("Today"), 0, {}, QStringLiteral("today")},
                 {tr("Milestones"), 1, {}, QStringLiteral("milestones")},
                 {tr("E-mail"), 2, {}, QStringLiteral("email")},
                 {tr("Quit Reasons"), 8, {}, QStringLiteral("quitreasons")},
                 {tr("Links"), 3, {}, QStringLiteral("links")},
                 {tr("Health"), 9, {}, QStringLiteral("health")},
                 {tr("Journal"), 10, {}, QStringLiteral("journal")},
                 {tr("Progress"), 11, {}, QStringLiteral("progress")},
             });
    AddGroup(tr("Configuration"), "GroupConfiguration",
             {
                 {tr("Me"), 4, QStringLiteral("me"), QStringLiteral("me")},
                 {tr("My Buddies"), 4, {}, QStringLiteral("buddies")},
                 {tr("Program Options"), 6, {}, QStringLiteral("programoptions")},
                 {tr("Milestone Options"), 5, {}, QStringLiteral("milestones")},
                 {tr("Information"), 7, {}, QStringLiteral("information")},
             });
    setCurrentIndex(0);

    // The group headers are focus stops of their own (Space opens a group); the scroll areas
    // the tool box wraps around each group are not: the list inside takes the focus and shows
    // it.
    for (QAbstractButton* header : findChildren<QAbstractButton*>(
             QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly)) {
        header->setFocusPolicy(Qt::StrongFocus);
    }
    for (QScrollArea* area : findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        area->setFocusPolicy(Qt::NoFocus);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void SideBar::AddGroup(const QString& caption, const char* objectName, std::vector<Item> items) {
    const int groupIndex = static_cast<int>(m_groups.size());
    auto* view = new SideBarList(*this, groupIndex);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setAccessibleName(caption);
    view->setViewMode(QListView::ListMode);
    view->setMovement(QListView::Static);
    view->setResizeMode(QListView::Adjust);
    view->setUniformItemSizes(true);
    view->setItemDelegate(new SideBarDelegate(*this, groupIndex, view));
    view->setMouseTracking(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The bar's own colours, not the list's white: the items sit on the window.
    view->viewport()->setAutoFillBackground(false);
    view->setAutoFillBackground(false);

    for (const Item& item : items) {
        auto* row = new QListWidgetItem(SideBarIcon(item.IconName), item.Caption, view);
        row->setToolTip(item.Caption);
    }
    // An item is chosen when it becomes selected: by a click, by the arrow keys, or by Enter or
    // Space on the item that has the focus. The focus alone moves nothing.
    connect(view, &QListWidget::itemSelectionChanged, this, [this, groupIndex] {
        QListWidget* list = m_groups.at(static_cast<std::size_t>(groupIndex)).View;
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        if (chosen.isEmpty()) {
            // A Ctrl+click can unselect the selected item; it stays chosen all the same.
            if (m_selectedGroup == groupIndex) {
                MarkSelected(m_selectedGroup, m_selectedIndex);
            }
            return;
        }
        OnCurrentChanged(groupIndex, chosen.front());
    });
    m_groups.push_back({view, std::move(items)});
    addItem(view, caption);
}

int SideBar::ItemCount(int group) const {
    return static_cast<int>(m_groups.at(static_cast<std::size_t>(group)).Items.size());
}

const SideBar::Item& SideBar::ItemAt(int group, int index) const {
    return m_groups.at(static_cast<std::size_t>(group)).Items.at(static_cast<std::size_t>(index));
}

QListWidget* SideBar::GroupView(int group) const {
    return m_groups.at(static_cast<std::size_t>(group)).View;
}

const SideBar::Item* SideBar::SelectedItem() const {
    if (m_selectedGroup < 0) {
        return nullptr;
    }
    return &ItemAt(m_selectedGroup, m_selectedIndex);
}

void SideBar::MarkSelected(int group, int index) {
    for (int other = 0; other < GroupCount(); ++other) {
        QListWidget* view = GroupView(other);
        const QSignalBlocker blocker(view);
        if (other == group) {
            view->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        } else {
            view->clearSelection();
        }
    }
    setCurrentIndex(group);
    m_selectedGroup = group;
    m_selectedIndex = index;
}

void SideBar::SelectItem(int group, int index) {
    setCurrentIndex(group);
    GroupView(group)->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void SideBar::SelectNext(int step) {
    std::vector<std::pair<int, int>> places;
    for (int group = 0; group < GroupCount(); ++group) {
        for (int index = 0; index < ItemCount(group); ++index) {
            places.emplace_back(group, index);
        }
    }
    if (places.empty()) {
        return;
    }
    const auto here = std::find(places.begin(), places.end(), SelectedPlace());
    const auto count = static_cast<long>(places.size());
    long at = here == places.end() ? (step > 0 ? -1 : 0) : here - places.begin();
    at = ((at + step) % count + count) % count;
    const auto [group, index] = places[static_cast<std::size_t>(at)];
    SelectItem(group, index);
}

std::pair<int, int> SideBar::FindItem(const QString& caption) const {
    for (int group = 0; group < GroupCount(); ++group) {
        for (int index = 0; index < ItemCount(group); ++index) {
            if (ItemAt(group, index).Caption == caption) {
                return {group, index};
            }
        }
    }
    return {-1, -1};
}

void SideBar::OnCurrentChanged(int group, QListWidgetItem* current) {
    if (current == nullptr) {
        return;
    }
    const int index = GroupView(group)->row(current);
    if (group == m_selectedGroup && index == m_selectedIndex) {
        return;
    }
    // One item is selected in the whole bar: the other group lets go of its selection.
    for (int other = 0; other < GroupCount(); ++other) {
        if (other != group) {
            QListWidget* view = GroupView(other);
            const QSignalBlocker blocker(view);
            view->clearSelection();
        }
    }
    m_selectedGroup = group;
    m_selectedIndex = index;
    emit selectedItemChanged(ItemAt(group, index));
}

void SideBar::FocusOtherGroup(int group, int direction) {
    const int count = GroupCount();
    const int other = ((group + direction) % count + count) % count;
    if (other == group || ItemCount(other) == 0) {
        return;
    }
    setCurrentIndex(other);
    QListWidget* view = GroupView(other);
    const int row = m_selectedGroup == other ? m_selectedIndex : std::max(0, view->currentRow());
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::NoUpdate);
    view->setFocus(Qt::TabFocusReason);
}

int SideBar::CaptionHeight(int group) const {
    const QListWidget* view = GroupView(group);
    const QFontMetrics metrics = view->fontMetrics();
    int tallest = metrics.height();
    for (const Item& item : m_groups.at(static_cast<std::size_t>(group)).Items) {
        tallest =
            std::max(tallest, metrics
                                  .boundingRect(QRect(0, 0, CaptionWidth(*view), 1000),
                                                Qt::AlignHCenter | Qt::TextWordWrap, item.Caption)
                                  .height());
    }
    return tallest;
}

int SideBar::ItemHeight(int group) const {
    const int count = ItemCount(group);
    const int caption = CaptionHeight(group);
    const int least = 2 * kPad + kSmallestIcon + kGap + caption;
    const int natural = 2 * kPad + kIconSize + kGap + caption + 8;
    if (count == 0) {
        return natural;
    }
    const int most = natural * kMostSpreadPercent / 100;
    return std::clamp(GroupView(group)->viewport()->height() / count, least, most);
}

int SideBar::IconSize(int group) const {
    const int room = ItemHeight(group) - 2 * kPad - kGap - CaptionHeight(group);
    return std::clamp(room, kSmallestIcon, kIconSize);
}

} // namespace ashtally
