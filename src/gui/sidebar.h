#pragma once

#include <QString>
#include <QToolBox>

#include <utility>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace ashtally {

class SideBarList;

// The side bar: two collapsible groups of large-icon items, one group open at a time. Selecting
// an item (by mouse or keyboard) announces it; the selected item stays highlighted.
//
// From the keyboard: Tab reaches the group headers (Space opens a group) and the open group's
// items; the arrow keys Up and Down select within a group, Left and Right move to the other
// group (Enter or Space then selects the item with the focus mark); SelectNext walks every item
// of both groups in turn, as Ctrl+PgDn and Ctrl+PgUp do in the main window.
//
// The items of a group are spread evenly over the height the group has, with icons between 18
// and 32 pixels, so that they all show without scrolling wherever that is possible.
class SideBar : public QToolBox {
    Q_OBJECT

public:
    struct Item {
        QString Caption;
        int Page = 0;
        QString Marker;
        QString IconName;
    };

    explicit SideBar(QWidget* parent = nullptr);

    int GroupCount() const { return static_cast<int>(m_groups.size()); }
    int ItemCount(int group) const;
    const Item& ItemAt(int group, int index) const;
    // The view that lists a group's items.
    QListWidget* GroupView(int group) const;

    // The selected item, or nullptr; and where it is, {group, index} or {-1, -1}.
    const Item* SelectedItem() const;
    std::pair<int, int> SelectedPlace() const { return {m_selectedGroup, m_selectedIndex}; }

    // Selects an item (and opens its group), as a click would.
    void SelectItem(int group, int index);
    // Selects the item step places after the selected one (before it, for a negative step),
    // counting through both groups in order and going round at the ends.
    void SelectNext(int step);

    // Highlights an item without announcing it (the state the window starts in).
    void MarkSelected(int group, int index);

    // The item with this caption in any group, as {group, index}; {-1, -1} if there is none.
    std::pair<int, int> FindItem(const QString& caption) const;

    // The height each item of a group takes, and the size of its icon, at the group's present
    // height: the items share it evenly, within what a legible item needs and a sensible most.
    int ItemHeight(int group) const;
    int IconSize(int group) const;

signals:
    void selectedItemChanged(const ashtally::SideBar::Item& item);

private:
    struct Group {
        SideBarList* View = nullptr;
        std::vector<Item> Items;
    };

    friend class SideBarList;

    void AddGroup(const QString& caption, const char* objectName, std::vector<Item> items);
    void OnCurrentChanged(int group, QListWidgetItem* current);
    // Opens the other group and puts the focus on its selected item, or its first; selects
    // nothing.
    void FocusOtherGroup(int group, int direction);
    // The tallest caption of a group, wrapped to the bar's width.
    int CaptionHeight(int group) const;

    std::vector<Group> m_groups;
    int m_selectedGroup = -1;
    int m_selectedIndex = -1;
    // Set while the focus moves without selecting.
    bool m_movingFocus = false;
};

} // namespace ashtally
