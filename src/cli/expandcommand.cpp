// ashtally-cli expand: one template for one quitter made of the options, at one moment.
#include <cstdint>
#include <string_view>

#include "cli/command.h"
#include "formula/formulaparser.h"
#include "platform/systemregional.h"
#include "platform/translatedstrings.h"
#include "settings/options.h"
#include "stats/optionsettings.h"
#include "stats/statistics.h"
#include "stats/templates.h"
#include "util/datetime.h"
#include "util/errors.h"
#include "util/money.h"
#include "util/numconv.h"
#include "util/regional.h"

namespace ashtally::cli {

namespace {

// count = [ "+" ] digit { digit }, at most 4294967295.
std::uint32_t ParseCount(const std::string& text) {
    // A leading plus is skipped. Any other non-digit, or no digit at all, leaves any false and
    // throws, so "+", "12a" and an empty value all fail.
    std::size_t at = !text.empty() && text[0] == '+' ? 1 : 0;
    std::uint64_t value = 0;
    bool any = false;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') {
            any = false;
            break;
        }
        // value is at most UINT32_MAX before this step, so the 64-bit product cannot overflow.
        // "4294967296" reaches 4294967296 on its last digit, stops, and throws below.
        value = value * 10 + static_cast<unsigned>(text[at] - '0');
        any = true;
        if (value > UINT32_MAX) {
            break;
        }
    }
    if (!any || value > UINT32_MAX) {
        throw EConvertError("'" + text + "' is not a valid integer value");
    }
    return static_cast<std::uint32_t>(value);
}

// Expands the template for one quitter made of the options given (a new quitter's defaults
// for the rest, and the default minutes per cigarette and interest) at the moment, and prints
// the text and a line break.
int RunExpand(const Arguments& arguments, std::ostream& out, std::ostream& /*err*/) {
    const RegionalSettings regional = SystemRegionalSettings();
    const TranslatedStrings strings;
    // The clock is read once, so the new quitter's defaults, the statistics and the expansion all
    // share one moment.
    const TDateTime now = ClockFrom(arguments)->Now();
    const auto option = [&arguments](std::string_view name) { return arguments.Value(name); };

    // Each field not given stays as the new quitter's default. The name starts as the translated
    // sUser.
    Quitter quitter = NewQuitterRecord(strings.Get(sUser), now);
    if (const std::string* value = option("--quit")) {
        quitter.QuitDate = ParseIsoMoment(*value);
    }
    if (const std::string* value = option("--name")) {
        quitter.Name = *value;
    }
    if (const std::string* value = option("--email")) {
        quitter.EMail = *value;
    }
    if (const std::string* value = option("--cig-per-day")) {
        quitter.CigPerDay = ParseCount(*value);
    }
    if (const std::string* value = option("--cig-per-pack")) {
        quitter.CigPerPack = ParseCount(*value);
    }
    if (const std::string* value = option("--cost-per-pack")) {
        // The price is read with the system's decimal separator and stored as a whole number of
        // kMoneyScale units, rounded half to even.
        quitter.CostPerPack =
            RoundHalfEven(StrToFloat(*value, regional.DecimalSeparator) * kMoneyScale);
    }
    // Options made without a program folder supply the default minutes per cigarette and interest.
    const TOptions defaults(strings, std::string());
    StatsSettings settings = StatsSettingsFrom(defaults, defaults);
    if (const std::string* value = option("--min-per-cig")) {
        settings.MinPerCig = StrToFloat(*value, regional.DecimalSeparator);
        // StoredMinPerCig takes the given value too, so the two fields agree.
        settings.StoredMinPerCig = settings.MinPerCig;
    }
    if (const std::string* value = option("--interest")) {
        settings.InterestRate = StrToFloat(*value, regional.DecimalSeparator);
    }

    TFormulaParser parser;
    const StatsContext context(parser, strings, regional, settings);
    SetStatistics(context, quitter, now);
    // Count::One leaves exactly one word after parsing, so front() is always there.
    out << ExpandTemplate(context, quitter, arguments.Words().front(), now) << '\n';
    return 0;
}

std::vector<OptionRule> ExpandOptions() {
    std::vector<OptionRule> options;
    for (const std::string_view name :
         {"--at", "--quit", "--name", "--email", "--cig-per-day", "--cig-per-pack",
          "--cost-per-pack", "--min-per-cig", "--interest"}) {
        // Every expand option takes one value and none is required; when one is repeated, the last
        // value counts.
        options.push_back({.Name = name});
    }
    return options;
}

[[maybe_unused]] const bool registered = RegisterCommand(
    {.Name = "expand",
     .Usage = "[--at MOMENT] [--quit MOMENT] [--name TEXT] [--email TEXT] [--cig-per-day N]\n"
              "[--cig-per-pack N] [--cost-per-pack X] [--min-per-cig X]\n"
              "[--interest X] TEMPLATE",
     .Options = ExpandOptions(),
     .Positionals = {.Takes = PositionalRule::Count::One, .Name = "template"},
     .Run = RunExpand,
     .HelpOrder = 20});

} // namespace

} // namespace ashtally::cli
