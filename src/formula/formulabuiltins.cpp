#include "formula/formulabuiltins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "formula/ecalculate.h"
#include "formula/formulafunctions.h"
#include "formula/formulaparser.h"
#include "util/errors.h"
#include "util/numconv.h"
#include "util/textutils.h"
#include "util/utf8.h"

namespace ashtally {

namespace formula {

namespace {

// The trigonometric functions in extended precision. From 2^63 on, where the processor's own
// instructions give up, the sine and the cosine are 0.
constexpr double kTwoPow63 = 9223372036854775808.0;

long double SineOf(double x) {
    return std::fabs(x) >= kTwoPow63 ? 0.0L : std::sin(static_cast<long double>(x));
}
long double CosineOf(double x) {
    return std::fabs(x) >= kTwoPow63 ? 0.0L : std::cos(static_cast<long double>(x));
}

double Tangent(double x) {
    const long double sine = SineOf(x);
    const long double cosine = CosineOf(x);
    if (cosine == 0.0L) {
        if (sine == 0.0L) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return Checked(static_cast<double>(sine / cosine));
}

double NaturalLogarithm(double x) {
    if (x == 0.0) {
        throw EZeroDivide();
    }
    if (x < 0.0) {
        throw EInvalidOp();
    }
    return static_cast<double>(std::log(static_cast<long double>(x)));
}

// AND multiplies, OR adds; any positive result is 1.
template <typename Combine>
double Combined(BuiltInCall& call, Combine combine) {
    double result = call.Number(0);
    for (std::size_t i = 1; i < call.Count(); ++i) {
        result = Checked(combine(result, call.Number(i)));
    }
    return result > 0.0 ? 1.0 : result;
}

SharedText Repeated(BuiltInCall& call) {
    SharedText text = call.Text(0);
    const std::int64_t more = RoundHalfEven(call.Number(1));
    if (more <= 0 || text.empty()) {
        return text;
    }
    if (static_cast<std::uint64_t>(more) >= TFormulaParser::kMaxTextLength / text.size()) {
        call.CheckLength(TFormulaParser::kMaxTextLength + 1);
    }
    // Doubling what is there already: a few large copies instead of many small ones.
    const std::size_t total = text.size() * static_cast<std::size_t>(more + 1);
    std::string result;
    result.reserve(total);
    result = text.Str();
    while (result.size() < total) {
        result.append(result.data(), std::min(result.size(), total - result.size()));
    }
    return call.Make(std::move(result));
}

// A part of a text: the text itself when the part is all of it.
SharedText Part(BuiltInCall& call, const SharedText& text, std::string_view part) {
    return part.size() == text.size() ? text : call.Make(std::string(part));
}

constexpr BuiltIn Constant(std::string_view name, double value) {
    BuiltIn builtIn{.Name = name, .Kind = BuiltInKind::Constant};
    builtIn.Value = value;
    return builtIn;
}

constexpr BuiltIn Function(std::string_view name, double (*function)(double)) {
    BuiltIn builtIn{.Name = name, .Kind = BuiltInKind::Function};
    builtIn.Function = function;
    return builtIn;
}

constexpr BuiltIn TextFunction(std::string_view name,
                               std::string_view (*function)(std::string_view)) {
    BuiltIn builtIn{.Name = name, .Kind = BuiltInKind::TextFunction};
    builtIn.TextFunction = function;
    return builtIn;
}

constexpr BuiltIn Call(std::string_view name, Arity numericArity, double (*numeric)(BuiltInCall&),
                       Arity textArity = {}, SharedText (*text)(BuiltInCall&) = nullptr) {
    BuiltIn builtIn{.Name = name, .Kind = BuiltInKind::Call};
    builtIn.NumericArity = numericArity;
    builtIn.Numeric = numeric;
    builtIn.TextArity = textArity;
    builtIn.Text = text;
    return builtIn;
}

constexpr Arity kOne{1, 1};
constexpr Arity kTwo{2, 2};
constexpr Arity kThree{3, 3};
constexpr Arity kTwoOrMore{2, kAnyCount};

// Every built-in name of the formula language: adding one means adding its row here.
constexpr std::array kBuiltIns{
    // name, value
    Constant("PI", 3.141592653589793),
    Constant("E", 2.718281828), // exactly as written, not the double nearest to e
    Constant("TRUE", 1.0),
    Constant("FALSE", 0.0),

    // name, the function of its one argument
    Function("TRUNC", [](double x) { return static_cast<double>(TruncToInt64(x)); }),
    Function("INT", [](double x) { return std::trunc(x); }),
    Function("FRAC", [](double x) { return x - std::trunc(x); }),
    Function("SIN", [](double x) { return static_cast<double>(SineOf(x)); }),
    Function("COS", [](double x) { return static_cast<double>(CosineOf(x)); }),
    Function("TAN", Tangent),
    Function("ATAN",
             [](double x) { return static_cast<double>(std::atan(static_cast<long double>(x))); }),
    Function("LN", NaturalLogarithm),
    Function("EXP",
             [](double x) {
                 return Checked(static_cast<double>(std::exp(static_cast<long double>(x))));
             }),
    Function("SIGN", [](double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : x); }),
    Function("SGN", [](double x) { return x > 0.0 ? 1.0 : 0.0; }),
    Function("XSGN", [](double x) { return x >= 0.0 ? x : 0.0; }),

    // name, the function of its one text argument
    TextFunction("TRIM", Trim),
    TextFunction("LTRIM", TrimLeft),
    TextFunction("RTRIM", TrimRight),

    // name, arguments and handler in a numeric formula[, arguments and handler in a text one]
    Call(
        "IF", kThree, [](BuiltInCall& c) { return c.Number(0) >= 1.0 ? c.Number(1) : c.Number(2); },
        kThree, [](BuiltInCall& c) { return c.Number(0) >= 1.0 ? c.Text(1) : c.Text(2); }),
    Call("AND", kTwoOrMore,
         [](BuiltInCall& c) { return Combined(c, [](double a, double b) { return a * b; }); }),
    Call("OR", kTwoOrMore,
         [](BuiltInCall& c) { return Combined(c, [](double a, double b) { return a + b; }); }),
    Call("NOT", kOne, [](BuiltInCall& c) { return TruncToInt64(c.Number(0)) == 0 ? 1.0 : 0.0; }),
    Call("LEN", kOne,
         [](BuiltInCall& c) {
             const SharedText text = c.Text(0);
             c.Read(text.size());
             return static_cast<double>(Utf8Length(text.View()));
         }),
    Call("EMPTY", kOne,
         [](BuiltInCall& c) {
             const SharedText text = c.Text(0);
             c.Read(text.size());
             return Trim(text.View()).empty() ? 1.0 : 0.0;
         }),
    Call("COMPARE", kTwo,
         [](BuiltInCall& c) {
             const SharedText first = c.Text(0);
             const SharedText second = c.Text(1);
             c.Read(std::min(first.size(), second.size()));
             return first == second ? 1.0 : 0.0;
         }),
    Call("ROUND", kTwo,
         [](BuiltInCall& c) {
             const double x = c.Number(0);
             return RoundDecimals(x, c.Number(1));
         }),
    Call("EVALUATE", kOne, [](BuiltInCall& c) { return c.Number(0); }),
    // The name tests take their argument as a name and evaluate nothing.
    Call("ISVARNA", kOne,
         [](BuiltInCall& c) {
             if (!c.IsVariable(0)) {
                 throw ECalculate::UnknownName(c.Raw(0));
             }
             return 0.0;
         }),
    Call("ISSTRVARNA", kOne,
         [](BuiltInCall& c) {
             if (!c.IsTextVariable(0)) {
                 throw ECalculate::UnknownName(c.Raw(0));
             }
             return 0.0;
         }),
    Call("ISFORMULANA", kOne,
         [](BuiltInCall& c) -> double { throw ECalculate::UnknownName(c.Raw(0)); }),
    Call("CONCATENATE", {}, nullptr, kTwoOrMore,
         [](BuiltInCall& c) {
             std::string result;
             for (std::size_t i = 0; i < c.Count(); ++i) {
                 const SharedText piece = c.Text(i);
                 c.CheckLength(result.size() + piece.size());
                 result += piece.View();
             }
             return c.Make(std::move(result));
         }),
    Call("REPL", {}, nullptr, kTwo, Repeated),
    // The parts count their characters from the start or the end of the text, which is read
    // as far as the part reaches.
    Call("LEFT", {}, nullptr, kTwo,
         [](BuiltInCall& c) {
             const SharedText text = c.Text(0);
             const std::string_view part = Utf8Left(text.View(), RoundHalfEven(c.Number(1)));
             c.Read(part.size());
             return Part(c, text, part);
         }),
    Call("RIGHT", {}, nullptr, kTwo,
         [](BuiltInCall& c) {
             const SharedText text = c.Text(0);
             const std::string_view part = Utf8Right(text.View(), RoundHalfEven(c.Number(1)));
             c.Read(part.size());
             return Part(c, text, part);
         }),
    Call("SUBSTR", {}, nullptr, kThree,
         [](BuiltInCall& c) {
             const SharedText text = c.Text(0);
             const double start = c.Number(1);
             const double chars = c.Number(2);
             const std::string_view part =
                 Utf8Substr(text.View(), RoundHalfEven(start), RoundHalfEven(chars));
             // Walked up to the end of the part; an empty one may lie anywhere.
             c.Read(part.empty()
                        ? text.size()
                        : static_cast<std::size_t>(part.data() + part.size() - text.View().data()));
             return Part(c, text, part);
         }),
};

constexpr std::size_t kLongestName = [] {
    std::size_t longest = 0;
    for (const BuiltIn& builtIn : kBuiltIns) {
        longest = std::max(longest, builtIn.Name.size());
    }
    return longest;
}();

constexpr bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Each name starts with a capital letter and holds no small one (the evaluator upper-cases what
// it reads), and each is there once.
static_assert([] {
    for (std::size_t i = 0; i < kBuiltIns.size(); ++i) {
        const std::string_view name = kBuiltIns[i].Name;
        if (name.empty() || !IsUpperLetter(name[0])) {
            return false;
        }
        for (const char c : name) {
            if (c >= 'a' && c <= 'z') {
                return false;
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (name == kBuiltIns[j].Name) {
                return false;
            }
        }
    }
    return true;
}());

// The rows of the table by kind, length and first letter of their names, as chains:
// First[kind][length][letter] is 1 + the first such row (0: none), Next[row] 1 + the next one.
// Most names a formula reads are variables, which this rejects at once.
constexpr std::size_t kKinds = static_cast<std::size_t>(BuiltInKind::Call) + 1;
struct NameIndex {
    std::array<std::array<std::array<std::uint8_t, 26>, kLongestName + 1>, kKinds> First{};
    std::array<std::uint8_t, kBuiltIns.size()> Next{};
};

constexpr NameIndex kIndex = [] {
    static_assert(kBuiltIns.size() < 255);
    NameIndex index;
    for (std::size_t row = kBuiltIns.size(); row-- > 0;) {
        const BuiltIn& builtIn = kBuiltIns[row];
        const std::string_view name = builtIn.Name;
        std::uint8_t& first = index.First[static_cast<std::size_t>(builtIn.Kind)][name.size()]
                                         [static_cast<std::size_t>(name[0] - 'A')];
        index.Next[row] = first;
        first = static_cast<std::uint8_t>(row + 1);
    }
    return index;
}();

// FindBuiltIn, for the callers in this file to compile in.
inline const BuiltIn* LookUp(std::string_view name, BuiltInKind kind) {
    if (name.empty() || name.size() > kLongestName || !IsUpperLetter(name[0])) {
        return nullptr;
    }
    const auto letter = static_cast<std::size_t>(name[0] - 'A');
    for (std::size_t row = kIndex.First[static_cast<std::size_t>(kind)][name.size()][letter];
         row != 0; row = kIndex.Next[row - 1]) {
        // Kind, length and first letter are equal already; names are short, so a loop beats a
        // call to memcmp.
        const std::string_view candidate = kBuiltIns[row - 1].Name;
        std::size_t i = 1;
        while (i < name.size() && candidate[i] == name[i]) {
            ++i;
        }
        if (i == name.size()) {
            return &kBuiltIns[row - 1];
        }
    }
    return nullptr;
}

} // namespace

const BuiltIn* FindBuiltIn(std::string_view name, BuiltInKind kind) {
    return LookUp(name, kind);
}

} // namespace formula

// The resolvers of the built-in constants and functions live beside the table, so that the
// look-up, asked for nearly every name a formula reads, is compiled into them.

bool TFormulaParser::CalcBuiltIn(TCalcType request, std::string_view name, double& value) {
    if (request == TCalcType::ctGetValue) {
        if (const formula::BuiltIn* constant =
                formula::LookUp(name, formula::BuiltInKind::Constant)) {
            value = constant->Value;
            return true;
        }
    } else if (request == TCalcType::ctFunction) {
        if (const formula::BuiltIn* function =
                formula::LookUp(name, formula::BuiltInKind::Function)) {
            value = function->Function(value);
            return true;
        }
    }
    return false;
}

bool TFormulaParser::CalcStrBuiltIn(TCalcType request, std::string_view name, SharedText& value) {
    if (request != TCalcType::ctFunction) {
        return false;
    }
    const formula::BuiltIn* function = formula::LookUp(name, formula::BuiltInKind::TextFunction);
    if (function == nullptr) {
        return false;
    }
    SpendOnBytes(value.size());
    const std::string_view result = function->TextFunction(value.View());
    if (result.size() != value.size()) {
        value = MakeText(std::string(result));
    }
    return true;
}

} // namespace ashtally
