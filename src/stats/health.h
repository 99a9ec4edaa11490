#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/datetime.h"
#include "util/numberedstrings.h"

namespace ashtally {

// How the body recovers after the last cigarette, as public-health bodies state it: each item
// with the earliest and the latest time after quitting at which the sources place it, and the
// sources themselves. Where they disagree the item spans every view, so the most hopeful figure
// is never shown alone. The figures are averages over many people, not a forecast for one.

enum class HealthUnit { Minutes, Hours, Days, Weeks, Months, Years };

// A time after quitting as the sources word it: minutes, hours, days and weeks are exact
// lengths of time; months and years are counted on the calendar from the quit moment, as the
// months and anniversary milestones are.
struct HealthTime {
    int Count = 0;
    HealthUnit Unit = HealthUnit::Minutes;

    bool operator==(const HealthTime&) const = default;
};

enum class HealthSource { Who, Nhs, Acs, AcsEarlier, Cdc, Sg2004, Sg2020 };

struct HealthSourceInfo {
    StringId Name;
    std::string_view Address; // empty where the source is a printed report without one
};

const HealthSourceInfo& SourceInfo(HealthSource source);

struct HealthItem {
    static constexpr std::size_t kMaxSources = 5;

    std::string_view Id;
    HealthTime Earliest;
    HealthTime Latest; // the same as Earliest where the sources agree
    StringId Title;
    StringId Benefit; // one sentence, addressed to the quitter
    std::array<HealthSource, kMaxSources> SourceList{};
    std::size_t SourceCount = 0;

    std::span<const HealthSource> Sources() const { return {SourceList.data(), SourceCount}; }
};

// Every item, in time order (by the earliest time, then the latest).
std::span<const HealthItem> HealthItems();

// The line that holds at any age, and its sources.
std::span<const HealthSource> AtAnyAgeSources();

// The moment a time after quitting falls on, or none when it lies past the end of the calendar
// (the last millisecond of 9999) or the quit date is no moment of the calendar.
std::optional<TDateTime> HealthMoment(TDateTime quitDate, HealthTime time);

enum class HealthStage {
    Ahead,    // before the earliest time
    UnderWay, // from the earliest time up to the latest
    Reached,  // from the latest time on
};

struct HealthItemState {
    const HealthItem* Item = nullptr;
    HealthStage Stage = HealthStage::Ahead;
    std::optional<TDateTime> Earliest;
    std::optional<TDateTime> Latest;
    // Ahead: the share of the way from the quit moment to the earliest time (0 before the quit);
    // under way: the share of the range passed; reached: 1.
    double Progress = 0;
};

// The state of an item for a quitter who quit at quitDate, at the moment now. A quit date
// after now leaves every item ahead with no progress; an item whose time lies past the end of
// the calendar is never reached.
HealthItemState HealthStateAt(const HealthItem& item, TDateTime quitDate, TDateTime now);

// The state of every item, in time order.
std::vector<HealthItemState> HealthStates(TDateTime quitDate, TDateTime now);

// How long until a moment, in the one unit a reader takes in at a glance: whole minutes (rounded
// up; 0 for less than a minute) below an hour, then hours below two days, days below 60 days,
// months below two years and years beyond (rounded to the nearest). Weeks are never used.
HealthTime TimeUntil(TDateTime now, TDateTime moment);

// The items' texts and the sources' names in the user's language, read once.
struct HealthWords {
    explicit HealthWords(const StringSource& strings);

    std::vector<std::string> Titles;      // by the item's place in HealthItems
    std::vector<std::string> Benefits;    // likewise
    std::vector<std::string> SourceNames; // by HealthSource
    std::string AtAnyAge;
    std::string WellDone; // "Well done %1! %2": the name, then the benefit

    const std::string& SourceName(HealthSource source) const {
        return SourceNames[static_cast<std::size_t>(source)];
    }
    // The names of the item's sources, joined by ", ".
    std::string SourceNamesOf(const HealthItem& item) const;
    // The place of the item in HealthItems.
    static std::size_t IndexOf(const HealthItem& item);
};

} // namespace ashtally
