// ashtally-cli series: a quitter's figures over time, as CSV for spreadsheets and scripts.
#include <cstdint>
#include <string>

#include "cli/datafolder.h"
#include "stats/progressseries.h"
#include "util/datetime.h"
#include "util/numconv.h"

namespace ashtally::cli {

namespace {

void CheckStep(const std::string& step) {
    if (!StepFromKey(step)) {
        throw UsageError{UsageError::Problem::BadValue, step,
                         "--step expects day, week or month, not \"" + step + "\""};
    }
}

// An amount as a plain number with two decimals and a "." (the stored four rounded as the money
// format rounds them, halves away from zero), so that every locale's spreadsheet reads it.
std::string PlainMoney(Money amount) {
    const std::uint64_t size =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::uint64_t cents = (size + 50) / 100;
    std::string fraction = std::to_string(cents % 100);
    if (fraction.size() < 2) {
        fraction.insert(0, "0");
    }
    return (amount < 0 ? "-" : "") + std::to_string(cents / 100) + "." + fraction;
}

// Prints the figures of the user, or of the quitter named with --who, at every step from --from
// (the quit moment without it) to --to (now without it), both included: the moment, the money
// saved, the cigarettes not smoked and the life regained in whole minutes, each as the Today
// text shows it then.
int RunSeries(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    OpenedDataFolder folder(arguments, err);
    const Quitter& quitter = folder.ChosenQuitter(arguments);
    const std::string* from = arguments.Value("--from");
    const std::string* to = arguments.Value("--to");
    const std::string* step = arguments.Value("--step");
    std::string text = "moment,money_saved,cigarettes_not_smoked,life_regained_minutes\n";
    ForEachProgressPoint(
        quitter, folder.Stats.Settings, from != nullptr ? ParseIsoMoment(*from) : quitter.QuitDate,
        to != nullptr ? ParseIsoMoment(*to) : folder.Now,
        step != nullptr ? *StepFromKey(*step) : SeriesStep::Day, [&](const ProgressPoint& point) {
            text += IsoMomentText(point.Moment);
            text += ',';
            text += PlainMoney(point.MoneySaved);
            text += ',';
            text += std::to_string(RoundHalfEven(point.Cigarettes));
            text += ',';
            // The life text's own allowance, so that a whole minute is never cut one short.
            text += std::to_string(TruncToInt64(point.LifeMinutes + 1.44e-7));
            text += '\n';
            // A long series goes out as it is made.
            if (text.size() > 65536) {
                out << text;
                text.clear();
            }
        });
    out << text;
    return 0;
}

[[maybe_unused]] const bool registered = RegisterCommand(
    {.Name = "series",
     .Usage = "[--data-dir DIR] [--who NAME] [--from MOMENT] [--to MOMENT]\n"
              "[--step day|week|month]",
     .Description = "CSV with a header line, then one line a step from --from (the quit moment)\n"
                    "to --to (now), both included: moment,money_saved,cigarettes_not_smoked,\n"
                    "life_regained_minutes. MOMENT is YYYY-MM-DDTHH:MM:SS; months are counted\n"
                    "on the calendar; the money has a \".\" for its decimal point.",
     .Options = {{.Name = "--data-dir"},
                 {.Name = "--who"},
                 {.Name = "--from"},
                 {.Name = "--to"},
                 {.Name = "--step", .Check = CheckStep}},
     .Run = RunSeries,
     .HelpOrder = 80});

} // namespace

} // namespace ashtally::cli
