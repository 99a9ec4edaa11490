/*
 * Reads each milestone rule's check box, step and template, and the statistics' minutes per
 * cigarette and interest rate, straight from option sets by their option keys. The two functions
 * share no state. StatsSettingsFrom takes two option sets so that the figures can follow the page
 * being edited while the life text still follows what is stored.
 */
#include "stats/optionsettings.h"

#include "settings/options.h"

namespace ashtally {

MilestoneSettings MilestoneSettingsFrom(const TOptions& options) {
    MilestoneSettings settings;
    settings.Do72 = options.GetBool(ocbDo72);
    settings.Do72Template = options.GetStr(oedDo72);
    settings.DoCigs = options.GetBool(ocbDoCigs);
    settings.CigsNum = options.GetInt(oedCigsNum);
    settings.CigsTemplate = options.GetStr(oedDoCigs);
    settings.DoMoney = options.GetBool(ocbMoney);
    // ValueToMoney gives no value for an amount the money type cannot hold; 0 then stands in, and
    // since the rules treat a step of 0 or less as no step, the money rule adds nothing.
    settings.MoneyCount = ValueToMoney(OptionValue(options.GetReal(oedMoneyCount))).value_or(0);
    settings.MoneyTemplate = options.GetStr(oedMoney);
    settings.DoLife = options.GetBool(ocbLife);
    settings.LifeNum = options.GetInt(oedLifeNum);
    settings.LifeTemplate = options.GetStr(oedLife);
    settings.DoDays = options.GetBool(ocbDays);
    settings.DaysNum = options.GetInt(oedDaysNum);
    settings.DaysTemplate = options.GetStr(oedDays);
    settings.DoMonths = options.GetBool(ocbMonths);
    settings.MonthNum = options.GetInt(oedMonthNum);
    settings.MonthsTemplate = options.GetStr(oedMonths);
    settings.DoYear = options.GetBool(ocbYear);
    settings.YearTemplate = options.GetStr(oedYear);
    settings.DoHealth = options.GetBool(ocbHealth);
    return settings;
}

StatsSettings StatsSettingsFrom(const TOptions& shown, const TOptions& stored) {
    StatsSettings settings;
    settings.MinPerCig = shown.GetReal(oedMinCig);
    settings.InterestRate = shown.GetReal(oedInterest);
    // Taken from `stored`, not `shown`: ProgressAt works out life minutes from this value.
    settings.StoredMinPerCig = stored.GetReal(oedMinCig);
    return settings;
}

} // namespace ashtally
