#include "stats/journalfigures.h"

#include <gtest/gtest.h>

#include <vector>

#include "formula/formulaparser.h"
#include "journalentries.h"
#include "stats/milestonerules.h"
#include "stats/statistics.h"
#include "stats/templates.h"
#include "util/numberedstrings.h"

namespace ashtally {
namespace {

using testing::At;
using testing::Attempt;
using testing::Craving;
using testing::Slip;

constexpr int kMonday = 1;
constexpr int kSaturday = 6;
constexpr int kSunday = 7;

// Alex quit for the third time on Friday 20 November 2026 at noon; Wednesday 9 December is
// "now". The week around it: Saturday 5, Sunday 6, Monday 7 December.
class JournalFiguresTest : public ::testing::Test {
protected:
    JournalFiguresTest() {
        alex.Name = "Alex";
        alex.QuitDate = kQuit;
        alex.CigPerDay = 20;
        alex.CigPerPack = 20;
        alex.CostPerPack = 50000;
    }

    static constexpr TDateTime kQuit = 46346.5; // 2026-11-20 12:00
    const TDateTime now = At(2026, 12, 9, 15);

    const std::vector<JournalEntry> journal = {
        Attempt("Alex", At(2026, 1, 10, 8), At(2026, 3, 1, 8), 3), // 50 days
        Craving("Alex", At(2026, 12, 6, 23, 59, 59), 5, CravingTrigger::Stress, true),
        Craving("Alex", At(2026, 12, 7), 2, CravingTrigger::Coffee, true),
        Craving("Alex", At(2026, 12, 5, 23, 59, 59), 3, CravingTrigger::Stress, false),
        Slip("Alex", At(2026, 11, 20, 11, 59, 59), 5), // the moment before the quit
        Slip("Alex", At(2026, 11, 20, 12), 1),         // the quit moment itself
        Craving("Ann", At(2026, 12, 8), 5, CravingTrigger::Alcohol, true),
        Slip("Ann", At(2026, 12, 8), 9),
        Attempt("Ann", At(2024, 1, 1), At(2026, 1, 1), 0),
        Craving("Alex", At(2026, 12, 9, 10), 4, CravingTrigger::Stress, true),
        Slip("Alex", At(2026, 12, 5, 23, 59, 59), 2),
        Attempt("Alex", At(2026, 4, 1), At(2026, 4, 11), 0), // 10 days
        Craving("Alex", At(2026, 11, 1), 4, CravingTrigger::Coffee, true),
        Craving("Alex", At(2026, 10, 1), 5, CravingTrigger::Boredom, true),
        Craving("Alex", At(2026, 10, 2), 5, CravingTrigger::Boredom, true),
    };
    Quitter alex;
};

constexpr TDateTime JournalFiguresTest::kQuit;

// "This week" begins at midnight of the locale's first day of the week: an entry a second
// before belongs to the week before.
TEST_F(JournalFiguresTest, CravingsThisWeekEndAtTheWeekBoundary) {
    struct Case {
        TDateTime Now;
        int FirstDay;
        int ThisWeek;
        int BeatenThisWeek;
    };
    const std::vector<Case> cases = {
        {now, kMonday, 2, 2},                         // 7 and 9 December
        {now, kSunday, 3, 3},                         // from Sunday 6 December
        {now, kSaturday, 4, 3},                       // from Saturday 5 December, one smoked
        {At(2026, 12, 7), kMonday, 2, 2},             // the first moment of the week
        {At(2026, 12, 6, 23, 59, 59), kMonday, 2, 1}, // the last moment of the week before
        {At(2026, 12, 14), kMonday, 0, 0},
    };
    for (const Case& c : cases) {
        const JournalFigures figures = FiguresOf(journal, "Alex", kQuit, c.Now, c.FirstDay);
        EXPECT_EQ(figures.CravingsThisWeek, c.ThisWeek) << c.Now << " " << c.FirstDay;
        EXPECT_EQ(figures.CravingsBeatenThisWeek, c.BeatenThisWeek) << c.Now << " " << c.FirstDay;
        EXPECT_EQ(figures.Cravings, 7);
        EXPECT_EQ(figures.CravingsBeaten, 6);
    }
    EXPECT_EQ(WeekStart(At(2026, 12, 9, 15), kMonday), At(2026, 12, 7));
    EXPECT_EQ(WeekStart(At(2026, 12, 6, 23, 59, 59), kMonday), At(2026, 11, 30));
    EXPECT_EQ(WeekStart(At(2026, 12, 6), kSunday), At(2026, 12, 6));
}

// The strongest triggers: the most cravings first, then the higher average strength.
TEST_F(JournalFiguresTest, TriggersAreRankedByCravingsThenStrength) {
    const JournalFigures figures = FiguresOf(journal, "Alex", kQuit, now, kMonday);
    ASSERT_EQ(figures.Triggers.size(), 3u);
    EXPECT_EQ(figures.Triggers[0].Trigger, CravingTrigger::Stress);
    EXPECT_EQ(figures.Triggers[0].Cravings, 3);
    EXPECT_DOUBLE_EQ(figures.Triggers[0].AverageStrength, 4.0);
    EXPECT_EQ(figures.Triggers[1].Trigger, CravingTrigger::Boredom); // 2 cravings of 5
    EXPECT_EQ(figures.Triggers[2].Trigger, CravingTrigger::Coffee);  // 2 cravings of 3 on average
}

// Slips count from the quit moment on; the attempts are the finished ones by their start and
// then the current one, and the longest is marked, whichever it is.
TEST_F(JournalFiguresTest, SlipsSinceTheQuitAndTheAttempts) {
    JournalFigures figures = FiguresOf(journal, "Alex", kQuit, now, kMonday);
    EXPECT_EQ(figures.SlipsSinceQuit, 2);
    EXPECT_EQ(figures.CigarettesSinceQuit, 3u);
    ASSERT_EQ(figures.Attempts.size(), 3u);
    EXPECT_DOUBLE_EQ(figures.Attempts[0].Days, 50);
    EXPECT_EQ(figures.Attempts[0].Cigarettes, 3u);
    EXPECT_DOUBLE_EQ(figures.Attempts[1].Days, 10);
    EXPECT_TRUE(figures.Attempts[2].Current);
    EXPECT_DOUBLE_EQ(figures.Attempts[2].Days, now - kQuit);
    EXPECT_EQ(figures.Attempts[2].Cigarettes, 3u);
    EXPECT_EQ(figures.Longest, 0u);

    figures = FiguresOf(journal, "Alex", kQuit, At(2027, 6, 1), kMonday);
    EXPECT_EQ(figures.Longest, 2u);

    // Before the quit there is no current attempt yet.
    figures = FiguresOf(journal, "Alex", kQuit, kQuit - 1, kMonday);
    EXPECT_EQ(figures.Attempts.size(), 2u);

    // Under a name no quitter bears any more there is no quit moment: every slip counts.
    figures = FiguresOf(journal, "Alex", std::nullopt, now, kMonday);
    EXPECT_EQ(figures.SlipsSinceQuit, 3);
    EXPECT_EQ(figures.CigarettesSinceQuit, 8u);
    EXPECT_EQ(figures.Attempts.size(), 2u);

    figures = FiguresOf(journal, "Nobody", kQuit, now, kMonday);
    EXPECT_EQ(figures.Cravings, 0);
    EXPECT_TRUE(figures.Triggers.empty());
    ASSERT_EQ(figures.Attempts.size(), 1u);
    EXPECT_EQ(figures.Longest, 0u);
}

// The formula variables describe the quitter at the moment: what was logged up to then, the
// slips from the quit moment on, and the longest attempt with the current one up to then.
TEST_F(JournalFiguresTest, VariablesAtAMoment) {
    const JournalIndex index(journal);
    struct Case {
        TDateTime Moment;
        JournalVariables Expected;
    };
    const std::vector<Case> cases = {
        {now, {7, 6, 3, 2, 50}},
        {At(2026, 12, 7), {6, 5, 3, 2, 50}},
        {kQuit, {3, 3, 1, 2, 50}},
        {kQuit - 1.0 / 86400, {3, 3, 0, 2, 50}},
        {At(2027, 6, 1), {7, 6, 3, 2, At(2027, 6, 1) - kQuit}},
    };
    for (const Case& c : cases) {
        const JournalVariables v = index.At(alex, c.Moment);
        EXPECT_EQ(v.Cravings, c.Expected.Cravings) << c.Moment;
        EXPECT_EQ(v.CravingsResisted, c.Expected.CravingsResisted) << c.Moment;
        EXPECT_EQ(v.SlipCigs, c.Expected.SlipCigs) << c.Moment;
        EXPECT_EQ(v.Attempts, c.Expected.Attempts) << c.Moment;
        EXPECT_DOUBLE_EQ(v.LongestDays, c.Expected.LongestDays) << c.Moment;
    }
}

TEST_F(JournalFiguresTest, TheVariablesInATemplate) {
    const JournalIndex index(journal);
    TFormulaParser parser;
    const RegionalSettings regional;
    StatsContext context(parser, EnglishStrings(), regional, StatsSettings{5, 3, 5}, &index);
    const std::string text = "<name>: <CravingsResisted> of <Cravings> cravings beaten, "
                             "<SlipCigs> smoked in slips, <Attempts> attempts before, longest "
                             "<TRUNC(LongestDays)> days";

    EXPECT_EQ(StatisticsText(context, alex, text, now),
              "Alex: 6 of 7 cravings beaten, 3 smoked in slips, 2 attempts before, longest 50 "
              "days");
    // Without a journal the names are there all the same, with nothing logged.
    context.Journal = nullptr;
    EXPECT_EQ(StatisticsText(context, alex, text, now),
              "Alex: 0 of 0 cravings beaten, 0 smoked in slips, 0 attempts before, longest 19 "
              "days");

    // The milestone texts see the figures at each milestone's moment.
    context.Journal = &index;
    MilestoneSettings settings;
    settings.DoDays = true;
    settings.DaysNum = 1;
    settings.DaysTemplate = "<DiffInDays>|<Cravings> <SlipCigs>";
    MilestoneList list;
    const FixedClock clock(now);
    SetQuitterVariables(context, alex);
    MilestoneRules(context, settings, clock, list).AddQuitterMilestones(alex, 1, now - 5);
    std::vector<std::string> texts;
    for (const Milestone& row : list) {
        texts.push_back(row.LongText);
    }
    // 5 to 10 December at noon: the cravings and slips come in as they pass.
    EXPECT_EQ(texts, (std::vector<std::string>{"3 1", "4 3", "6 3", "6 3", "7 3", "7 3"}));
}

// Smoking again closes the current attempt: from the quit moment to now, with the slips in
// between; before the quit there is nothing to close.
TEST_F(JournalFiguresTest, TheFinishedAttemptOfAQuitter) {
    const std::optional<JournalEntry> attempt = FinishedAttempt(journal, alex, now + 0.4 / 86400);
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->Kind, JournalKind::Attempt);
    EXPECT_EQ(attempt->Who, "Alex");
    EXPECT_EQ(attempt->Start, kQuit);
    EXPECT_EQ(attempt->End, now);
    EXPECT_EQ(attempt->Moment, now);
    EXPECT_EQ(attempt->Cigarettes, 3u);

    EXPECT_FALSE(FinishedAttempt(journal, alex, kQuit));
    EXPECT_FALSE(FinishedAttempt(journal, alex, kQuit - 1));
}

} // namespace
} // namespace ashtally
