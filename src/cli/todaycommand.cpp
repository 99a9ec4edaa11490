// ashtally-cli today and clipboard: the user's Today text and clipboard text at a moment.
#include <exception>

#include "cli/datafolder.h"
#include "stats/quitterproblem.h"
#include "stats/statistics.h"
#include "stats/templates.h"
#include "util/errors.h"

namespace ashtally::cli {

namespace {

// The memo controls turn every lone CR or LF of an option text into CR LF; the pages expand
// what the memo holds.
std::string MemoText(const TOptions& options, int index) {
    return ValueToMemoText(OptionValue(options.GetStr(index))).value_or(std::string());
}

// Prints the user's Today text at the moment, as the Today page would show it, and a line
// break: values of the user that no figure can be worked out from are named in place of the
// text, as on the page; any other error is passed on.
int RunToday(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    OpenedDataFolder folder(arguments, err);
    Quitter& user = folder.User();
    std::string text;
    try {
        text = StatisticsText(folder.Stats, user, MemoText(folder.Options, omemStats), folder.Now);
    } catch (const Exception&) {
        text = QuitterValuesProblem(user, folder.Now, folder.Stats.Settings.InterestRate,
                                    folder.Strings, folder.Regional);
        if (text.empty()) {
            throw;
        }
    }
    out << text << '\n';
    return 0;
}

// Prints the user's clipboard text at the moment, as the preview would show it, and a line
// break: an error of the statistics is passed on, one of the template is shown as the text.
int RunClipboard(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    OpenedDataFolder folder(arguments, err);
    Quitter& user = folder.User();
    SetStatistics(folder.Stats, user, folder.Now);
    std::string text = folder.Stats.Words.NotQuitYet;
    if (folder.Now >= user.QuitDate) {
        try {
            text =
                ExpandTemplate(folder.Stats, user, MemoText(folder.Options, omemClip), folder.Now);
        } catch (const std::exception& error) {
            text = error.what();
        }
    }
    out << text << '\n';
    return 0;
}

[[maybe_unused]] const bool registered =
    RegisterCommand(DataFolderCommand("today", RunToday, 30)) &&
    RegisterCommand(DataFolderCommand("clipboard", RunClipboard, 40));

} // namespace

} // namespace ashtally::cli
