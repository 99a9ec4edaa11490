#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "settings/programstate.h"
#include "stats/milestone.h"
#include "util/datetime.h"

namespace ashtally {

// The rows of the milestone list, owned here as plain data. A rebuild clears the list, appends
// every rule's rows and sorts once at the end; views (the Milestones page, the E-mail page,
// the announcement window) only read it. Rows and pointers to them stay valid until the next
// Clear or AddMilestone.
//
// The rows stay where they were added; sorting orders a list of their places instead, which
// spares moving tens of thousands of rows with their four texts about.
class MilestoneList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Milestone;
        using difference_type = std::ptrdiff_t;
        using pointer = const Milestone*;
        using reference = const Milestone&;

        Iterator() = default;
        reference operator*() const { return (*m_list)[m_index]; }
        pointer operator->() const { return &(*m_list)[m_index]; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        friend class MilestoneList;
        Iterator(const MilestoneList* list, std::size_t index) : m_list(list), m_index(index) {}

        const MilestoneList* m_list = nullptr;
        std::size_t m_index = 0;
    };

    // The most rows the list holds, and the most bytes their texts may hold together: a few
    // hundred rows a quitter is usual, so a thousand quitters take a quarter of the rows.
    static constexpr std::size_t kMaxRows = 1'000'000;
    static constexpr std::size_t kMaxTextBytes = std::size_t{256} * 1024 * 1024;

    explicit MilestoneList(std::size_t maxRows = kMaxRows, std::size_t maxTextBytes = kMaxTextBytes)
        : m_maxRows(maxRows), m_maxTextBytes(maxTextBytes) {}

    // Drops every row; the bounds stay.
    void Clear();

    // Appends a row. The text is an expanded template: what comes before its first "|" becomes
    // the short text and the rest the long text; without a "|" both are the whole text.
    void AddMilestone(SharedText name, SharedText email, std::uint8_t level, std::string text,
                      TDateTime moment);
    // Appends a row whose two texts are given apart, for texts that are not templates: a "|"
    // in them stays where it is.
    void AddMilestone(SharedText name, SharedText email, std::uint8_t level, std::string shortText,
                      std::string longText, TDateTime moment);

    // Whether the list holds as many rows, or as many bytes of text, as it may: a rebuild then
    // adds no more.
    bool Full() const { return m_rows.size() >= m_maxRows || m_textBytes >= m_maxTextBytes; }

    // Drops the rows added after the first `size` (before the list is sorted).
    void TruncateTo(std::size_t size);

    // Orders the rows by When and rows of the same moment by Level, both ascending. Moments
    // less than one millisecond apart are the same moment: the rules compute "the same" moment
    // in different ways (hour 24 of the first days, day 1 of the days rule), and it is the level
    // that must decide between them. Rows equal in both keep the order they were added in.
    void Sort();

    // The latest row of the named quitter (exact, case-sensitive match of Who) whose moment has
    // come by now, or nullptr. The walk follows the list order and ends at the first row of
    // that name still ahead, so of rows at the same moment the one of the highest level wins.
    const Milestone* LatestDue(std::string_view name, TDateTime now) const;

    // The rows in list order: as added, and sorted after Sort.
    std::size_t Size() const { return m_rows.size(); }
    bool Empty() const { return m_rows.empty(); }
    const Milestone& operator[](std::size_t index) const { return m_rows[m_order[index]]; }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, m_rows.size()); }

private:
    std::vector<Milestone> m_rows;    // in the order they were added
    std::vector<std::size_t> m_order; // the list order: places in m_rows
    std::size_t m_textBytes = 0;      // of the short and long texts of every row
    std::size_t m_maxRows;
    std::size_t m_maxTextBytes;
};

// A quitter whose values made some of the rules fail in a rebuild: those rules gave the quitter
// no rows, the other rules and quitters theirs.
struct MilestoneProblem {
    SharedText Who;
    std::string Text; // in the language of the strings, naming the values at fault
};

// The program's state around the milestone list, kept by the main window.
struct MilestoneState {
    MilestoneList List;
    // The list must be rebuilt before it is next shown or used: true at start, set again when
    // a quitter is added, removed or edited, by a change of the milestone settings and by Set
    // Defaults, cleared by a rebuild that succeeds.
    bool MilestonesDirty = true;
    // The milestone announced last, kept across rebuilds and (in the program's state) across
    // runs, so that each milestone is announced once.
    AnnouncedMilestone LastAnnounced;
    // What the last rebuild left out: one entry for each quitter whose values made a rule fail,
    // in the order of the quitters, and whether the list was full before every rule had run.
    std::vector<MilestoneProblem> Problems;
    bool ListFull = false;
};

} // namespace ashtally
