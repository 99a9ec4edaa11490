#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "formula/formulaparser.h"
#include "platform/translatedstrings.h"
#include "settings/datafolder.h"
#include "settings/options.h"
#include "stats/journalfigures.h"
#include "stats/statscontext.h"
#include "util/clock.h"
#include "util/regional.h"

namespace ashtally::cli {

// A subcommand that reads the data folder and takes --data-dir DIR and --at MOMENT, no more.
Command DataFolderCommand(std::string_view name, RunFunction run, int helpOrder);

// The shared first step of the subcommands that read the data folder: the clock from --at or
// the system, the folder of --data-dir (else the program's own) read as the program reads it at
// start, every warning of the reading on err as "warning: " and the text, and the statistics'
// context with the settings the options give and the journal's figures. A moment that is no moment,
// or a data file that is there but cannot be read, raises its error: the companion shows nothing
// made of defaults in place of a file it could not read.
class OpenedDataFolder {
public:
    OpenedDataFolder(const Arguments& arguments, std::ostream& err);
    OpenedDataFolder(const OpenedDataFolder&) = delete;
    OpenedDataFolder& operator=(const OpenedDataFolder&) = delete;

    const RegionalSettings Regional;
    const TranslatedStrings Strings;
    const std::unique_ptr<Clock> clock;
    const TDateTime Now; // the clock read once, before the folder
    TOptions Options;
    DataFolderContents Data;
    const JournalIndex Journal;
    TFormulaParser Parser;
    const StatsContext Stats;

    // The program's user: the first quitter.
    Quitter& User() { return Data.Quitters.front(); }
    // The user, or the first quitter of the name given with --who (exact, case-sensitive, as the
    // milestone rows match their quitter); a name nobody has raises an error.
    const Quitter& ChosenQuitter(const Arguments& arguments);
};

// The folder given with --data-dir, ending with "/"; without one, the program's own.
std::string DataFolderPath(const std::string& given);

// The folder that holds this program, ending with "/".
std::string ProgramFolder();

} // namespace ashtally::cli
