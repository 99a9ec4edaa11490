#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "util/clock.h"

namespace ashtally::cli {

// One option a subcommand takes: "--name VALUE" or "--name=VALUE", or a bare switch.
struct OptionRule {
    std::string_view Name; // with its dashes: "--at"
    bool TakesValue = true;
    bool Repeatable = false; // every value is kept, in order; else the last one counts
    bool Required = false;   // a call without it is a usage mistake
    // Looks at a value as it is read and raises UsageError (BadValue) where it will not do.
    std::function<void(const std::string& value)> Check = {};
};

// The words a subcommand takes besides its options.
struct PositionalRule {
    enum class Count { None, One, OneOrMore };
    Count Takes = Count::None;
    std::string_view Name = {}; // what the word is, for the messages: "template"
    // The first such word ends the options, so "eval 1 --text" takes "--text" as a formula.
    bool EndsOptions = false;
};

// A mistake in how a subcommand was called. Message is the usual way of telling it; a
// subcommand with a wording of its own builds it from the problem and the word.
struct UsageError {
    enum class Problem {
        UnknownOption,
        MissingValue,
        BadValue,
        TooManyWords,
        MissingWord,
        MissingOption,
    };
    Problem What = Problem::BadValue;
    std::string Word; // the word at fault; the option's name for a missing value
    std::string Message;
};

struct Command;

// A subcommand's words after parsing.
class Arguments {
public:
    bool Has(std::string_view option) const;
    // The last value of the option, or nullptr when it was not given.
    const std::string* Value(std::string_view option) const;
    // Every value of a repeatable option, in order.
    const std::vector<std::string>& Values(std::string_view option) const;
    const std::vector<std::string>& Words() const { return m_words; }

private:
    friend Arguments ParseArguments(const Command&, const std::vector<std::string>&);

    std::map<std::string, std::vector<std::string>, std::less<>> m_options;
    std::vector<std::string> m_words;
};

using RunFunction = std::function<int(const Arguments&, std::ostream& out, std::ostream& err)>;

// A subcommand of ashtally-cli. Each registers itself from its own file (RegisterCommand), so a
// new subcommand is one new file.
struct Command {
    std::string_view Name;
    // What follows the name in the usage line; "\n" marks where --help breaks it.
    std::string_view Usage = {};
    // More that --help tells under the usage line, such as the form of the output; its lines
    // are indented there.
    std::string_view Description = {};
    std::vector<OptionRule> Options = {};
    PositionalRule Positionals = {};
    // Returns the exit status; an exception becomes "error: " and its message, status 1.
    RunFunction Run = {};
    // Where the subcommand stands in --help, lowest first.
    int HelpOrder = 0;
    // The line that tells a usage mistake; without one, "error: " and the message.
    std::function<std::string(const UsageError&)> UsageLine = {};
    // It draws pictures: it runs under Qt's painting, on the offscreen platform, where the
    // others need no more than Qt's core.
    bool Paints = false;
};

// arguments = { option | "--" | word } ; option = NAME [ "=" VALUE ] | NAME VALUE
// "--" ends the options of a subcommand that takes words (for the others it is an unknown
// option). Raises UsageError for the first mistake, in the order of the words; a missing word,
// then a missing option that is required, is told after all of them.
Arguments ParseArguments(const Command& command, const std::vector<std::string>& words);

// Parses the words and runs the subcommand. A usage mistake gives its line and the usage line
// on err and status 2; an error of the run gives "error: " and its message and status 1.
int RunCommand(const Command& command, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err);

// "ashtally-cli " and the name and usage, as the usage line of a mistake shows it, or as --help
// lists it (broken into lines where Usage says, the rest indented under the first).
std::string UsageText(const Command& command, bool forHelp);

// Adds a subcommand to those of the program; returns true, for a static initialiser.
bool RegisterCommand(Command command);

// Every registered subcommand, in --help order.
const std::vector<Command>& Commands();

// The clock of a run: standing still at the moment of --at when given, else the system's.
std::unique_ptr<Clock> ClockFrom(const Arguments& arguments);

} // namespace ashtally::cli
