#include "stats/health.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "util/numberedstrings.h"

namespace ashtally {
namespace {

constexpr double kSecond = 1.0 / 86400;
constexpr double kMs = 1.0 / 86400000;

TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return EncodeDateTime({year, month, day, hour, minute, second, 0});
}

std::string Stamp(std::optional<TDateTime> moment) {
    if (!moment) {
        return "none";
    }
    const DateTimeParts p = DecodeDateTime(*moment);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.Year, p.Month, p.Day,
                  p.Hour, p.Minute, p.Second);
    return text;
}

const HealthItem& ItemById(std::string_view id) {
    for (const HealthItem& item : HealthItems()) {
        if (item.Id == id) {
            return item;
        }
    }
    throw std::invalid_argument("no health item " + std::string(id));
}

const char* StageName(HealthStage stage) {
    switch (stage) {
    case HealthStage::Ahead:
        return "ahead";
    case HealthStage::UnderWay:
        return "under way";
    case HealthStage::Reached:
        return "reached";
    }
    return "?";
}

// Each item's two moments, with the quit date chosen so that exact lengths cross a day or a year
// and calendar months land on month ends and leap days. Around each moment, a second before, the
// moment itself and a second after: ahead until the earliest moment, under way from it, reached
// from the latest on (an item of one time goes straight from ahead to reached).
TEST(HealthStateTest, StagesAroundEachBoundary) {
    struct Case {
        const char* Item;
        TDateTime Quit;
        const char* Earliest;
        const char* Latest;
    };
    const std::vector<Case> cases{
        {"pulse", At(2024, 12, 31, 23, 50), "2025-01-01 00:10:00", "2025-01-01 00:10:00"},
        {"oxygen", At(2024, 2, 28, 20), "2024-02-29 04:00:00", "2024-02-29 04:00:00"},
        {"carbon-monoxide", At(2024, 2, 28, 13), "2024-02-29 01:00:00", "2024-03-02 13:00:00"},
        {"mucus", At(2023, 2, 27, 9), "2023-03-01 09:00:00", "2023-03-01 09:00:00"},
        {"breathing", At(2024, 3, 30, 18, 5, 7), "2024-04-02 18:05:07", "2024-04-02 18:05:07"},
        // Two weeks exactly; three months on the calendar, the day clamped to February's end.
        {"circulation", At(2023, 11, 30, 8, 30), "2023-12-14 08:30:00", "2024-02-29 08:30:00"},
        {"coughing", At(2024, 1, 31, 10), "2024-02-29 10:00:00", "2025-01-31 10:00:00"},
        {"coughing", At(2023, 1, 31, 10), "2023-02-28 10:00:00", "2024-01-31 10:00:00"},
        // A leap-day quit has its anniversaries on February 28 in common years.
        {"heart-risk-halved", At(2024, 2, 29, 12), "2025-02-28 12:00:00", "2030-02-28 12:00:00"},
        {"stroke-risk", At(2024, 2, 29, 12), "2026-02-28 12:00:00", "2039-02-28 12:00:00"},
        {"mouth-cancer-risk", At(2023, 2, 28, 23, 59, 59), "2028-02-28 23:59:59",
         "2033-02-28 23:59:59"},
        {"lung-cancer-risk", At(2020, 2, 29), "2030-02-28 00:00:00", "2035-02-28 00:00:00"},
        {"heart-risk-non-smoker", At(2021, 2, 28), "2036-02-28 00:00:00", "2036-02-28 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        const HealthItem& item = ItemById(c.Item);
        const HealthItemState atQuit = HealthStateAt(item, c.Quit, c.Quit);
        ASSERT_EQ(Stamp(atQuit.Earliest), c.Earliest);
        ASSERT_EQ(Stamp(atQuit.Latest), c.Latest);
        const TDateTime earliest = *atQuit.Earliest;
        const TDateTime latest = *atQuit.Latest;
        const bool single = item.Latest == item.Earliest;
        struct Probe {
            TDateTime Now;
            HealthStage Stage;
        };
        const std::vector<Probe> probes{
            {c.Quit, HealthStage::Ahead},
            {earliest - kSecond, HealthStage::Ahead},
            {earliest, single ? HealthStage::Reached : HealthStage::UnderWay},
            {earliest + kSecond, single ? HealthStage::Reached : HealthStage::UnderWay},
            {latest - kSecond, single ? HealthStage::Ahead : HealthStage::UnderWay},
            {latest, HealthStage::Reached},
            {latest + kSecond, HealthStage::Reached},
        };
        for (const Probe& probe : probes) {
            EXPECT_EQ(StageName(HealthStateAt(item, c.Quit, probe.Now).Stage),
                      std::string(StageName(probe.Stage)))
                << Stamp(probe.Now);
        }
    }
}

// The moments of the minutes and hours items fall on those of the first 72 hours' milestones to
// the millisecond, so the list orders rows of one moment by their level.
TEST(HealthStateTest, HoursAreCountedAsTheFirst72HoursCountThem) {
    const TDateTime quit = 45000.3;
    EXPECT_EQ(*HealthMoment(quit, {48, HealthUnit::Hours}), (quit * 24 + 48) / 24);
    EXPECT_EQ(*HealthMoment(quit, {20, HealthUnit::Minutes}), (quit * 1440 + 20) / 1440);
    EXPECT_EQ(*HealthMoment(quit, {2, HealthUnit::Weeks}), quit + 14);
}

TEST(HealthStateTest, ProgressTowardsTheEarliestThenThroughTheRange) {
    const TDateTime quit = At(2024, 5, 1, 8);
    const HealthItem& pulse = ItemById("pulse");
    const HealthItem& carbonMonoxide = ItemById("carbon-monoxide"); // 12 hours to 3 days
    struct Case {
        const HealthItem* Item;
        TDateTime Now;
        HealthStage Stage;
        double Progress;
    };
    const std::vector<Case> cases{
        {&pulse, quit, HealthStage::Ahead, 0},
        {&pulse, quit + 5.0 / 1440, HealthStage::Ahead, 0.25},
        {&pulse, quit + 20.0 / 1440, HealthStage::Reached, 1},
        {&carbonMonoxide, quit + 0.25, HealthStage::Ahead, 0.5},
        {&carbonMonoxide, quit + 0.5 + 1.25, HealthStage::UnderWay, 0.5},
        {&carbonMonoxide, quit + 3, HealthStage::Reached, 1},
        // Before the quit nothing has begun.
        {&pulse, quit - 1, HealthStage::Ahead, 0},
    };
    for (const Case& c : cases) {
        const HealthItemState state = HealthStateAt(*c.Item, quit, c.Now);
        EXPECT_EQ(state.Stage, c.Stage) << c.Item->Id << " " << Stamp(c.Now);
        EXPECT_NEAR(state.Progress, c.Progress, 1e-6) << c.Item->Id << " " << Stamp(c.Now);
    }
}

TEST(HealthStateTest, AQuitDateAheadLeavesEveryItemAheadWithoutProgress) {
    const TDateTime now = At(2024, 5, 1);
    for (const HealthItemState& state : HealthStates(now + 40, now)) {
        EXPECT_EQ(state.Stage, HealthStage::Ahead) << state.Item->Id;
        EXPECT_EQ(state.Progress, 0) << state.Item->Id;
        EXPECT_TRUE(state.Earliest.has_value()) << state.Item->Id;
    }
}

// Nothing lies past the last millisecond of 9999: an item whose time would is never reached,
// and a quit date that is no moment of the calendar has no moments at all.
TEST(HealthStateTest, TheEndOfTheCalendarIsNeverPassed) {
    const TDateTime quit = At(9990, 1, 1);
    const HealthItemState stroke = HealthStateAt(ItemById("stroke-risk"), quit, At(9999, 12, 31));
    EXPECT_EQ(Stamp(stroke.Earliest), "9992-01-01 00:00:00");
    EXPECT_EQ(stroke.Latest, std::nullopt);
    EXPECT_EQ(stroke.Stage, HealthStage::UnderWay);
    EXPECT_EQ(stroke.Progress, 0);
    const HealthItemState lateHeart =
        HealthStateAt(ItemById("heart-risk-non-smoker"), quit, At(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(lateHeart.Earliest, std::nullopt);
    EXPECT_EQ(lateHeart.Stage, HealthStage::Ahead);
    EXPECT_EQ(lateHeart.Progress, 0);

    const TDateTime lastMinutes = At(9999, 12, 31, 23, 45);
    EXPECT_EQ(Stamp(HealthMoment(lastMinutes, {12, HealthUnit::Minutes})), "9999-12-31 23:57:00");
    EXPECT_EQ(HealthMoment(lastMinutes, {20, HealthUnit::Minutes}), std::nullopt);
    EXPECT_EQ(HealthMoment(At(9999, 12, 31, 23, 59, 59) + 999.6 * kMs, {1, HealthUnit::Minutes}),
              std::nullopt);
    EXPECT_EQ(HealthMoment(At(9999, 2, 1), {11, HealthUnit::Months}), std::nullopt);

    // The quitters file takes 10000-01-01 00:00 as a quit date; the calendar does not.
    for (const TDateTime bad :
         {At(9999, 12, 31) + 1, std::numeric_limits<double>::quiet_NaN(), -1e300, 1e300}) {
        for (const HealthItemState& state : HealthStates(bad, At(2024, 1, 1))) {
            EXPECT_EQ(state.Earliest, std::nullopt) << bad;
            EXPECT_EQ(state.Stage, HealthStage::Ahead) << bad;
            EXPECT_EQ(state.Progress, 0) << bad;
        }
    }
}

TEST(HealthTimeUntilTest, OneUnitAReaderTakesInAtAGlance) {
    const TDateTime now = At(2024, 5, 1, 8);
    struct Case {
        double Days;
        HealthTime Expected;
    };
    const std::vector<Case> cases{
        {-1, {0, HealthUnit::Minutes}},
        {1 * kSecond, {1, HealthUnit::Minutes}},
        {59.0 / 1440, {59, HealthUnit::Minutes}},
        {59.5 / 1440, {1, HealthUnit::Hours}},
        {47.4 / 24, {47, HealthUnit::Hours}},
        {47.6 / 24, {2, HealthUnit::Days}},
        {4, {4, HealthUnit::Days}},
        {59.4, {59, HealthUnit::Days}},
        {59.6, {2, HealthUnit::Months}},
        {365, {12, HealthUnit::Months}},
        {23.4 * 30.4375, {23, HealthUnit::Months}},
        {23.6 * 30.4375, {2, HealthUnit::Years}},
        {15 * 365.25, {15, HealthUnit::Years}},
        {3e6, {8214, HealthUnit::Years}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUntil(now, now + c.Days), c.Expected) << c.Days;
    }
}

// The table itself: unique ids, sources with names, and none of the overstated claims that
// popular timelines make and the public-health bodies do not.
TEST(HealthTableTest, EveryItemIsSourcedAndNoneOverstates) {
    const HealthWords english(EnglishStrings());
    std::set<std::string_view> ids;
    for (const HealthItem& item : HealthItems()) {
        SCOPED_TRACE(std::string(item.Id));
        EXPECT_TRUE(ids.insert(item.Id).second);
        EXPECT_FALSE(item.Sources().empty());
        const std::string title = english.Titles[HealthWords::IndexOf(item)];
        const std::string benefit = english.Benefits[HealthWords::IndexOf(item)];
        EXPECT_FALSE(title.empty());
        EXPECT_TRUE(benefit.ends_with('.'));
        for (const char* claim : {"%", "nerve", "nicotine-free", "the same as", "is normal",
                                  "are normal", "heart attack"}) {
            EXPECT_EQ(title.find(claim), std::string::npos) << claim;
            EXPECT_EQ(benefit.find(claim), std::string::npos) << claim;
        }
    }
    for (const HealthSource source :
         {HealthSource::Who, HealthSource::Nhs, HealthSource::Acs, HealthSource::AcsEarlier,
          HealthSource::Cdc, HealthSource::Sg2004, HealthSource::Sg2020}) {
        EXPECT_FALSE(english.SourceName(source).empty());
        const std::string_view address = SourceInfo(source).Address;
        EXPECT_TRUE(address.empty() || address.starts_with("https://")) << address;
    }
    EXPECT_EQ(english.SourceNamesOf(ItemById("pulse")), "WHO, ACS, NHS");
    EXPECT_EQ(english.SourceName(AtAnyAgeSources().front()), "SG 2020");
}

} // namespace
} // namespace ashtally
