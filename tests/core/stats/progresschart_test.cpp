/*
 * Exercises the progress chart: RangeSpan turns a range, a quit moment and now into a span of
 * time, ChartStep picks how densely that span is sampled, and MakeProgressChart fills the past and
 * future series, milestones, health marks and weekly cravings from a ProgressChartInput. The input
 * holds only pointers to the quitter, milestone list and journal, so the fixture keeps those alive
 * while a chart is built. QuitterMilestones and the axis helpers ValueTicks and MakeDateTicks are
 * checked alongside, since the chart's axes and markers rely on them.
 */
#include "stats/progresschart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "formula/formulaparser.h"
#include "stats/chartscale.h"
#include "stats/health.h"
#include "support/moments.h"
#include "util/numberedstrings.h"

namespace ashtally {
namespace {

using testing::At;

// Only the quit moment varies between tests; the name "Ann" is what milestone and journal entries
// are matched against, so rows for "Bob" must be left out.
Quitter QuitOn(TDateTime moment) {
    Quitter q;
    q.Name = "Ann";
    q.QuitDate = moment;
    q.CigPerDay = 20;
    q.CigPerPack = 20;
    q.CostPerPack = 50000;
    return q;
}

// A fixed now lets every expected span be written as calendar dates, for example a month back is
// 2026-11-11 10:30.
const TDateTime kNow = At(2026, 12, 11, 10, 30);

TEST(RangeSpanTest, EachRangeShowsItsStretchOfTime) {
    struct Case {
        const char* Name;
        ProgressRange Range;
        TDateTime Quit;
        ProgressSpan Expected;
    };
    // Exactly six years before kNow, so an All span reaches a quarter of that, a year and a half,
    // beyond now.
    const TDateTime longAgo = At(2020, 12, 11, 10, 30);
    const std::vector<Case> cases{
        {"the month up to now", ProgressRange::Month, longAgo, {At(2026, 11, 11, 10, 30), kNow}},
        {"the year up to now", ProgressRange::Year, longAgo, {At(2025, 12, 11, 10, 30), kNow}},
        {"a month that began with the quit",
         ProgressRange::Month,
         At(2026, 12, 1),
         {At(2026, 12, 1), kNow}},
        // Six years quit: a year and a half ahead as well.
        {"all of it, and a quarter ahead",
         ProgressRange::All,
         longAgo,
         {longAgo, kNow + (kNow - longAgo) / 4}},
        {"all of a fresh quit, and a month ahead",
         ProgressRange::All,
         kNow - 2,
         {kNow - 2, At(2027, 1, 11, 10, 30)}},
        {"a quit still ahead", ProgressRange::All, At(2027, 2, 1), {kNow, At(2027, 3, 1)}},
        {"the next year", ProgressRange::NextYear, longAgo, {kNow, At(2027, 12, 11, 10, 30)}},
        {"the next year at the end of the calendar",
         ProgressRange::NextYear,
         longAgo,
         {kNow, kNow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A span whose ends are equal marks the case run on the last calendar day, where a year
        // ahead cannot be represented; there the span need only start at now and end within one
        // day after.
        const TDateTime now = c.Expected.From == c.Expected.To ? At(9999, 12, 31) : kNow;
        const ProgressSpan span = RangeSpan(c.Range, c.Quit, now);
        if (c.Expected.From == c.Expected.To) {
            EXPECT_EQ(span.From, now);
            EXPECT_GE(span.To, now);
            EXPECT_LT(span.To, now + 1);
            continue;
        }
        // The All span's end comes from floating arithmetic on day counts, so it is compared with
        // a tolerance instead of exactly.
        EXPECT_NEAR(span.From, c.Expected.From, 1e-9);
        EXPECT_NEAR(span.To, c.Expected.To, 1e-9);
    }
}

// The step grows with the span's length: ten years still gets a point a day, twenty-six years a
// point a week and a hundred and twenty-six years a point a month.
TEST(RangeSpanTest, TenYearsAreDrawnDayByDay) {
    EXPECT_EQ(ChartStep({At(2016, 1, 1), At(2026, 1, 1)}), SeriesStep::Day);
    EXPECT_EQ(ChartStep({At(2000, 1, 1), At(2026, 1, 1)}), SeriesStep::Week);
    EXPECT_EQ(ChartStep({At(1900, 1, 1), At(2026, 1, 1)}), SeriesStep::Month);
}

class ProgressChartTest : public ::testing::Test {
protected:
    // Each chart points at the fixture's own milestone list and journal, so a test fills those
    // before calling Make.
    ProgressChart Make(const Quitter& q, ProgressRange range) {
        ProgressChartInput input;
        input.Who = &q;
        input.Range = range;
        input.Now = kNow;
        input.Milestones = &milestones;
        input.Journal = &journal;
        return MakeProgressChart(input);
    }

    MilestoneList milestones;
    std::vector<JournalEntry> journal;
};

// Ten years quit, all of it: a point a day to now, the last at now itself; the way ahead starts
// there, so the two lines meet.
TEST_F(ProgressChartTest, PointsADayUpToNowAndOnAhead) {
    const Quitter q = QuitOn(At(2016, 12, 11, 10, 30));
    const ProgressChart chart = Make(q, ProgressRange::All);
    EXPECT_EQ(chart.Step, SeriesStep::Day);
    // Ten years from 2016-12-11 hold two leap days, 3652 days, and a point at each day boundary
    // including the quit itself gives 3653; the future's 914 is the 913 days of a quarter plus its
    // end point.
    ASSERT_EQ(chart.Past.size(), 3653u);
    EXPECT_EQ(chart.Past.front().Moment, q.QuitDate);
    EXPECT_EQ(chart.Past.front().MoneySaved, 0);
    EXPECT_NEAR(chart.Past.back().Moment, kNow, 1e-9);
    ASSERT_FALSE(chart.Future.empty());
    EXPECT_EQ(chart.Future.front().Moment, kNow);
    EXPECT_EQ(chart.Future.front().MoneySaved, chart.Past.back().MoneySaved);
    EXPECT_NEAR(chart.Future.back().Moment, chart.Span.To, 1e-9);
    // A quarter of ten years ahead, day by day, the end itself the last point.
    EXPECT_EQ(chart.Future.size(), 914u);

    // The past month: one point a day and both ends; nothing ahead.
    const ProgressChart month = Make(q, ProgressRange::Month);
    // From 2026-11-11 to 2026-12-11 is 30 days, so 31 points with both ends.
    EXPECT_EQ(month.Past.size(), 31u);
    EXPECT_TRUE(month.Future.empty());
    // The next year: all of it ahead.
    const ProgressChart next = Make(q, ProgressRange::NextYear);
    EXPECT_TRUE(next.Past.empty());
    // 2026-12-11 to 2027-12-11 is 365 days, 366 points counting both ends.
    EXPECT_EQ(next.Future.size(), 366u);
    EXPECT_EQ(next.Future.front().Moment, kNow);
}

// The quit is 20 days back, so a Month span starts at the quit; an All span would reach only 5
// days ahead as a quarter, so it takes its one month minimum up to 2027-01-11.
TEST_F(ProgressChartTest, MarksTheQuittersMilestonesAndRecoveryInsideTheSpan) {
    const Quitter q = QuitOn(kNow - 20);
    milestones.AddMilestone("Ann", "", 1, "Ten days|long", q.QuitDate + 10);
    milestones.AddMilestone("Bob", "", 1, "Bob's|long", q.QuitDate + 11);
    milestones.AddMilestone("Ann", "", 1, "Before|long", q.QuitDate - 1);
    milestones.AddMilestone("Ann", "", 1, "Fifty days|long", q.QuitDate + 50);
    milestones.Sort();

    // Only "Ten days" fits: Bob's row has another name, "Before" precedes the quit, and fifty days
    // after the quit is 30 days after now, past the Month span's end.
    const ProgressChart month = Make(q, ProgressRange::Month);
    ASSERT_EQ(month.Milestones.size(), 1u);
    // Only the part of the milestone text before the bar is shown on the chart.
    EXPECT_EQ(month.Milestones[0].Text, "Ten days");
    EXPECT_EQ(month.Milestones[0].Moment, q.QuitDate + 10);

    // The month ahead of an All span takes in the fifty-day milestone as well.
    const ProgressChart all = Make(q, ProgressRange::All);
    ASSERT_EQ(all.Milestones.size(), 2u);
    EXPECT_EQ(all.Milestones[1].Text, "Fifty days");

    // The recovery: each step at its earliest time, and at its latest where the sources give
    // one more than a day later; reached up to now.
    ASSERT_FALSE(month.Health.empty());
    for (const ChartHealthMark& mark : month.Health) {
        EXPECT_GE(mark.Moment, month.Span.From);
        EXPECT_LE(mark.Moment, month.Span.To);
        // A mark counts as reached exactly when its moment is not after now.
        EXPECT_EQ(mark.Reached, mark.Moment <= kNow);
        const HealthItem& item = HealthItems()[mark.Item];
        const bool atEarliest = mark.Moment == HealthMoment(q.QuitDate, item.Earliest);
        const bool atLatest = mark.Moment == HealthMoment(q.QuitDate, item.Latest);
        EXPECT_TRUE(atEarliest || atLatest);
    }
    EXPECT_EQ(month.Health.front().Moment, HealthMoment(q.QuitDate, HealthItems()[0].Earliest));
    EXPECT_TRUE(std::is_sorted(
        all.Health.begin(), all.Health.end(),
        [](const ChartHealthMark& a, const ChartHealthMark& b) { return a.Moment < b.Moment; }));
    // The All span runs a month past now, so it holds more steps, and its last one is still ahead.
    EXPECT_GT(all.Health.size(), month.Health.size());
    EXPECT_FALSE(all.Health.back().Reached);
}

// Two cravings on the same day, one resisted and one not, must land in a single week as one of
// each.
TEST_F(ProgressChartTest, CountsTheCravingsOfEveryWeekOfTheSpan) {
    const Quitter q = QuitOn(kNow - 20);
    JournalEntry craving;
    craving.Who = "Ann";
    craving.Moment = kNow - 1;
    journal = {craving, craving};
    journal[1].Resisted = false;
    const ProgressChart chart = Make(q, ProgressRange::Month);
    ASSERT_EQ(chart.Cravings.size(), 4u); // 20 November to 11 December, weeks from Monday
    // Weeks begin on Monday, so 10 December falls in the week of 7 December.
    EXPECT_EQ(chart.Cravings.back(), (CravingWeek{At(2026, 12, 7), 1, 1}));
}

// Days every 100 from 2024-01-01 up to 2027-12-11 span 1440 days, giving fourteen milestones from
// 100 to 1400; the health switch is on, yet no health steps appear.
TEST(QuitterMilestonesTest, TheRulesOverTheWholeSpanWithoutTheHealthSteps) {
    TFormulaParser parser;
    const RegionalSettings regional;
    const StatsContext context(parser, EnglishStrings(), regional);
    MilestoneSettings settings;
    settings.DoDays = true;
    settings.DaysNum = 100;
    settings.DaysTemplate = "<DiffInDays> days|long";
    settings.DoHealth = true;
    const FixedClock clock(kNow);
    const Quitter q = QuitOn(At(2024, 1, 1));
    // From the quit up to a year ahead: far more than the milestone list's five days back.
    const MilestoneList list =
        QuitterMilestones(context, settings, clock, q, q.QuitDate, kNow + 365);
    std::vector<std::string> texts;
    for (const Milestone& row : list) {
        texts.push_back(row.ShortText);
    }
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts.front(), "100 days");
    EXPECT_EQ(texts.back(), "1400 days");
}

// The step is a round number: 0 to 1852.65 with at most five ticks steps by 500 and rounds the top
// up to 2000, while 5 to 37 rounds the bottom down to 0.
TEST(ChartScaleTest, RoundValuesCoverTheRange) {
    EXPECT_EQ(ValueTicks(0, 1852.65, 5), (std::vector<double>{0, 500, 1000, 1500, 2000}));
    EXPECT_EQ(ValueTicks(0, 73000, 6), (std::vector<double>{0, 20000, 40000, 60000, 80000}));
    EXPECT_EQ(ValueTicks(5, 37, 4), (std::vector<double>{0, 10, 20, 30, 40}));
    // An empty range is widened to a unit step instead of giving one tick.
    EXPECT_EQ(ValueTicks(0, 0, 5), (std::vector<double>{0, 1}));
    // The count is not a hard limit: 0 to 10 with five asked for yields six ticks, both ends
    // included.
    EXPECT_EQ(ValueTicks(0, 10, 5), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    // Values no chart should get still give a few finite ticks, never an endless or NaN scale.
    for (const auto& [low, high] : std::vector<std::pair<double, double>>{
             {-1e308, 1e308}, {0, HUGE_VAL}, {-HUGE_VAL, 0}, {0, std::nan("")}, {1e300, 2e300}}) {
        const std::vector<double> ticks = ValueTicks(low, high, 5);
        EXPECT_LE(ticks.size(), 12U) << low << " " << high;
        for (const double tick : ticks) {
            EXPECT_FALSE(std::isnan(tick)) << low << " " << high;
        }
    }
}

// Ticks sit at unit starts strictly after From, as 2 December for a span starting 1 December at
// 10:00; FirstDay 1 starts weeks on Monday and 7 on Sunday, and longer spans step several units at
// once, such as quarters or two years.
TEST(ChartScaleTest, DatesAtTheStartOfTheirUnit) {
    struct Case {
        const char* Name;
        TDateTime From;
        TDateTime To;
        int MaxTicks;
        int FirstDay;
        DateTickUnit Unit;
        int Every;
        std::vector<TDateTime> Moments;
    };
    const std::vector<Case> cases{
        {"days",
         At(2026, 12, 1, 10),
         At(2026, 12, 5, 10),
         6,
         1,
         DateTickUnit::Day,
         1,
         {At(2026, 12, 2), At(2026, 12, 3), At(2026, 12, 4), At(2026, 12, 5)}},
        {"weeks from Monday",
         At(2026, 11, 11, 10, 30),
         At(2026, 12, 11, 10, 30),
         6,
         1,
         DateTickUnit::Week,
         1,
         {At(2026, 11, 16), At(2026, 11, 23), At(2026, 11, 30), At(2026, 12, 7)}},
        {"weeks from Sunday",
         At(2026, 11, 11, 10, 30),
         At(2026, 12, 11, 10, 30),
         6,
         7,
         DateTickUnit::Week,
         1,
         {At(2026, 11, 15), At(2026, 11, 22), At(2026, 11, 29), At(2026, 12, 6)}},
        {"quarters",
         At(2025, 12, 11),
         At(2026, 12, 11),
         5,
         1,
         DateTickUnit::Month,
         3,
         {At(2026, 1, 1), At(2026, 4, 1), At(2026, 7, 1), At(2026, 10, 1)}},
        {"years",
         At(2016, 12, 11),
         At(2028, 6, 11),
         6,
         1,
         DateTickUnit::Year,
         2,
         {At(2018, 1, 1), At(2020, 1, 1), At(2022, 1, 1), At(2024, 1, 1), At(2026, 1, 1),
          At(2028, 1, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const DateTicks ticks = MakeDateTicks(c.From, c.To, c.MaxTicks, c.FirstDay);
        EXPECT_EQ(ticks.Unit, c.Unit);
        EXPECT_EQ(ticks.Every, c.Every);
        EXPECT_EQ(ticks.Moments, c.Moments);
    }
}

} // namespace
} // namespace ashtally
