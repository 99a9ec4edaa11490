#include "stats/announcement.h"

#include "settings/inifile.h"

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

// The milestone due at 09:00 today is the one last announced.
const Milestone kNine{"Alex", "", At(2026, 12, 11, 9), "100 days quit", "Well done", 2};

// What the program's state gives back after a restart: the milestone written into the section
// "State" and read again from the file's text.
AnnouncedMilestone AfterRestart(const AnnouncedMilestone& announced) {
    IniFile written;
    WriteProgramState(written, ProgramState{announced});
    return ReadProgramState(IniFile::FromText(written.Text())).LastAnnounced;
}

TEST(ShouldAnnounce, EachMilestoneOnceOnItsDay) {
    struct Case {
        const char* What;
        std::optional<Milestone> Due; // the latest due milestone, if any
        AnnouncedMilestone LastAnnounced;
        bool Announce;
    };
    Milestone rebuilt = kNine; // the same moment worked out anew, a hair apart
    rebuilt.When += 0.4 / kMsPerDay;
    Milestone later = kNine;
    later.When = At(2026, 12, 11, 14);
    later.ShortText = "5000 not smoked";
    Milestone retold = kNine;
    retold.ShortText = "100 days!";
    Milestone yesterday = kNine;
    yesterday.When = At(2026, 12, 10, 23);
    Milestone midnight = kNine;
    midnight.When = At(2026, 12, 11, 0);
    const std::vector<Case> cases{
        {"no milestone due", std::nullopt, {}, false},
        {"today, nothing announced yet", kNine, {}, true},
        {"at midnight today", midnight, {}, true},
        {"the same day, already announced", kNine, Announced(kNine), false},
        {"after a rebuild", rebuilt, Announced(kNine), false},
        {"after a restart", kNine, AfterRestart(Announced(kNine)), false},
        {"a new milestone the same day", later, Announced(kNine), true},
        {"an earlier one after a later was announced", kNine, Announced(later), false},
        {"the same moment with a new text (its template changed)", retold, Announced(kNine), true},
        {"yesterday", yesterday, {}, false},
        {"the same day number a year before: the year is not compared",
         Milestone{"Alex", "", At(2025, 12, 11, 9), "1 years quit", "", 4},
         {},
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShouldAnnounce(c.Due ? &*c.Due : nullptr, c.LastAnnounced, kNow), c.Announce)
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
