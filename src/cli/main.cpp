// ashtally-cli: the command-line companion of Ashtally, for scripts, panel widgets and tests.
// It reads the program's data but never writes it.
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>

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

// Qt's own notes (the offscreen platform's about a missing runtime folder, a font it chose)
// would spoil what scripts read on standard error; the companion tells its own errors.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

// The application object a run needs: Qt's core for the texts in the user's language, and its
// painting on the offscreen platform for a subcommand that draws. The companion never opens a
// window, whatever display there is.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv,
                                                  const ashtally::cli::Command* command) {
    if (command != nullptr && command->Paints) {
        qInstallMessageHandler(QuietQtNotes);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const ashtally::cli::Command* command = nullptr;
    for (const auto& known : ashtally::cli::Commands()) {
        if (!words.empty() && words.front() == known.Name) {
            command = &known;
        }
    }
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv, command);
    const ashtally::LanguageModule language;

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
    if (command != nullptr) {
        const std::vector<std::string> rest(words.begin() + 1, words.end());
        return ashtally::cli::RunCommand(*command, rest, std::cout, std::cerr);
    }
    std::cerr << "ashtally-cli: unknown command \"" << first << "\"; see ashtally-cli --help\n";
    return 2;
}
