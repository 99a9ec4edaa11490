// ashtally-cli health: how far a quitter's body has come in its recovery at a moment.
#include <optional>
#include <string>

#include "cli/datafolder.h"
#include "stats/health.h"
#include "util/datetime.h"
#include "util/textutils.h"

namespace ashtally::cli {

namespace {

const char* StageText(HealthStage stage) {
    switch (stage) {
    case HealthStage::Ahead:
        break;
    case HealthStage::UnderWay:
        return "under way";
    case HealthStage::Reached:
        return "reached";
    }
    return "ahead";
}

// A moment past the end of the calendar has no date to print.
std::string MomentOrDash(const std::optional<TDateTime>& moment) {
    return moment ? IsoMomentText(*moment) : "-";
}

// Prints the items of the body's recovery for the quitter at the moment, in time order, one a
// line: the stage ("reached", "under way" or "ahead"), the earliest and the latest moment
// (local YYYY-MM-DDTHH:MM:SS, the same twice where the sources agree, "-" for one past the end
// of the calendar), the title and the sources' names joined by ", ", separated by tabs and
// written as the milestones' texts are.
int RunHealth(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    OpenedDataFolder folder(arguments, err);
    const Quitter& quitter = folder.ChosenQuitter(arguments);
    const HealthWords& words = folder.Stats.Health;
    std::string text;
    for (const HealthItemState& state : HealthStates(quitter.QuitDate, folder.Now)) {
        text += StageText(state.Stage);
        text += '\t';
        text += MomentOrDash(state.Earliest);
        text += '\t';
        text += MomentOrDash(state.Latest);
        text += '\t';
        text += EscapeToOneLine(words.Titles[HealthWords::IndexOf(*state.Item)]);
        text += '\t';
        text += EscapeToOneLine(words.SourceNamesOf(*state.Item));
        text += '\n';
    }
    out << text;
    return 0;
}

Command HealthCommand() {
    Command command = DataFolderCommand("health", RunHealth, 55);
    command.Usage = "[--data-dir DIR] [--at MOMENT] [--who NAME]";
    command.Options.push_back({.Name = "--who"});
    return command;
}

[[maybe_unused]] const bool registered = RegisterCommand(HealthCommand());

} // namespace

} // namespace ashtally::cli
