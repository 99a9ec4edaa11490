// ashtally-cli: the command-line companion of Ashtally, for scripts, panel widgets and tests.
// It reads the program's data but never writes it.
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>

#include "cli/command.h"
#include "platform/languagemodule.h"

namespace {

void PrintHelp(std::ostream& out) {
    out << "Usage: ashtally-cli COMMAND [OPTIONS]\n"
           "\n"
           "The command-line companion of Ashtally. It reads the program's data folder and\n"
           "never writes to it.\n"
           "\n"
           "Commands:\n";
    for (const auto& command : ashtally::cli::Commands()) {
        out << "  " << ashtally::cli::UsageText(command, /*forHelp=*/true) << '\n';
        std::string_view description = command.Description;
        while (!description.empty()) {
            const std::size_t end = std::min(description.find('\n'), description.size());
            out << "      " << description.substr(0, end) << '\n';
            description.remove_prefix(std::min(end + 1, description.size()));
        }
    }
    out << "\n"
           "Options:\n"
           "  --help      show this help and exit\n"
           "  --version   show the version and exit\n";
}

} // namespace

int main(int argc, char** argv) {
    // The texts come in the user's language, as the program's do; Qt's translation system needs
    // an application object for that, a core one: the companion never opens a window.
    const QCoreApplication app(argc, argv);
    const ashtally::LanguageModule language;

    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        PrintHelp(std::cerr);
        return 2;
    }
    const std::string& first = words.front();
    if (first == "--help" || first == "-h" || first == "help") {
        PrintHelp(std::cout);
        return 0;
    }
    if (first == "--version") {
        std::cout << "ashtally-cli " ASHTALLY_VERSION "\n";
        return 0;
    }
    for (const auto& command : ashtally::cli::Commands()) {
        if (first == command.Name) {
            const std::vector<std::string> rest(words.begin() + 1, words.end());
            return ashtally::cli::RunCommand(command, rest, std::cout, std::cerr);
        }
    }
    std::cerr << "ashtally-cli: unknown command \"" << first << "\"; see ashtally-cli --help\n";
    return 2;
}
