// ashtally-cli eval: formulas evaluated one after another by one evaluator.
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>
#include <utility>

#include "cli/command.h"
#include "formula/formulaparser.h"
#include "platform/translatedstrings.h"

namespace ashtally::cli {

namespace {

// A name a formula can write: a letter or underscore, then letters, digits and underscores.
bool IsName(std::string_view name) {
    const auto isLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (name.empty() || !isLetter(name.front())) {
        return false;
    }
    for (const char c : name) {
        if (!isLetter(c) && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

// "NAME=NUMBER", the number with a "." decimal point whatever the locale.
bool ParseVariable(std::string_view text, std::string& name, double& value) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    name = std::string(text.substr(0, equals));
    const std::string_view number = text.substr(equals + 1);
    const char* begin = number.data();
    const char* end = begin + number.size();
    if (begin != end && *begin == '+') {
        ++begin; // from_chars takes no plus sign
    }
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    return IsName(name) && !number.empty() && result.ec == std::errc() && result.ptr == end &&
           std::isfinite(value);
}

// A number as the command line writes it: the fewest digits that read back as the same double,
// a "." decimal point, and an exponent only below 1e-5 or above 1e15 in magnitude.
std::string FormatNumber(double value) {
    std::array<char, 64> buffer{};
    const double magnitude = std::fabs(value);
    if (magnitude != 0.0 && (magnitude < 1e-5 || magnitude > 1e15)) {
        // "1.5e+20" and "1e-07" become "1.5e20" and "1e-7".
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific);
        const std::string_view text(buffer.data(),
                                    static_cast<std::size_t>(result.ptr - buffer.data()));
        const auto mark = text.find('e');
        std::string_view exponent = text.substr(mark + 1);
        const bool negative = exponent.front() == '-';
        exponent.remove_prefix(1);
        while (exponent.size() > 1 && exponent.front() == '0') {
            exponent.remove_prefix(1);
        }
        std::string written(text.substr(0, mark + 1));
        if (negative) {
            written += '-';
        }
        written += exponent;
        return written;
    }
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

// One evaluator serves the whole run: each --var is stored in order, then each FORMULA is
// evaluated in order and gives one line, its value or "error: " and the message. The status is
// 0 when every formula succeeded, 1 when one failed.
int RunEval(const Arguments& arguments, std::ostream& out, std::ostream& /*err*/) {
    const TranslatedStrings strings;
    TFormulaParser parser;
    parser.SetStrings(strings);
    for (const std::string& assignment : arguments.Values("--var")) {
        std::string name;
        double value = 0.0;
        ParseVariable(assignment, name, value);
        parser.SetVar(name, value);
    }
    const bool text = arguments.Has("--text");
    bool allSucceeded = true;
    for (const std::string& formula : arguments.Words()) {
        parser.SetExpression(formula);
        try {
            if (text) {
                out << parser.CalculateStr() << '\n';
            } else {
                out << FormatNumber(parser.Calculate()) << '\n';
            }
        } catch (const std::exception& error) {
            out << "error: " << error.what() << '\n';
            allSucceeded = false;
        }
    }
    return allSucceeded ? 0 : 1;
}

void CheckVariable(const std::string& assignment) {
    std::string name;
    double value = 0.0;
    if (!ParseVariable(assignment, name, value)) {
        throw UsageError{UsageError::Problem::BadValue, assignment,
                         "--var expects NAME=NUMBER (a \".\" decimal point), not \"" + assignment +
                             "\""};
    }
}

// eval tells its usage mistakes in words of its own.
std::string EvalUsageLine(const UsageError& usage) {
    std::string line = "ashtally-cli eval: ";
    switch (usage.What) {
    case UsageError::Problem::UnknownOption:
        return line + "unknown option \"" + usage.Word + "\"";
    case UsageError::Problem::MissingValue:
        return line + usage.Word + " needs NAME=NUMBER";
    case UsageError::Problem::MissingWord:
        return line + "no FORMULA given";
    case UsageError::Problem::BadValue:
    case UsageError::Problem::TooManyWords:
    case UsageError::Problem::MissingOption:
        break;
    }
    return line + usage.Message;
}

[[maybe_unused]] const bool registered = RegisterCommand(
    {.Name = "eval",
     .Usage = "[--var NAME=NUMBER]... [--text] FORMULA...",
     .Options = {{.Name = "--var", .Repeatable = true, .Check = CheckVariable},
                 {.Name = "--text", .TakesValue = false}},
     // Options come before the formulas; "--" ends them, so that a formula may start with "--".
     .Positionals = {.Takes = PositionalRule::Count::OneOrMore,
                     .Name = "FORMULA",
                     .EndsOptions = true},
     .Run = RunEval,
     .HelpOrder = 10,
     .UsageLine = EvalUsageLine});

} // namespace

} // namespace ashtally::cli
