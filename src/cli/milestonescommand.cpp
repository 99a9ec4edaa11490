// ashtally-cli milestones: the milestone list the program would build at a moment.
#include "cli/datafolder.h"
#include "stats/milestonerules.h"
#include "stats/optionsettings.h"
#include "util/datetime.h"
#include "util/textutils.h"

namespace ashtally::cli {

namespace {

// Prints the milestone list the program would build at the moment from its data folder, in
// list order, one row a line: Who, When (local YYYY-MM-DDTHH:MM:SS to the nearest second),
// Level, ShortText and LongText, separated by tabs. In the texts a tab is written "\t", a
// carriage return "\r", a line feed "\n" and a backslash "\\". Nothing is printed after an
// error.
int RunMilestones(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    OpenedDataFolder folder(arguments, err);
    std::vector<Quitter*> quitters;
    for (Quitter& quitter : folder.Data.Quitters) {
        quitters.push_back(&quitter);
    }
    MilestoneState milestones;
    BuildMilestones(milestones, quitters, folder.Stats, MilestoneSettingsFrom(folder.Options),
                    *folder.clock);

    std::string text;
    for (const Milestone& row : milestones.List) {
        text += EscapeToOneLine(row.Who);
        text += '\t';
        text += IsoMomentText(row.When);
        text += '\t';
        text += std::to_string(row.Level);
        text += '\t';
        text += EscapeToOneLine(row.ShortText);
        text += '\t';
        text += EscapeToOneLine(row.LongText);
        text += '\n';
    }
    out << text;
    return 0;
}

[[maybe_unused]] const bool registered =
    RegisterCommand(DataFolderCommand("milestones", RunMilestones, 50));

} // namespace

} // namespace ashtally::cli
