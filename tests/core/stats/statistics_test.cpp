/*
 * Checks how the statistics functions fill the formula parser's variables for a quitter and a
 * moment, and how CalcMoneySaved turns the time since the quit into saved money with interest
 * compounded every second. SetQuitterVariables sets the quitter's own values, SetDateVariables
 * sets the calendar parts and differences, and CalcMoneySaved either writes MoneySaved or throws
 * and leaves it unchanged. SetStatistics runs all three for one moment.
 */
#include "stats/statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/formulaparser.h"
#include "support/moments.h"
#include "util/errors.h"

namespace ashtally {
namespace {

using testing::At;

// A pack of 20 at 5.00, 20 a day, quit 2024-03-10 08:30.
Quitter Smoker() {
    Quitter q;
    q.Name = "Ann";
    q.QuitDate = At(2024, 3, 10, 8, 30);
    q.CigPerDay = 20;
    q.CigPerPack = 20;
    // 50000 Money units are the pack's 5.00, which the COSTPERPACK variable reads back as 5.
    q.CostPerPack = 50000;
    return q;
}

class StatisticsTest : public ::testing::Test {
protected:
    TFormulaParser parser;
    RegionalSettings regional;
    // The middle setting, 3, is the interest rate in percent, and the context holds the fixture's
    // parser, so values set through the context are read back with parser.GetVar.
    StatsContext context{parser, EnglishStrings(), regional, StatsSettings{5, 3, 5}};
};

TEST_F(StatisticsTest, OneDayAfterTheQuitEveryVariableIsSet) {
    context.Settings.MinPerCig = 7.5;
    const Quitter q = Smoker();
    SetQuitterVariables(context, q);
    SetDateVariables(context, q, At(2024, 3, 11, 8, 30));
    // Years count as 365.25 days and months as a twelfth of that, 30.4375, so one day is 1/365.25
    // years and 1/30.4375 months.
    const std::vector<std::pair<const char*, double>> expected{
        {"MINPERCIG", 7.5},
        {"CIGPERDAY", 20},
        {"CIGPERPACK", 20},
        {"COSTPERPACK", 5},
        {"QUITYEAR", 2024},
        {"QUITMONTH", 3},
        {"QUITDAY", 10},
        {"QUITHOUR", 8},
        {"QUITMIN", 30},
        {"QUITSEC", 0},
        {"NOWYEAR", 2024},
        {"NOWMONTH", 3},
        {"NOWDAY", 11},
        {"NOWHOUR", 8},
        {"NOWMIN", 30},
        {"NOWSEC", 0},
        {"DIFFINYEARS", 1 / 365.25},
        {"DIFFINMONTHS", 1 / 30.4375},
        {"DIFFINDAYS", 1},
        {"DIFFINWEEKS", 1.0 / 7},
        {"DIFFINHOURS", 24},
        {"DIFFINMINS", 1440},
        {"DIFFINSECS", 86400},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_DOUBLE_EQ(parser.GetVar(name), value) << name;
    }
    // The money variable belongs to the money milestones alone.
    EXPECT_THROW(parser.GetVar("MONEYSAVED"), Exception);
}

TEST_F(StatisticsTest, CalendarPartsAreTakenAfterRoundingToTheMillisecond) {
    Quitter q = Smoker();
    // 59.999 seconds plus 0.6 ms rounds up to the next millisecond, 08:31:00.000, before the
    // minute and second are taken.
    q.QuitDate = At(2024, 3, 10, 8, 30, 59, 999) + 0.6 / kMsPerDay; // rounds up to 08:31:00
    // The same carry crosses the year: the last millisecond of the year plus 0.6 ms becomes
    // midnight of the new year, so every calendar part rolls over.
    SetDateVariables(context, q, At(2024, 12, 31, 23, 59, 59, 999) + 0.6 / kMsPerDay);
    EXPECT_EQ(parser.GetVar("QUITMIN"), 31);
    EXPECT_EQ(parser.GetVar("QUITSEC"), 0);
    EXPECT_EQ(parser.GetVar("NOWYEAR"), 2025);
    EXPECT_EQ(parser.GetVar("NOWMONTH"), 1);
    EXPECT_EQ(parser.GetVar("NOWDAY"), 1);
    EXPECT_EQ(parser.GetVar("NOWHOUR"), 0);
    // The differences are not rounded.
    EXPECT_DOUBLE_EQ(parser.GetVar("DIFFINDAYS"),
                     At(2024, 12, 31, 23, 59, 59, 999) + 0.6 / kMsPerDay - q.QuitDate);
}

// A moment 40 days before the quit still gives positive differences, 40 days and 960 hours, while
// the stored 123 is replaced by zero.
TEST_F(StatisticsTest, AQuitDateAheadGivesTheDistanceAndNoMoney) {
    Quitter q = Smoker();
    q.QuitDate = At(2024, 4, 19, 8, 30);
    q.MoneySaved = 123;
    SetDateVariables(context, q, At(2024, 3, 10, 8, 30));
    CalcMoneySaved(context, q, At(2024, 3, 10, 8, 30));
    EXPECT_DOUBLE_EQ(parser.GetVar("DIFFINDAYS"), 40);
    EXPECT_DOUBLE_EQ(parser.GetVar("DIFFINHOURS"), 960);
    EXPECT_EQ(q.MoneySaved, 0);
}

TEST_F(StatisticsTest, MoneySavedWithInterestCompoundedEverySecond) {
    struct Case {
        double days;
        double rate;
        std::uint32_t perPack;
        Money cost;
        Money expected;
    };
    // Cost per cigarette is 50000 / 20 = 2500, so 20 a day save 50000 a day and 18250000 over 365
    // days without interest; 3% adds 276508 over the year and 2 over one day.
    const std::vector<Case> cases{
        {0.5, 3, 20, 50000, 25001},
        {1, 3, 20, 50000, 50002},
        {365, 3, 20, 50000, 18526508},
        {365, 0, 20, 50000, 18250000}, // no interest: the limit, cost per second times seconds
        {1, 0, 20, 50000, 50000},
        {365, 3, 0, 50000, 0}, // no cigarettes in a pack: nothing saved whatever the price
        {365, 3, 20, 0, 0},
        {0, 3, 20, 50000, 0},           // at the quit date itself
        {-3, 3, 20, 50000, 0},          // before it
        {365, -3, 20, 50000, 17978967}, // a negative rate takes away
        {1, 3, 20, -50000, -50002},
    };
    for (const auto& c : cases) {
        Quitter q = Smoker();
        q.CigPerPack = c.perPack;
        q.CostPerPack = c.cost;
        context.Settings.InterestRate = c.rate;
        CalcMoneySaved(context, q, q.QuitDate + c.days);
        EXPECT_EQ(q.MoneySaved, c.expected) << c.days << " days at " << c.rate << "%";
    }
}

TEST_F(StatisticsTest, MoneyBeyondWhatCanBeHeldIsAnErrorNotGarbage) {
    struct Case {
        double days;
        double rate;
        bool overflow; // EOverflow, else EInvalidOp
    };
    // Each case either passes the floating-point range or gives a finite result no Money can hold,
    // and in both the quitter's MoneySaved of 777 must survive.
    const std::vector<Case> cases{
        {1000, 1e6, true}, // the compound factor itself passes every floating-point range
        {365, 1e6, false}, // finite, but far beyond the money range
        {1e15, 0, false},  // a span beyond any calendar, without interest
        {1, -4e9, false},  // a rate below -100% a second: no real power
        {1, 1e308, true},  // an absurd rate
    };
    for (const auto& c : cases) {
        Quitter q = Smoker();
        q.MoneySaved = 777;
        context.Settings.InterestRate = c.rate;
        if (c.overflow) {
            EXPECT_THROW(CalcMoneySaved(context, q, q.QuitDate + c.days), EOverflow) << c.rate;
        } else {
            EXPECT_THROW(CalcMoneySaved(context, q, q.QuitDate + c.days), EInvalidOp) << c.rate;
        }
        EXPECT_EQ(q.MoneySaved, 777) << "nothing is stored on an error";
    }
}

// One day after the quit gives the 50002 of the one-day money case, together with the date and
// quitter variables.
TEST_F(StatisticsTest, SetStatisticsRunsTheThreeStepsForTheMoment) {
    Quitter q = Smoker();
    SetStatistics(context, q, q.QuitDate + 1);
    EXPECT_EQ(q.MoneySaved, 50002);
    EXPECT_DOUBLE_EQ(parser.GetVar("DIFFINDAYS"), 1);
    EXPECT_DOUBLE_EQ(parser.GetVar("COSTPERPACK"), 5);
}

} // namespace
} // namespace ashtally
