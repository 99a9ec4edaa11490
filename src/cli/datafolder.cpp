/*
 * Opens the data folder for the CLI subcommands that read it, building the regional settings,
 * clock, options, folder contents and statistics context in one object. It also resolves the data
 * folder's path and the program's own folder.
 */
#include "cli/datafolder.h"

#include <filesystem>
#include <system_error>

#include "platform/systemregional.h"
#include "stats/optionsettings.h"
#include "util/appdatafolder.h"
#include "util/errors.h"

namespace ashtally::cli {

namespace {

std::string FolderOf(const Arguments& arguments) {
    const std::string* given = arguments.Value("--data-dir");
    return DataFolderPath(given != nullptr ? *given : std::string());
}

} // namespace

Command DataFolderCommand(std::string_view name, RunFunction run, int helpOrder) {
    return {.Name = name,
            .Usage = "[--data-dir DIR] [--at MOMENT]",
            .Options = {{.Name = "--data-dir"}, {.Name = "--at"}},
            .Run = std::move(run),
            .HelpOrder = helpOrder};
}

// Members are built in their declaration order, and this list relies on it: clock before Now,
// Strings before Options and Data, the default-made Parser before Stats. Reordering the members in
// the class would use members not yet built.
OpenedDataFolder::OpenedDataFolder(const Arguments& arguments, std::ostream& err)
    : Regional(SystemRegionalSettings()), clock(ClockFrom(arguments)), Now(clock->Now()),
      Options(Strings, ProgramFolder()),
      Data(LoadDataFolder(FolderOf(arguments), Options, Strings, Regional, Now)),
      Journal(Data.Journal.Entries),
      Stats(Parser, Strings, Regional, StatsSettingsFrom(Options, Options), &Journal) {
    // An unreadable file stops the run before any warning is printed.
    for (const DataFileState* file : {&Data.QuittersFile, &Data.OptionsFile, &Data.JournalFile}) {
        if (file->Unreadable) {
            throw EFileError(file->Error);
        }
    }
    for (const std::string& warning : Data.Warnings) {
        err << "warning: " << warning << '\n';
    }
}

const Quitter& OpenedDataFolder::ChosenQuitter(const Arguments& arguments) {
    const std::string* who = arguments.Value("--who");
    if (who == nullptr) {
        return User();
    }
    // The first quitter whose name matches wins.
    for (const Quitter& quitter : Data.Quitters) {
        if (quitter.Name == *who) {
            return quitter;
        }
    }
    throw Exception("there is no quitter named \"" + *who + "\"");
}

std::string DataFolderPath(const std::string& given) {
    if (given.empty()) {
        return AppDataFolder(/*create=*/false, /*common=*/false, "Ashtally");
    }
    // "data" becomes "data/", while "data/" stays as it is.
    return given.back() == '/' ? given : given + "/";
}

std::string ProgramFolder() {
    std::error_code error;
    // On Linux, /proc/self/exe links to the running binary. Where the link cannot be read, the
    // folder is returned empty.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    std::string folder = self.parent_path().string();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace ashtally::cli
