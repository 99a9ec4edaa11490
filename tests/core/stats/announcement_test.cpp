#include "stats/announcement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ashtally {
namespace {

TDateTime At(int year, int month, int day, int hour) {
    return EncodeDateTime({year, month, day, hour, 0, 0, 0});
}

const TDateTime kNow = At(2026, 12, 11, 15);

TEST(ShouldAnnounce, TodaysLatestDueMilestoneOnceAfterTheLastAnnounced) {
    struct Case {
        const char* What;
        std::optional<TDateTime> When; // the latest due milestone, if any
        TDateTime LastAnnounced;
        bool Announce;
    };
    const std::vector<Case> cases{
        {"no milestone due", std::nullopt, 0, false},
        {"earlier today, nothing announced yet", At(2026, 12, 11, 9), 0, true},
        {"at midnight today", At(2026, 12, 11, 0), 0, true},
        {"already announced", At(2026, 12, 11, 9), At(2026, 12, 11, 9), false},
        {"announced a later one", At(2026, 12, 11, 9), At(2026, 12, 11, 10), false},
        {"later than the one announced", At(2026, 12, 11, 14), At(2026, 12, 11, 9), true},
        {"yesterday", At(2026, 12, 10, 23), 0, false},
        {"same day number a year before: the year is not compared", At(2025, 12, 11, 9), 0, true},
    };
    for (const Case& c : cases) {
        std::optional<Milestone> due;
        if (c.When) {
            due = Milestone{"Alex", "", *c.When, "100 days quit", "Well done", 2};
        }
        EXPECT_EQ(ShouldAnnounce(due ? &*due : nullptr, c.LastAnnounced, kNow), c.Announce)
            << c.What;
    }
}

TEST(IsTodaysMilestone, ComparesTheDayNumberWithinTheYear) {
    struct Case {
        TDateTime When;
        TDateTime Now;
        bool Todays;
    };
    const std::vector<Case> cases{
        {At(2026, 12, 11, 0), At(2026, 12, 11, 23), true},
        {At(2026, 12, 10, 23), At(2026, 12, 11, 0), false},
        {At(2026, 12, 11, 23), At(2026, 12, 11, 1), true},
        // Day 60 is 29 February in a leap year and 1 March in any other.
        {At(2028, 2, 29, 9), At(2027, 3, 1, 9), true},
        {At(2028, 3, 1, 9), At(2027, 3, 1, 9), false},
    };
    for (const Case& c : cases) {
        const Milestone milestone{"Alex", "", c.When, "", "", 0};
        EXPECT_EQ(IsTodaysMilestone(milestone, c.Now), c.Todays) << c.When << " at " << c.Now;
    }
}

} // namespace
} // namespace ashtally
