#include "formula/formulaparser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <utility>

#include "formula/formulabuiltins.h"
#include "formula/formulafunctions.h"
#include "formula/formulascanner.h"
#include "util/errors.h"
#include "util/numconv.h"

namespace ashtally {

namespace {

// The binary operators by level, loosest first; 0 for every other token.
constexpr int kBitwiseLevel = 1;
constexpr int kComparisonLevel = 2;
constexpr int kSumLevel = 3;
constexpr int kTermLevel = 4;

int BinaryLevel(TokenKind kind) {
    switch (kind) {
    case TokenKind::BitAnd:
    case TokenKind::BitOr:
    case TokenKind::BitXor:
        return kBitwiseLevel;
    case TokenKind::Equal:
    case TokenKind::NotEqual:
    case TokenKind::Less:
    case TokenKind::LessEqual:
    case TokenKind::Greater:
    case TokenKind::GreaterEqual:
        return kComparisonLevel;
    case TokenKind::Plus:
    case TokenKind::Minus:
        return kSumLevel;
    case TokenKind::Times:
    case TokenKind::Divide:
    case TokenKind::Modulo:
    case TokenKind::PercentOf:
        return kTermLevel;
    default:
        return 0;
    }
}

double ApplyBinary(TokenKind op, double left, double right) {
    switch (op) {
    case TokenKind::BitAnd:
        return static_cast<double>(TruncToInt64(left) & TruncToInt64(right));
    case TokenKind::BitOr:
        return static_cast<double>(TruncToInt64(left) | TruncToInt64(right));
    case TokenKind::BitXor:
        return static_cast<double>(TruncToInt64(left) ^ TruncToInt64(right));
    case TokenKind::Equal:
        return left == right ? 1.0 : 0.0;
    case TokenKind::NotEqual:
        return left != right ? 1.0 : 0.0;
    case TokenKind::Less:
        return left < right ? 1.0 : 0.0;
    case TokenKind::LessEqual:
        return left <= right ? 1.0 : 0.0;
    case TokenKind::Greater:
        return left > right ? 1.0 : 0.0;
    case TokenKind::GreaterEqual:
        return left >= right ? 1.0 : 0.0;
    case TokenKind::Plus:
        return formula::Checked(left + right);
    case TokenKind::Minus:
        return formula::Checked(left - right);
    case TokenKind::Times:
        return formula::Checked(left * right);
    case TokenKind::Divide:
        return formula::Divide(left, right);
    case TokenKind::Modulo:
        return formula::Modulo(left, right);
    default:
        return formula::PercentOf(left, right);
    }
}

// A name kept on the stack (only very long ones go to the heap), as it is or upper-cased (ASCII
// letters only): a name must outlive the tokens read after it.
class NameBuffer {
public:
    enum Mode { AsIs, UpperCase };

    NameBuffer(std::string_view text, Mode mode) {
        char* target = m_buffer.data();
        if (text.size() > m_buffer.size()) {
            m_long.resize(text.size());
            target = m_long.data();
        }
        if (mode == AsIs) {
            Copy(text, target);
        } else {
            for (std::size_t i = 0; i < text.size(); ++i) {
                const char c = text[i];
                target[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
            }
        }
        m_view = std::string_view(target, text.size());
    }
    NameBuffer(const NameBuffer&) = delete;
    NameBuffer& operator=(const NameBuffer&) = delete;

    operator std::string_view() const { return m_view; }

private:
    // Word by word with an overlapping tail: names are short, and a call to memcpy would cost
    // more than the copy.
    static void Copy(std::string_view text, char* target) {
        const std::size_t size = text.size();
        if (size < 8) {
            for (std::size_t i = 0; i < size; ++i) {
                target[i] = text[i];
            }
            return;
        }
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            std::memcpy(target + i, text.data() + i, 8);
        }
        std::memcpy(target + size - 8, text.data() + size - 8, 8);
    }

    std::array<char, 64> m_buffer;
    std::string m_long;
    std::string_view m_view;
};

void RequireCount(std::size_t count, formula::Arity arity) {
    if (count < arity.Least || count > arity.Most) {
        throw ECalculate::ParameterCount();
    }
}

} // namespace

namespace formula {

// The argument texts point into the formula, which is set to each of them in turn: they are
// pointed into a copy of it instead.
BuiltInCall::BuiltInCall(TFormulaParser& parser, std::vector<std::string_view> arguments)
    : m_parser(parser), m_saved(parser.m_expression), m_arguments(std::move(arguments)) {
    for (auto& argument : m_arguments) {
        const auto offset = static_cast<std::size_t>(argument.data() - parser.m_expression.data());
        argument = std::string_view(m_saved.data() + offset, argument.size());
    }
}

double BuiltInCall::Number(std::size_t i) {
    return m_parser.EvalArgument(m_arguments[i]);
}

std::string BuiltInCall::Text(std::size_t i) {
    return m_parser.EvalStrArgument(m_arguments[i]);
}

bool BuiltInCall::IsVariable(std::size_t i) const {
    return m_parser.m_vars.Find(NameBuffer(m_arguments[i], NameBuffer::UpperCase)) != nullptr;
}

bool BuiltInCall::IsTextVariable(std::size_t i) const {
    return m_parser.m_strVars.Find(NameBuffer(m_arguments[i], NameBuffer::UpperCase)) != nullptr;
}

void BuiltInCall::Restore(FormulaScanner& scanner) {
    m_parser.m_expression.swap(m_saved);
    scanner.Rebase(m_parser.m_expression.c_str());
}

} // namespace formula

// Counts one level of nesting for as long as it lives, and refuses one level too many: a
// recursive-descent evaluator would otherwise exhaust the stack on a deep enough formula.
class TFormulaParser::NestingGuard {
public:
    explicit NestingGuard(int& depth) : m_depth(depth) {
        if (m_depth >= kMaxNesting) {
            throw ECalculate::NestedTooDeeply(kMaxNesting);
        }
        ++m_depth;
    }
    ~NestingGuard() { --m_depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& m_depth;
};

// What the numeric and the text language differ in, for the rules they share: the value, the
// literal, the rule inside brackets and arguments, the resolvers, the variables, the built-in
// call's handler.
struct TFormulaParser::NumericLanguage {
    using Value = double;
    static constexpr TokenKind kLiteral = TokenKind::Number;
    static constexpr auto kInner = &TFormulaParser::ParseExpression;
    static constexpr auto kResolve = &TFormulaParser::CalcIdent;
    static constexpr auto kBuiltIn = &TFormulaParser::CalcBuiltIn;
    static constexpr auto kVariables = &TFormulaParser::m_vars;
    static constexpr auto kStore = &TFormulaParser::SetVar;
    static constexpr auto kArity = &formula::BuiltIn::NumericArity;
    static constexpr auto kHandler = &formula::BuiltIn::Numeric;
    static Value Literal(FormulaScanner& scanner) { return scanner.Number(); }
    // A resolver may hand back a number that is not finite; it never reaches the user.
    static Value Checked(Value value) { return formula::Checked(value); }
};

struct TFormulaParser::TextLanguage {
    using Value = std::string;
    static constexpr TokenKind kLiteral = TokenKind::Text;
    static constexpr auto kInner = &TFormulaParser::ParseConcatenation;
    static constexpr auto kResolve = &TFormulaParser::CalcStrIdent;
    static constexpr auto kBuiltIn = &TFormulaParser::CalcStrBuiltIn;
    static constexpr auto kVariables = &TFormulaParser::m_strVars;
    static constexpr auto kStore = &TFormulaParser::SetStrVar;
    static constexpr auto kArity = &formula::BuiltIn::TextArity;
    static constexpr auto kHandler = &formula::BuiltIn::Text;
    static Value Literal(FormulaScanner& scanner) { return std::move(scanner.Text()); }
    static Value Checked(Value value) { return value; }
};

TFormulaParser::TFormulaParser() = default;

TFormulaParser::~TFormulaParser() = default;

void TFormulaParser::SetVar(std::string_view name, double value) {
    m_vars.Obtain(NameBuffer(name, NameBuffer::UpperCase)) = value;
    m_cache.clear();
}

void TFormulaParser::SetStrVar(std::string_view name, std::string_view value) {
    m_strVars.Obtain(NameBuffer(name, NameBuffer::UpperCase)).assign(value);
    m_cache.clear();
}

double TFormulaParser::GetVar(std::string_view name) const {
    if (const double* value = m_vars.Find(name)) {
        return *value;
    }
    throw ECalculate::UnknownName(name);
}

std::string TFormulaParser::GetStrVar(std::string_view name) const {
    if (const std::string* value = m_strVars.Find(name)) {
        return *value;
    }
    throw ECalculate::UnknownName(name);
}

void TFormulaParser::SetExpression(std::string_view expression) {
    m_expression.assign(expression);
}

double TFormulaParser::Calculate() {
    if (m_maxExpCache > 0) {
        for (auto entry = m_cache.rbegin(); entry != m_cache.rend(); ++entry) {
            if (entry->Expr == m_expression) {
                return entry->Value;
            }
        }
    }
    const double value = EvalStatements<NumericLanguage>();
    if (m_maxExpCache > 0) {
        m_cache.push_back(TExpVal{m_expression, value});
        while (m_cache.size() > m_maxExpCache) {
            m_cache.pop_front();
        }
    }
    return value;
}

std::string TFormulaParser::CalculateStr() {
    return EvalStatements<TextLanguage>();
}

void TFormulaParser::SetMaxExpCache(std::uint16_t capacity) {
    m_maxExpCache = capacity;
    while (m_cache.size() > m_maxExpCache) {
        m_cache.pop_front();
    }
}

bool TFormulaParser::CalcIdent(TCalcType request, std::string_view name, double& value) {
    return ResolveName<NumericLanguage>(request, name, value);
}

bool TFormulaParser::CalcStrIdent(TCalcType request, std::string_view name, std::string& value) {
    return ResolveName<TextLanguage>(request, name, value);
}

template <typename Language>
bool TFormulaParser::ResolveName(TCalcType request, std::string_view name,
                                 typename Language::Value& value) {
    // A fault inside a built-in function is not reported as such: the name then counts as
    // unknown, which is what the user sees.
    try {
        if ((this->*Language::kBuiltIn)(request, name, value)) {
            return true;
        }
    } catch (const std::exception&) {
    }
    switch (request) {
    case TCalcType::ctGetValue:
        if (const auto* stored = (this->*Language::kVariables).Find(name)) {
            value = *stored;
            return true;
        }
        break;
    case TCalcType::ctSetValue:
        (this->*Language::kStore)(name, value);
        return true;
    case TCalcType::ctFunction:
        break;
    }
    throw ECalculate::UnknownName(name);
}

// ---- The rules both languages share ----

// statements     = expression {";" expression} end          (numeric)
// textstatements = concatenation {";" concatenation} end    (text)
template <typename Language>
typename Language::Value TFormulaParser::EvalStatements() {
    FormulaScanner scanner(m_expression.c_str());
    scanner.Next();
    typename Language::Value value = (this->*Language::kInner)(scanner);
    while (scanner.Kind() == TokenKind::Semicolon) {
        scanner.Next();
        value = (this->*Language::kInner)(scanner);
    }
    if (scanner.Kind() != TokenKind::End) {
        throw ECalculate::SyntaxError();
    }
    return value;
}

// primary     = "(" expression ")" | number | call | name       (numeric)
// textprimary = "(" concatenation ")" | text | call | name      (text)
// call        = builtin "(" rawarguments ")"
// name        = identifier "(" inner ")" | identifier "=" inner | identifier
// where inner is expression or concatenation.
template <typename Language>
typename Language::Value TFormulaParser::ParsePrimary(FormulaScanner& scanner) {
    using Value = typename Language::Value;
    switch (scanner.Kind()) {
    case TokenKind::LeftParen: {
        scanner.Next();
        Value value = (this->*Language::kInner)(scanner);
        if (scanner.Kind() != TokenKind::RightParen) {
            throw ECalculate::SyntaxError();
        }
        scanner.Next();
        return value;
    }
    case Language::kLiteral: {
        Value value = Language::Literal(scanner);
        scanner.Next();
        return value;
    }
    case TokenKind::Identifier:
        break;
    default:
        throw ECalculate::SyntaxError();
    }

    // The scanner keeps this name while one more name is read; where more may follow before it
    // is used, it is copied.
    const std::string_view name = scanner.Identifier();
    scanner.Next();
    Value value{};
    switch (scanner.Kind()) {
    case TokenKind::LeftParen: {
        if (const formula::BuiltIn* builtIn =
                formula::FindBuiltIn(name, formula::BuiltInKind::Call)) {
            value = CallBuiltIn(name, builtIn->*Language::kArity, builtIn->*Language::kHandler,
                                scanner);
            scanner.Next();
            return value;
        }
        const NameBuffer function(name, NameBuffer::AsIs);
        scanner.Next();
        value = (this->*Language::kInner)(scanner);
        if (scanner.Kind() != TokenKind::RightParen) {
            throw ECalculate::UnknownName(function);
        }
        scanner.Next();
        if (!(this->*Language::kResolve)(TCalcType::ctFunction, function, value)) {
            throw ECalculate::UnknownName(function);
        }
        return Language::Checked(std::move(value));
    }
    case TokenKind::Assign: {
        const NameBuffer variable(name, NameBuffer::AsIs);
        scanner.Next();
        value = (this->*Language::kInner)(scanner);
        if (!(this->*Language::kResolve)(TCalcType::ctSetValue, variable, value)) {
            throw ECalculate::UnknownName(variable);
        }
        return value;
    }
    default:
        if (!(this->*Language::kResolve)(TCalcType::ctGetValue, name, value)) {
            throw ECalculate::UnknownName(name);
        }
        return Language::Checked(std::move(value));
    }
}

// builtin "(" argument {"," argument} ")", in either language
template <typename Result>
Result TFormulaParser::CallBuiltIn(std::string_view name, formula::Arity arity,
                                   Result (*handler)(formula::BuiltInCall&),
                                   FormulaScanner& scanner) {
    std::string_view raw;
    if (!scanner.ReadRawArguments(raw)) {
        throw ECalculate::UnknownName(name);
    }
    std::vector<std::string_view> arguments = FormulaScanner::SplitArguments(raw);
    if (handler == nullptr) {
        return Result(); // a call of the other language: its arguments are neither counted nor
                         // evaluated
    }
    RequireCount(arguments.size(), arity);
    formula::BuiltInCall call(*this, std::move(arguments));
    Result result = handler(call);
    call.Restore(scanner);
    return result;
}

double TFormulaParser::EvalArgument(std::string_view text) {
    m_expression.assign(text);
    return Calculate();
}

std::string TFormulaParser::EvalStrArgument(std::string_view text) {
    m_expression.assign(text);
    return CalculateStr();
}

// ---- The numeric language ----

// expression = comparison {("&" | "|" | "^") comparison}
double TFormulaParser::ParseExpression(FormulaScanner& scanner) {
    const NestingGuard guard(m_depth);
    return ParseBinary(scanner, kBitwiseLevel);
}

// The four binary levels, loosest first, each grouping to the left:
//   expression = comparison {("&" | "|" | "^") comparison}
//   comparison = sum {("<" | "<=" | "==" | "!=" | "<>" | "><" | ">=" | ">") sum}
//   sum        = term {("+" | "-") term}
//   term       = unary {("*" | "/" | "%" | "%%") unary}
// read by precedence climbing: one loop serves all four, each operand is computed as soon as it
// is read, and a right operand takes only the operators that bind tighter than its own.
double TFormulaParser::ParseBinary(FormulaScanner& scanner, int minLevel) {
    double value = ParseUnary(scanner);
    for (;;) {
        const TokenKind op = scanner.Kind();
        const int level = BinaryLevel(op);
        if (level < minLevel) { // also for every token that is no binary operator
            return value;
        }
        scanner.Next();
        const double right = ParseBinary(scanner, level + 1);
        value = ApplyBinary(op, value, right);
    }
}

// unary = ("~" | "!" | "+" | "-") unary | power
double TFormulaParser::ParseUnary(FormulaScanner& scanner) {
    const TokenKind op = scanner.Kind();
    if (op != TokenKind::Complement && op != TokenKind::Not && op != TokenKind::Plus &&
        op != TokenKind::Minus) {
        return ParsePower(scanner);
    }
    const NestingGuard guard(m_depth);
    scanner.Next();
    const double value = ParseUnary(scanner);
    switch (op) {
    case TokenKind::Complement:
        return static_cast<double>(~TruncToInt64(value));
    case TokenKind::Not:
        return TruncToInt64(value) == 0 ? 1.0 : 0.0;
    case TokenKind::Minus:
        return -value;
    default:
        return value;
    }
}

// power = primary ["**" primary]
double TFormulaParser::ParsePower(FormulaScanner& scanner) {
    const double base = ParsePrimary<NumericLanguage>(scanner);
    if (scanner.Kind() != TokenKind::Power) {
        return base;
    }
    scanner.Next();
    return formula::Power(base, ParsePrimary<NumericLanguage>(scanner));
}

// ---- The text language ----

// concatenation = textprimary {"+" textprimary}
std::string TFormulaParser::ParseConcatenation(FormulaScanner& scanner) {
    const NestingGuard guard(m_depth);
    std::string value = ParsePrimary<TextLanguage>(scanner);
    while (scanner.Kind() == TokenKind::Plus) {
        scanner.Next();
        const std::string right = ParsePrimary<TextLanguage>(scanner);
        formula::CheckTextLength(value.size() + right.size());
        value += right;
    }
    return value;
}

} // namespace ashtally
