/*
 * Keeps the registry of ashtally-cli subcommands, turns a subcommand's words into Arguments by the
 * rules of its Command, and runs it. Each subcommand file calls RegisterCommand from a static
 * initialiser. RunCommand calls ParseArguments, which fills the private option map and word list
 * of Arguments as a friend, and then calls the subcommand's Run with the result. Usage mistakes
 * travel as thrown UsageError values and end with status 2; exceptions out of Run end with status
 * 1.
 */
#include "cli/command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/systemclock.h"
#include "util/datetime.h"
#include "util/errors.h"

namespace ashtally::cli {

namespace {

// A function-local static is built on its first call, so registrations from static initialisers in
// other files find it ready whatever order those files start in.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

const OptionRule* FindOption(const Command& command, std::string_view name) {
    for (const OptionRule& option : command.Options) {
        if (option.Name == name) {
            return &option;
        }
    }
    return nullptr;
}

[[noreturn]] void Fail(UsageError::Problem problem, std::string word, std::string message) {
    throw UsageError{problem, std::move(word), std::move(message)};
}

} // namespace

bool Arguments::Has(std::string_view option) const {
    return m_options.find(option) != m_options.end();
}

const std::string* Arguments::Value(std::string_view option) const {
    const auto found = m_options.find(option);
    // A switch that takes no value is stored with an empty list, so Has is true for it while Value
    // gives nullptr.
    return found == m_options.end() || found->second.empty() ? nullptr : &found->second.back();
}

const std::vector<std::string>& Arguments::Values(std::string_view option) const {
    // A shared empty list stands for an option never given, so the returned reference stays valid.
    static const std::vector<std::string> none;
    const auto found = m_options.find(option);
    return found == m_options.end() ? none : found->second;
}

Arguments ParseArguments(const Command& command, const std::vector<std::string>& words) {
    using Problem = UsageError::Problem;
    using Count = PositionalRule::Count;
    const PositionalRule& positionals = command.Positionals;
    Arguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // "--" ends the options only for a subcommand that takes words. For the others it falls
        // through to the option lookup and is refused as an unknown option.
        if (!optionsEnded && word == "--" && positionals.Takes != Count::None) {
            optionsEnded = true;
            continue;
        }
        // Any word not starting with two dashes is positional, so "-x" or "-3" counts as a word.
        if (optionsEnded || !word.starts_with("--")) {
            if (positionals.Takes == Count::None) {
                Fail(Problem::TooManyWords, word, "unexpected argument " + word);
            }
            if (positionals.Takes == Count::One && !parsed.m_words.empty()) {
                Fail(Problem::TooManyWords, word,
                     std::string(command.Name) + " takes one " + std::string(positionals.Name) +
                         "; quote it as one argument");
            }
            parsed.m_words.push_back(word);
            // With EndsOptions the first word ends the options, so a later "--text" is taken as a
            // word too.
            optionsEnded = optionsEnded || positionals.EndsOptions;
            continue;
        }
        const std::size_t equals = word.find('=');
        // Only the first '=' splits the word, so "--var=a=1" gives the name "--var" and the value
        // "a=1".
        const std::string name = word.substr(0, equals);
        const OptionRule* option = FindOption(command, name);
        if (option == nullptr || (!option->TakesValue && equals != std::string::npos)) {
            Fail(Problem::UnknownOption, word, "unknown option " + name);
        }
        // The map entry is made before any value is read, which is how a switch is recorded with
        // no values.
        std::vector<std::string>& values = parsed.m_options[name];
        if (!option->TakesValue) {
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            value = words[++i];
        } else {
            Fail(Problem::MissingValue, name, name + " needs a value");
        }
        // A Check may throw UsageError, which RunCommand treats like any other usage mistake.
        if (option->Check) {
            option->Check(value);
        }
        // Without Repeatable only the last value is kept: "--at A --at B" leaves B.
        if (!option->Repeatable) {
            values.clear();
        }
        values.push_back(std::move(value));
    }
    if (positionals.Takes != Count::None && parsed.m_words.empty()) {
        Fail(Problem::MissingWord, {},
             std::string(command.Name) + " needs a " + std::string(positionals.Name));
    }
    for (const OptionRule& option : command.Options) {
        if (option.Required && !parsed.Has(option.Name)) {
            Fail(Problem::MissingOption, std::string(option.Name),
                 std::string(command.Name) + " needs " + std::string(option.Name));
        }
    }
    return parsed;
}

std::string UsageText(const Command& command, bool forHelp) {
    std::string text = "ashtally-cli ";
    text.append(command.Name).append(" ");
    // In --help each line is indented by two blanks, and the broken lines stand under the
    // first word after the name.
    const std::string lineBreak = forHelp ? "\n" + std::string(2 + text.size(), ' ') : " ";
    for (const char c : command.Usage) {
        if (c == '\n') {
            text += lineBreak;
        } else {
            text += c;
        }
    }
    return text;
}

int RunCommand(const Command& command, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err) {
    Arguments arguments;
    try {
        arguments = ParseArguments(command, words);
    } catch (const UsageError& usage) {
        err << (command.UsageLine ? command.UsageLine(usage) : "error: " + usage.Message) << '\n'
            << "usage: " << UsageText(command, /*forHelp=*/false) << '\n';
        return 2;
    }
    try {
        return command.Run(arguments, out, err);
    } catch (const std::exception& error) {
        err << "error: " << error.what() << '\n';
        return 1;
    }
}

bool RegisterCommand(Command command) {
    std::vector<Command>& commands = Registry();
    // The new command goes before the first one with a higher HelpOrder, so equal orders keep
    // registration order. Registering 15 among 10, 20 and 90 puts it before 20.
    const auto before = std::find_if(commands.begin(), commands.end(), [&](const Command& c) {
        return c.HelpOrder > command.HelpOrder;
    });
    commands.insert(before, std::move(command));
    return true;
}

const std::vector<Command>& Commands() {
    return Registry();
}

std::unique_ptr<Clock> ClockFrom(const Arguments& arguments) {
    if (const std::string* at = arguments.Value("--at")) {
        // An exception from ParseIsoMoment reaches the caller; inside Run it becomes status 1.
        return std::make_unique<FixedClock>(ParseIsoMoment(*at));
    }
    return std::make_unique<SystemClock>();
}

} // namespace ashtally::cli
