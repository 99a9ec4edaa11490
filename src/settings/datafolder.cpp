#include "settings/datafolder.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>

#include "settings/inifile.h"
#include "settings/options.h"
#include "util/fileio.h"
#include "util/numberedstrings.h"
#include "util/regional.h"

namespace ashtally {

namespace {

// Runs one file's reading; when the file cannot be read, marks it and tells the user that it is
// left alone.
void ReadDataFile(const std::function<void()>& read, DataFileState& state,
                  const StringSource& strings, std::vector<std::string>& warnings) {
    try {
        read();
    } catch (const std::exception& error) {
        state.Unreadable = true;
        state.Error = error.what();
        warnings.push_back(state.Error + "\n\n" + strings.Get(sFileLeftAsItIs));
    }
}

} // namespace

std::vector<std::string> RemoveInterruptedSaves(const std::string& folder) {
    return RemoveInterruptedWrites(folder, {"buddies.csv", "options.ini", kJournalFileName});
}

DataFolderContents LoadDataFolder(const std::string& folder, TOptions& options,
                                  const StringSource& strings, const RegionalSettings& regional,
                                  TDateTime now) {
    DataFolderContents contents;
    // A link that leads nowhere is no first start: the file it names is the user's.
    std::error_code error;
    contents.FirstStart = std::filesystem::symlink_status(folder + "buddies.csv", error).type() ==
                          std::filesystem::file_type::not_found;
    ReadDataFile(
        [&] {
            QuittersFileContents file = ReadQuittersFile(folder + "buddies.csv", regional, strings);
            contents.Quitters = std::move(file.Quitters);
            contents.UnreadLines = std::move(file.UnreadLines);
        },
        contents.QuittersFile, strings, contents.Warnings);

    // The values of the options file that do not read are told in one message, a line each.
    options.SetDecimalSeparator(regional.DecimalSeparator);
    TOVOptions::MessageHandler ownHandler = options.GetMessageHandler();
    std::vector<std::string> optionProblems;
    options.SetMessageHandler(
        [&optionProblems](const std::string& message) { optionProblems.push_back(message); });
    ReadDataFile(
        [&] {
            IniFile ini(folder + "options.ini", IniFile::DataFileLimits(&strings));
            options.LoadFromIni(ini);
            contents.State = ReadProgramState(ini);
        },
        contents.OptionsFile, strings, contents.Warnings);
    options.SetMessageHandler(std::move(ownHandler));
    if (!optionProblems.empty()) {
        // Before the error of an options file that stopped reading half way, if it did.
        contents.Warnings.insert(contents.Warnings.end() -
                                     (contents.OptionsFile.Unreadable ? 1 : 0),
                                 GatherMessages({}, optionProblems, strings));
    }

    if (contents.Quitters.empty()) {
        contents.Quitters.push_back(NewQuitterRecord(strings.Get(sUser), now));
    }
    std::string unread = UnreadLinesMessage(contents.UnreadLines, strings);
    if (!unread.empty()) {
        contents.Warnings.push_back(std::move(unread));
    }

    ReadDataFile([&] { contents.Journal = ReadJournalFile(folder + kJournalFileName, strings); },
                 contents.JournalFile, strings, contents.Warnings);
    std::string unreadEntries =
        UnreadLinesMessage(contents.Journal.UnreadLines, strings, kJournalFileName);
    if (!unreadEntries.empty()) {
        contents.Warnings.push_back(std::move(unreadEntries));
    }
    return contents;
}

} // namespace ashtally
