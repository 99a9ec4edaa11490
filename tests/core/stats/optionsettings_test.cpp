#include "stats/optionsettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/inifile.h"
#include "settings/options.h"
#include "util/numberedstrings.h"

namespace ashtally {
namespace {

TOptions Loaded(const std::string& lines) {
    TOptions options(EnglishStrings(), "/opt/ashtally");
    IniFile ini = IniFile::FromText("[Options]\r\n" + lines);
    options.LoadFromIni(ini);
    return options;
}

TEST(MilestoneSettingsTest, DefaultsOfAFirstStart) {
    const MilestoneSettings s = DefaultMilestoneSettings(EnglishStrings());
    EXPECT_TRUE(s.Do72 && s.DoCigs && s.DoMoney && s.DoLife && s.DoDays && s.DoMonths && s.DoYear &&
                s.DoHealth);
    EXPECT_EQ(s.CigsNum, 500);
    EXPECT_EQ(s.MoneyCount, 1000000);
    EXPECT_EQ(s.LifeNum, 1);
    EXPECT_EQ(s.DaysNum, 100);
    EXPECT_EQ(s.MonthNum, 1);
    EXPECT_EQ(s.DaysTemplate,
              "<DiffInDays> days quit|Great going <name>! You've been quit <DiffInDays> days!");
    EXPECT_EQ(s.YearTemplate, EnglishString(sDefaultYear));
}

// Every option reaches its own field: the values all differ, so two fields mixed up show.
TEST(MilestoneSettingsTest, EachRuleReadsItsOwnOptions) {
    const TOptions options = Loaded("cbDo72=False\r\nedDo72=a|72\r\n"
                                    "cbDoCigs=True\r\nedCigsNum=11\r\nedDoCigs=b|cigs\r\n"
                                    "cbMoney=False\r\nedMoneyCount=12.5\r\nedMoney=c|money\r\n"
                                    "cbLife=True\r\nedLifeNum=13\r\nedLife=d|life\r\n"
                                    "cbDays=False\r\nedDaysNum=14\r\nedDays=e|days\r\n"
                                    "cbMonths=True\r\nedMonthNum=15\r\nedMonths=f|months\r\n"
                                    "cbYear=False\r\nedYear=g|year\r\n");
    MilestoneSettings expected;
    expected.Do72Template = "a|72";
    expected.DoCigs = true;
    expected.CigsNum = 11;
    expected.CigsTemplate = "b|cigs";
    expected.MoneyCount = 125000;
    expected.MoneyTemplate = "c|money";
    expected.DoLife = true;
    expected.LifeNum = 13;
    expected.LifeTemplate = "d|life";
    expected.DaysNum = 14;
    expected.DaysTemplate = "e|days";
    expected.DoMonths = true;
    expected.MonthNum = 15;
    expected.MonthsTemplate = "f|months";
    expected.YearTemplate = "g|year";
    // A file without the health switch, as every file before it was written, gets its default.
    expected.DoHealth = true;
    EXPECT_TRUE(MilestoneSettingsFrom(options) == expected);
    EXPECT_FALSE(MilestoneSettingsFrom(Loaded("cbHealth=False\r\n")).DoHealth);
}

// The money step in fixed point; an amount the money type cannot hold is no step.
TEST(MilestoneSettingsTest, MoneyStepInFixedPoint) {
    struct Case {
        const char* Stored;
        Money Step;
    };
    const std::vector<Case> cases = {
        {"2.5", 25000}, {"1.2345", 12345}, {"-5", -50000}, {"1e300", 0}, {"0", 0},
    };
    for (const Case& c : cases) {
        const TOptions options = Loaded(std::string("edMoneyCount=") + c.Stored + "\r\n");
        EXPECT_EQ(MilestoneSettingsFrom(options).MoneyCount, c.Step) << c.Stored;
    }
}

// The statistics follow the shown minutes and interest, the life text the stored minutes.
TEST(StatsSettingsTest, ShownFiguresAndStoredMinutes) {
    const TOptions shown = Loaded("edMinCig=7.5\r\nedInterest=0\r\n");
    const TOptions stored = Loaded("edMinCig=4\r\nedInterest=9\r\n");
    const StatsSettings settings = StatsSettingsFrom(shown, stored);
    EXPECT_EQ(settings.MinPerCig, 7.5);
    EXPECT_EQ(settings.InterestRate, 0.0);
    EXPECT_EQ(settings.StoredMinPerCig, 4.0);
}

} // namespace
} // namespace ashtally
