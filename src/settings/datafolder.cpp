#include "settings/datafolder.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>

#include "settings/inifile.h"
#include "settings/options.h"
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

DataFolderContents LoadDataFolder(const std::string& folder, TOptions& options,
                                  const StringSource& strings, const RegionalSettings& regional,
                                  TDateTime now) {
    DataFolderContents contents;
    std::error_code error;
    contents.FirstStart = !std::filesystem::exists(folder + "buddies.csv", error) && !error;
    ReadDataFile(
        [&] {
            QuittersFileContents file = ReadQuittersFile(folder + "buddies.csv", regional);
            contents.Quitters = std::move(file.Quitters);
            contents.UnreadLines = std::move(file.UnreadLines);
        },
        contents.QuittersFile, strings, contents.Warnings);

    options.SetDecimalSeparator(regional.DecimalSeparator);
    TOVOptions::MessageHandler ownHandler = options.GetMessageHandler();
    options.SetMessageHandler(
        [&contents](const std::string& message) { contents.Warnings.push_back(message); });
    ReadDataFile(
        [&] {
            IniFile ini(folder + "options.ini");
            options.LoadFromIni(ini);
            contents.State = ReadProgramState(ini);
        },
        contents.OptionsFile, strings, contents.Warnings);
    options.SetMessageHandler(std::move(ownHandler));

    if (contents.Quitters.empty()) {
        contents.Quitters.push_back(NewQuitterRecord(strings.Get(sUser), now));
    }
    std::string unread = UnreadLinesMessage(contents.UnreadLines, strings);
    if (!unread.empty()) {
        contents.Warnings.push_back(std::move(unread));
    }

    ReadDataFile([&] { contents.Journal = ReadJournalFile(folder + kJournalFileName); },
                 contents.JournalFile, strings, contents.Warnings);
    std::string unreadEntries =
        UnreadLinesMessage(contents.Journal.UnreadLines, strings, kJournalFileName);
    if (!unreadEntries.empty()) {
        contents.Warnings.push_back(std::move(unreadEntries));
    }
    return contents;
}

} // namespace ashtally
