#include "stats/progressseries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/formulaparser.h"
#include "stats/statistics.h"
#include "stats/templates.h"
#include "support/moments.h"
#include "util/moneyformat.h"
#include "util/numberedstrings.h"

namespace ashtally {
namespace {

using testing::At;

// A pack of 20 at 5.00, 20 a day, quit 2024-01-31 08:30.
Quitter Smoker() {
    Quitter q;
    q.Name = "Ann";
    q.QuitDate = At(2024, 1, 31, 8, 30);
    q.CigPerDay = 20;
    q.CigPerPack = 20;
    q.CostPerPack = 50000;
    return q;
}

class ProgressSeriesTest : public ::testing::Test {
protected:
    TFormulaParser parser;
    RegionalSettings regional;
    StatsContext context{parser, EnglishStrings(), regional, StatsSettings{5, 3, 7.5}};

    // What the Today text shows at the moment: the money, the cigarettes of the default text's
    // formula and the life text down to the minute, made the way the Today page makes them.
    struct Shown {
        std::string Money;
        double Cigarettes;
        std::string Life;
    };
    Shown TodayAt(TDateTime moment) {
        Quitter q = Smoker();
        SetStatistics(context, q, moment);
        parser.SetExpression("CigPerDay*DiffInDays");
        return {FormatMoney(q.MoneySaved, regional), parser.Calculate(),
                LifeText(context, q, moment, "110000")};
    }
    // The same figures from a point of the series, with the same roundings.
    Shown FromPoint(const ProgressPoint& point) {
        Quitter q = Smoker();
        // The life text of so many minutes: a quitter who smoked one a day at one minute each
        // regains one minute a day.
        Quitter life = q;
        life.CigPerDay = 1;
        StatsContext minutes{parser, EnglishStrings(), regional, StatsSettings{1, 3, 1}};
        return {FormatMoney(point.MoneySaved, regional), point.Cigarettes,
                LifeText(minutes, life, life.QuitDate + point.LifeMinutes, "110000")};
    }
};

// At known moments the series gives what the Today figures give for the same moment.
TEST_F(ProgressSeriesTest, EachPointIsWhatTheTodayFiguresGiveThen) {
    const Quitter q = Smoker();
    const std::vector<TDateTime> moments{
        At(2024, 2, 1, 8, 30),  At(2024, 2, 1, 20, 30),     At(2024, 3, 31, 8, 30),
        At(2025, 1, 31, 8, 30), At(2026, 7, 4, 23, 59, 59), At(2034, 1, 31, 8, 30),
    };
    for (const TDateTime moment : moments) {
        SCOPED_TRACE(IsoMomentText(moment));
        const ProgressPoint point = ProgressAt(q, context.Settings, moment);
        EXPECT_EQ(point.Moment, moment);
        EXPECT_EQ(point.MoneySaved, MoneySavedAt(q, moment, 3));
        const Shown today = TodayAt(moment);
        const Shown series = FromPoint(point);
        EXPECT_EQ(series.Money, today.Money);
        EXPECT_DOUBLE_EQ(series.Cigarettes, today.Cigarettes);
        EXPECT_EQ(series.Life, today.Life);
    }
}

TEST_F(ProgressSeriesTest, TheMoneyEarnsTheInterestShown) {
    const Quitter q = Smoker();
    const TDateTime year = q.QuitDate + 365;
    EXPECT_EQ(ProgressAt(q, {5, 3, 5}, year).MoneySaved, 18526508); // 1852.6508
    EXPECT_EQ(ProgressAt(q, {5, 0, 5}, year).MoneySaved, 18250000); // 1825.00, no interest
    EXPECT_EQ(ProgressAt(q, {5, 3, 5}, q.QuitDate + 1).MoneySaved, 50002);
}

TEST_F(ProgressSeriesTest, NothingIsCountedUpToTheQuit) {
    const Quitter q = Smoker();
    for (const TDateTime moment : {q.QuitDate - 40, q.QuitDate}) {
        const ProgressPoint point = ProgressAt(q, context.Settings, moment);
        EXPECT_EQ(point, (ProgressPoint{moment, 0, 0, 0}));
    }
    const ProgressPoint day = ProgressAt(q, context.Settings, q.QuitDate + 1);
    EXPECT_DOUBLE_EQ(day.Cigarettes, 20);
    EXPECT_DOUBLE_EQ(day.LifeMinutes, 150) << "the stored 7.5 minutes, as the life text has it";
}

TEST_F(ProgressSeriesTest, StepsRunFromTheFirstMomentToTheLastBothIncluded) {
    const Quitter q = Smoker();
    const StatsSettings& settings = context.Settings;
    struct Case {
        const char* Name;
        TDateTime From;
        TDateTime To;
        SeriesStep Step;
        std::vector<TDateTime> Moments;
    };
    const std::vector<Case> cases{
        {"days, the last one on the end",
         At(2024, 2, 27, 8, 30),
         At(2024, 3, 1, 8, 30),
         SeriesStep::Day,
         {At(2024, 2, 27, 8, 30), At(2024, 2, 28, 8, 30), At(2024, 2, 29, 8, 30),
          At(2024, 3, 1, 8, 30)}},
        {"days, the end between two steps",
         At(2024, 2, 27),
         At(2024, 2, 28, 23),
         SeriesStep::Day,
         {At(2024, 2, 27), At(2024, 2, 28)}},
        {"weeks",
         At(2024, 2, 1),
         At(2024, 2, 16),
         SeriesStep::Week,
         {At(2024, 2, 1), At(2024, 2, 8), At(2024, 2, 15)}},
        // Counted from the first moment: the 31st comes back after the shorter months.
        {"months on the calendar",
         At(2024, 1, 31, 8, 30),
         At(2024, 5, 31, 8, 30),
         SeriesStep::Month,
         {At(2024, 1, 31, 8, 30), At(2024, 2, 29, 8, 30), At(2024, 3, 31, 8, 30),
          At(2024, 4, 30, 8, 30), At(2024, 5, 31, 8, 30)}},
        {"one moment", At(2024, 3, 1), At(2024, 3, 1), SeriesStep::Month, {At(2024, 3, 1)}},
        {"an end before the start", At(2024, 3, 1), At(2024, 2, 1), SeriesStep::Day, {}},
        // The calendar ends the series, not an error.
        {"months up to the end of the calendar",
         At(9999, 10, 31),
         At(9999, 12, 31, 23, 59, 59),
         SeriesStep::Month,
         {At(9999, 10, 31), At(9999, 11, 30), At(9999, 12, 31)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Quitter early = q;
        early.QuitDate = c.From - 10;
        std::vector<TDateTime> moments;
        for (const ProgressPoint& point : ProgressSeries(early, settings, c.From, c.To, c.Step)) {
            moments.push_back(point.Moment);
            EXPECT_EQ(point, ProgressAt(early, settings, point.Moment));
        }
        ASSERT_EQ(moments.size(), c.Moments.size());
        for (std::size_t i = 0; i < moments.size(); ++i) {
            EXPECT_NEAR(moments[i], c.Moments[i], 1e-9) << i;
        }
    }
}

TEST(SeriesStepTest, KeysAndStepsPastTheCalendar) {
    EXPECT_EQ(StepFromKey("day"), SeriesStep::Day);
    EXPECT_EQ(StepFromKey("week"), SeriesStep::Week);
    EXPECT_EQ(StepFromKey("month"), SeriesStep::Month);
    EXPECT_EQ(StepFromKey("Month"), std::nullopt);
    EXPECT_EQ(StepFromKey("year"), std::nullopt);
    EXPECT_EQ(StepMoment(At(9999, 12, 31), SeriesStep::Day, 1), std::nullopt);
    EXPECT_EQ(StepMoment(At(9999, 12, 25), SeriesStep::Week, 1), std::nullopt);
    EXPECT_EQ(StepMoment(At(9999, 12, 1), SeriesStep::Month, 1), std::nullopt);
    EXPECT_EQ(StepMoment(At(1, 1, 31), SeriesStep::Month, -1), std::nullopt);
    EXPECT_EQ(StepMoment(At(2024, 3, 31), SeriesStep::Month, -1), At(2024, 2, 29));
}

TEST(CravingsPerWeekTest, CountsBeatenAndSmokedWeekByWeek) {
    const auto craving = [](TDateTime moment, const char* who, bool resisted) {
        JournalEntry entry;
        entry.Moment = moment;
        entry.Who = who;
        entry.Resisted = resisted;
        return entry;
    };
    JournalEntry slip = craving(At(2026, 12, 2), "Ann", false);
    slip.Kind = JournalKind::Slip;
    const std::vector<JournalEntry> entries{
        craving(At(2026, 11, 29, 23), "Ann", true), // Sunday, the week before the first
        craving(At(2026, 11, 30), "Ann", true),     // Monday midnight: the first week
        craving(At(2026, 12, 1, 9), "Ann", false),
        craving(At(2026, 12, 1, 9), "Bob", true), // another quitter's
        slip,                                     // not a craving
        craving(At(2026, 12, 13, 23, 59), "Ann", true),
        craving(At(2026, 12, 14), "Ann", true), // after the last week
    };
    // Wednesday 2 December to Sunday 13 December, weeks from Monday: two weeks, whole.
    const std::vector<CravingWeek> weeks =
        CravingsPerWeek(entries, "Ann", At(2026, 12, 2, 12), At(2026, 12, 13, 12), 1);
    EXPECT_EQ(weeks, (std::vector<CravingWeek>{{At(2026, 11, 30), 1, 1}, {At(2026, 12, 7), 1, 0}}));

    // Weeks from Sunday: the Sunday evening's craving falls into the first.
    const std::vector<CravingWeek> fromSunday =
        CravingsPerWeek(entries, "Ann", At(2026, 11, 30), At(2026, 12, 5), 7);
    EXPECT_EQ(fromSunday, (std::vector<CravingWeek>{{At(2026, 11, 29), 2, 1}}));

    EXPECT_TRUE(CravingsPerWeek(entries, "Ann", At(2026, 12, 5), At(2026, 12, 1), 1).empty());
}

} // namespace
} // namespace ashtally
