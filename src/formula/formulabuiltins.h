#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ashtally {
class FormulaScanner;
class TFormulaParser;
} // namespace ashtally

// The built-in names of the formula language: constants, functions and calls, all in one table
// (formulabuiltins.cpp), from which TFormulaParser answers.
namespace ashtally::formula {

// One call of a built-in that takes its arguments as raw texts: the call evaluates each one as
// a formula of its own when, and as what, it needs it (IF evaluates one branch, ISVARNA none).
// While it lives, Expression is set to each argument in turn; Restore puts the formula back.
class BuiltInCall {
public:
    // Keeps a copy of the formula and points the arguments into it.
    BuiltInCall(TFormulaParser& parser, std::vector<std::string_view> arguments);
    BuiltInCall(const BuiltInCall&) = delete;
    BuiltInCall& operator=(const BuiltInCall&) = delete;

    std::size_t Count() const { return m_arguments.size(); }
    std::string_view Raw(std::size_t i) const { return m_arguments[i]; }
    // Argument i evaluated as a numeric formula (through the cache) or as a text formula.
    double Number(std::size_t i);
    std::string Text(std::size_t i);
    // Whether argument i, read as a name, is a numeric or a text variable.
    bool IsVariable(std::size_t i) const;
    bool IsTextVariable(std::size_t i) const;

    // Puts the formula back, and lets the scanner go on reading it where it stopped.
    void Restore(FormulaScanner& scanner);

private:
    TFormulaParser& m_parser;
    std::string m_saved;
    std::vector<std::string_view> m_arguments;
};

enum class BuiltInKind : unsigned char {
    Constant,     // a name that stands for a number: PI
    Function,     // a name with one numeric argument, evaluated first: SIN(x)
    TextFunction, // the same in a text formula: TRIM(t)
    Call,         // a name whose raw argument texts go to its call: IF(c, a, b)
};

// How many arguments a call takes in one language.
struct Arity {
    std::size_t Least = 0;
    std::size_t Most = 0;
};
inline constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);

// One built-in name. The constants and functions are what TFormulaParser::CalcBuiltIn and
// CalcStrBuiltIn answer, so a derived evaluator can hide or extend them; the calls are found
// before any resolver is asked. A call has a handler for each language it means something in;
// in the other one it gives 0 or an empty text, whatever its arguments.
struct BuiltIn {
    std::string_view Name; // upper case
    BuiltInKind Kind = BuiltInKind::Constant;
    double Value = 0.0;                                           // Constant
    double (*Function)(double) = nullptr;                         // Function
    std::string_view (*TextFunction)(std::string_view) = nullptr; // TextFunction
    Arity NumericArity{};                                         // Call
    double (*Numeric)(BuiltInCall&) = nullptr;
    Arity TextArity{};
    std::string (*Text)(BuiltInCall&) = nullptr;
};

// The built-in of this kind and exactly this upper-case name, or nullptr. Asked for nearly
// every name a formula reads, so it looks at the kind, the length and the first letter first.
const BuiltIn* FindBuiltIn(std::string_view name, BuiltInKind kind);

} // namespace ashtally::formula
